#pragma once
// The reason for changing the adjusted unit price of a carcass-weight price row: OK stores the
// chosen reason on the order window's current price row; Cancel makes the caller refuse the
// change.
#include "framework/Filter.h"
#include "purchase/orders/OrdemCompraDetalheJustificativa.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_OrdemCompraDetalheJustificativa : public TFilter5, public forms::OrdemCompraDetalheJustificativaMembers {
public:
    explicit TF_OrdemCompraDetalheJustificativa(ui::Component* owner);
    ORVEX_CLASS("TF_OrdemCompraDetalheJustificativa", TFilter5)
    static const ui::HandlerTable& Handlers();

    // The price row the reason belongs to (ID_LOTE_ABATE_PRECO).
    double idLoteAbatePreco = 0;

    void FormShow(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
};
