#include <map>
#include <set>
#include <tuple>

#include "AmbienteTransporte.h"
#include "platform/net/SoapDeclaration.h"

namespace {

using namespace net::soap;
namespace decl = net::soap::decl;

using RegistroTransporte = AmbienteTransporte;

const std::string kPlaceholder = "http://tempuri.org/";
const std::string kArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
const std::string kMessage = "http://schemas.microsoft.com/Message";

TEST_F(RegistroTransporte, EachUnitRegistersItsOperationsEntriesTypesAndItemNames) {
    EXPECT_EQ(UnitListing(r), (std::vector<std::string>{
                                  "ICargas document 101 operations 187 parameter entries 648 types 117 item names",
                                  "INFe document 34 operations 82 parameter entries 254 types 32 item names",
                                  "ICTe document 42 operations 110 parameter entries 349 types 53 item names",
                                  "IMDFe document 11 operations 28 parameter entries 143 types 21 item names"}));
}

TEST_F(RegistroTransporte, ASecondInitializationAndOneAfterFinalizationChangeNoAnswer) {
    const auto antes = UnitListing(r);
    ASSERT_EQ(mdfe.Counter(), -1);
    mdfe.Initialization(r);
    EXPECT_EQ(mdfe.Counter(), -2);
    mdfe.Finalization();
    mdfe.Finalization();
    EXPECT_EQ(mdfe.Counter(), 0);
    mdfe.Initialization(r);  // registers again: every registration is one already made
    EXPECT_EQ(mdfe.Counter(), -1);
    EXPECT_EQ(UnitListing(r), antes);
    EXPECT_EQ(r.invocation.SoapAction("IMDFe", "BuscarMDFes"), "http://tempuri.org/IMDFe/BuscarMDFes");
    std::string ns, xml;
    ASSERT_TRUE(r.types.TypeToURI("MDFeManual2", ns, xml, "WSMDFe"));
    EXPECT_EQ(ns, Contrato("Dominio.ObjetosDeValor.WebService.MDFe"));
    EXPECT_EQ(xml, "MDFeManual");
    EXPECT_EQ(r.types.FindClass("MDFeManual2", "WSMDFe")->props.size(), 5u);
}

TEST_F(RegistroTransporte, TheInterfacesAreDocumentStyleInThePlaceholderNamespace) {
    struct Caso {
        const char* interface;
        const char* operacao;
        const char* acao;
    };
    for (const Caso& c : {Caso{"INFe", "BuscarCanhoto", "http://tempuri.org/INFe/BuscarCanhoto"},
                          Caso{"INFe", "EnvioNFeColeta", "http://tempuri.org/INFe/EnvioNFeColeta"},
                          Caso{"ICTe", "BuscarCTes", "http://tempuri.org/ICTe/BuscarCTes"},
                          Caso{"ICTe", "EnviarCTe", "http://tempuri.org/ICTe/EnviarCTe"},
                          Caso{"IMDFe", "BuscarMDFes", "http://tempuri.org/IMDFe/BuscarMDFes"},
                          Caso{"IMDFe", "AtualizarSituacaoMDFeAquaviario",
                               "http://tempuri.org/IMDFe/AtualizarSituacaoMDFeAquaviario"}}) {
        SCOPED_TRACE(c.operacao);
        EXPECT_EQ(r.invocation.Namespace(c.interface), kPlaceholder);
        EXPECT_EQ(r.invocation.Encoding(c.interface), "utf-8");
        EXPECT_TRUE(r.invocation.Options(c.interface) & ioDocument);
        EXPECT_FALSE(r.invocation.Options(c.interface) & (ioLiteral | ioSOAP12));
        EXPECT_EQ(r.invocation.SoapAction(c.interface, c.operacao), c.acao);
        EXPECT_EQ(r.invocation.ReturnName(c.interface, c.operacao), std::string(c.operacao) + "Result");
        EXPECT_EQ(r.invocation.MethodFlags(c.interface, c.operacao), unsigned{mfOptional | mfNillable});
    }
}

// The options of a parameter belong to the operation: the same name has other entries elsewhere.
TEST_F(RegistroTransporte, ParametersAreRegisteredByTheirType) {
    struct Caso {
        const char* interface;
        const char* operacao;
        const char* parametro;
        std::string ns;    // "" for no Namespace option
        std::string item;  // "" for no ArrayItemName option
        unsigned flags;
    };
    const std::string carga = Contrato("Dominio.ObjetosDeValor.WebService.Carga");
    const std::string sgt = Contrato("SGT.WebService");
    const Caso casos[] = {
        {"INFe", "EnviarStreamImagemCanhoto", "imagem", kMessage, "", 0},
        {"INFe", "EnviarImagemCanhoto", "dataEntregaNotaCliente", "", "", mfNillable},
        {"INFe", "EnviarImagemCanhoto", "usuario", "", "", 0},
        {"INFe", "EnviarImagemCanhoto", "cnpjCpfEmissor", "", "", mfNillable},
        {"INFe", "EnvioNFeColeta", "taraContainer", "", "", 0},
        {"INFe", "EnvioNFeColeta", "listaLacres", kArrays, "string", mfNillable},
        {"INFe", "BuscarCanhoto", "protocolo", "", "", 0},
        {"INFe", "ExcluirNotaFiscal", "protocolo", carga, "", mfNillable},
        {"INFe", "RemoverNotaFiscal", "notaFiscal", carga, "", mfNillable},
        {"INFe", "InformarDadosContabeisNotaFiscal", "notasFiscais", Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"),
         "NotaFiscal", mfNillable},
        {"INFe", "IntegrarNotasFiscaisComAverbacaoeValePedagio", "ValePedagio", Contrato("Dominio.ObjetosDeValor.MDFe"),
         "", mfNillable},
        {"INFe", "BuscarCanhoto", "BuscarCanhotoResult", sgt, "", mfNillable},
        {"ICTe", "BuscarCTes", "tipoDocumentoRetorno", Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "", 0},
        {"ICTe", "IntegrarDadosCTesAnteriores", "Ctes", Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "CTe",
         mfNillable},
        {"ICTe", "IntegrarCTesAnteriores", "TokensXMLCtes", Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"),
         "TokenCte", mfNillable},
        {"ICTe", "VerificarSituacaoCTe", "chavesCTe", kArrays, "string", mfNillable},
        {"ICTe", "EnviarArquivoXMLCTe", "arquivo", kMessage, "", 0},
        {"ICTe", "AnularCTe", "valorCTeSustituicao", "", "", 0},
        {"ICTe", "RetornarIntegracaoPagamento", "retornoIntegracaoPagamento",
         Contrato("Dominio.ObjetosDeValor.Embarcador.Escrituracao"), "", mfNillable},
        {"ICTe", "BuscarCTePorChave", "BuscarCTePorChaveResult", sgt, "", mfNillable},
        {"IMDFe", "AtualizarSituacaoMDFeAquaviario", "statusMDFe", Contrato("Dominio.Enumeradores"), "", 0},
        {"IMDFe", "AtualizarSituacaoMDFeAquaviario", "dataEvento", "", "", 0},
        {"IMDFe", "SolicitarEmissaoMDFe", "mdfeManual", Contrato("Dominio.ObjetosDeValor.WebService.MDFe"), "",
         mfNillable},
        {"IMDFe", "BuscarMDFes", "tipoDocumentoRetorno", Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "",
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.operacao) + " " + c.parametro);
        auto opcoes = r.invocation.ParamOptions(c.interface, c.operacao, c.parametro);
        EXPECT_EQ(opcoes.count("NAMESPACE") ? opcoes["NAMESPACE"] : "", c.ns);
        EXPECT_EQ(opcoes.count("ARRAYITEMNAME") ? opcoes["ARRAYITEMNAME"] : "", c.item);
        EXPECT_EQ(r.invocation.ParamFlags(c.interface, c.operacao, c.parametro), c.flags);
        EXPECT_EQ(r.invocation.ParamXmlName(c.interface, c.operacao, c.parametro), c.parametro);
    }
}

