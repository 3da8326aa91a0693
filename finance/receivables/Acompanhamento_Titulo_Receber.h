#pragma once
// The collection follow-up of a title: one dated comment and, optionally, when to follow up.
#include "finance/receivables/Acompanhamento_Titulo_Receber.members.h"
#include "framework/DetailGrid5.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Acompanhamento_Titulo_Receber : public TF_DetailGrid5, public forms::Acompanhamento_Titulo_ReceberMembers {
public:
    // owner is the title's detail window, whose comment query it edits.
    explicit TF_Acompanhamento_Titulo_Receber(ui::Component* owner);
    ~TF_Acompanhamento_Titulo_Receber() override;
    ORVEX_CLASS("TF_Acompanhamento_Titulo_Receber", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void cbProxAcompanhamentoClick(ui::Component* Sender);

private:
    void HabilitaData(bool habilita);
};

extern TF_Acompanhamento_Titulo_Receber* F_Acompanhamento_Titulo_Receber;
