#include "invoices/outgoing/NotaFaturadaMensagem.h"

#include "invoices/outgoing/NotaFaturadaMensagem.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

const ui::HandlerTable& TF_Faturamento_Mensagem::Handlers() {
    return forms::NotaFaturadaMensagemHandlers<TF_Faturamento_Mensagem>(nullptr);
}

TF_Faturamento_Mensagem::TF_Faturamento_Mensagem(ui::Component* owner) : ui::Form(owner) {
    forms::LoadNotaFaturadaMensagem(*this, &Handlers());
}

void TF_Faturamento_Mensagem::BitBtn3Click(ui::Component*) {
    confirma = true;
    Close();
}

void TF_Faturamento_Mensagem::BitBtn2Click(ui::Component*) {
    confirma = false;
    Close();
}

// A window showing only "&Não" (a warning) takes Enter as its answer.
void TF_Faturamento_Mensagem::FormKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key != 13 || BitBtn3->Visible()) return;
    confirma = false;
    Close();
}