TEST_F(RegistroTransporte, ParametersKeepTheirOrderAndCase) {
    const InterfaceInfo& cte = r.invocation.Interface("ICTe");
    ASSERT_EQ(cte.operations.size(), 42u);
    std::vector<std::string> nomes;
    for (const OperationInfo& op : cte.operations)
        if (op.name == "BuscarTitulosPorPeriodo" || op.name == "BuscarCTesPorPeriodoTk")
            for (const ParamInfo& p : op.params) nomes.push_back(p.name);
    EXPECT_EQ(nomes, (std::vector<std::string>{"dataInicial", "dataFinal", "tipoDocumentoRetorno", "inicio", "limite",
                                               "codigoTipoOperacao", "situacao", "token", "inicio", "limite",
                                               "dataInicial", "dataFinal"}));
    const InterfaceInfo& nfe = r.invocation.Interface("INFe");
    EXPECT_EQ(nfe.operations.front().name, "BuscarNotasFiscaisVinculadas");
    EXPECT_EQ(nfe.operations.back().name, "VincularNotaFiscal");
    EXPECT_EQ(nfe.operations[11].params[1].name, "TokenXMLNotaFiscal");
    const OperationInfo& ultima = r.invocation.Interface("IMDFe").operations.back();
    ASSERT_EQ(ultima.params.size(), 6u);
    EXPECT_EQ(ultima.params[3].type.kind, ValueKind::DateTime);
    EXPECT_EQ(ultima.result->typeName, "RetornoOfboolean2");
}

