#pragma once
// The priority, farm and note of a new monitoring request of the order: "&Solicitar" confirms,
// "&Cancelar" leaves without a request. The farms offered are those under IN-list key 26.
#include "framework/Form5.h"
#include "platform/core/Variant.h"
#include "purchase/orders/OrdemCompraDetalhePrioridadeMonitoramento.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_OrdemCompraDetalhePrioridadeMonitoramento : public TF_Single_Form5, public forms::OrdemCompraDetalhePrioridadeMonitoramentoMembers {
public:
    explicit TF_OrdemCompraDetalhePrioridadeMonitoramento(ui::Component* owner);
    ORVEX_CLASS("TF_OrdemCompraDetalhePrioridadeMonitoramento", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    bool vConfirmaSolicitacao = false;
    bool vNovaSolicitacao = false;

    // The farm chosen: the list's pick, else its current row; Null when none is offered.
    core::Variant PropriedadeEscolhida() const;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void btnSolicitarClick(ui::Component* Sender);
};

extern TF_OrdemCompraDetalhePrioridadeMonitoramento* F_OrdemCompraDetalhePrioridadeMonitoramento;
