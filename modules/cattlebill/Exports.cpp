// Job entries of the cattlebill module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include <functional>

#include "finance/payables/TituloPagar.h"
#include "finance/receivables/Instrucao_Titulo.h"
#include "finance/receivables/Recebimento_Titulo.h"
#include "finance/receivables/Titulo_Receber_Novo.h"
#include "finance/slips/emissao/Banco.h"
#include "finance/slips/emissao/RegistroServicosBoleto.h"
#include "fiscal/edoc/DocumentoModelo.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/ImpressaoDocumentosCTe.h"
#include "fiscal/edoc/ImprimeDocumento.h"
#include "fiscal/edoc/eDocImpressaoDocumentos.h"
#include "fiscal/edoc/PedidoCupom.h"
#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/eDocSetaChaveNFSe.h"
#include "fiscal/edoc/eDoc_Impressao_Comprovantes.h"
#include "framework/ListagemModulo.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "integrations/CEP.h"
#include "integrations/fieldmaps/MapasBoleto.h"
#include "integrations/fieldmaps/MapasRastreabilidade.h"
#include "integrations/SEFAZ.h"
#include "integrations/soap/UnidadesSoap.h"
#include "platform/net/SoapUnit.h"
#include "invoices/incoming/NotaEntrada.h"
#include "invoices/outgoing/AssistenteDevolucao.h"
#include "invoices/outgoing/ContextoDevolucao.h"
// return order entry and return approval detail
#include "invoices/outgoing/DigitacaoPedidoDevolucao.h"
#include "invoices/outgoing/NotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaCancela.h"
#include "invoices/outgoing/NotaFaturada.h"
#include "invoices/outgoing/RelNotaAvulsaCertificado.h"
#include "modules/shell/ModuleShell.h"
#include "platform/ui/Application.h"
#include "invoices/outgoing/JanelasReferencias.h"
// box transfer between orders, return reasons
#include "invoices/outgoing/DevolucaoExportacaoManual.h"
#include "invoices/outgoing/MotivoDevolucao.h"
#include "invoices/outgoing/TransferenciaExpedicao.h"
#include "platform/ui/Component.h"
#include "purchase/billing/Acerto.h"
#include "purchase/billing/FaturamentoEntrada.h"
#include "purchase/billing/FaturamentoEntradaAtalhos.h"
#include "purchase/billing/NotaEntradaAcerto.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/FaturamentoOrdem.h"
#include "purchase/orders/LoginFaturamento.h"
#include "purchase/orders/LoginOrdemCompra.h"
#include "purchase/orders/OrdemCompraJustificativaPreco.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/OrdemCompraDetalheRelAdiantamento.h"
#include "slaughter/GeraPesagemCarcaca.h"
#include "transport/Fretes_CTRC.h"
#include "transport/ManifestoCarga.h"
#include "transport/TransporteEDoc.h"
#include "transport/eDocCTeAbas.h"
#include "slaughter/ServicosAbate.h"
#include "fiscal/edoc/ImpressaoCertificados.h"
#include "fiscal/edoc/LayoutNotaFiscal.h"

