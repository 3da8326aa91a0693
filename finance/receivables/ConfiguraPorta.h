#pragma once
// The reader port's set-up dialog: port name and line settings, shown over the current ones.
// What the clerk chooses lasts until the cheque editor configures the port again.
#include "finance/receivables/ConfiguraPorta.members.h"
#include "finance/receivables/LeitorCheque.h"
#include "framework/Filter.h"

namespace os {
class SerialPort;
}

namespace receber {
// A port's settings as the dialog shows them, and back into the port.
AjustesPorta AjustesDaPorta(const os::SerialPort& porta);
void AplicaNaPorta(os::SerialPort& porta, const AjustesPorta& ajustes);
}  // namespace receber

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_ConfiguraPorta : public TFilter, public forms::ConfiguraPortaMembers {
public:
    explicit TF_ConfiguraPorta(ui::Component* owner);
    ~TF_ConfiguraPorta() override;
    ORVEX_CLASS("TF_ConfiguraPorta", TFilter)
    static const ui::HandlerTable& Handlers();

    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);

    // Shows ajustes and, on OK, leaves the chosen ones there; false when cancelled.
    bool Configura(receber::AjustesPorta& ajustes);
    // The same over a port's own settings, which take the chosen ones on OK.
    bool Configura(os::SerialPort& porta);
};

extern TF_ConfiguraPorta* F_ConfiguraPorta;
