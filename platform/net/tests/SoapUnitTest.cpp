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
        Refused{"NoUnitLine", "namespace n placeholder\n", "begin with its unit line"}),
    [](const auto& info) { return std::string(info.param.what); });

// Booking types keep their contract's order.
TEST(SoapUnitDeclarationTest, ContractOrderAcceptsTheContractsOrder) {
    decl::Unit u = decl::Parse("unit U\nnamespace n placeholder\npair A namespace n contract-order\n  b int\n  B int\n",
                               "x.soapunit");
    EXPECT_EQ(u.types[0].members.size(), 2u);
}

}  // namespace