// Class to XML name: the unit's own entry; XML name to class: the first unit's, cargo's.
TEST_F(RegistroTransporte, NamesTakenTwiceInAUnitResolveByNamespace) {
    struct Caso {
        const char* classe;
        const char* unidade;
        std::string ns;
        const char* xml;
    };
    const std::string pessoas = Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas");
    const std::string objetos = Contrato("Dominio.ObjetosDeValor");
    const Caso casos[] = {
        {"UnidadeMedida2", "WSCTe", Contrato("Dominio.Enumeradores"), "UnidadeMedida"},
        {"UnidadeMedida3", "WSCTe", Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "UnidadeMedida"},
        {"UnidadeMedida", "WSNFe", Contrato("Dominio.Enumeradores"), "UnidadeMedida"},
        {"Empresa3", "WSNFe", pessoas, "Empresa"},
        {"Empresa2", "WSNFe", objetos, "Empresa"},
        {"Empresa3", "WSMDFe", objetos, "Empresa"},
        {"Empresa2", "WSMDFe", pessoas, "Empresa"},
        {"Empresa2", "WSCTe", pessoas, "Empresa"},
        {"ArrayOfNotaFiscal2", "WSNFe", Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "ArrayOfNotaFiscal"},
        {"ArrayOfCTe2", "WSCTe", Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "ArrayOfCTe"},
        {"CTe4", "WSCTe", Contrato("Dominio.ObjetosDeValor.WebService.CTe"), "CTe"},
        {"Motorista3", "WSCTe", objetos, "Motorista"},
        {"StreamBody", "WSNFe", kMessage, "StreamBody"},
        {"ArrayOfint", "WSMDFe", kArrays, "ArrayOfint"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.unidade) + " " + c.classe);
        std::string ns, xml;
        ASSERT_TRUE(r.types.TypeToURI(c.classe, ns, xml, c.unidade));
        EXPECT_EQ(ns, c.ns);
        EXPECT_EQ(xml, c.xml);
    }
    const ClassInfo* empresa = r.types.URIToClass(pessoas, "Empresa");
    ASSERT_NE(empresa, nullptr);
    EXPECT_EQ(empresa->name + " " + empresa->unit, "Empresa3 WSCargas");
    EXPECT_EQ(r.types.URIToTypeName(Contrato("Dominio.Enumeradores"), "UnidadeMedida"), "UnidadeMedida2");
    const ClassInfo* medida = r.types.URIToClass(Contrato("Dominio.ObjetosDeValor.Embarcador.CTe"), "UnidadeMedida");
    ASSERT_NE(medida, nullptr);
    EXPECT_EQ(medida->name + " " + medida->unit, "UnidadeMedida3 WSCargas");
}

// What a type is, compared across units: simple types by name, others by kind, XML name and
// namespace, members with their flags, item names and the identity of their types.
struct Declaracoes {
    decl::Unit nfe = Le(SoapUnit_WSNFe());
    decl::Unit cte = Le(SoapUnit_WSCTe());
    decl::Unit mdfe = Le(SoapUnit_WSMDFe());

    static decl::Unit Le(ClientUnit& u) { return decl::Parse(u.Declaration(), u.Name()); }