namespace {

void AbreDetalheSemLista();
void AbreDetalheDaOrdem(double ordem);
double NumeroDaOrdem(const std::string& argumento);
void AbreRecebidaParaFaturamento();
void AbreAdiantamentosDaOrdem();
void AbreAcertosDaPrimeiraOrdem();
void AbreAcertosDaOrdem(double ordem);
double ChaveDe(const std::string& argumento, const char* oQue);
void AbreTituloPagar(double titulo, bool Modal);
void AbreNotaEntrada(double nota, bool Modal);
void AbreAcertosReais();
void AbreAcertosPrimeiraOrdemFiscal();

// ---- return order entry and return approval detail
void AbrePedidoDevolucao(double pedido) {
    EscopoModulo escopo;
    devolucao::MostraPedidoDevolucaoDaChave(pedido);
}
void AbreDetalheAprovacao(double titulo) {
    EscopoModulo escopo;
    devolucao::ExibeDetalheDoTitulo(titulo);
}

// ---- billed invoices
// The billed invoices of a romaneio (the newest with invoices when 0) in the window the manual
// invoice list creates unseen; shown modally, the list goes with it.
void AbreNotasFaturadas(double romaneio, bool Modal) {
    EscopoModulo escopo;
    const RomaneioFaturamento lido = LeRomaneioFaturamento(romaneio);
    if (romaneio > 0 && lido.sequencial_romaneio == 0)
        throw core::Exception("O romaneio " + core::text::ShortestNumber(romaneio) + " não existe.");
    auto* lista = ui::Create<TF_Nota_Avulsa>(&ModuleApplication());
    F_Nota_Faturada->romaneio = lido;
    if (!Modal) {
        ExibeFormulario(F_Nota_Faturada, false);
        return;
    }
    struct Libera {
        TF_Nota_Avulsa* lista;
        ~Libera() { lista->Free(); }
    } libera{lista};
    F_Nota_Faturada->ShowModal();
}

// The e-document manager for one entry, released whatever the entry ends with.
void ComEDoc(const std::function<void(TF_eDoc&)>& entrada) {
    EscopoModulo escopo;
    F_eDoc = ui::Create<TF_eDoc>(&ModuleApplication());
    struct Libera {
        ~Libera() {
            F_eDoc->Free();
            F_eDoc = nullptr;
        }
    } libera;
    entrada(*F_eDoc);
}

// The e-document manager on the first order whose settlements have an electronic invoice.
void AbreEDocPrimeiraOrdem() {
    EscopoModulo escopo;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT NVL(MIN(A.ID_ORDEM_COMPRA_GADO), 0) FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_ENTRADA N "
                "WHERE N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND N.ID_NOTA_FISCAL IS NOT NULL");
    q.Open();
    const int ordem = static_cast<int>(q.Fields(0).AsInteger());
    ComEDoc([ordem](TF_eDoc& j) { j.gerenciarOrdemCompra(ordem); });
}

// The manager on one note, as the outgoing-invoice windows open it.
void AbreEDocNFe(double nota) {
    ComEDoc([nota](TF_eDoc& j) { j.gerenciarNFe(static_cast<int>(nota)); });
}

// The manager on a loading list's notes: the list goes into the entry's IN-list.
void AbreEDocRomaneio(double lista) {
    ComEDoc([lista](TF_eDoc& j) {
        LimpaClausulaIn(14);
        InsereClausulaIn(14, core::Variant(lista));
        j.gerenciarRomaneio();
    });
}

// The NFS-e tab on the notes of a comma-separated list of ids.
// The ids "ID[,ID]" of a window argument placed under IN-list key chave, as the lists that open
// the manager hand them over.
void ChavesNaClausulaIn(int chave, const std::string& ids, const char* oque) {
    LimpaClausulaIn(chave);
    std::string resto = ids;
    while (!resto.empty()) {
        const size_t virgula = resto.find(',');
        InsereClausulaIn(chave, core::Variant(ChaveDe(resto.substr(0, virgula), oque)));
        resto = virgula == std::string::npos ? std::string() : resto.substr(virgula + 1);
    }
}

void EntradaNFSe(TF_eDoc& janela, const std::string& ids) {
    ChavesNaClausulaIn(10, ids, "nota fiscal");
    janela.gerenciarNFSe(10);
}

// The key dialog of one RPS, as the NFS-e send shows it.
void AbreSetaChaveNFSe(const std::string& rps) {
    EscopoModulo escopo;
    ui::Owned<TF_eDocSetaChaveNFSe> dialogo(ui::Create<TF_eDocSetaChaveNFSe>(&ModuleApplication()));
    dialogo->edNFSe->SetText(core::text::Trim(rps));
    dialogo->ShowModal();
}

// The MDF-e tab on the manifests ID[,ID] placed under IN-list key 16.
void AbreEDocMDFe(const std::string& ids) {
    ComEDoc([ids](TF_eDoc& j) {
        ChavesNaClausulaIn(16, ids, "MDF-e");
        transporte::TransporteEDocDoModulo().GerenciarMDFe(j);
    });
}

TF_SEFAZ* F_SEFAZ = nullptr;
TF_CEP* F_CEP = nullptr;
TF_LoginOrdemCompra* F_LoginOrdemCompra = nullptr;
TF_LoginFaturamento* F_LoginFaturamento = nullptr;

