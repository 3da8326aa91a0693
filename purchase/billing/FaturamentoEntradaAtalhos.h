#pragma once
// The supervisor's shortcuts of the billing: all records of the list, the real settlements of
// an order without producer invoices, the Funrural rate of the current settlement, and the
// 2.3 box the settlement calculation reads.
#include "platform/ui/Form.h"
#include "purchase/billing/FaturamentoEntradaAtalhos.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_FaturamentoEntradaAtalhos : public ui::Form, public forms::FaturamentoEntradaAtalhosMembers {
public:
    explicit TF_FaturamentoEntradaAtalhos(ui::Component* owner);
    ORVEX_CLASS("TF_FaturamentoEntradaAtalhos", ui::Form)
    static const ui::HandlerTable& Handlers();

    // The list's own state of its four buttons, and that of a supervisor's shortcuts.
    void EstadoInicial();
    // The settlement list or editor that the rate and recalculation buttons read went away.
    void JanelaFechada();

    void FormShow(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void SpeedButton4Click(ui::Component* Sender);
    // The billing calculation of the settlement open in the editor, on its current lot.
    void SpeedButton2Click(ui::Component* Sender);
    // The real settlements of the billing list's current order.
    void SpeedButton5Click(ui::Component* Sender);
};

extern TF_FaturamentoEntradaAtalhos* F_FaturamentoEntradaAtalhos;
// A supervisor's login owned by dono; once connected, prepara sets the buttons and the
// shortcuts window is shown.
void AtalhosAposLogin(ui::Component* dono, void (*prepara)(TF_FaturamentoEntradaAtalhos&));
// Whether a settlement list was created since the module was loaded.
extern bool DetalheFaturamentoCriado;
