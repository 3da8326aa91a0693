#pragma once
// The editor of one settlement line: gross or net typed, two additions and two deductions each
// with its ledger account, and an observation; the net always follows the parts.
#include "finance/receivables/Recebimento_Titulo_Banco_Detalhe.members.h"
#include "framework/DetailGrid2.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Recebimento_Titulo_Banco_Detalhe : public TF_DetailGrid2, public forms::Recebimento_Titulo_Banco_DetalheMembers {
public:
    explicit TF_Recebimento_Titulo_Banco_Detalhe(ui::Component* owner);
    ~TF_Recebimento_Titulo_Banco_Detalhe() override;
    ORVEX_CLASS("TF_Recebimento_Titulo_Banco_Detalhe", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void Verifica_Opcao(ui::Component* Sender);
    void Atualiza_Valor(ui::Component* Sender);
    void ContaExit(ui::Component* Sender);
    void ContaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void ContaClick(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);

    struct Conta;

private:
    const Conta* ContaDe(const ui::Component* c) const;
    bool Devolucao() const;
};

extern TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe;
