#pragma once
// Why an order carries prices above the price table: the caller reads the memo once the
// window is closed and refuses an empty text. Both buttons only close.
#include "framework/Form5.h"
#include "purchase/orders/OrdemCompraJustificativaPreco.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_OrdemCompraJustificativaPreco : public TF_Single_Form5, public forms::OrdemCompraJustificativaPrecoMembers {
public:
    explicit TF_OrdemCompraJustificativaPreco(ui::Component* owner);
    ORVEX_CLASS("TF_OrdemCompraJustificativaPreco", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    void bCancelarClick(ui::Component* Sender);
};

extern TF_OrdemCompraJustificativaPreco* F_OrdemCompraJustificativaPreco;
