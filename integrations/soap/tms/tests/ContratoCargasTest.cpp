#include <algorithm>
#include <map>
#include <set>

#include "AmbienteTransporte.h"
#include "platform/net/SoapDeclaration.h"

namespace {

using namespace net::soap;
namespace decl = net::soap::decl;

class ContratoCargas : public AmbienteTransporte {
protected:
    static SoapRequest Pedido(const std::string& operacao, const std::vector<const Value*>& args) {
        return SoapClient(r.invocation, r.types, "ICargas").BuildRequest(operacao, args);
    }
    static const ClassInfo& Classe(const std::string& nome) {
        const ClassInfo* c = r.types.FindClass(nome, "WSCargas");
        if (!c || c->unit != "WSCargas") throw std::runtime_error(nome + " is no class of WSCargas");
        return *c;
    }
    // The body of the one parameter element of a request, between <param> and </param>.
    static std::string Corpo(const SoapRequest& p, const std::string& param) {
        const std::string abre = "<" + param + ">", fecha = "</" + param + ">";
        size_t a = p.envelope.find(abre), f = p.envelope.rfind(fecha);
        if (a == std::string::npos || f == std::string::npos) return "? " + p.envelope;
        return p.envelope.substr(a + abre.size(), f - a - abre.size());
    }
};

TEST_F(ContratoCargas, TheUnitDeclaresItsTypesByKindAndItsOperations) {
    decl::Unit u = decl::Parse(cargas.Declaration(), "WSCargas");
    std::map<decl::TypeKind, int> porTipo;
    for (const decl::Type& t : u.types) ++porTipo[t.kind];
    using K = decl::TypeKind;
    EXPECT_EQ(porTipo, (std::map<K, int>{{K::Pair, 234}, {K::Array, 89}, {K::Enum, 91}}));

    const InterfaceInfo& cargasIntf = r.invocation.Interface("ICargas");
    ASSERT_EQ(cargasIntf.operations.size(), 101u);
    EXPECT_EQ(cargasIntf.operations.front().name, "GerarEncaixeRetira");
    EXPECT_EQ(cargasIntf.operations.back().name, "AtualizarPrevisaoEntrega");
    std::vector<std::string> semParametro;
    int paginadas = 0;
    for (const OperationInfo& op : cargasIntf.operations) {
        if (op.params.empty()) semParametro.push_back(op.name);
        if (op.params.size() >= 2 && op.params[0].name == "inicio" && op.params[1].name == "limite") ++paginadas;
        ASSERT_TRUE(op.result) << op.name;
        EXPECT_EQ(op.result->typeName.rfind("RetornoOf", 0), 0u) << op.name;
    }
    EXPECT_EQ(semParametro, (std::vector<std::string>{"BuscarCargasPorTransportador",
                                                      "BuscarCargasAgrupadasAguardandoIntegracao",
                                                      "BuscarCargasCanceladasPorTransportador",
                                                      "BuscarCargaPedidoDestinado"}));
    EXPECT_EQ(paginadas, 11);
}

// Members per class: the requests and replies of the operations, and contracts taken as the
// invoice unit declares them.
TEST_F(ContratoCargas, EachMessageHasItsMembersInDeclarationOrder) {
    struct Caso {
        const char* classe;
        size_t membros;
        const char* primeiro;
        const char* ultimo;
    };
    for (const Caso& c : {Caso{"CargaIntegracao2", 269, "AcondicionamentoCarga", "ZonaTransporte"},
                          Caso{"CargaIntegracao", 269, "AcondicionamentoCarga", "ZonaTransporte"},
                          Caso{"Pedido7", 88, "CNPJsDestinatariosNaoAutorizados", "ViagemLongoCurso"},
                          Caso{"Produto3", 63, "Altura", "ValorUnitario"},
                          Caso{"Booking2", 8, "ProtocolReferenceIntegration", "Container"},
                          Caso{"EnvioCancelamentoCarga2", 16, "AverbacaoCTes", "Usuario"},
                          Caso{"DocumentoTransporte2", 18, "DataCriacaoCarga", "Veiculo"},
                          Caso{"Carregamento3", 14, "BlocosPedidosCarregamento", "Veiculo"},
                          Caso{"Carregamento4", 9, "DataHoraEncaixe", "Veiculo"},
                          Caso{"ValePedagio2", 8, "CompraComEixosSuspensos", "ValorTotalValePedagio"},
                          Caso{"Protocolos3", 1, "Protocolo", "Protocolo"},
                          Caso{"RetornoOfboolean2", 5, "CodigoMensagem", "Status"},
                          Caso{"PaginacaoOfint2", 2, "Itens", "NumeroTotalDeRegistro"},
                          Caso{"Veiculo4", 54, nullptr, nullptr},
                          Caso{"Pessoa2", 43, nullptr, nullptr},
                          Caso{"Empresa4", 37, nullptr, nullptr},
                          Caso{"CTe4", 127, nullptr, nullptr},
                          Caso{"NotaFiscal5", 90, nullptr, nullptr}}) {
        SCOPED_TRACE(c.classe);
        const ClassInfo& cls = Classe(c.classe);
        ASSERT_EQ(cls.props.size(), c.membros);
        if (c.primeiro) {
            EXPECT_EQ(cls.props.front().name, c.primeiro);
            EXPECT_EQ(cls.props.back().name, c.ultimo);
        }
    }
}

// Every reply: CodigoMensagem, DataRetorno, Mensagem, Objeto, Status; the payload of the
// envelope's own type; a plain-value payload optional only.
TEST_F(ContratoCargas, EveryReplyIsAnEnvelopeOfFiveMembersAroundItsPayload) {
    struct Payload {
        ValueKind tipo;
        const char* nome;
        unsigned flags;
    };
    const std::map<std::string, Payload> casos = {
        {"RetornoOfboolean2", {ValueKind::Boolean, "", mfOptional}},
        {"RetornoOfint2", {ValueKind::Int, "", mfOptional}},
        {"RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
         {ValueKind::Enum, "RetornoSolicitacaoCancelamento", mfOptional}},
        {"RetornoOfstring2", {ValueKind::String, "", mfOptional | mfNillable}},
        {"RetornoOfCargaCancelamentoVQbIXuKl2", {ValueKind::Object, "CargaCancelamento4", mfOptional | mfNillable}},
        {"RetornoOfArrayOfProtocolosVQbIXuKl2", {ValueKind::Array, "ArrayOfProtocolos2", mfOptional | mfNillable}},
        {"RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2",
         {ValueKind::Object, "PaginacaoOfValePedagioVQbIXuKl2", mfOptional | mfNillable}},
        {"RetornoOfArrayOfstringuHEDJ7Dj2", {ValueKind::Array, "ArrayOfstring", mfOptional | mfNillable}},
    };
    std::set<std::string> envelopes;
    for (const OperationInfo& op : r.invocation.Interface("ICargas").operations) envelopes.insert(op.result->typeName);
    EXPECT_EQ(envelopes.size(), 29u);
    for (const std::string& e : envelopes) {
        SCOPED_TRACE(e);
        const ClassInfo& cls = Classe(e);
        ASSERT_EQ(cls.props.size(), 5u);
        std::vector<std::string> nomes;
        for (const PropInfo& p : cls.props) nomes.push_back(p.name);
        EXPECT_EQ(nomes, (std::vector<std::string>{"CodigoMensagem", "DataRetorno", "Mensagem", "Objeto", "Status"}));
        EXPECT_EQ(cls.props[0].type.kind, ValueKind::Int);
        EXPECT_EQ(cls.props[0].flags, unsigned{mfOptional});
        EXPECT_EQ(cls.props[4].type.kind, ValueKind::Boolean);
        EXPECT_EQ(cls.props[2].flags, unsigned{mfOptional | mfNillable});
        auto it = casos.find(e);
        if (it == casos.end()) continue;
        EXPECT_EQ(cls.props[3].type.kind, it->second.tipo);
        EXPECT_EQ(cls.props[3].type.typeName, it->second.nome);
        EXPECT_EQ(cls.props[3].flags, it->second.flags);
    }
}

// A booking's eight members are required: written in the contract's order even unset, the
// texts empty, the numbers 0 and the objects nil.
TEST_F(ContratoCargas, ANewBookingWritesAllEightMembers) {
    const std::string ns = " xmlns=\"" + Contrato("Dominio.ObjetosDeValor.WebService.Carga") + "\"";
    Value booking = Value::Obj(Novo("Booking2", "WSCargas"));
    SoapRequest p = Pedido("RecebimentoBooking", {&booking});
    EXPECT_EQ(Corpo(p, "booking"),
              "<ProtocolReferenceIntegration" + ns + "></ProtocolReferenceIntegration><ClientReference" + ns +
                  "></ClientReference><Reference" + ns + "></Reference><ModeOfTransport" + ns +
                  ">0</ModeOfTransport><TypeOfTransport" + ns + ">0</TypeOfTransport><Status" + ns +
                  " xsi:nil=\"true\"/><Portage" + ns + " xsi:nil=\"true\"/><Container" + ns + " xsi:nil=\"true\"/>");
    for (const PropInfo& m : Classe("Booking2").props) EXPECT_FALSE(m.flags & mfOptional) << m.name;
    EXPECT_TRUE(booking.object->Stored("Status"));
    EXPECT_EQ(p.soapAction, "http://tempuri.org/ICargas/RecebimentoBooking");
}

// Only the members assigned, in declaration order, whatever their value (an empty text, 0, an
// empty list); a request nobody filled is an empty element.
TEST_F(ContratoCargas, ACargoIntegrationWritesOnlyTheMembersSet) {
    const std::string carga = " xmlns=\"" + Contrato("Dominio.ObjetosDeValor.WebService.Carga") + "\"";
    const std::string filial = " xmlns=\"" + Contrato("Dominio.ObjetosDeValor.Embarcador.Filial") + "\"";
    Value vazia = Value::Obj(Novo("CargaIntegracao2", "WSCargas"));
    EXPECT_EQ(Corpo(Pedido("AdicionarCarga", {&vazia}), "cargaIntegracao"), "");

    auto integracao = Novo("CargaIntegracao2", "WSCargas");
    integracao->Set("TipoPagamento", Value::Enum("TipoPagamento", 1));  // A_Pagar
    integracao->Set("ProtocoloCarga", Value::Int(0));
    integracao->Set("NumeroCarga", Value::Str(""));
    Value lacres = Value::Arr("ArrayOfstring", {});
    lacres.items.push_back(Value::Str("L-771"));
    integracao->Set("Lacres", std::move(lacres));
    integracao->Set("Motoristas", Value::Arr("ArrayOfMotorista2", {}));
    auto unidade = Novo("Filial4", "WSCargas");
    unidade->Set("CodigoIntegracao", Value::Str("MS-01"));
    integracao->Set("Filial", Value::Obj(std::move(unidade)));
    integracao->Set("PesoBruto", Value::Dec("18250.500"));
    Value v = Value::Obj(std::move(integracao));
    EXPECT_EQ(Corpo(Pedido("AdicionarCarga", {&v}), "cargaIntegracao"),
              "<Filial" + carga + "><CodigoIntegracao" + filial + ">MS-01</CodigoIntegracao></Filial><Lacres" + carga +
                  "><string>L-771</string></Lacres><Motoristas" + carga + "></Motoristas><NumeroCarga" + carga +
                  "></NumeroCarga><PesoBruto" + carga + ">18250.500</PesoBruto><ProtocoloCarga" + carga +
                  ">0</ProtocoloCarga><TipoPagamento" + carga + ">A_Pagar</TipoPagamento>");
}

// Freeing a reply frees its payload: every item of an array payload (nil slots skipped) and a
// page with every item of Itens and what they hold.
class CargasContado : public TRemotable {
public:
    CargasContado(const ClassInfo& info, int& destruidos) : TRemotable(info), destruidos_(destruidos) {}
    ~CargasContado() override { ++destruidos_; }

private:
    int& destruidos_;
};

TEST_F(ContratoCargas, AnEnvelopeFreesItsPayloadOnce) {
    int criados = 0, destruidos = 0;
    auto objeto = [&](const std::string& classe) {
        ++criados;
        return std::make_unique<CargasContado>(Classe(classe), destruidos);
    };
    {
        auto envelope = objeto("RetornoOfArrayOfCargaIntegracaoVQbIXuKl2");
        std::vector<Value> cargasLidas;
        for (int i = 0; i < 3; ++i) {
            auto integracao = objeto("CargaIntegracao2");
            integracao->Set("Remetente", Value::Obj(objeto("Pessoa2")));
            std::vector<Value> motoristas;
            motoristas.push_back(Value::Obj(objeto("Motorista6")));
            integracao->Set("Motoristas", Value::Arr("ArrayOfMotorista2", std::move(motoristas)));
            cargasLidas.push_back(Value::Obj(std::move(integracao)));
        }
        cargasLidas.push_back(Value::Obj(nullptr));
        envelope->Set("Objeto", Value::Arr("ArrayOfCargaIntegracao", std::move(cargasLidas)));
        envelope->Set("Mensagem", Value::Str("3 cargas"));
        EXPECT_EQ(destruidos, 0);
    }
    EXPECT_EQ(criados, 10);
    EXPECT_EQ(destruidos, criados);
    {
        auto envelope = objeto("RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2");
        auto pagina = objeto("PaginacaoOfProtocolosVQbIXuKl2");
        std::vector<Value> itens;
        for (int i = 0; i < 2; ++i) {
            auto protocolo = objeto("Protocolos4");
            protocolo->Set("Destinatario", Value::Obj(objeto("Pessoa2")));
            itens.push_back(Value::Obj(std::move(protocolo)));
        }
        pagina->Set("Itens", Value::Arr("ArrayOfProtocolos2", std::move(itens)));
        pagina->Set("NumeroTotalDeRegistro", Value::Int(2));
        envelope->Set("Objeto", Value::Obj(std::move(pagina)));
    }
    EXPECT_EQ(criados, 16);
    EXPECT_EQ(destruidos, criados);
}

// Parameter entries: every one nillable but the enumeration forma of AverbarCarga, which
// carries its type's namespace and is written as the value's text.
TEST_F(ContratoCargas, OnlyTheAverbationFormIsNotNillable) {
    std::vector<std::string> semNil;
    int entradas = 0;
    for (const OperationInfo& op : r.invocation.Interface("ICargas").operations) {
        std::vector<std::string> nomes;
        for (const ParamInfo& p : op.params) nomes.push_back(p.name);
        nomes.push_back(op.name + "Result");
        for (const std::string& n : nomes) {
            unsigned flags = r.invocation.ParamFlags("ICargas", op.name, n);
            bool registrado = flags != 0 || !r.invocation.ParamOptions("ICargas", op.name, n).empty();
            if (!registrado) continue;
            ++entradas;
            if (!(flags & mfNillable)) semNil.push_back(op.name + "." + n);
        }
    }
    EXPECT_EQ(entradas, 187);
    EXPECT_EQ(semNil, std::vector<std::string>{"AverbarCarga.forma"});
    EXPECT_EQ(r.invocation.ParamOptions("ICargas", "AverbarCarga", "forma").at("NAMESPACE"),
              Contrato("Dominio.Enumeradores"));

    Value carga = Value::Int(5120), booking = Value::Int(0), numero = Value::Str("BK-2024-88"), os = Value::Int(0),
          numeroOs = Value::Str(""), forma = Value::Enum("FormaAverbacaoCTE", 1), valor = Value::Dec("125000.00");
    SoapRequest p = Pedido("AverbarCarga", {&carga, &booking, &numero, &os, &numeroOs, &forma, &valor});
    EXPECT_NE(p.envelope.find("<numeroOrgemServico></numeroOrgemServico><forma>Provisoria</forma>"
                              "<novoValorMercadoria>125000.00</novoValorMercadoria>"),
              std::string::npos)
        << p.envelope;
}

// The values of the enumerations the messages use, in ordinal order.
TEST_F(ContratoCargas, TheMessagesEnumerationsHaveTheirValuesInOrder) {
    using V = std::vector<std::string>;
    const std::map<std::string, V> casos = {
        {"FormaAverbacaoCTE", {"Definitiva", "Provisoria"}},
        {"DirecaoViagemMultimodal", {"Todos", "Norte", "Sul", "Leste", "Oeste"}},
        {"RetornoSolicitacaoCancelamento", {"Cancelada", "EmCancelamento", "CancelamentoRejeitado", "AguardandoAprovacao"}},
        {"TipoDocumentoAverbacao", {"Conhecimento", "OrdemServico"}},
        {"TipoEmissaoCTeDocumentos",
         {"NaoInformado", "EmitePorPedidoAgrupado", "EmitePorNotaFiscalAgrupada", "EmitePorNotaFiscalIndividual",
          "EmitePorPedidoIndividual", "EmitePorNotaFiscalAgrupadaEntrePedidos"}},
        {"TipoModeloVeicularCarga", {"SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao"}},
        {"TipoPagamento", {"Pago", "A_Pagar", "Outros"}},
        {"TipoPropostaFeeder", {"Mercosul", "Alianca", "HSBR", "Outros"}},
        {"TipoServicoCarga",
         {"Normal", "SubContratada", "NormalESubContratada", "Redespacho", "RedespachoIntermediario", "SVMProprio",
          "SVMTerceiro", "Feeder", "NaoInformado"}},
        {"TipoTomador", {"NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros"}},
        {"TipoUltimoPontoRoteirizacao", {"Todos", "Retornando", "AteOrigem", "PontoMaisDistante"}},
        {"TipoRateioProdutos", {"Nenhum", "Peso", "Valor"}},
        {"StatusEXP",
         {"NaoDefinido", "AguardandoDistrib", "PEGerado", "EXPCancelada", "PEParcialGerado", "EXPEXPParcialDistrib",
          "Distrib", "PVGerado"}},
    };
    for (const auto& [nome, valores] : casos) {
        const EnumInfo* e = r.types.FindEnum(nome, "WSCargas");
        ASSERT_NE(e, nullptr) << nome;
        EXPECT_EQ(e->unit, "WSCargas") << nome;
        EXPECT_EQ(e->identifiers, valores) << nome;
    }
    EXPECT_EQ(r.types.FindEnum("TipoIntegracao", "WSCargas")->identifiers.size(), 117u);
}

// Members that name another contract take it in its own namespace, and array members their
// item names.
TEST_F(ContratoCargas, RequestMembersReferToTheirContracts) {
    struct Caso {
        const char* classe;
        const char* membro;
        const char* tipo;
        unsigned flags;
        const char* itens;  // "" for no item name
    };
    for (const Caso& c : {Caso{"CargaIntegracao2", "CTes", "ArrayOfCTe", mfOptional | mfNillable, "CTe"},
                          Caso{"CargaIntegracao2", "NotasFiscais", "ArrayOfNotaFiscal2", mfOptional | mfNillable,
                               "NotaFiscal"},
                          Caso{"CargaIntegracao2", "Motoristas", "ArrayOfMotorista2", mfOptional | mfNillable,
                               "Motorista"},
                          Caso{"CargaIntegracao2", "ProtocoloCotacao", "", mfOptional, ""},
                          Caso{"CargaIntegracao2", "ExecaoCab", "", mfOptional | mfNillable, ""},
                          Caso{"CargaIntegracao2", "TipoPedido", "TipoPedido", mfOptional | mfNillable, ""},
                          Caso{"CargaIntegracao2", "TipoTomador", "TipoTomador", mfOptional, ""},
                          Caso{"DadosTransporte2", "Motoristas", "ArrayOfMotorista2", mfOptional | mfNillable,
                               "Motorista"},
                          Caso{"DocumentoTransporte2", "Pedido", "ArrayOfPedido2", mfOptional | mfNillable, "Pedido"},
                          Caso{"EnvioCancelamentoCarga2", "DataCancelamento", "", mfOptional | mfNillable, ""},
                          Caso{"CargaRotaFrete2", "TipoUltimoPontoRoteirizacao", "TipoUltimoPontoRoteirizacao",
                               mfOptional | mfNillable, ""},
                          Caso{"Pedido7", "ProdutosPedido", "ArrayOfProduto", mfOptional | mfNillable, "Produto"},
                          Caso{"Booking2", "ModeOfTransport", "", mfNone, ""},
                          Caso{"Booking2", "Portage", "BookingPortage2", mfNillable, ""}}) {
        SCOPED_TRACE(std::string(c.classe) + "." + c.membro);
        const ClassInfo& cls = Classe(c.classe);
        auto p = std::find_if(cls.props.begin(), cls.props.end(), [&](const PropInfo& m) { return m.name == c.membro; });
        ASSERT_NE(p, cls.props.end());
        EXPECT_EQ(p->type.typeName, c.tipo);
        EXPECT_EQ(p->flags, c.flags);
        const std::string texto = r.types.ExternalPropText(c.classe, c.membro, "WSCargas");
        EXPECT_EQ(texto, *c.itens ? "[ArrayItemName=\"" + std::string(c.itens) + "\"]" : "");
    }
    EXPECT_EQ(Classe("CargaIntegracao2").props[0].type.kind, ValueKind::Enum);
    EXPECT_EQ(std::find_if(Classe("CargaIntegracao2").props.begin(), Classe("CargaIntegracao2").props.end(),
                           [](const PropInfo& m) { return m.name == "ProtocoloCotacao"; })
                  ->type.kind,
              ValueKind::Long);
}

}  // namespace

namespace {

// The service's namespace an installation names: the interface's and its SOAP actions', while
// the data contracts keep theirs.
TEST(ContratoCargasInstalacao, TheServicesNamespaceIsTheInstallations) {
    net::soap::Registries proprios;
    net::soap::ClientUnit u("WSCargas", SoapUnit_WSCargas().Declaration());
    u.SetNamespace("placeholder", "http://tms.transportadora.exemplo/");
    u.Initialization(proprios);
    EXPECT_EQ(proprios.invocation.Namespace("ICargas"), "http://tms.transportadora.exemplo/");
    EXPECT_EQ(proprios.invocation.SoapAction("ICargas", "AdicionarCarga"),
              "http://tms.transportadora.exemplo/ICargas/AdicionarCarga");
    EXPECT_EQ(proprios.invocation.ParamOptions("ICargas", "AdicionarCarga", "AdicionarCargaResult").at("NAMESPACE"),
              Contrato("SGT.WebService"));
}

}  // namespace
