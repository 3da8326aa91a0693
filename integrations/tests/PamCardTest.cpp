#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "UnidadePamCardGerada.h"
#include "platform/net/Soap.h"
#include "platform/net/SoapUnit.h"

namespace {

using namespace net::soap;

const std::string kNamespaceInstalacao = "http://pagamento-frete.exemplo/ws";

// A copy of the freight-payment unit registered in the namespace an installation names, on
// registries of its own.
class PamCardTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        unidade.SetNamespace("pamcard", kNamespaceInstalacao);
        unidade.Initialization(r);
    }
    static std::unique_ptr<TRemotable> Novo(const std::string& classe) {
        return std::make_unique<TRemotable>(*r.types.FindClass(classe, "WS_PamCard"));
    }
    static std::unique_ptr<TRemotable> Campo(const std::string& chave, const std::string* valor) {
        auto campo = Novo("fieldTO");
        campo->Set("key", Value::Str(chave));
        if (valor) campo->Set("value", Value::Str(*valor));
        return campo;
    }
    static SoapClient Cliente() { return SoapClient(r.invocation, r.types, "WSTransacional"); }

    static inline Registries r;
    static inline ClientUnit unidade{"WS_PamCard", SoapUnit_WS_PamCard().Declaration()};
};

// Only the members assigned are written: a field without value has no value element, one
// whose value is an empty text has an empty one.
TEST_F(PamCardTest, AnExecuteRequestCarriesTheContextAndTheAssignedFields) {
    auto pedido = Novo("requestTO");
    pedido->Set("context", Value::Str("ConsultarViagem"));
    const std::string id = "7788", vazio;
    std::vector<Value> campos;
    campos.push_back(Value::Obj(Campo("viagem.id", &id)));
    campos.push_back(Value::Obj(Campo("viagem.documento", &vazio)));
    campos.push_back(Value::Obj(Campo("cartao.numero", nullptr)));
    pedido->Set("fields", Value::Arr("responseTO", std::move(campos)));
    Value arg0 = Value::Obj(std::move(pedido));
    SoapRequest p = Cliente().BuildRequest("execute", {&arg0});

    std::ifstream in(ORVEX_GOLDEN_DIR "/PamCardExecute.xml", std::ios::binary);
    std::stringstream golden;
    golden << in.rdbuf();
    std::string esperado = golden.str();
    if (!esperado.empty() && esperado.back() == '\n') esperado.pop_back();
    EXPECT_EQ(p.envelope, esperado);
    EXPECT_EQ(p.soapAction, "");
}

TEST_F(PamCardTest, TheUnitRegistersItsInterfaceAndTypesInTheInstallationsNamespace) {
    EXPECT_EQ(UnitListing(r), std::vector<std::string>{
                                  "WSTransacional document 1 operations 1 parameter entries 3 types 1 item names"});
    EXPECT_EQ(r.invocation.Namespace("WSTransacional"), kNamespaceInstalacao);
    EXPECT_TRUE(r.invocation.Options("WSTransacional") & ioDocument);
    EXPECT_EQ(r.invocation.ReturnName("WSTransacional", "execute"), "return");
    EXPECT_EQ(r.invocation.ParamOptions("WSTransacional", "execute", "return").at("ARRAYITEMNAME"), "fields");
    EXPECT_EQ(r.types.ExternalPropText("requestTO", "fields", "WS_PamCard"), "[ArrayItemName=\"fields\"]");
    for (const char* tipo : {"responseTO", "requestTO", "fieldTO"}) {
        std::string ns, xml;
        ASSERT_TRUE(r.types.TypeToURI(tipo, ns, xml, "WS_PamCard")) << tipo;
        EXPECT_EQ(ns, kNamespaceInstalacao) << tipo;
        EXPECT_EQ(xml, tipo);
    }
    EXPECT_EQ(r.types.FindArray("responseTO", "WS_PamCard")->item.typeName, "fieldTO");
    // no installation setting: the provider's namespace the unit declares
    Registries proprios;
    ClientUnit semAjuste("WS_PamCard", SoapUnit_WS_PamCard().Declaration());
    semAjuste.SetNamespace("pamcard", "");
    semAjuste.Initialization(proprios);
    EXPECT_EQ(proprios.invocation.Namespace("WSTransacional"), "http://freight-payment.example/");
}

TEST_F(PamCardTest, ANamespaceTheUnitDoesNotDeclareIsRefused) {
    Registries proprios;
    ClientUnit u("WS_PamCard", SoapUnit_WS_PamCard().Declaration());
    u.SetNamespace("frete", kNamespaceInstalacao);
    try {
        u.Initialization(proprios);
        FAIL() << "registered";
    } catch (const SoapError& e) {
        EXPECT_STREQ(e.what(), "Namespace frete not declared in unit WS_PamCard");
    }
    EXPECT_TRUE(proprios.Units().empty());
}

// The reply's return element holds the pairs as fields items.
TEST_F(PamCardTest, AReplyReadsThePairsOfItsReturnElement) {
    const std::string xml = "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>"
                            "<ns2:executeResponse xmlns:ns2=\"" + kNamespaceInstalacao + "\"><return>"
                            "<fields><key>mensagem.codigo</key><value>0</value></fields>"
                            "<fields><key>mensagem.descricao</key></fields>"
                            "</return></ns2:executeResponse></S:Body></S:Envelope>";
    Value v = Cliente().ParseResponse("execute", xml);
    ASSERT_EQ(v.kind, ValueKind::Array);
    ASSERT_EQ(v.items.size(), 2u);
    EXPECT_EQ(v.items[0].object->ClassName(), "fieldTO");
    EXPECT_EQ(v.items[0].object->Get("key").text, "mensagem.codigo");
    EXPECT_EQ(v.items[0].object->Get("value").text, "0");
    EXPECT_TRUE(v.items[1].object->Stored("key"));
    EXPECT_FALSE(v.items[1].object->Stored("value"));
}

class PamCardContado : public TRemotable {
public:
    PamCardContado(const ClassInfo& info, int& destruidos) : TRemotable(info), destruidos_(destruidos) {}
    ~PamCardContado() override { ++destruidos_; }

private:
    int& destruidos_;
};

TEST_F(PamCardTest, FreeingARequestFreesEveryFieldOnce) {
    int destruidos = 0;
    {
        PamCardContado pedido(*r.types.FindClass("requestTO", "WS_PamCard"), destruidos);
        std::vector<Value> campos;
        for (int i = 0; i < 3; ++i)
            campos.push_back(
                Value::Obj(std::make_unique<PamCardContado>(*r.types.FindClass("fieldTO", "WS_PamCard"), destruidos)));
        campos.push_back(Value::Obj(nullptr));
        pedido.Set("fields", Value::Arr("responseTO", std::move(campos)));
        EXPECT_EQ(destruidos, 0);
    }
    EXPECT_EQ(destruidos, 4);
}

}  // namespace