// The top windows the host may open by name.
const bool janelasRegistradas = [] {
    RegistraJanela("TF_SEFAZ", [](bool Modal) { CriaEExibe(F_SEFAZ, Modal); });
    RegistraJanela("TF_CEP", [](bool Modal) { CriaEExibe(F_CEP, Modal); });
    RegistraJanela("TF_GeraPesagemCarcaca", [](bool Modal) { CriaEExibe(F_GeraPesagemCarcaca, Modal); });
    // The order detail's lot tab reaches the weighing generator and the romaneio through these.
    abate::RegistraServicosAbate();
    RegistraJanela("TF_LoginOrdemCompra", [](bool Modal) { CriaEExibe(F_LoginOrdemCompra, Modal); });
    RegistraJanela("TF_LoginFaturamento", [](bool Modal) { CriaEExibe(F_LoginFaturamento, Modal); });
    RegistraJanela("TF_OrdemCompraJustificativaPreco",
                   [](bool Modal) { CriaEExibe(F_OrdemCompraJustificativaPreco, Modal); });
    // No entry of the module shows the order list (billing creates it hidden); the host
    // opens it for a person and for scripts.
    RegistraJanela("TF_OrdemCompra", [](bool Modal) { CriaEExibe(F_OrdemCompra, Modal); });
    // The detail window edits the list's current row: the list opens unseen on the session
    // company's pending orders and its "Altera" shows the first one.
    RegistraJanela(
        "TF_OrdemCompraDetalhe", [](bool) { AbreDetalheSemLista(); },
        [](bool, const std::string& ordem) { AbreDetalheDaOrdem(NumeroDaOrdem(ordem)); });
    // The detail as the billing routine opens it, on the lot tab of the session company's
    // oldest received order whose lot waits for its release.
    RegistraJanela(
        "TF_OrdemCompraDetalheFaturamento", [](bool) { AbreRecebidaParaFaturamento(); },
        [](bool, const std::string& ordem) {
            EscopoModulo escopo;
            AbreOrdemFaturamento(NumeroDaOrdem(ordem), true);
        });
    RegistraJanela("TF_OrdemCompraAdiantamento", [](bool) { AbreAdiantamentosDaOrdem(); });
    // The settlement statement of the session company's first settled order, as billing opens it.
    RegistraJanela(
        "TF_OrdemCompraDetalheRelAdiantamento", [](bool) { AbreAcertoPrimeiraOrdemAcertada(); },
        [](bool, const std::string& ordem) { AbreAcertoDaOrdem(NumeroDaOrdem(ordem)); });
    // No entry of the module shows the payables list: other windows create it unshown; the host
    // opens it for a person and for scripts.
    RegistraJanela(
        "TF_Titulo_Pagar", [](bool Modal) { CriaEExibe(F_Titulo_Pagar, Modal); },
        [](bool Modal, const std::string& titulo) { AbreTituloPagar(ChaveDe(titulo, "título a pagar"), Modal); });
    // The receivables list; the manual invoice's titles tab opens it on its invoice, here it opens alone.
    RegistraJanela("TF_Titulo_Receber_Novo", [](bool Modal) { CriaEExibe(F_Titulo_Receber_Novo, Modal); });
    // Billing creates the manual invoice list unseen; here a person and the scripts open it.
    RegistraJanela("TF_Nota_Avulsa", [](bool Modal) { CriaEExibe(F_Nota_Avulsa, Modal); });
    // The billed invoices of romaneio R (--window-arg R), else of the newest one.
    RegistraJanela(
        "TF_Nota_Faturada", [](bool Modal) { AbreNotasFaturadas(0, Modal); },
        [](bool Modal, const std::string& romaneio) { AbreNotasFaturadas(ChaveDe(romaneio, "romaneio"), Modal); });
    RegistraJanela("TF_Banco", [](bool Modal) { CriaEExibe(F_Banco, Modal); });
    // The certificate print and the cancellation dialog work on the manual invoice list's current
    // invoice; opened alone they show their parameters, for a look and the layout lint.
    RegistraJanela("TF_Rel_Nota_Avulsa_Certificado_Inspecao",
                   [](bool Modal) { CriaEExibe(F_Rel_Nota_Avulsa_Certificado_Inspecao, Modal); });
    RegistraJanela("TF_Nota_Avulsa_Cancela", [](bool Modal) { CriaEExibe(F_Nota_Avulsa_Cancela, Modal); });
    // The title's slip tab reaches the slip windows through these.
    boleto::RegistraServicosBoleto();
    // Settling receivables; its opener (the returns wizard) is not part of the module yet.
    RegistraJanela("TF_Recebimento_Titulo", [](bool Modal) { CriaEExibe(F_Recebimento_Titulo, Modal); });
    // Collection instructions in bulk; opened here without the returns flow, as a clerk's own window.
    RegistraJanela("TF_Instrucao_Titulo", [](bool Modal) { CriaEExibe(F_Instrucao_Titulo, Modal); });
    // Return orders: the entry read only on an order (demo 7600 without the argument), and the
    // return approval detail on a receivable title (demo 7640), as the approval list opens them.
    RegistraJanela(
        "TF_DevolucaoDigitacaoPedido", [](bool) { AbrePedidoDevolucao(7600); },
        [](bool, const std::string& pedido) { AbrePedidoDevolucao(ChaveDe(pedido, "pedido")); });
    RegistraJanela(
        "TF_AprovacaoTituloPagarDetalhe", [](bool) { AbreDetalheAprovacao(7640); },
        [](bool, const std::string& titulo) { AbreDetalheAprovacao(ChaveDe(titulo, "título a receber")); });
    // No entry or window of the module shows the incoming invoices; the host opens them for a
    // person and for scripts.
    RegistraJanela(
        "TF_NotaEntrada", [](bool Modal) { CriaEExibe(F_NotaEntrada, Modal); },
        [](bool Modal, const std::string& nota) { AbreNotaEntrada(ChaveDe(nota, "nota de entrada"), Modal); });
    // The billing list; its settlement list and editor open from it on the current order.
    RegistraJanela("TF_FaturamentoEntrada", [](bool Modal) { CriaEExibe(F_FaturamentoEntrada, Modal); });
    RegistraJanela(
        "TF_FaturamentoDetalhe", [](bool) { AbreAcertosDaPrimeiraOrdem(); },
        [](bool, const std::string& ordem) { AbreAcertosDaOrdem(NumeroDaOrdem(ordem)); });
    RegistraJanela(
        "TF_eDoc", [](bool) { AbreEDocPrimeiraOrdem(); },
        [](bool, const std::string& ordem) {
            const double o = NumeroDaOrdem(ordem);
            ComEDoc([o](TF_eDoc& j) { j.gerenciarOrdemCompra(static_cast<int>(o)); });
        });
    // The manager on one note (demo 7101 without the argument) and on a loading list (demo 7001).
    RegistraJanela(
        "TF_eDocNFe", [](bool) { AbreEDocNFe(7101); },
        [](bool, const std::string& nota) { AbreEDocNFe(ChaveDe(nota, "nota fiscal eletrônica")); });
    RegistraJanela(
        "TF_eDocRomaneio", [](bool) { AbreEDocRomaneio(7001); },
        [](bool, const std::string& lista) { AbreEDocRomaneio(ChaveDe(lista, "romaneio")); });
    // Service invoices: the NFS-e tab on the notes ID[,ID] placed under IN-list key 10, as the
    // manual invoice list hands them over (demo 7205), and the key dialog on an RPS (demo 31).
    RegistraJanela(
        "TF_eDocNFSe", [](bool) { ComEDoc([](TF_eDoc& j) { EntradaNFSe(j, "7205"); }); },
        [](bool, const std::string& ids) { ComEDoc([ids](TF_eDoc& j) { EntradaNFSe(j, ids); }); });
    RegistraJanela(
        "TF_eDocSetaChaveNFSe", [](bool) { AbreSetaChaveNFSe("31"); },
        [](bool, const std::string& rps) { AbreSetaChaveNFSe(rps); });
    // Cargo manifests: the MDF-e tab on the manifests ID[,ID] (demo 7855 of romaneio 7854).
    RegistraJanela(
        "TF_eDocMDFe", [](bool) { AbreEDocMDFe("7855"); },
        [](bool, const std::string& ids) { AbreEDocMDFe(ids); });
    // The CT-e tab on the CT-e ID[,ID] of IN-list key 15 (demo 7801,7802,7803: the trip's two
    // in typing and the authorised one) and the trip tab on the trips of key 14 (demo 7800).
    {
        static const auto cte = [](const std::string& ids) {
            ComEDoc([ids](TF_eDoc& j) {
                ChavesNaClausulaIn(15, ids, "CT-e");
                transporte::gerenciarCTe(j);
            });
        };
        static const auto viagem = [](const std::string& ids) {
            ComEDoc([ids](TF_eDoc& j) {
                ChavesNaClausulaIn(14, ids, "viagem");
                transporte::gerenciarViagem(j);
            });
        };
        RegistraJanela("TF_eDocCTe", [](bool) { cte("7801,7802,7803"); }, [](bool, const std::string& ids) { cte(ids); });
        RegistraJanela("TF_eDocViagem", [](bool) { viagem("7800"); }, [](bool, const std::string& ids) { viagem(ids); });
    }
    // The real settlements of the first listed order without producer invoices, as the
    // billing shortcuts open them.
    RegistraJanela("TF_FaturamentoDetalheSituacao", [](bool) { AbreAcertosReais(); });
    // The fiscal settlements of the session company's first settled order, as the order
    // detail's "Acerto" shows them.
    RegistraJanela(
        "TF_Acerto", [](bool) { AbreAcertosPrimeiraOrdemFiscal(); },
        [](bool, const std::string& ordem) {
            EscopoModulo escopo;
            AbreAcertosOrdemCompra(NumeroDaOrdem(ordem));
        });
    TF_OrdemCompraDetalhe::abreAcerto = AbreAcertosOrdemCompra;
    // The references of a manual outgoing invoice (demo 7201 and the export 7206), opened apart
    // from the invoice's editor.
    RegistraJanela(
        "TF_Nota_Avulsa_Detalhe_Documentos_Referenciados", [](bool) { AbreDocumentosReferenciadosDaNota(7201); },
        [](bool, const std::string& nota) { AbreDocumentosReferenciadosDaNota(ChaveDe(nota, "nota fiscal de saída")); });
    RegistraJanela(
        "TF_Nota_Avulsa_Detalhe_Container", [](bool) { AbreContainerDaNota(7206); },
        [](bool, const std::string& nota) { AbreContainerDaNota(ChaveDe(nota, "nota fiscal de saída")); });
    // The incoming invoice's settlement tab edits its settlements in the billing's window.
    TF_NotaEntradaAcerto::Registra();
    // ---- road freight bills and cargo manifests
    // The bill list of the session company, opened by the billed invoices and here by name.
    RegistraJanela("TF_Fretes_CTRC", [](bool Modal) { CriaEExibe(F_Fretes_CTRC, Modal); });
    // The manifests of the session company; the bill list opens only their editor.
    RegistraJanela("TF_ManifestoCarga", [](bool Modal) { CriaEExibe(F_ManifestoCarga, Modal); });
    // Box transfer between orders: the window by hand, and the e-document frame's transfer.
    RegistraJanela("TF_ExportacaoProdutosExpedidos",
                   [](bool Modal) { CriaEExibe(F_ExportacaoProdutosExpedidos, Modal); });
    edoc::RegistraTransferencia(&notas_saida::TransferenciaExpedicaoDoModulo());
    // CT-e, trips, MDF-e, cargo insurance and trip monitoring on the e-document manager's tabs.
    edoc::RegistraTransporte(&transporte::TransporteEDocDoModulo());
    RegistraJanela("TF_MotivoDevolucao", [](bool Modal) { CriaEExibe(F_MotivoDevolucao, Modal); });
    // the wizard's manual quantities, by name for a look at it (its orders come from IN-list key 0)
    RegistraJanela("TF_DevolucaoExportacaoProdutosManual",
                   [](bool Modal) { CriaEExibe(F_DevolucaoExportacaoProdutosManual, Modal); });
    // The manager's "Certificados": the certificate print of each selected note in turn.
    edoc::RegistraCertificadoInspecao([](ui::Component* dono) {
        ui::Owned<TF_Rel_Nota_Avulsa_Certificado_Inspecao> janela(ui::Create<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(dono));
        janela->ShowModal();
    });
    // ---- invoice print layouts: the register of the stored layouts and its editor
    RegistraJanela("TF_LayoutNotaFiscal", [](bool Modal) { CriaEExibe(F_LayoutNotaFiscal, Modal); });
    // Document models: the print window by name (demo model 1, the commitment term of a loading
    // list), and the manager's commitment term printed through it.
    RegistraJanela("TF_ImprimeDocumento", [](bool Modal) { CriaEExibe(F_ImprimeDocumento, Modal); });
    edoc::RegistraImpressaoDocumento(&ImpressaoDocumentoModeloDoModulo());
    // The documents of the CT-e the manager's CT-e, trip or MDF-e tab has selected (key 16).
    edoc::RegistraDocumentosCTe(&DocumentosCTeDoModulo());
    // The dialog alone over the CT-e ID[,ID] (demo 7801,7802,7803: the trip's two and the
    // authorised one), as the manager hands them under key 16.
    {
        static const auto documentos = [](const std::string& ids) {
            EscopoModulo escopo;
            ChavesNaClausulaIn(16, ids, "CT-e");
            DocumentosCTeDoModulo().MostrarModal(nullptr);
        };
        RegistraJanela("TF_eDocImpressaoDocumentos", [](bool) { documentos("7801,7802,7803"); },
                       [](bool, const std::string& ids) { documentos(ids); });
    }
    // the e-document manager's receipts dialog, by name for a look at it
    RegistraJanela("TF_eDoc_Impressao_Comprovantes", [](bool) {
        ui::Owned<TF_eDoc_Impressao_Comprovantes> d(ui::Create<TF_eDoc_Impressao_Comprovantes>(&ModuleApplication()));
        d->ShowModal();
    });
    return true;
}();

