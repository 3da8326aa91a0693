#pragma once
// "Reprogramar para Nova Data de Abate": moves one order to new slaughter and embarkation
// dates, not before today, while its slaughter has not started and no accepted futures
// negotiation holds it.
#include "framework/Form5.h"

namespace ui {
class DateEdit;
class HandlerTable;
class Label;
class SpeedButton;
}  // namespace ui

class TF_OrdemCompraReprogramar : public TF_Single_Form5 {
public:
    TF_OrdemCompraReprogramar(ui::Component* owner, double AID);
    ORVEX_CLASS("TF_OrdemCompraReprogramar", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    ui::SpeedButton* btnReprogramar = nullptr;
    ui::Label *lblDataAbate = nullptr, *lblDataEmbarque = nullptr;
    ui::DateEdit *edtDataAbate = nullptr, *edtDataEmbarque = nullptr;

    void btnReprogramarClick(ui::Component* Sender);
    bool ValidaReprogramacao();

private:
    double FIDOrdemCompraGado = 0;
};

extern TF_OrdemCompraReprogramar* F_OrdemCompraReprogramar;
