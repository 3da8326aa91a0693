#pragma once
// "Motivo Devolução Detalhe": one return reason of the list F_MotivoDevolucao, its controls on
// the list's rows; a weight-loss mark, once saved, stays.
#include "framework/DetailGrid2.h"
#include "invoices/outgoing/MotivoDevolucaoDetalhe.members.h"

namespace ui {
class HandlerTable;
}

class TF_MotivoDevolucaoDetalhe : public TF_DetailGrid2, public forms::MotivoDevolucaoDetalheMembers {
public:
    explicit TF_MotivoDevolucaoDetalhe(ui::Component* owner);
    ~TF_MotivoDevolucaoDetalhe() override;
    ORVEX_CLASS("TF_MotivoDevolucaoDetalhe", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
};

extern TF_MotivoDevolucaoDetalhe* F_MotivoDevolucaoDetalhe;