// The units built at load, in this order, and released at unload, in the reverse one.
struct UnidadesCarregadas {
    UnidadesCarregadas() {
        IniciaMapasBoleto();
        IniciaMapasRastreabilidade();
        // the web-service units register when the module first reaches its registries
        net::soap::RegisterUnitsOnFirstUse(IniciaUnidadesSoap);
        RegistraListador(net::soap::AppendModuleListing);
    }
    ~UnidadesCarregadas() {
        if (!net::soap::CancelUnitsNotYetUsed()) FinalizaUnidadesSoap();
        FinalizaMapasRastreabilidade();
        FinalizaMapasBoleto();
    }
} unidadesCarregadas;

// The detail window over the hidden list of the company's orders in one situation, on the
// row `posiciona` leaves current (the list's first when it moves nothing).
void AbreDetalheDaLista(const std::string& situacao, double empresa,
                        const std::function<void(TF_OrdemCompra&)>& posiciona) {
    EscopoModulo escopo;
    F_OrdemCompra = ui::Create<TF_OrdemCompra>(&ModuleApplication());
    struct Libera {
        ~Libera() {
            if (F_OrdemCompra) F_OrdemCompra->Free();
            F_OrdemCompra = nullptr;
        }
    } libera;
    F_OrdemCompra->AbreSemMostrar(situacao, empresa);
    if (posiciona) posiciona(*F_OrdemCompra);
    F_OrdemCompra->B_Altera->Click();
}

