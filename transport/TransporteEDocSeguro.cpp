// The cargo-insurance members of the transport half.
#include "transport/TransporteEDoc.h"

#include "fiscal/edoc/eDoc.h"
#include "platform/core/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "transport/AverbacaoSeguroCTe.h"

namespace transporte {

namespace {

PassosAverbacao Passos(TransporteEDoc& transporte, TF_eDoc& janela) {
    return {[&janela](const std::string& texto, TCorLogEDoc cor) { janela.exibirLog(texto, cor); },
            [&transporte, &janela] { transporte.ConsultarStatusServicoCTe(janela); },
            [&transporte, &janela](db::DataSet& selecao) { transporte.ReselecionarCTe(janela, &selecao); }};
}

}  // namespace

// After sending, resolving and cancelling: the selection as it stands.
void TransporteEDoc::AverbarSeguroCTe(TF_eDoc& janela) {
    db::Query* selecao = SelecionarCTe(janela);
    if (!selecao) return;
    averbarSeguroCTe(*selecao, Passos(*this, janela));
}

void TransporteEDoc::BtnAverbarSeguroClick(TF_eDoc& janela) {
    if (janela.FSemControle) {
        ui::MessageDlg("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle.",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    janela.RichProgresso->SetText("");
    janela.exibirLog("Iniciando processo de Averbação Seguro CTe...", TCorLogEDoc::Preto);
    try {
        AverbarSeguroCTe(janela);
    } catch (const core::Abort&) {
    } catch (const std::exception& e) {
        // the clerk sees why nothing was registered
        janela.exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

}  // namespace transporte
