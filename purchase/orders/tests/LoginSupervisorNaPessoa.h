#pragma once
// The next supervisor login answered with the clerk's own password.
#include "platform/ui/Dispatch.h"
#include "platform/ui/testing/ScriptedInteraction.h"
#include "purchase/orders/LoginOrdemCompra.h"

inline void LoginSupervisorNaPessoa(ui::testing::ScriptedInteraction& pessoa) {
    pessoa.OnModal("F_LoginOrdemCompra", [](ui::Form& f) {
        auto& l = dynamic_cast<TLoginSupervisor&>(f);
        ui::Dispatch::Focus(*l.Edit2);
        ui::Dispatch::Type(*l.Edit2, "fatura");
        ui::Dispatch::Click(*l.B_Ok);
    });
}
