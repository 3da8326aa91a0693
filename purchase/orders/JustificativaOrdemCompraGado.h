#pragma once
// Why an order is being cancelled: a memo on the list's current order row. Gravar stores
// it with the order; the cancellation goes on however the window is left.
#include "framework/Form5.h"
#include "purchase/orders/JustificativaOrdemCompraGado.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_JustificativaOrdemCompraGado : public TF_Single_Form5, public forms::JustificativaOrdemCompraGadoMembers {
public:
    explicit TF_JustificativaOrdemCompraGado(ui::Component* owner);
    ORVEX_CLASS("TF_JustificativaOrdemCompraGado", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    void B_SairClick(ui::Component* Sender);
};

extern TF_JustificativaOrdemCompraGado* F_JustificativaOrdemCompraGado;
