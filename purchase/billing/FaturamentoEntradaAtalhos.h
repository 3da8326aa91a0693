#pragma once
// The supervisor's shortcuts of the billing: all records of the list, the real settlements of
// an order without producer invoices, the Funrural rate of the current settlement, and the
// 2.3 box the settlement calculation reads.
#include "platform/ui/Form.h"
#include "purchase/billing/FaturamentoEntradaAtalhos.members.h"
#include "purchase/billing/AtalhosSupervisor.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_FaturamentoEntradaAtalhos : public ui::Form, public AtalhosSupervisor, public forms::FaturamentoEntradaAtalhosMembers {
public:
    explicit TF_FaturamentoEntradaAtalhos(ui::Component* owner);
    ORVEX_CLASS("TF_FaturamentoEntradaAtalhos", ui::Form)
    static const ui::HandlerTable& Handlers();

    // The list's own state of its four buttons, and that of a supervisor's shortcuts.
    void EstadoInicial() override;
    void EstadoAcertos() override;
    void EstadoEditor() override;
    void JanelaFechada() override;
    bool Usa23() const override;
    void MostraAtalhos() override;

    void FormShow(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void SpeedButton4Click(ui::Component* Sender);
    // The billing calculation of the settlement open in the editor, on its current lot.
    void SpeedButton2Click(ui::Component* Sender);
    // The real settlements of the billing list's current order.
    void SpeedButton5Click(ui::Component* Sender);
};

extern TF_FaturamentoEntradaAtalhos* F_FaturamentoEntradaAtalhos;
