#pragma once
// One cattle-species item of an incoming invoice: species, head count, price per head and its
// ICMS, IPI and PIS/COFINS; it edits the current row of the invoice editor's species query.
#include "invoices/incoming/CF_NotaEntradaDetalheItem.h"
#include "invoices/incoming/NotaEntradaDetalheItemBovino.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_NotaEntradaDetalheItemEspecie : public TCF_NotaEntradaDetalheItem, public forms::NotaEntradaDetalheItemBovinoMembers {
public:
    explicit TF_NotaEntradaDetalheItemEspecie(ui::Component* owner);
    ~TF_NotaEntradaDetalheItemEspecie() override;
    ORVEX_CLASS("TF_NotaEntradaDetalheItemEspecie", TCF_NotaEntradaDetalheItem)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void E_EspecieExit(ui::Component* Sender);
    void TotalExit(ui::Component* Sender);
    void E_SituacaoIcmsExit(ui::Component* Sender);
    void E_SituacaoPisExit(ui::Component* Sender);
    void E_AliquotaPisCofinsExit(ui::Component* Sender);

private:
    void SituacaoIpi();
};

extern TF_NotaEntradaDetalheItemEspecie* F_NotaEntradaDetalheItemEspecie;