    static std::string Xml(const decl::Type& t) {
        return t.kind == decl::TypeKind::Pair || t.xmlName.empty() ? t.name : t.xmlName;
    }
    static std::string Identidade(const decl::Unit& u, const std::string& nome) {
        if (decl::IsSimpleType(nome)) return nome;
        const decl::Type* t = u.FindType(nome);
        return t ? std::to_string(static_cast<int>(t->kind)) + " " + Xml(*t) + " " + u.FindNamespace(t->ns)->uri
                 : "? " + nome;
    }
    static std::string Conteudo(const decl::Unit& u, const decl::Type& t) {
        std::string s;
        for (const decl::Member& m : t.members) {
            s += m.name + ":" + Identidade(u, m.type);
            for (const std::string& f : m.flags) s += " " + f;
            s += " [" + m.items + "];";
        }
        for (const std::string& v : t.identifiers) s += v + ",";
        if (t.kind == decl::TypeKind::Array) s += Identidade(u, t.itemType);
        return s;
    }
    // Types of `b` with the XML identity of one of `a`, by kind; every one must equal it.
    static std::map<decl::TypeKind, int> Comuns(const decl::Unit& a, const decl::Unit& b) {
        std::map<std::string, const decl::Type*> deA;
        for (const decl::Type& t : a.types) deA[Identidade(a, t.kind == decl::TypeKind::Pair ? t.memberClass : t.name)] = &t;
        std::map<decl::TypeKind, int> comuns;
        for (const decl::Type& t : b.types) {
            auto it = deA.find(Identidade(b, t.kind == decl::TypeKind::Pair ? t.memberClass : t.name));
            if (it == deA.end()) continue;
            ++comuns[t.kind];
            EXPECT_EQ(Conteudo(b, t), Conteudo(a, *it->second)) << b.name << " " << Xml(t) << " differs from " << a.name;
        }
        return comuns;
    }
};

TEST(ContratosTransporte, ContractsSharedWithAnEarlierUnitAreEqualToIt) {
    Declaracoes d;
    using K = decl::TypeKind;
    EXPECT_EQ(Declaracoes::Comuns(d.nfe, d.cte), (std::map<K, int>{{K::Pair, 43}, {K::Array, 13}, {K::Enum, 33},
                                                                   {K::Bytes, 1}}));
    EXPECT_EQ(Declaracoes::Comuns(d.nfe, d.mdfe), (std::map<K, int>{{K::Pair, 37}, {K::Array, 11}, {K::Enum, 29},
                                                                    {K::Bytes, 1}}));
    auto cteMdfe = Declaracoes::Comuns(d.cte, d.mdfe);
    EXPECT_EQ(cteMdfe[K::Enum], 29);  // 27 of the invoice's and two the CT-e unit gives in full
}

// Every member optional; nillable: texts, messages, arrays and the values the contracts mark.
TEST(ContratosTransporte, MembersAreOptionalAndNillableWhereTheContractSaysSo) {
    Declaracoes d;
    struct Caso {
        const decl::Unit* unidade;
        int membros;
        int valoresNillable;  // -1: not counted
    };
    for (const Caso& c : {Caso{&d.nfe, 904, 25}, Caso{&d.cte, 1058, -1}, Caso{&d.mdfe, 453, -1}}) {
        SCOPED_TRACE(c.unidade->name);
        int membros = 0, valores = 0;
        for (const decl::Type& t : c.unidade->types) {
            for (const decl::Member& m : t.members) {
                ++membros;
                const decl::Type* tipo = c.unidade->FindType(m.type);
                bool referencia = m.type == "string" || (tipo && tipo->kind != decl::TypeKind::Enum);
                bool opcional = std::count(m.flags.begin(), m.flags.end(), "optional") > 0;
                bool nillable = std::count(m.flags.begin(), m.flags.end(), "nillable") > 0;
                EXPECT_TRUE(opcional) << t.name << "." << m.name;
                if (referencia) {
                    EXPECT_TRUE(nillable) << t.name << "." << m.name;
                } else {
                    valores += nillable;
                }
            }
        }
        EXPECT_EQ(membros, c.membros);
        if (c.valoresNillable >= 0) {
            EXPECT_EQ(valores, c.valoresNillable);
        }
    }
}

}  // namespace
