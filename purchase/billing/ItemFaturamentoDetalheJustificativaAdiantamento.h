#pragma once
// Why the settlement editor is left while advances of the order are still pending: the
// clerk's text is kept with the settlement.
#include "framework/Form5.h"
#include "purchase/billing/ItemFaturamentoDetalheJustificativaAdiantamento.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_ItemFaturamentoDetalheJustificativaAdiantamento : public TF_Single_Form5, public forms::ItemFaturamentoDetalheJustificativaAdiantamentoMembers {
public:
    explicit TF_ItemFaturamentoDetalheJustificativaAdiantamento(ui::Component* owner);
    ORVEX_CLASS("TF_ItemFaturamentoDetalheJustificativaAdiantamento", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void btnConfirmarClick(ui::Component* Sender);
};

extern TF_ItemFaturamentoDetalheJustificativaAdiantamento* F_ItemFaturamentoDetalheJustificativaAdiantamento;
