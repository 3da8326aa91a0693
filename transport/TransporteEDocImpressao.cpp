// The transport prints of the manager window: the freight letters, the conference DACTE, the
// trips' fuelling orders and the manifests' PDF.
#include "transport/TransporteEDoc.h"

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/ReabilitaBotoes.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"
#include "transport/AbastecimentoViagem.h"
#include "transport/CartaFrete.h"
#include "transport/DacteConferencia.h"
#include "transport/ImpressaoTransporte.h"

namespace transporte {

std::vector<std::string> BaixaPdfsMDFe(db::DataSet& manifestos, edoc::ClienteManager& manager,
                                       const std::function<void(const std::string& resposta)>& valida,
                                       const std::function<std::string(const std::string&)>& codifica,
                                       const std::string& pasta, std::string& naoImpressos) {
    std::vector<std::string> arquivos;
    for (manifestos.First(); !manifestos.Eof(); manifestos.Next()) {
        const std::string situacao = manifestos.FieldByName("SITUACAO_MDFE").AsString();
        if (situacao != "E" && situacao != "A" && situacao != "C" &&
            manifestos.FieldByName("FORMA_EMISSAO").AsFloat() == 1) {
            naoImpressos += (naoImpressos.empty() ? "" : ", ") + manifestos.FieldByName("NUMERO_MDFE").AsString();
            continue;
        }
        const std::string chave = manifestos.FieldByName("CHAVE_ACESSO").AsString();
        const std::string endereco = manager.Get("/ManagerAPIWeb/mdfe/imprime", "ChaveNota=" + codifica(chave) + "&Url=1");
        // the server's refusal is read before anything is fetched from what it answered
        valida(endereco);
        const std::string arquivo = pasta + chave + ".pdf";
        manager.baixarArquivo(endereco, arquivo);
        arquivos.push_back(arquivo);
    }
    return arquivos;
}

namespace impressao_edoc_transporte {

// A report of the manager on the screen, or on the printer without a dialog (its PDF in the
// manager's temporary folder handed to the printer).
void SaidaRelatorio(TF_eDoc& janela, print::Report& relatorio, bool naImpressora, const char* nome) {
    if (!naImpressora) {
        ui::Owned<TF_Preview> previa(ui::Create<TF_Preview>(&janela));
        previa->Execute(relatorio);
        return;
    }
    const std::string arquivo = janela.GetNomeDiretorioTemp() + nome +
                                core::text::FormatDateTime("ddmmyyyyhhnnss", core::Clock::Now()) + ".pdf";
    relatorio.ExportToPdf(arquivo);
    ImprimeArquivo(arquivo);
}

}  // namespace impressao_edoc_transporte

using namespace impressao_edoc_transporte;

void TransporteEDoc::PreviewAbastecimentoViagem(TF_eDoc& janela, bool imprimir) {
    try {
        LimpaClausulaIn(5);
        if (db::Query* selecao = SelecionarCTe(janela))
            for (selecao->First(); !selecao->Eof(); selecao->Next())
                InsereClausulaIn(5, core::Variant(static_cast<long long>(selecao->FieldByName("ID_CTE").AsFloat())));
    } catch (const core::Abort&) {
        throw;
    } catch (...) {
        // the orders already under the key are printed
    }
    AbastecimentoViagem abastecimentos;
    if (!abastecimentos.Abre()) {
        ui::MessageDlg("Não foi Encontrado Dados para a Impressão!", ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    if (imprimir) {
        SaidaRelatorio(janela, abastecimentos.Relatorio(), true, "AbastecimentoViagem");
        return;
    }
    janela.habilitaBotoes(false, false);
    edoc::ReabilitaBotoes reabilita{janela};
    SaidaRelatorio(janela, abastecimentos.Relatorio(), false, "AbastecimentoViagem");
}

void TransporteEDoc::ImprimeCartaFrete(TF_eDoc& janela, bool imprimir) {
    CartaFrete& cartas = CartasFreteDoModulo();
    cartas.Saida = [&janela](print::Report& relatorio, bool naImpressora) {
        SaidaRelatorio(janela, relatorio, naImpressora, "CartaFrete");
    };
    janela.habilitaBotoes(false, false);
    edoc::ReabilitaBotoes reabilita{janela};
    db::Query* selecao = SelecionarCTe(janela);
    if (!selecao) {
        ui::MessageDlg("Nenhum Documento Selecionado para ser Impresso!", ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    cartas.imprimeCartaFrete(*selecao, imprimir);
}

// The automatic CT-e's report comes first in a print run and starts the page count.
bool TransporteEDoc::DacteConferencia(TF_eDoc& janela, bool manual) {
    if (!manual) paginaDacte_ = 0;
    transporte::DacteConferencia dacte(manual);
    dacte.contador = &paginaDacte_;
    if (!dacte.Abre()) return false;
    ui::Owned<TF_Preview> previa(ui::Create<TF_Preview>(&janela));
    previa->Execute(dacte.Relatorio());
    return true;
}

void TransporteEDoc::GeraNotaEntradaCartaFrete(TF_eDoc&) { CartasFreteDoModulo().geraNotaEntradaCartaFrete(); }

void TransporteEDoc::PreviewMDFe(TF_eDoc& janela) {
    const char* const kNaoAutorizados =
        " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
    janela.habilitaBotoes(false, false);
    edoc::ReabilitaBotoes reabilita{janela};
    db::Query* selecao = SelecionarMDFe(janela);
    if (!selecao || selecao->IsEmpty()) {
        ui::MessageDlg("Nenhum Documento Selecionado para ser Impresso!", ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    std::string naoImpressos;
    const std::vector<std::string> arquivos = BaixaPdfsMDFe(
        *selecao, janela.Manager(), [&janela](const std::string& r) { janela.validaException(r); },
        [&janela](const std::string& t) { return janela.EncodeURLText(t); }, janela.GetNomeDiretorioTemp(), naoImpressos);
    if (arquivos.empty()) {
        ui::MessageDlg("Os Documentos " + naoImpressos + kNaoAutorizados, ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    if (!naoImpressos.empty())
        ui::MessageDlg("Os Documentos " + naoImpressos + kNaoAutorizados + "\rOS outros Documentos Selecionados foram impressos!",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
    std::string unido;
    UnePDFs(arquivos, "MDFe" + core::text::FormatDateTime("ddmmyyyyhhnnss", core::Clock::Now()) + ".pdf", unido);
    AbreArquivo(unido);
}

}  // namespace transporte
