#include "fiscal/edoc/eDocValidaNumeroNota.h"

#include "fiscal/edoc/eDocValidaNumeroNota.form.h"
#include "platform/ui/Application.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

const ui::HandlerTable& TF_eDocValidaNumeroNota::Handlers() {
    return forms::eDocValidaNumeroNotaHandlers<TF_eDocValidaNumeroNota>(&TFilter5::Handlers());
}

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(ui::Component* owner) : TFilter5(owner) {
    forms::LoadeDocValidaNumeroNota(*this, &Handlers());
    SetActiveControl(Edit1);
}

void TF_eDocValidaNumeroNota::SpeedButton2Click(ui::Component* Sender) {
    const std::string digitado = core::text::Trim(Edit1->Text());
    auto erro = [this](const std::string& texto) {
        ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK);
        if (Edit1->CanFocus()) Edit1->SetFocus();
    };
    if (digitado.empty()) return erro("É necessário informar o número da Nota!");
    // The value counts, not its writing: "000123" is note 123.
    double numero = 0;
    if (!core::text::TryStrToFloat(digitado, numero) || numero != v_numero_nota)
        return erro("O Número de Documento informado (" + digitado +
                    ") não corresponde com a Sequencia correta de Numeração das Notas (" +
                    core::Variant(v_numero_nota).AsString() + "). Por favor, verifique!");
    TFilter5::SpeedButton2Click(Sender);
}
