#pragma once
// The blind supervisor login of the billing and order windows: it is not seen while it
// waits, and reveals or hides concealed controls for its callers.
#include "purchase/orders/LoginFaturamento.members.h"
#include "purchase/orders/LoginOrdemCompra.h"

class TF_LoginFaturamento : public TLoginSupervisor, public forms::LoginFaturamentoMembers {
public:
    explicit TF_LoginFaturamento(ui::Component* owner);
    ORVEX_CLASS("TF_LoginFaturamento", TLoginSupervisor)

    static const ui::HandlerTable& Handlers();
    void FormShow(ui::Component* Sender);
    void B_OkClick(ui::Component* Sender);
};