void AbreDetalheDosPendentes(const std::function<void(TF_OrdemCompra&)>& posiciona) {
    AbreDetalheDaLista("PE", 0, posiciona);
}

void AbreDetalheSemLista() { AbreDetalheDosPendentes(nullptr); }

// A row's key as a person types it: a whole number above 0.
double ChaveDe(const std::string& argumento, const char* oQue) {
    int64_t n = 0;
    if (!core::text::TryStrToInt(core::text::Trim(argumento), n) || n < 1)
        throw core::Exception("\"" + argumento + "\" não é um número de " + oQue + ".");
    return static_cast<double>(n);
}

double NumeroDaOrdem(const std::string& argumento) { return ChaveDe(argumento, "ordem de compra"); }

// The list window of that class on the row of the session company that the query (parameters
// :K the key, :E the company) counts, the key set in the window's field before it shows.
template <class Janela>
void AbreNaChave(Janela*& variavel, double Janela::*inicial, double chave, bool Modal, const char* existe,
                 const char* naoEncontrado) {
    EscopoModulo escopo;
    const auto q = AbreConsulta(existe, {{"K", core::Variant(chave)}, {"E", RetornaEmpresa()}});
    if (q->Fields(0).AsInteger() == 0) throw core::Exception(naoEncontrado);
    variavel = ui::Create<Janela>(&ModuleApplication());
    variavel->*inicial = chave;
    ExibeFormulario(variavel, Modal);
}

