#include <gtest/gtest.h>

#include "platform/net/SoapDeclaration.h"
#include "platform/net/SoapUnit.h"

namespace {

using namespace net::soap;
namespace decl = net::soap::decl;

// A small transport-style unit: a pair with an array member, an enumeration, a bytes type,
// an operation of each parameter kind.
const char* const kFretes = R"(unit WSFretes
namespace ph placeholder
namespace sgt contract SGT.WebService
namespace carga contract Dominio.ObjetosDeValor.WebService.Carga
namespace enums contract Dominio.Enumeradores
namespace arrays arrays
namespace msg message

interface IFretes namespace ph encoding utf-8 action "{ph}IFretes/%operationName%" document entries
operation EnviarCarga returns RetornoOfboolean2
  carga Carga4
  protocolos ArrayOfint items int
  numero string
  forma Forma
  valor decimal nillable
  quantidade int
operation EnviarArquivo returns RetornoOfboolean2
  arquivo StreamBody

pair Carga namespace carga classes Carga4 Carga2
  Motoristas ArrayOfstring optional nillable items string
  Numero string optional nillable
  Peso double optional
pair RetornoOfboolean namespace sgt
  CodigoMensagem int optional
  Objeto boolean optional
array ArrayOfint namespace arrays of int
array ArrayOfstring namespace arrays of string
enum Forma namespace enums
  Nenhuma Simples
  Completa
bytes StreamBody namespace msg
)";

// The same enumeration "as in" the unit above.
const char* const kOutra = R"(unit WSOutra
namespace enums contract Dominio.Enumeradores
enum Forma namespace enums as WSFretes
)";

TEST(SoapUnitDeclarationTest, RegistersWhatTheFileDeclares) {
    decl::Unit u = decl::Parse(kFretes, "WSFretes.soapunit");
    decl::Resolve(u, {});
    Registries r;
    ClientUnit unit("WSFretes", decl::Write(u));
    unit.Initialization(r);
    // result, message, array, string, enumeration, the nillable decimal; the int has no entry; then bytes and result
    EXPECT_EQ(UnitListing(r), std::vector<std::string>{
                                  "IFretes document 2 operations 8 parameter entries 8 types 1 item names"});
    EXPECT_EQ(r.invocation.SoapAction("IFretes", "EnviarCarga"), "http://tempuri.org/IFretes/EnviarCarga");
    EXPECT_EQ(r.invocation.ReturnName("IFretes", "EnviarCarga"), "EnviarCargaResult");
    EXPECT_EQ(r.invocation.ParamFlags("IFretes", "EnviarCarga", "forma"), 0u);
    EXPECT_EQ(r.invocation.ParamOptions("IFretes", "EnviarCarga", "protocolos").at("ARRAYITEMNAME"), "int");
    EXPECT_EQ(r.invocation.ParamOptions("IFretes", "EnviarCarga", "EnviarCargaResult").at("NAMESPACE"),
              "http://schemas.datacontract.org/2004/07/SGT.WebService");
    EXPECT_EQ(r.invocation.ParamFlags("IFretes", "EnviarCarga", "valor"), unsigned{mfNillable});
    EXPECT_TRUE(r.invocation.ParamOptions("IFretes", "EnviarCarga", "quantidade").empty());
    const ClassInfo* element = r.types.URIToClass(
        "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga", "Carga");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->name, "Carga4");
    EXPECT_EQ(r.types.ExternalPropText("Carga2", "Motoristas"), "[ArrayItemName=\"string\"]");
    ASSERT_NE(r.types.FindEnum("Forma"), nullptr);
    EXPECT_EQ(r.types.FindEnum("Forma")->identifiers, (std::vector<std::string>{"Nenhuma", "Simples", "Completa"}));

    // the counter: a second initialization registers nothing, one after finalization neither
    unit.Initialization(r);
    unit.Finalization();
    unit.Finalization();
    unit.Initialization(r);
    EXPECT_EQ(UnitListing(r).size(), 1u);
}

TEST(SoapUnitDeclarationTest, AsInTakesTheValuesOfTheOtherUnit) {
    decl::Unit fretes = decl::Parse(kFretes, "WSFretes.soapunit");
    decl::Unit outra = decl::Parse(kOutra, "WSOutra.soapunit");
    decl::Resolve(outra, {&fretes});
    ASSERT_EQ(outra.types.size(), 1u);
    EXPECT_EQ(outra.types[0].identifiers, (std::vector<std::string>{"Nenhuma", "Simples", "Completa"}));
    // and the written text reads back the same
    decl::Unit again = decl::Parse(decl::Write(outra), "again");
    EXPECT_EQ(again.types[0].identifiers, outra.types[0].identifiers);
}

struct Refused {
    const char* what;
    const char* text;
    const char* message;  // part of the error
};

