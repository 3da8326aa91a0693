#include "fiscal/edoc/eDoc_Impressao_Comprovantes.h"

#include "fiscal/edoc/eDoc_Impressao_Comprovantes.form.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

const ui::HandlerTable& TF_eDoc_Impressao_Comprovantes::Handlers() {
    return forms::eDoc_Impressao_ComprovantesHandlers<TF_eDoc_Impressao_Comprovantes>(&TF_Print_FormBase::Handlers());
}

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(ui::Component* owner) : TF_Print_Form5(owner) {
    forms::LoadeDoc_Impressao_Comprovantes(*this, &Handlers());
}

void TF_eDoc_Impressao_Comprovantes::FormShow(ui::Component*) { vVisualiza = 0; }

// With no box ticked the window stays, so the clerk picks one or leaves.
void TF_eDoc_Impressao_Comprovantes::fecharComOK(int visualiza) {
    if (!cbxComprovanteEntrega->Checked() && !cbxRelacaoCanhotos->Checked()) {
        ui::MessageDlg("Não foi selecionado uma opção para impressão!", ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    vVisualiza = visualiza;
    SetModalResult(ui::mrOk);
}

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(ui::Component*) { fecharComOK(0); }
void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(ui::Component*) { fecharComOK(1); }
void TF_eDoc_Impressao_Comprovantes::B_SairClick(ui::Component*) { SetModalResult(ui::mrCancel); }
