#pragma once
// One free-text item of an incoming invoice: what it is, how much, and its ICMS, IPI and
// PIS/COFINS; it edits the current row of the invoice editor's item query.
#include "invoices/incoming/CF_NotaEntradaDetalheItem.h"
#include "invoices/incoming/NotaEntradaDetalheItem.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_NotaEntradaDetalheItem : public TCF_NotaEntradaDetalheItem, public forms::NotaEntradaDetalheItemMembers {
public:
    explicit TF_NotaEntradaDetalheItem(ui::Component* owner);
    ~TF_NotaEntradaDetalheItem() override;
    ORVEX_CLASS("TF_NotaEntradaDetalheItem", TCF_NotaEntradaDetalheItem)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void E_UnidadeExit(ui::Component* Sender);
    void E_ValorUnitarioExit(ui::Component* Sender);
    void TotalExit(ui::Component* Sender);
    void E_ClassificacaoExit(ui::Component* Sender);
    void E_SituacaoIcmsExit(ui::Component* Sender);
    // Also run by the editor before an item is posted.
    void SituacaoIpiExit(ui::Component* Sender);
    void E_AliquotaIpiExit(ui::Component* Sender);
    void E_SituacaoPisExit(ui::Component* Sender);
    void E_AliquotaPisCofinsExit(ui::Component* Sender);
};

extern TF_NotaEntradaDetalheItem* F_NotaEntradaDetalheItem;
