#pragma once
// The password of the e-mail account an order is about to be sent from: the caller fills the
// address (and a remembered password), shows the window and reads the password and the
// remember box only when Autenticou is true. Nothing is checked against any server here.
#include "framework/Form5.h"

namespace ui {
class CheckBox;
class Edit;
class HandlerTable;
}  // namespace ui

class TF_AutenticaSenha : public TF_Single_Form5 {
public:
    explicit TF_AutenticaSenha(ui::Component* owner);
    ORVEX_CLASS("TF_AutenticaSenha", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    bool Autenticou = false;

    ui::Edit* edtEmail = nullptr;
    ui::Edit* edtSenha = nullptr;
    ui::CheckBox* cbGravaSenha = nullptr;
    ui::SpeedButton* B_Confirma = nullptr;

    void FormShow(ui::Component* Sender);
    void B_ConfirmaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
};