// The payables list showing that title alone.
void AbreTituloPagar(double titulo, bool Modal) {
    AbreNaChave(F_Titulo_Pagar, &TF_Titulo_Pagar::tituloInicial, titulo, Modal,
                "SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K AND CODIGO_EMPRESA = :E",
                "Título a pagar não encontrado!");
}

// The incoming invoices on that invoice, under the filter that lists it.
void AbreNotaEntrada(double nota, bool Modal) {
    AbreNaChave(F_NotaEntrada, &TF_NotaEntrada::notaInicial, nota, Modal,
                "SELECT COUNT(*) FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K AND CODIGO_EMPRESA = :E",
                "Nota de entrada não encontrada!");
}

// The detail window on the given order, over the list of its company's orders in its situation.
void AbreDetalheDaOrdem(double ordem) {
    EscopoModulo escopo;
    const auto q = AbreConsulta("SELECT SITUACAO, CODIGO_EMPRESA FROM ORVEX_PEC.ORDEM_COMPRA_GADO "
                                "WHERE ID_ORDEM_COMPRA_GADO = :O AND NVL(TIPO_REGISTRO, 'C') <> 'R'",
                                {{"O", core::Variant(ordem)}});
    if (q->IsEmpty()) throw core::Exception("Ordem de compra não encontrada!");
    AbreDetalheDaLista(q->FieldByName("SITUACAO").AsString(), q->FieldByName("CODIGO_EMPRESA").AsFloat(),
                       [ordem](TF_OrdemCompra& lista) {
                           if (!lista.MainTable->Locate("Número Ordem Compra", core::Variant(ordem)))
                               throw core::Exception("A ordem de compra " + core::text::FloatToStr(ordem) +
                                                     " não está na lista de ordens da sua linha de produção.");
                       });
}

