#pragma once
// Settling the lines of a run through a bank account: the account the money came into, its
// history, species, document and date; OK writes one movement for the lines' net sum and one
// settlement row per title on it, in one transaction.
#include <string>

#include "finance/receivables/Recebimento_Titulo_Banco.members.h"
#include "framework/Filter.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Recebimento_Titulo_Banco : public TFilter, public forms::Recebimento_Titulo_BancoMembers {
public:
    explicit TF_Recebimento_Titulo_Banco(ui::Component* owner);
    ~TF_Recebimento_Titulo_Banco() override;
    ORVEX_CLASS("TF_Recebimento_Titulo_Banco", TFilter)
    static const ui::HandlerTable& Handlers();

    double seq_conta = 0;
    double seq_movimento_bancario = 0;
    std::string operacao;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void Edit3Exit(ui::Component* Sender);
    void Edit5Exit(ui::Component* Sender);
    void Edit7Exit(ui::Component* Sender);
    void CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_contaClick(ui::Component* Sender);
    void b_historicoClick(ui::Component* Sender);
    void b_especieClick(ui::Component* Sender);
    void b_modificaClick(ui::Component* Sender);
    void b_excluiClick(ui::Component* Sender);
    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);

private:
    void SomaLinhas();
    std::string FiltroEmpresa() const;
};

extern TF_Recebimento_Titulo_Banco* F_Recebimento_Titulo_Banco;
