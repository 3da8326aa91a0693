#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"
#include "platform/net/Json.h"
#include "platform/net/Xml.h"

namespace {

TEST(Json, MembersKeepTheirOrderAndTextIsCompactUtf8) {
    net::Json env;
    env["documento"] = "OrdemCompraAnimais";
    env["operacao"] = "insert";
    env["id_integracao"] = 77;
    env["dados"] = {{"pecuarista", "João"}, {"valor", 1500.5}};
    EXPECT_EQ(net::JsonToString(env),
              R"({"documento":"OrdemCompraAnimais","operacao":"insert","id_integracao":77,"dados":{"pecuarista":"João","valor":1500.5}})");
}

TEST(Json, ParsingAndMemberText) {
    net::Json j = net::ParseJson(R"({"status":"OK","code":404,"ok":true,"nada":null})");
    EXPECT_EQ(net::JsonMemberText(j, "status"), "OK");
    EXPECT_EQ(net::JsonMemberText(j, "code"), "404");
    EXPECT_EQ(net::JsonMemberText(j, "ok"), "true");
    EXPECT_EQ(net::JsonMemberText(j, "nada"), "");
    EXPECT_EQ(net::JsonMemberText(j, "falta"), "");
    EXPECT_THROW(net::ParseJson("{status:"), core::Exception);
    net::Json out;
    EXPECT_FALSE(net::TryParseJson("<html>", out));
    EXPECT_TRUE(net::TryParseJson("[1,2]", out));
    EXPECT_EQ(out.size(), 2u);
}

TEST(Xml, ParseWriteRoundTrip) {
    net::XmlNode root{"viagem", {}, "", {}};
    root.SetAttribute("versao", "1.0");
    root.AddChild("placa", "ABC1D23");
    root.AddChild("obs", "Carga & <frágil>");
    std::string text = net::WriteXml(root);
    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"utf-8\"?><viagem versao=\"1.0\"><placa>ABC1D23</placa>"
                    "<obs>Carga &amp; &lt;frágil&gt;</obs></viagem>");
    net::XmlNode back = net::ParseXml(text);
    EXPECT_EQ(back.Attribute("versao"), "1.0");
    EXPECT_EQ(back.ChildText("obs"), "Carga & <frágil>");
    net::XmlNode ns = net::ParseXml("<a:r xmlns:a=\"urn:x\"><a:item>1</a:item></a:r>");
    EXPECT_EQ(ns.LocalName(), "r");
    EXPECT_EQ(ns.ChildText("item"), "1");
    EXPECT_EQ(ns.Child("nada"), nullptr);
    EXPECT_THROW(net::ParseXml("<a><b></a>"), core::Exception);
    EXPECT_EQ(net::XmlEscape("\"'"), "&quot;&apos;");
}

}  // namespace
