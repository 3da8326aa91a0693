#pragma once
// The number confirmation before notes print on a pre-printed form: the clerk types the number
// of the first note, which must be the number the printing expects.
#include "fiscal/edoc/eDocValidaNumeroNota.members.h"
#include "framework/Filter.h"

namespace ui {
class HandlerTable;
}

class TF_eDocValidaNumeroNota : public TFilter5, public forms::eDocValidaNumeroNotaMembers {
public:
    explicit TF_eDocValidaNumeroNota(ui::Component* owner);
    ORVEX_CLASS("TF_eDocValidaNumeroNota", TFilter5)
    static const ui::HandlerTable& Handlers();

    // The number of the first note to print, set by the caller.
    double v_numero_nota = 0;

    void SpeedButton2Click(ui::Component* Sender);
};
