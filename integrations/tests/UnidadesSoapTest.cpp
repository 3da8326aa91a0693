#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "integrations/soap/UnidadesSoap.h"
#include "platform/net/SoapUnit.h"

namespace {

using namespace net::soap;

const std::string kContrato = "http://schemas.datacontract.org/2004/07/";
const std::string kPlaceholder = "http://tempuri.org/";

class UnidadesSoapTest : public ::testing::Test {
protected:
    // as the module's load does; a unit already initialized registers nothing again
    void SetUp() override { IniciaUnidadesSoap(); }
    void TearDown() override { FinalizaUnidadesSoap(); }
    Registries& r = ModuleRegistries();
};

TEST_F(UnidadesSoapTest, ListingMatchesTheGoldenFile) {
    std::ifstream in(ORVEX_GOLDEN_DIR "/UnidadesSoap.txt");
    std::vector<std::string> esperado;
    for (std::string l; std::getline(in, l);) esperado.push_back(l);
    EXPECT_EQ(UnitListing(r), esperado);
    // a second initialization, and one after a finalization, change no answer
    IniciaUnidadesSoap();
    FinalizaUnidadesSoap();
    FinalizaUnidadesSoap();
    IniciaUnidadesSoap();
    EXPECT_EQ(UnitListing(r), esperado);
    EXPECT_EQ(r.types.URIToTypeName(kContrato + "Dominio.ObjetosDeValor.WebService.Carga", "Carga"), "Carga4");
}

TEST_F(UnidadesSoapTest, XmlNamesResolveToTheFirstClassRegistered) {
    struct Caso {
        std::string ns, xml, classe;
    };
    const std::string frota = r.invocation.Namespace("SiviraFullWebServiceSoap");
    for (const Caso& c : std::vector<Caso>{
             {kContrato + "Dominio.ObjetosDeValor.WebService.Carga", "Carga", "Carga4"},
             {kContrato + "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Carga", "Carga3"},
             {kContrato + "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Certificado", "Certificado2"},
             {frota, "Retorno", "Retorno2"},
             {frota, "ReturnDataset", "ReturnDataset"},
             {frota, "StatusVeiculo", "StatusVeiculo2"},
             {"urn:ActionWebService", "CepStruct", "CepStruct"}}) {
        const ClassInfo* cls = r.types.URIToClass(c.ns, c.xml);
        ASSERT_NE(cls, nullptr) << c.xml;
        EXPECT_EQ(cls->name, c.classe) << c.ns;
    }
    EXPECT_EQ(r.types.FindClass("Certificado2")->unit, "WSCargas");
    EXPECT_EQ(r.types.URIToTypeName(frota, "ArrayOfAnomalia"), "ArrayOfAnomalia2");
    std::string ns, xml;
    ASSERT_TRUE(r.types.TypeToURI("UnidadeMedida2", ns, xml, "WSCargas"));
    EXPECT_EQ(xml, "UnidadeMedida");
    EXPECT_EQ(ns, kContrato + "Dominio.Enumeradores");
    ASSERT_TRUE(r.types.TypeToURI("ObterDadosNFeResult", ns, xml));
    EXPECT_EQ(ns, kPlaceholder);
}

TEST_F(UnidadesSoapTest, SoapActionsFollowEachPattern) {
    struct Caso {
        const char* interface;
        const char* operation;
        std::string action;
    };
    for (const Caso& c : std::vector<Caso>{
             {"ICargas", "BuscarCarga", kPlaceholder + "ICargas/BuscarCarga"},
             {"VisiLog_Rotas_PRO_WSSoap", "getRotas", kPlaceholder + "getRotas"},
             {"LeitorCarnesWS", "xml", ""},
             {"SiviraFullWebServiceHttpGet", "Autenticar", ""},
             {"SiviraFullWebServiceHttpPost", "CancelarViagem", ""},
             {"IQRLCep", "ConsultaCep", "urn:U_QRL-IQRLCep#ConsultaCep"},
             {"IQRL", "ConsultaNotasDestinadas", "urn:U_QRL-IQRL#ConsultaNotasDestinadas"}})
        EXPECT_EQ(r.invocation.SoapAction(c.interface, c.operation), c.action) << c.operation;
    const std::string frota = r.invocation.Namespace("SiviraFullWebServiceSoap");
    EXPECT_EQ(r.invocation.SoapAction("SiviraFullWebServiceSoap", "ImportarViagem"), frota + "/ImportarViagem");
    EXPECT_EQ(r.invocation.Namespace("LeitorCarnesWS").back(), '/');
    EXPECT_EQ(r.invocation.Encoding("LeitorCarnesWS"), "UTF-8");
    EXPECT_EQ(r.invocation.Options("ICargas"), unsigned{ioDocument | ioHasNamespace | ioHasDefaultSOAPAction});
}

TEST_F(UnidadesSoapTest, CargoParameterEntries) {
    const std::string sgt = kContrato + "SGT.WebService";
    EXPECT_EQ(r.invocation.ReturnName("ICargas", "AdicionarCarga"), "AdicionarCargaResult");
    EXPECT_EQ(r.invocation.ParamOptions("ICargas", "AdicionarCarga", "AdicionarCargaResult").at("NAMESPACE"), sgt);
    EXPECT_EQ(r.invocation.MethodFlags("ICargas", "AdicionarCarga"), unsigned{mfOptional | mfNillable});
    EXPECT_EQ(r.invocation.ParamFlags("ICargas", "BuscarCarga", "protocolo"), unsigned{mfNillable});
    EXPECT_EQ(r.invocation.ParamFlags("ICargas", "AverbarCarga", "forma"), 0u);
    EXPECT_EQ(r.invocation.ParamOptions("ICargas", "AverbarCarga", "forma").at("NAMESPACE"),
              kContrato + "Dominio.Enumeradores");
    EXPECT_TRUE(r.invocation.ParamOptions("ICargas", "AverbarCarga", "novoValorMercadoria").empty());
    EXPECT_EQ(r.invocation.ParamFlags("ICargas", "AverbarCarga", "novoValorMercadoria"), 0u);
    // like parameters, unlike entries
    EXPECT_EQ(r.invocation.ParamFlags("ICargas", "BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares"),
              unsigned{mfNillable});
    EXPECT_EQ(r.invocation.ParamFlags("ICargas", "InformarSeparacaoMercadoria", "separacaoMercadoriaConfirmada"), 0u);
    EXPECT_EQ(r.invocation.ParamFlags("ICargas", "AtualizarFaixaTemperatura", "faixaInicial"), unsigned{mfNillable});
    EXPECT_EQ(r.invocation.ParamFlags("ICargas", "CriarFaixaTemperatura", "faixaInicial"), 0u);
    auto arr = r.invocation.ParamOptions("ICargas", "AgruparCargas", "ProtocoloCargas");
    EXPECT_EQ(arr.at("NAMESPACE"), "http://schemas.microsoft.com/2003/10/Serialization/Arrays");
    EXPECT_EQ(arr.at("ARRAYITEMNAME"), "int");
    // the element class shares the item names of its member class
    EXPECT_EQ(r.types.ExternalPropText("Pedido5", "Stage"), "[ArrayItemName=\"Stage\"]");
    EXPECT_EQ(r.types.ExternalPropText("Pedido", "Stage", "WSCargas"), "[ArrayItemName=\"Stage\"]");
}

TEST_F(UnidadesSoapTest, CargoReplyBuildsTheResultClassAndEnumerationsHoldTheirValues) {
    SoapClient cliente(r.invocation, r.types, "ICargas");
    const std::string resposta =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<ConfirmarIntegracaoCargaResponse xmlns=\"http://tempuri.org/\"><ConfirmarIntegracaoCargaResult>"
        "<Objeto>TRUE</Objeto><Status>1</Status></ConfirmarIntegracaoCargaResult>"
        "</ConfirmarIntegracaoCargaResponse></s:Body></s:Envelope>";
    // the cargo unit declares only the array members: the reply's other elements are not read
    Value v = cliente.ParseResponse("ConfirmarIntegracaoCarga", resposta);
    ASSERT_TRUE(v.object);
    EXPECT_EQ(v.object->ClassName(), "RetornoOfboolean2");
    const EnumInfo* vazio = r.types.FindEnum("Vazio", "WSCargas");
    ASSERT_NE(vazio, nullptr);
    EXPECT_EQ(vazio->identifiers, (std::vector<std::string>{"Todos", "Ida", "Volta"}));
    EXPECT_EQ(r.types.FindEnum("TipoIntegracao", "WSCargas")->identifiers.size(), 117u);
}

TEST_F(UnidadesSoapTest, FleetSchemaIsAReferenceToAnXmlDocument) {
    const ClassInfo* ds = r.types.FindClass("ReturnDataset", "WSIntegracaoRavex");
    ASSERT_NE(ds, nullptr);
    ASSERT_EQ(ds->props.size(), 1u);
    EXPECT_EQ(ds->props[0].name, "schema");
    EXPECT_EQ(ds->props[0].type.kind, ValueKind::Xml);
    EXPECT_TRUE(ds->props[0].flags & mfReference);
    // the paired classes derive from the class with the suffix
    EXPECT_EQ(r.types.FindClass("Retorno", "WSIntegracaoRavex")->parent, "Retorno2");
}

TEST_F(UnidadesSoapTest, NFeStructWritesAllFourteenMembers) {
    // an interface of our own that sends one, on the module's types
    InvokableClassRegistry inv;
    inv.RegisterInterface(InterfaceInfo{"ITesteNFe", "WS_MDE", {{"Envia", {{"nota", {ValueKind::Object, "NFeStruct"}}}, {}}}},
                          "urn:teste", "utf-8");
    SoapClient cliente(inv, r.types, "ITesteNFe");
    const ClassInfo* cls = r.types.FindClass("NFeStruct", "WS_MDE");
    ASSERT_NE(cls, nullptr);
    Value nota = Value::Obj(std::make_unique<TRemotable>(*cls));
    const std::string env = cliente.BuildRequest("Envia", {&nota}).envelope;
    size_t at = env.find("xsi:type=\"NS2:NFeStruct\"");
    ASSERT_NE(at, std::string::npos) << env;
    for (const char* m : {"chave", "situacao", "serie", "dtautorizacao", "dtemissao", "dtcancelamento",
                          "docdestinatario", "nomedestinatario", "cnpj", "nnf", "codnf", "xmldestinatario", "eventos",
                          "email"}) {
        const bool inteiro = std::string(m) == "nnf" || std::string(m) == "codnf" || std::string(m) == "eventos";
        const std::string elemento = std::string("<") + m + (inteiro ? " xsi:type=\"xsd:int\">0</" : " xsi:type=\"xsd:string\"></") + m + ">";
        size_t next = env.find(elemento, at);
        ASSERT_NE(next, std::string::npos) << m << " in " << env;
        at = next;
    }
}

}  // namespace

namespace {

int registros = 0;
// Reaches the registries again while it registers, as a unit's initialization does.
void RegistraContando() {
    ++registros;
    net::soap::ModuleRegistries();
}

TEST(UnidadesNoPrimeiroUso, RegisterOnceWhenTheRegistriesAreFirstReachedAndNotAfterACancel) {
    registros = 0;
    net::soap::RegisterUnitsOnFirstUse(RegistraContando);
    EXPECT_EQ(registros, 0);
    net::soap::ModuleRegistries();
    EXPECT_EQ(registros, 1);
    net::soap::ModuleRegistries();
    EXPECT_EQ(registros, 1);
    EXPECT_FALSE(net::soap::CancelUnitsNotYetUsed());  // they ran: the units are finalized

    net::soap::RegisterUnitsOnFirstUse(RegistraContando);
    EXPECT_TRUE(net::soap::CancelUnitsNotYetUsed());
    net::soap::ModuleRegistries();
    EXPECT_EQ(registros, 1);
}

}  // namespace