class SoapUnitRefusedTest : public ::testing::TestWithParam<Refused> {};

TEST_P(SoapUnitRefusedTest, NamesTheFaultAndTheLine) {
    try {
        decl::Unit u = decl::Parse(GetParam().text, "x.soapunit");
        decl::Resolve(u, {});
        FAIL() << "accepted";
    } catch (const decl::DeclarationError& e) {
        EXPECT_NE(e.text.find(GetParam().message), std::string::npos) << e.text;
        EXPECT_EQ(e.text.rfind("x.soapunit:", 0), 0u) << e.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Declarations, SoapUnitRefusedTest,
    ::testing::Values(
        Refused{"UndeclaredType", "unit U\nnamespace n placeholder\npair A namespace n\n  B Nada optional\n",
                "x.soapunit:4: undeclared type Nada"},
        Refused{"UndeclaredResult", "unit U\ninterface I encoding utf-8\noperation Op returns Nada\n",
                "undeclared type Nada"},
        Refused{"DuplicateClass", "unit U\nnamespace n placeholder\npair A namespace n\nclass A2 namespace n\n",
                "x.soapunit:4: duplicate name A2"},
        Refused{"DuplicateMember", "unit U\nnamespace n placeholder\npair A namespace n\n  B int\n  B int\n",
                "duplicate member B"},
        Refused{"DuplicateOperationIgnoringCase",
                "unit U\ninterface I encoding utf-8\noperation Op\noperation OP\n", "duplicate operation OP"},
        Refused{"MembersOutOfOrder", "unit U\nnamespace n placeholder\npair A namespace n\n  b int\n  B int\n",
                "x.soapunit:5: member B out of ordinal order"},
        Refused{"UndeclaredNamespace", "unit U\npair A namespace n\n", "undeclared namespace n"},
        Refused{"ItemsOnNoArray", "unit U\nnamespace n placeholder\npair A namespace n\n  B int items int\n",
                "item name on B"},
        Refused{"AsInUnknownUnit", "unit U\nnamespace n placeholder\nenum E namespace n as Outra\n",
                "a unit not declared"},
        Refused{"EmptyEnumeration", "unit U\nnamespace n placeholder\nenum E namespace n\n", "has no value"},
        Refused{"NoUnitLine", "namespace n placeholder\n", "begin with its unit line"},
        Refused{"ResultNameWithoutResult", "unit U\ninterface I encoding utf-8\noperation Op return r\n",
                "x.soapunit:3: operation Op names a result element but returns nothing"},
        Refused{"ResultNameOnEntries",
                "unit U\nnamespace n placeholder\narray A namespace n of int\ninterface I encoding utf-8 entries\n"
                "operation Op returns A return r\n",
                "x.soapunit:5: operation Op: an interface with entries names its results"},
        Refused{"ResultItemsOnNoArray",
                "unit U\nnamespace n placeholder\npair A namespace n\ninterface I encoding utf-8\n"
                "operation Op returns A2 items x\n",
                "x.soapunit:5: item name on the result of Op, which is no array"}),
    [](const auto& info) { return std::string(info.param.what); });

// Booking types keep their contract's order.
TEST(SoapUnitDeclarationTest, ContractOrderAcceptsTheContractsOrder) {
    decl::Unit u = decl::Parse("unit U\nnamespace n placeholder\npair A namespace n contract-order\n  b int\n  B int\n",
                               "x.soapunit");
    EXPECT_EQ(u.types[0].members.size(), 2u);
}

}  // namespace

namespace {

// Two units that both declare the XML type "Retorno" in one namespace, as the transport
// services do; the first initialized answers the XML-name lookup.
const char* const kPrimeira = R"(unit UPrimeira
namespace ph placeholder
namespace c contract Contratos
interface IPrimeira namespace ph encoding utf-8 action "{ph}IPrimeira/%operationName%" document entries
operation Busca returns Retorno2
pair Retorno namespace c
  Codigo int optional
)";
const char* const kSegunda = R"(unit USegunda
namespace ph placeholder
namespace c contract Contratos
interface ISegunda namespace ph encoding utf-8 action "{ph}ISegunda/%operationName%" document entries
operation Busca returns Retorno2
pair Retorno namespace c
  Codigo int optional
  Texto string optional nillable
array ArrayOfint namespace c of int
)";

std::string Texto(const char* text, const char* file) {
    decl::Unit u = decl::Parse(text, file);
    decl::Resolve(u, {});
    return decl::Write(u);
}

class DuasUnidadesTest : public ::testing::Test {
protected:
    void SetUp() override {
        primeira.Initialization(r);
        segunda.Initialization(r);
    }
    Registries r;
    ClientUnit primeira{"UPrimeira", Texto(kPrimeira, "p")};
    ClientUnit segunda{"USegunda", Texto(kSegunda, "s")};
};