// The detail window of the first pending order whose advances carry a payment date, where
// the advance editor and the advances' title and receipt are reached.
void AbreAdiantamentosDaOrdem() {
    AbreDetalheDosPendentes([](TF_OrdemCompra& lista) {
        db::Query ordem;
        ordem.SetDatabaseName("Data_Base");
        ordem.SQL().SetText(
            "SELECT MIN(A.ID_ORDEM_COMPRA_GADO) FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO A, "
            "ORVEX_PEC.ORDEM_COMPRA_GADO O WHERE O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO "
            "AND O.SITUACAO = 'PE' AND A.DATA_PAGAMENTO IS NOT NULL");
        ordem.Open();
        if (ordem.Fields(0).IsNull() ||
            !lista.MainTable->Locate("Número Ordem Compra", core::Variant(ordem.Fields(0).AsFloat())))
            throw core::Exception("Nenhuma ordem de compra pendente tem adiantamentos.");
    });
}

void AbreRecebidaParaFaturamento() {
    EscopoModulo escopo;
    db::Query ordem;
    ordem.SetDatabaseName("Data_Base");
    ordem.SQL().SetText(
        "SELECT MIN(O.ID_ORDEM_COMPRA_GADO) FROM ORVEX_PEC.ORDEM_COMPRA_GADO O WHERE O.SITUACAO = 'RE' "
        "AND O.CODIGO_EMPRESA = :E AND EXISTS (SELECT 1 FROM ORVEX_PEC.LOTE_ABATE L "
        "WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO AND L.DATA_LIBERACAO_FAT IS NULL "
        "AND L.DATA_LIBERACAO_FAT_WF IS NULL)");
    ordem.ParamByName("E").SetValue(RetornaEmpresa());
    ordem.Open();
    if (ordem.Fields(0).IsNull()) throw core::Exception("Nenhuma ordem de compra recebida aguarda a liberação do lote.");
    AbreOrdemFaturamento(ordem.Fields(0).AsFloat(), true);
}

// The settlements of the billing list's first order, as its "&Detalhe" opens them.
// The billing list shown while acao runs on it, then freed.
void NaListaFaturamento(const std::function<void(TF_FaturamentoEntrada&)>& acao) {
    EscopoModulo escopo;
    F_FaturamentoEntrada = ui::Create<TF_FaturamentoEntrada>(&ModuleApplication());
    struct Libera {
        ~Libera() {
            if (F_FaturamentoEntrada) F_FaturamentoEntrada->Free();
            F_FaturamentoEntrada = nullptr;
        }
    } libera;
    F_FaturamentoEntrada->Show();
    acao(*F_FaturamentoEntrada);
}

