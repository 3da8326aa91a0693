#include "framework/AutenticaSenha.h"

#include "framework/AutenticaSenha.form.h"
#include "framework/Modulo.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

const ui::HandlerTable& TF_AutenticaSenha::Handlers() {
    return forms::AutenticaSenhaHandlers<TF_AutenticaSenha>(nullptr);
}

TF_AutenticaSenha::TF_AutenticaSenha(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadAutenticaSenha(*this, &Handlers());
    // The mask is not a property the form descriptions know.
    edtSenha->SetPasswordChar('*');
}

void TF_AutenticaSenha::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    B_Sair->SetLeft(70);  // Confirmar, then Cancelar
}

void TF_AutenticaSenha::B_ConfirmaClick(ui::Component*) {
    if (core::text::Trim(edtSenha->Text()).empty()) {
        ui::MessageDlg("Informe a senha e confirme!", ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
        if (edtSenha->CanFocus()) edtSenha->SetFocus();
        return;
    }
    Autenticou = true;
    Close();
}

void TF_AutenticaSenha::B_SairClick(ui::Component*) {
    Autenticou = false;
    Close();
}
