#pragma once
// The editor of one item of a purchase order: species and race with their lookups, heads,
// average weight, unit price in the plant's purchase unit, payment form, the agent's rate
// and the justification of an item added to an approved or received order. The checks of
// a saved item run in the detail window's item query.
#include "framework/DetailGrid5.h"
#include "purchase/orders/CF_OrdemCompraItens.members.h"
#include "purchase/orders/OrdemCompraItens.members.h"
#include "purchase/orders/RegrasOrdemCompra.h"
#include "purchase/orders/ItensOrdemCompra.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TCF_OrdemCompraItens : public TF_DetailGrid5, public forms::CF_OrdemCompraItensMembers {
public:
    explicit TCF_OrdemCompraItens(ui::Component* owner);
    ORVEX_CLASS("TCF_OrdemCompraItens", TF_DetailGrid5)
};

class TF_OrdemCompraItens : public TCF_OrdemCompraItens, public forms::OrdemCompraItensMembers {
public:
    explicit TF_OrdemCompraItens(ui::Component* owner);
    ~TF_OrdemCompraItens() override;
    ORVEX_CLASS("TF_OrdemCompraItens", TCF_OrdemCompraItens)
    static const ui::HandlerTable& Handlers();

    TComissaoEspecie comissao;

    void FormShow(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void SpeedButton12Click(ui::Component* Sender);
    void b_racaClick(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit5Exit(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEdit5KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
};

extern TF_OrdemCompraItens* F_OrdemCompraItens;
