#include "bankfiles/returns/Impressao_Cheque_Tremora_Numero.h"

#include "bankfiles/returns/Impressao_Cheque_Tremora.h"
#include "bankfiles/returns/Impressao_Cheque_Tremora_Numero.form.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

const ui::HandlerTable& TF_Impressao_Cheque_Tremora_Numero::Handlers() {
    return forms::Impressao_Cheque_Tremora_NumeroHandlers<TF_Impressao_Cheque_Tremora_Numero>(nullptr);
}

TF_Impressao_Cheque_Tremora_Numero::TF_Impressao_Cheque_Tremora_Numero(ui::Component* owner) : TFilter(owner) {
    forms::LoadImpressao_Cheque_Tremora_Numero(*this, &Handlers());
    // The base's buttons end the modal run with their own results here.
    B_OK->OnClick = [this](ui::Component* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::Component* s) { B_CancelaClick(s); };
}

double TF_Impressao_Cheque_Tremora_Numero::Numero() const {
    int64_t n = 0;
    return core::text::TryStrToInt(core::text::Trim(AdrockSpinEdit1->Text()), n) ? static_cast<double>(n) : 0;
}

void TF_Impressao_Cheque_Tremora_Numero::B_OKClick(ui::Component*) {
    SetActiveControl(nullptr);
    SetModalResult(ui::mrOk);
}

void TF_Impressao_Cheque_Tremora_Numero::B_CancelaClick(ui::Component*) {
    SetActiveControl(nullptr);
    // The cheque window that asked keeps the number even so.
    if (auto* cheques = dynamic_cast<TF_Impressao_Cheque_Tremora*>(Owner())) cheques->inicial_copia = Numero();
    SetModalResult(ui::mrCancel);
}
