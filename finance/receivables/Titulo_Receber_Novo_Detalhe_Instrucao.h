#pragma once
// The editor of one collection instruction of a title: a new instruction takes its code and
// complement here, an existing one only its observation.
#include "finance/receivables/Titulo_Receber_Novo_Detalhe_Instrucao.members.h"
#include "framework/DetailGrid2.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public TF_DetailGrid2, public forms::Titulo_Receber_Novo_Detalhe_InstrucaoMembers {
public:
    // owner is the title's detail window, whose instruction query it edits.
    explicit TF_Titulo_Receber_Novo_Detalhe_Instrucao(ui::Component* owner);
    ~TF_Titulo_Receber_Novo_Detalhe_Instrucao() override;
    ORVEX_CLASS("TF_Titulo_Receber_Novo_Detalhe_Instrucao", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_instrucaoClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);

private:
    db::Query& Instrucao() const;
    void HabilitaComplemento(bool habilita);
};

extern TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao;
