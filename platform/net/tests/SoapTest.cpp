#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "fakes/LoopbackServer.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Soap.h"

namespace {

using namespace net::soap;

const std::string kTempuri = "http://tempuri.org/";
const std::string kContract = "http://schemas.datacontract.org/2004/07/";
const std::string kNsCarga = kContract + "Dominio.ObjetosDeValor.WebService.Carga";
const std::string kNsService = kContract + "SGT.WebService";
const std::string kNsEnum = kContract + "Dominio.Enumeradores";
const std::string kNsArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";

std::string Golden(const std::string& name) {
    const char* src = std::getenv("ORVEX_SOURCE_DIR");
    std::string root = src ? src : ".";
    std::ifstream f(root + "/platform/net/tests/golden/" + name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    std::string s = ss.str();
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// A cut-down cargo service: the shapes a generated unit registers (pairs of member and
// element classes, an enumeration, arrays of objects and of ints, optional members).
class CargoService : public ::testing::Test {
protected:
    void SetUp() override {
        produto2 = {"Produto2", "", "WSCargas",
                    {{"Codigo", {ValueKind::String, ""}, mfOptional | mfNillable},
                     {"Peso", {ValueKind::Decimal, ""}, mfOptional}}};
        produto = {"Produto", "Produto2", "WSCargas", produto2.props};
        carga2 = {"Carga2", "", "WSCargas",
                  {{"Ativa", {ValueKind::Boolean, ""}, mfOptional},
                   {"DataCarregamento", {ValueKind::DateTime, ""}, mfOptional},
                   {"Motorista", {ValueKind::Object, "Produto2"}, mfOptional | mfNillable},
                   {"NumeroCarga", {ValueKind::String, ""}, mfOptional | mfNillable},
                   {"Observacao", {ValueKind::String, ""}, mfOptional | mfNillable},
                   {"Produtos", {ValueKind::Array, "ArrayOfProduto"}, mfOptional | mfNillable},
                   {"Situacao", {ValueKind::Enum, "SituacaoCarga"}, mfOptional},
                   {"Volumes", {ValueKind::Int, ""}, mfOptional}}};
        retorno2 = {"RetornoOfint2", "", "WSCargas",
                    {{"CodigoMensagem", {ValueKind::Int, ""}, mfOptional},
                     {"Mensagem", {ValueKind::String, ""}, mfOptional | mfNillable},
                     {"Objeto", {ValueKind::Int, ""}, mfOptional},
                     {"Situacao", {ValueKind::Enum, "SituacaoCarga"}, mfOptional},
                     {"Status", {ValueKind::Boolean, ""}, mfOptional}}};
        situacao = {"SituacaoCarga", "WSCargas", {"Todos", "Aberta", "Fechada", "Cancelada"}};
        arrProduto = {"ArrayOfProduto", "WSCargas", {ValueKind::Object, "Produto2"}};
        arrInt = {"ArrayOfint", "WSCargas", {ValueKind::Int, ""}};

        InterfaceInfo intf{"ICargas", "WSCargas",
                           {{"AdicionarCarga",
                             {{"carga", {ValueKind::Object, "Carga2"}},
                              {"protocolos", {ValueKind::Array, "ArrayOfint"}},
                              {"forma", {ValueKind::Enum, "SituacaoCarga"}},
                              {"usuario", {ValueKind::String, ""}}},
                             TypeRef{ValueKind::Object, "RetornoOfint2"}}}};
        inv.RegisterInterface(intf, kTempuri, "utf-8");
        inv.RegisterDefaultSOAPAction("ICargas", kTempuri + "ICargas/%operationName%");
        inv.RegisterInvokeOptions("ICargas", ioDocument);
        inv.RegisterMethodInfo("ICargas", "AdicionarCarga", "", "[ReturnName=\"AdicionarCargaResult\"]",
                               mfOptional | mfNillable);
        inv.RegisterParamInfo("ICargas", "AdicionarCarga", "carga", "", "[Namespace=\"" + kNsCarga + "\"]", mfNillable);
        inv.RegisterParamInfo("ICargas", "AdicionarCarga", "protocolos", "",
                              "[Namespace=\"" + kNsArrays + "\", ArrayItemName=\"int\"]", mfNillable);
        inv.RegisterParamInfo("ICargas", "AdicionarCarga", "forma", "", "[Namespace=\"" + kNsEnum + "\"]", 0);
        inv.RegisterParamInfo("ICargas", "AdicionarCarga", "usuario", "", "", mfNillable);
        inv.RegisterParamInfo("ICargas", "AdicionarCarga", "AdicionarCargaResult", "",
                              "[Namespace=\"" + kNsService + "\"]", mfNillable);

        types.RegisterXSClass(produto2, kNsCarga, "Produto2", "Produto");
        types.RegisterXSClass(produto, kNsCarga, "Produto");
        types.RegisterXSClass(carga2, kNsCarga, "Carga2", "Carga");
        types.RegisterExternalPropName("Carga2", "Produtos", "[ArrayItemName=\"Produto\"]");
        types.RegisterXSClass(retorno2, kNsService, "RetornoOfint2", "RetornoOfint");
        types.RegisterXSInfo(situacao, kNsEnum, "SituacaoCarga");
        types.RegisterXSInfo(arrProduto, kNsCarga, "ArrayOfProduto");
        types.RegisterXSInfo(arrInt, kNsArrays, "ArrayOfint");
    }

    std::unique_ptr<TRemotable> NewProduto(const std::string& codigo, const std::string& peso) {
        auto p = std::make_unique<TRemotable>(produto2);
        p->Set("Codigo", Value::Str(codigo));
        p->Set("Peso", Value::Dec(peso));
        return p;
    }

    ClassInfo produto2, produto, carga2, retorno2;
    EnumInfo situacao;
    ArrayInfo arrProduto, arrInt;
    InvokableClassRegistry inv;
    RemotableTypeRegistry types;
};

TEST_F(CargoService, DocumentLiteralRequestMatchesGoldenEnvelope) {
    auto carga = std::make_unique<TRemotable>(carga2);
    carga->Set("NumeroCarga", Value::Str("OC-77 & <1>"));
    carga->Set("Ativa", Value::Bool(false));  // assigned false: written
    carga->Set("Observacao", Value::Str(""));  // assigned empty: empty element
    carga->Set("Motorista", Value::Obj(nullptr));  // assigned no object: nil element
    carga->Set("DataCarregamento", Value::Date(core::DateTime::FromDateTime(2026, 3, 10, 14, 30, 5)));
    std::vector<Value> produtos;
    produtos.push_back(Value::Obj(NewProduto("BOI", "512.5")));
    produtos.push_back(Value::Obj(NewProduto("VACA", "0")));
    carga->Set("Produtos", Value::Arr("ArrayOfProduto", std::move(produtos)));
    carga->Set("Situacao", Value::Enum("SituacaoCarga", 2));
    // Volumes is never assigned: left out although its field holds 0.

    Value cargaV = Value::Obj(std::move(carga));
    Value protocolos = Value::Arr("ArrayOfint", [] {
        std::vector<Value> v;
        v.push_back(Value::Int(10));
        v.push_back(Value::Int(-3));
        return v;
    }());
    Value forma = Value::Enum("SituacaoCarga", 1);
    Value usuario = Value::Str("integrador");

    SoapClient client(inv, types, "ICargas");
    SoapRequest req = client.BuildRequest("AdicionarCarga", {&cargaV, &protocolos, &forma, &usuario});
    EXPECT_EQ(req.soapAction, "http://tempuri.org/ICargas/AdicionarCarga");
    EXPECT_EQ(req.envelope, Golden("AdicionarCarga.request.xml"));
}

TEST_F(CargoService, ReplyIsReadIntoTheResultClass) {
    SoapClient client(inv, types, "ICargas");
    std::string reply = R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>
<AdicionarCargaResponse xmlns="http://tempuri.org/">
 <AdicionarCargaResult xmlns:a="http://schemas.datacontract.org/2004/07/SGT.WebService" xmlns:i="http://www.w3.org/2001/XMLSchema-instance">
  <a:CodigoMensagem>200</a:CodigoMensagem>
  <a:Mensagem>Carga adicionada</a:Mensagem>
  <a:Situacao>fechada</a:Situacao>
  <a:Status>TRUE</a:Status>
 </AdicionarCargaResult>
</AdicionarCargaResponse></s:Body></s:Envelope>)";
    Value v = client.ParseResponse("AdicionarCarga", reply);
    ASSERT_EQ(v.kind, ValueKind::Object);
    ASSERT_TRUE(v.object);
    const TRemotable& r = *v.object;
    EXPECT_EQ(r.ClassName(), "RetornoOfint2");
    EXPECT_EQ(r.Get("CodigoMensagem").integer, 200);
    EXPECT_EQ(r.Get("Mensagem").text, "Carga adicionada");
    EXPECT_EQ(r.Get("Situacao").integer, 2);  // letter case ignored
    EXPECT_TRUE(r.Get("Status").boolean);
    EXPECT_TRUE(r.Stored("Status"));
    // A member absent from the reply stays unset with its initial value.
    EXPECT_FALSE(r.Stored("Objeto"));
    EXPECT_EQ(r.Get("Objeto").integer, 0);
}

struct BadReply {
    const char* name;
    const char* element;
    const char* expected;
};

class CargoReplyErrors : public CargoService, public ::testing::WithParamInterface<BadReply> {};

TEST_P(CargoReplyErrors, NameTheOffendingText) {
    SoapClient client(inv, types, "ICargas");
    std::string reply = std::string(R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
                                    R"(<AdicionarCargaResponse xmlns="http://tempuri.org/"><AdicionarCargaResult>)") +
                        GetParam().element + "</AdicionarCargaResult></AdicionarCargaResponse></s:Body></s:Envelope>";
    try {
        client.ParseResponse("AdicionarCarga", reply);
        FAIL() << "accepted " << GetParam().element;
    } catch (const SoapError& e) {
        EXPECT_STREQ(e.what(), GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Soap, CargoReplyErrors,
    ::testing::Values(BadReply{"unknownEnum", "<Situacao>Reaberta</Situacao>", "Invalid property element: Reaberta"},
                      BadReply{"badBoolean", "<Status>sim</Status>", "Invalid property element: sim"},
                      BadReply{"badInteger", "<CodigoMensagem>12x</CodigoMensagem>", "Invalid property element: 12x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CargoService, EmptyEnumAndBooleanTextsReadAsFirstValueAndFalse) {
    SoapClient client(inv, types, "ICargas");
    Value v = client.ParseResponse(
        "AdicionarCarga",
        R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><R><AdicionarCargaResult>)"
        R"(<Situacao/><Status>1</Status><Mensagem/></AdicionarCargaResult></R></s:Body></s:Envelope>)");
    EXPECT_EQ(v.object->Get("Situacao").integer, 0);
    EXPECT_TRUE(v.object->Stored("Situacao"));
    EXPECT_TRUE(v.object->Get("Status").boolean);
    EXPECT_EQ(v.object->Get("Mensagem").text, "");
    EXPECT_TRUE(v.object->Stored("Mensagem"));
}

TEST_F(CargoService, FaultIsRaisedWithItsText) {
    SoapClient client(inv, types, "ICargas");
    std::string fault = R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><s:Fault>)"
                        R"(<faultcode>s:Client</faultcode><faultstring>Carga inexistente</faultstring>)"
                        R"(</s:Fault></s:Body></s:Envelope>)";
    try {
        client.ParseResponse("AdicionarCarga", fault);
        FAIL();
    } catch (const SoapFault& f) {
        EXPECT_EQ(f.FaultCode(), "s:Client");
        EXPECT_STREQ(f.what(), "Carga inexistente");
    }
}

TEST_F(CargoService, UnregisteredTypeIsRefusedWhenWriting) {
    ClassInfo stray{"Avulso2", "", "WSCargas", {}};
    Value v = Value::Obj(std::make_unique<TRemotable>(stray));
    Value empty = Value::Arr("ArrayOfint", {});
    Value forma = Value::Enum("SituacaoCarga", 0);
    Value usuario = Value::Str("");
    SoapClient client(inv, types, "ICargas");
    try {
        client.BuildRequest("AdicionarCarga", {&v, &empty, &forma, &usuario});
        FAIL();
    } catch (const SoapError& e) {
        EXPECT_STREQ(e.what(), "Remotable Type Avulso2 not registered");
    }
}

TEST_F(CargoService, RegistrationsFirstOneWins) {
    // The element class shares the member class's XML name: lookups give the member class.
    EXPECT_EQ(types.URIToClass(kNsCarga, "Produto")->name, "Produto2");
    // Re-registering a class name changes nothing.
    ClassInfo other{"Carga2", "", "Outro", {}};
    types.RegisterXSClass(other, "urn:outro", "Carga2", "Outra");
    std::string ns, xml;
    ASSERT_TRUE(types.TypeToURI("Carga2", ns, xml));
    EXPECT_EQ(ns, kNsCarga);
    EXPECT_EQ(xml, "Carga");
    // Item names reach element classes through their ancestors; texts for unknown classes are dropped.
    types.RegisterExternalPropName("Carga", "Produtos", "[ArrayItemName=\"X\"]");
    EXPECT_EQ(types.ExternalPropText("Carga", "Produtos"), "");
    ClassInfo carga{"Carga", "Carga2", "WSCargas", carga2.props};
    types.RegisterXSClass(carga, kNsCarga, "Carga");
    EXPECT_EQ(types.ExternalPropText("Carga", "Produtos"), "[ArrayItemName=\"Produto\"]");
    // A second interface registration is ignored; defaults of an interface without namespace.
    inv.RegisterInterface(InterfaceInfo{"ICargas", "Outro", {}}, "urn:x", "utf-8");
    EXPECT_EQ(inv.Namespace("ICargas"), kTempuri);
    inv.RegisterInterface(InterfaceInfo{"IQRLCep", "U_QRL", {{"ConsultaCep", {}, std::nullopt}}}, "", "utf-8");
    EXPECT_EQ(inv.Namespace("IQRLCep"), "urn:U_QRL-IQRLCep");
    EXPECT_EQ(inv.SoapAction("IQRLCep", "ConsultaCep"), "urn:U_QRL-IQRLCep#ConsultaCep");
    inv.RegisterDefaultSOAPAction("IQRLCep", "");
    EXPECT_EQ(inv.SoapAction("IQRLCep", "ConsultaCep"), "");
    // Parameter flags add up across calls; names compare ignoring case.
    inv.RegisterParamInfo("ICargas", "adicionarcarga", "FORMA", "", "", mfOptional);
    EXPECT_EQ(inv.ParamFlags("ICargas", "AdicionarCarga", "forma"), unsigned(mfOptional));
    inv.RegisterParamInfo("ICargas", "AdicionarCarga", "forma", "", "", mfNillable);
    EXPECT_EQ(inv.ParamFlags("ICargas", "AdicionarCarga", "forma"), unsigned(mfOptional | mfNillable));
}

TEST(SoapOptions, AllThreeQuotesAndKeysIgnoringCase) {
    auto o = ParseOptionsText("[ReturnName=\"AResult\", namespace='urn:a,b', ArrayItemName=`int`]");
    EXPECT_EQ(o["RETURNNAME"], "AResult");
    EXPECT_EQ(o["NAMESPACE"], "urn:a,b");
    EXPECT_EQ(o["ARRAYITEMNAME"], "int");
    EXPECT_TRUE(ParseOptionsText("").empty());
}

TEST(SoapMessage, StoredFlagFollowsAssignmentsOnly) {
    ClassInfo c{"M2", "", "U", {{"A", {ValueKind::Int, ""}, mfOptional}, {"B", {ValueKind::String, ""}, mfNillable}}};
    TRemotable m(c);
    EXPECT_FALSE(m.Stored("A"));
    EXPECT_TRUE(m.Stored("B"));  // not optional: always written
    m.Set("A", Value::Int(0));
    EXPECT_TRUE(m.Stored("A"));
    EXPECT_THROW(m.Set("Z", Value::Int(1)), SoapError);
}

// The postal-code service: RPC style with SOAP encoding.
class CepService : public ::testing::Test {
protected:
    void SetUp() override {
        cep = {"CepStruct", "", "WS_CEP",
               {{"cep", {ValueKind::String, ""}, 0}, {"logradouro", {ValueKind::String, ""}, 0},
                {"cidade", {ValueKind::String, ""}, 0}, {"uf", {ValueKind::String, ""}, 0}}};
        arr = {"CepStructArray", "WS_CEP", {ValueKind::Object, "CepStruct"}};
        inv.RegisterInterface(InterfaceInfo{"IQRLCep", "U_QRL",
                                            {{"ConsultaCep", {{"cep", {ValueKind::String, ""}}},
                                              TypeRef{ValueKind::Array, "CepStructArray"}}}},
                              "urn:U_QRL-IQRLCep", "utf-8");
        inv.RegisterDefaultSOAPAction("IQRLCep", "urn:U_QRL-IQRLCep#%operationName%");
        types.RegisterXSClass(cep, "urn:ActionWebService", "CepStruct");
        types.RegisterXSInfo(arr, "urn:ActionWebService", "CepStructArray");
    }
    ClassInfo cep;
    ArrayInfo arr;
    InvokableClassRegistry inv;
    RemotableTypeRegistry types;
};

TEST_F(CepService, RpcEncodedRequestAndReply) {
    SoapClient client(inv, types, "IQRLCep");
    Value cepV = Value::Str("14780-000");
    SoapRequest req = client.BuildRequest("ConsultaCep", {&cepV});
    EXPECT_EQ(req.soapAction, "urn:U_QRL-IQRLCep#ConsultaCep");
    EXPECT_EQ(req.envelope, Golden("ConsultaCep.request.xml"));

    std::string reply = R"(<?xml version="1.0"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/"
 xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/"
 xmlns:n2="urn:ActionWebService"><SOAP-ENV:Body><n1:ConsultaCepResponse xmlns:n1="urn:U_QRL-IQRLCep">
<return xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="n2:CepStruct[1]"><item xsi:type="n2:CepStruct">
<cep xsi:type="xsd:string">14780-000</cep><logradouro xsi:type="xsd:string">Rua 20</logradouro>
<cidade xsi:type="xsd:string">Barretos</cidade><uf xsi:type="xsd:string">SP</uf></item></return>
</n1:ConsultaCepResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>)";
    Value v = client.ParseResponse("ConsultaCep", reply);
    ASSERT_EQ(v.kind, ValueKind::Array);
    ASSERT_EQ(v.items.size(), 1u);
    EXPECT_EQ(v.items[0].object->Get("cidade").text, "Barretos");
    EXPECT_EQ(v.items[0].object->Get("uf").text, "SP");
}

TEST_F(CepService, InvokePostsTheEnvelopeWithItsAction) {
    fakes::LoopbackServer server;
    server.Script("POST", "/soap", {200,
                                    R"(<E:Envelope xmlns:E="http://schemas.xmlsoap.org/soap/envelope/"><E:Body>)"
                                    R"(<r><return><item><cidade>Lins</cidade></item></return></r></E:Body></E:Envelope>)",
                                    "text/xml", {}, 0});
    server.Start();
    net::HttpClient http;
    SoapClient client(inv, types, "IQRLCep");
    client.SetURL(server.BaseUrl() + "/soap");
    Value cepV = Value::Str("16400-000");
    Value v = client.Invoke(http, "ConsultaCep", {&cepV});
    ASSERT_EQ(v.items.size(), 1u);
    EXPECT_EQ(v.items[0].object->Get("cidade").text, "Lins");
    auto r = server.Requests().at(0);
    EXPECT_EQ(r.Header("SOAPAction"), "\"urn:U_QRL-IQRLCep#ConsultaCep\"");
    EXPECT_EQ(r.Header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_NE(r.body.find("16400-000"), std::string::npos);
}

}  // namespace

namespace {

// A reply that is no envelope may echo the request, password and all: the error keeps it out.
TEST_F(CepService, AReplyWithoutEnvelopeStaysOutOfTheError) {
    fakes::LoopbackServer server;
    server.Script("POST", "/soap", {500, "<html>echo: pHashAut=segredo-123 16400-000</html>", "text/html", {}, 0});
    server.Start();
    net::HttpClient http;
    SoapClient client(inv, types, "IQRLCep");
    client.SetURL(server.BaseUrl() + "/soap");
    Value hash = Value::Str("segredo-123");
    try {
        client.Invoke(http, "ConsultaCep", {&hash});
        FAIL() << "accepted";
    } catch (const SoapError& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.find("segredo-123"), std::string::npos) << text;
        EXPECT_NE(text.find("500"), std::string::npos) << text;
    }
}

}  // namespace

namespace {

// An insurer's RPC service registered in ISO-8859-1: its messages go and come in Latin-1.
class Latin1Service : public ::testing::Test {
protected:
    void SetUp() override {
        inv.RegisterInterface(InterfaceInfo{"IAverba", "U_Averba",
                                            {{"averba", {{"texto", {ValueKind::String, ""}}},
                                              TypeRef{ValueKind::String, ""}}}},
                              "urn:Averba", "ISO-8859-1");
    }
    InvokableClassRegistry inv;
    RemotableTypeRegistry types;
};

TEST_F(Latin1Service, RequestIsWrittenInLatin1AndTheReplyReadInIt) {
    fakes::LoopbackServer server;
    // "Averbação" in Latin-1 bytes, under a declaration that names no encoding
    server.Script("POST", "/soap", {200,
                                    "<?xml version=\"1.0\"?><E:Envelope xmlns:E=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                    "<E:Body><r><return>Averba\xE7\xE3o</return></r></E:Body></E:Envelope>",
                                    "text/xml", {}, 0});
    server.Start();
    net::HttpClient http;
    SoapClient client(inv, types, "IAverba");
    client.SetURL(server.BaseUrl() + "/soap");
    Value texto = Value::Str("Jo\xC3\xA3o \xE2\x82\xAC");  // "João €": the euro sign has no Latin-1 code
    Value v = client.Invoke(http, "averba", {&texto});
    EXPECT_EQ(v.text, "Averba\xC3\xA7\xC3\xA3o");
    auto r = server.Requests().at(0);
    EXPECT_EQ(r.Header("Content-Type"), "text/xml; charset=ISO-8859-1");
    EXPECT_EQ(r.body.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u) << r.body;
    EXPECT_NE(r.body.find("Jo\xE3o ?"), std::string::npos) << r.body;
}

TEST_F(Latin1Service, AReplyDeclaringUtf8IsReadAsUtf8) {
    SoapClient client(inv, types, "IAverba");
    Value v = client.ParseResponse(
        "averba", "<?xml version=\"1.0\" encoding=\"utf-8\"?><E:Envelope xmlns:E=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                  "<E:Body><r><return>Jo\xC3\xA3o</return></r></E:Body></E:Envelope>");
    EXPECT_EQ(v.text, "Jo\xC3\xA3o");
}

}  // namespace
