#pragma once
// The yes/no message window of the billed-invoice print runs: the caller sets its texts,
// captions and which buttons show, and reads `confirma` back.
#include "invoices/outgoing/NotaFaturadaMensagem.members.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
}

class TF_Faturamento_Mensagem : public ui::Form, public forms::NotaFaturadaMensagemMembers {
public:
    explicit TF_Faturamento_Mensagem(ui::Component* owner);
    ORVEX_CLASS("TF_Faturamento_Mensagem", ui::Form)
    static const ui::HandlerTable& Handlers();

    void BitBtn3Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void FormKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

    bool confirma = false;
};