// The settlements of that order, found in the billing list whatever its days.
void AbreAcertosDaOrdem(double ordem) {
    NaListaFaturamento([ordem](TF_FaturamentoEntrada& f) {
        CriteriosFaturamento c;
        c.empresa = RetornaEmpresa().AsFloat();
        c.ordem = ordem;
        c.data = -1;
        f.Pesquisa(c);
        if (!f.MainTable->Locate("Número Ordem Compra", core::Variant(ordem)))
            throw core::Exception("A ordem de compra " + core::text::FloatToStr(ordem) +
                                  " não está liberada para o faturamento.");
        f.B_AlteraClick(&f);
    });
}

void AbreAcertosDaPrimeiraOrdem() {
    NaListaFaturamento([](TF_FaturamentoEntrada& f) {
        if (f.MainTable->IsEmpty()) throw core::Exception("Nenhuma ordem de compra liberada para faturamento hoje.");
        f.B_AlteraClick(&f);
    });
}

void AbreAcertosReais() {
    NaListaFaturamento([](TF_FaturamentoEntrada& f) {
        f.CheckBox1->SetChecked(true);
        f.PesquisaPadrao();
        // the first listed order without producer invoices whose cattle were received
        db::Query& lista = *f.MainTable;
        for (lista.First(); !lista.Eof(); lista.Next()) {
            if (lista.FieldByName("QUANTIA_NOTAS").AsFloat() != 0) continue;
            db::Query recebida;
            recebida.SetDatabaseName("Data_Base");
            recebida.SQL().SetText("SELECT COUNT(*) FROM ORVEX_PEC.RECEBIMENTO_GADO WHERE ID_ORDEM_COMPRA_GADO = :O");
            recebida.ParamByName("O").SetValue(lista.FieldByName("Número Ordem Compra").Value());
            recebida.Open();
            if (recebida.Fields(0).AsFloat() == 0) continue;
            F_FaturamentoEntradaAtalhos->SpeedButton5Click(F_FaturamentoEntradaAtalhos->SpeedButton5);
            return;
        }
        throw core::Exception("Nenhuma ordem de compra sem notas de produtor liberada para faturamento hoje.");
    });
}

void AbreAcertosPrimeiraOrdemFiscal() {
    EscopoModulo escopo;
    db::Query ordem;
    ordem.SetDatabaseName("Data_Base");
    ordem.SQL().SetText("SELECT MIN(A.ID_ORDEM_COMPRA_GADO) FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ORDEM_COMPRA_GADO O "
                        "WHERE A.SITUACAO_ACERTO = 'C' AND O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO "
                        "AND O.CODIGO_EMPRESA = :E");
    ordem.ParamByName("E").SetValue(RetornaEmpresa());
    ordem.Open();
    if (ordem.Fields(0).IsNull()) throw core::Exception("Nenhuma ordem de compra com acerto fiscal.");
    AbreAcertosOrdemCompra(ordem.Fields(0).AsFloat());
}

}  // namespace

// The billing of cattle purchases: the billing list; the first argument is unused.
ORVEX_MODULE_EXPORT void Ex_F_Faturamento(void* /*unused*/, bool Modal) {
    CriaEExibe(F_FaturamentoEntrada, Modal);
}

// ---- merchandise returns

// The returns wizard over the return the host's return window ("Devolução de Produtos") filled;
// afterwards the return holds Concluido, IdDevolucaoPedido and AssistenteAberto.
ORVEX_MODULE_EXPORT void Ex_F_DevolucaoMercadoriaAssistente(devolucao::DadosDevolucao* dados) {
    if (!dados) return;
    EscopoModulo escopo;
    devolucao::ExecutaAssistenteDevolucao(&ModuleApplication(), *dados);
}

// ---- return order entry and return approval detail

// "Detalhes da Devolução" on the current row of the host's financial approval list (its dataset
// Q_Aprovacao and timer Timer1), shown modally.
ORVEX_MODULE_EXPORT void Ex_F_AprovacaoTituloPagarDetalhe(ui::Form* lista) {
    if (!lista) return;
    EscopoModulo escopo;
    devolucao::ExibeDetalheAprovacao(*lista);
}

// ---- point-of-sale coupons

// For the host alone (`orvex-host cupom`, the point-of-sale program's stand-in): one coupon
// operation through the e-document manager, its log lines handed back.
ORVEX_MODULE_EXPORT void OrvexModuleCupom(OrvexPedidoCupom* pedido) {
    if (!pedido) return;
    EscopoModulo escopo;
    edoc::executarPedidoCupom(*pedido);
}
