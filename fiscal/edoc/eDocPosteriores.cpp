// Members of the manager whose document kinds, prints and services come with later work: the
// buttons answer nothing and the steps the send and show run pass through.
#include "fiscal/edoc/eDoc.h"

#include "fiscal/edoc/DocumentosTransporte.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

void TF_eDoc::obterModeloCupom(double, std::string& modelo) { modelo.clear(); }
void TF_eDoc::btnEncerraClick(ui::Component*) {}

// The trips of the ticked notes' romaneios, sent again by hand.
void TF_eDoc::BtnMonitoramentoClick(ui::Component*) {
    if (!BtnMonitoramento->Enabled()) return;
    if (ui::MessageDlg("Confirma o envio do XML Viagem para Monitoramento?", ui::MsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    selecionarNFe();
    if (auto* transporte = edoc::Transporte()) transporte->EnviarViagemMonitoramento(*this);
}
