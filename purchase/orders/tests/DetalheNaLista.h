#pragma once
// The order detail window opened on the list's current row through its "Altera", driven by
// acoes and left dropping whatever the row kept of its edits.
#include <functional>

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/testing/ScriptedInteraction.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/OrdemCompraDetalhe.h"

inline void NoDetalheDaLista(ui::testing::ScriptedInteraction& pessoa,
                             const std::function<void(TF_OrdemCompraDetalhe&)>& acoes) {
    pessoa.OnModal("F_OrdemCompraDetalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_OrdemCompraDetalhe&>(f);
        acoes(d);
        ui::Dispatch::Run(&d, [&] {
            if (F_OrdemCompra->MainTable->State() != db::DataSetState::Browse) F_OrdemCompra->MainTable->Cancel();
        });
        ui::Dispatch::Click(*d.B_Sair);
    });
    F_OrdemCompra->B_Altera->Click();
    pessoa.Verify();
}
