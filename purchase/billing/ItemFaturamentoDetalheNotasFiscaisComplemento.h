#pragma once
// The editor of one species line of a complement or own invoice row: species, head count,
// unit value and total.
#include "framework/DetailGrid5.h"
#include "purchase/billing/ItemFaturamentoDetalheNotasFiscaisComplemento.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento : public TF_DetailGrid5, public forms::ItemFaturamentoDetalheNotasFiscaisComplementoMembers {
public:
    explicit TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento(ui::Component* owner);
    ~TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento() override;
    ORVEX_CLASS("TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    // The invoice row's entry category is one of complementary invoices (read on show).
    bool categoriaComplemento = false;

    void FormShow(ui::Component* Sender);
    void FormCloseQuery(ui::Component* Sender, bool& CanClose);
    void B_GravaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void b_especieClick(ui::Component* Sender);
    void DBEditEspecieExit(ui::Component* Sender);
    void DBEditEspecieKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void CalculaTotal(ui::Component* Sender);

private:
    bool QuantidadeConfere();
    bool saindo_ = false;
};

extern TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento* F_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento;
