#pragma once
// Asks for the password of the e-mail account a message is about to be sent from. It checks
// nothing: it collects a non-blank password, whether to remember it and whether the person
// confirmed. The password is shown masked, so no outline or script output carries it.
#include "framework/AutenticaSenha.members.h"
#include "framework/Form5.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_AutenticaSenha : public TF_Single_Form5, public forms::AutenticaSenhaMembers {
public:
    explicit TF_AutenticaSenha(ui::Component* owner);
    ORVEX_CLASS("TF_AutenticaSenha", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    // True only when the window was closed by B_Confirma with a non-blank password.
    bool Autenticou = false;

    void FormShow(ui::Component* Sender);
    void B_ConfirmaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
};
