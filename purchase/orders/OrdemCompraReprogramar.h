#pragma once
// "Reprogramar para Nova Data de Abate": moves one order to new slaughter and embarkation
// dates, not before today, while its slaughter has not started and no accepted futures
// negotiation holds it.
#include "framework/Form5.h"
#include "purchase/orders/OrdemCompraReprogramar.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_OrdemCompraReprogramar : public TF_Single_Form5, public forms::OrdemCompraReprogramarMembers {
public:
    TF_OrdemCompraReprogramar(ui::Component* owner, double AID);
    ORVEX_CLASS("TF_OrdemCompraReprogramar", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    void btnReprogramarClick(ui::Component* Sender);
    bool ValidaReprogramacao();

private:
    double FIDOrdemCompraGado = 0;
};

extern TF_OrdemCompraReprogramar* F_OrdemCompraReprogramar;