TEST_F(DuasUnidadesTest, AReplyBuildsTheDeclaredClassWhateverTheXsiType) {
    EXPECT_EQ(r.types.URIToClass("http://schemas.datacontract.org/2004/07/Contratos", "Retorno")->unit, "UPrimeira");
    SoapClient cliente(r.invocation, r.types, "ISegunda");
    for (const char* tipo : {"", " xmlns:c=\"http://schemas.datacontract.org/2004/07/Contratos\" i:type=\"c:Retorno\""}) {
        const std::string reply = std::string("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                                              "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Body>"
                                              "<BuscaResponse xmlns=\"http://tempuri.org/\"><BuscaResult") +
                                  tipo + "><Codigo>7</Codigo><Texto>sete</Texto></BuscaResult></BuscaResponse>"
                                         "</s:Body></s:Envelope>";
        Value v = cliente.ParseResponse("Busca", reply);
        ASSERT_TRUE(v.object) << tipo;
        EXPECT_EQ(v.object->Info().unit, "USegunda") << tipo;
        EXPECT_EQ(v.object->Get("Texto").text, "sete") << tipo;
        EXPECT_EQ(v.object->Get("Codigo").integer, 7);
    }
}

TEST_F(DuasUnidadesTest, EachUnitKeepsItsOwnClassOfTheSameName) {
    EXPECT_EQ(r.types.FindClass("Retorno2", "UPrimeira")->props.size(), 1u);
    EXPECT_EQ(r.types.FindClass("Retorno2", "USegunda")->props.size(), 2u);
    EXPECT_EQ(UnitListing(r), (std::vector<std::string>{
                                  "IPrimeira document 1 operations 1 parameter entries 2 types 0 item names",
                                  "ISegunda document 1 operations 1 parameter entries 3 types 0 item names"}));
}

TEST_F(DuasUnidadesTest, AnObjectRegisteredAsNoClassIsRefused) {
    // a message object under the name of an array type
    ClassInfo impostor{"ArrayOfint", "", "USegunda", {}};
    Value v = Value::Obj(std::make_unique<TRemotable>(impostor));
    InvokableClassRegistry inv;
    inv.RegisterInterface(InterfaceInfo{"IEnvio", "USegunda", {{"Envia", {{"a", {ValueKind::Object, "ArrayOfint"}}}, {}}}},
                          "urn:e", "utf-8");
    inv.RegisterInvokeOptions("IEnvio", ioDocument);
    SoapClient cliente(inv, r.types, "IEnvio");
    try {
        cliente.BuildRequest("Envia", {&v});
        FAIL() << "written";
    } catch (const SoapError& e) {
        EXPECT_STREQ(e.what(),
                     "Conversion from class ArrayOfint to SOAP is not supported - SOAP classes must derive from TRemotable");
    }
}

// Counts its destructions.
struct Contado : TRemotable {
    explicit Contado(const ClassInfo& c, int& n) : TRemotable(c), mortes(n) {}
    ~Contado() override { ++mortes; }
    int& mortes;
};

TEST_F(DuasUnidadesTest, ReplacingAnObjectMemberDestroysTheOldOneOnce) {
    ClassInfo pai{"Pai", "", "t", {{"Filho", {ValueKind::Object, "Retorno2"}, mfOptional}}};
    const ClassInfo& filho = *r.types.FindClass("Retorno2", "USegunda");
    int mortes = 0;
    {
        TRemotable p(pai);
        p.Set("Filho", Value::Obj(std::make_unique<Contado>(filho, mortes)));
        p.Set("Filho", Value::Obj(std::make_unique<Contado>(filho, mortes)));
        EXPECT_EQ(mortes, 1);
        EXPECT_TRUE(p.Stored("Filho"));
    }
    EXPECT_EQ(mortes, 2);
}

TEST_F(DuasUnidadesTest, ReplacingAnArrayMemberDestroysItsItemsOnce) {
    ClassInfo pai{"Pai", "", "t", {{"Filhos", {ValueKind::Array, "ArrayOfRetorno"}, mfOptional}}};
    const ClassInfo& filho = *r.types.FindClass("Retorno2", "USegunda");
    int mortes = 0;
    auto lista = [&](int n) {
        std::vector<Value> itens;
        for (int i = 0; i < n; ++i) itens.push_back(Value::Obj(std::make_unique<Contado>(filho, mortes)));
        return Value::Arr("ArrayOfRetorno", std::move(itens));
    };
    {
        TRemotable p(pai);
        p.Set("Filhos", lista(3));
        p.Set("Filhos", lista(1));
        EXPECT_EQ(mortes, 3);
        p.Set("Filhos", Value::Arr("ArrayOfRetorno", {}));
        EXPECT_EQ(mortes, 4);
        EXPECT_TRUE(p.Stored("Filhos"));
    }
    EXPECT_EQ(mortes, 4);
}

}  // namespace
