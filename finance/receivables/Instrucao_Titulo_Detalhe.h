#pragma once
// Completes the pending instruction line the instructions window has just inserted: complement,
// date and observation, the complement checked against the instruction's kind.
#include "finance/receivables/Instrucao_Titulo_Detalhe.members.h"
#include "framework/Filter.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Instrucao_Titulo;

class TF_Instrucao_Titulo_Detalhe : public TFilter, public forms::Instrucao_Titulo_DetalheMembers {
public:
    // owner is the instructions window whose pending line it edits.
    explicit TF_Instrucao_Titulo_Detalhe(ui::Component* owner);
    ~TF_Instrucao_Titulo_Detalhe() override;
    ORVEX_CLASS("TF_Instrucao_Titulo_Detalhe", TFilter)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);
    void Ok1Click(ui::Component* Sender);
    void Cancela1Click(ui::Component* Sender);

private:
    TF_Instrucao_Titulo* janela_;
};

extern TF_Instrucao_Titulo_Detalhe* F_Instrucao_Titulo_Detalhe;
