#pragma once
// The editor of one new title of a conversion: company, species, number, agent, commitment,
// charge species, bank, dates, currency, value, fine, interest, discount and observation.
#include "finance/receivables/Recebimento_Titulo_Conversao_Detalhe.members.h"
#include "framework/DetailGrid2.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Recebimento_Titulo_Conversao_Detalhe : public TF_DetailGrid2, public forms::Recebimento_Titulo_Conversao_DetalheMembers {
public:
    explicit TF_Recebimento_Titulo_Conversao_Detalhe(ui::Component* owner);
    ~TF_Recebimento_Titulo_Conversao_Detalhe() override;
    ORVEX_CLASS("TF_Recebimento_Titulo_Conversao_Detalhe", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    int plano_contas_unificado = 0;

    void FormShow(ui::Component* Sender);
    // Every lookup button and F3 on its edit.
    void PesquisaClick(ui::Component* Sender);
    void PesquisaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEdit11Exit(ui::Component* Sender);
    void DBEdit30Exit(ui::Component* Sender);
    void DBEdit12Exit(ui::Component* Sender);
    void DBEdit16Exit(ui::Component* Sender);
    void DBEdit3Exit(ui::Component* Sender);
    void DBEdit8Exit(ui::Component* Sender);
    void DBEdit27Exit(ui::Component* Sender);
    void DBEdit13Exit(ui::Component* Sender);
    void AdrockDBDateTimeEdit2Exit(ui::Component* Sender);
    void DBEdit7Enter(ui::Component* Sender);
    void DBDateEdit4Enter(ui::Component* Sender);

    struct Pesquisa;
};

extern TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe;
