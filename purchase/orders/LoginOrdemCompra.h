#pragma once
// The supervisor login of the order windows, and the origin check of an order being saved.
#include <string>

#include "purchase/orders/Login.h"
#include "purchase/orders/LoginOrdemCompra.members.h"

namespace db {
class DataSet;
}
namespace ui {
class HandlerTable;
}  // namespace ui

// What both supervisor logins share: the second connection and its outcome.
class TLoginSupervisor : public TCF_Login {
public:
    explicit TLoginSupervisor(ui::Component* owner);
    ORVEX_CLASS("TLoginSupervisor", TCF_Login)

    bool conectou = false;
    std::string current_user;
    int codigo_user = 0;

    void FormActivate(ui::Component* Sender);
    void FormKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void B_CancelClick(ui::Component* Sender);

protected:
    // True when the typed user and password opened the second connection (the password goes
    // as typed: the server tells upper from lower case); the user and its id are then kept
    // and the dialog answers OK.
    bool Confirma();
};

class TF_LoginOrdemCompra : public TLoginSupervisor, public forms::LoginOrdemCompraMembers {
public:
    explicit TF_LoginOrdemCompra(ui::Component* owner);
    ORVEX_CLASS("TF_LoginOrdemCompra", TLoginSupervisor)

    static const ui::HandlerTable& Handlers();
    void B_OkClick(ui::Component* Sender);
};

// True when the row may be saved as far as its origin is concerned: a destination that
// demands a signature conference is refused while a receiving of the order lacks it.
bool ValidaProcedencia(db::DataSet& ordem);
