#pragma once
// The editor of one item of a purchase order: species and race with their lookups, heads,
// average weight, unit price in the plant's purchase unit, payment form, the agent's rate
// and the justification of an item added to an approved or received order. The checks of
// a saved item run in the detail window's item query.
#include "framework/DetailGrid5.h"
#include "purchase/orders/RegrasOrdemCompra.h"
#include "purchase/orders/ItensOrdemCompra.h"

namespace ui {
class HandlerTable;
class DBEdit;
class DBText;
class DBMemo;
class DBRadioGroup;
class Label;
}  // namespace ui

class TCF_OrdemCompraItens : public TF_DetailGrid5 {
public:
    explicit TCF_OrdemCompraItens(ui::Component* owner);
    ORVEX_CLASS("TCF_OrdemCompraItens", TF_DetailGrid5)

    ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr,
               *DBEdit6 = nullptr;
    ui::SpeedButton *SpeedButton12 = nullptr, *b_raca = nullptr;
    ui::DBText *DBText1 = nullptr, *DBText2 = nullptr;
    ui::Label *Label6 = nullptr, *Label7 = nullptr, *lblJustificativa = nullptr;
    ui::DBRadioGroup* rdgFormaPagamento = nullptr;
    ui::DBMemo* mmJustificativa = nullptr;
};

class TF_OrdemCompraItens : public TCF_OrdemCompraItens {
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
