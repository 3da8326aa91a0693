#pragma once
// "Recebimento de Gado": the ERP's cattle receiving on the desktop. The clerk picks a closed
// order of the session's company, types the truck, checker, pen and the producer invoice that
// came with the cattle, and "&Recebe" writes it as `orvex-host recebe` does (RecebeGado); a
// refusal is shown as the command gives it, and the received order leaves the list.
#include "framework/Form5.h"
#include "host/standins/RecebimentoGado.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_RecebimentoGado : public TF_Single_Form5, public forms::RecebimentoGadoMembers {
public:
    explicit TF_RecebimentoGado(ui::Component* owner);
    ORVEX_CLASS("TF_RecebimentoGado", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void B_RecebeClick(ui::Component* Sender);

private:
    void AbreOrdens();
};

extern TF_RecebimentoGado* F_RecebimentoGado;
