#pragma once
// The editor of one payment line of a settlement: payment form with its due date, title
// species, commitment, and the share as percentage and value. The settlement editor checks
// the line before it is stored.
#include <string>

#include "framework/DetailGrid5.h"
#include "purchase/billing/CF_DetalheAcertoFormaPagamento.members.h"
#include "purchase/billing/DetalheAcertoFormaPagamento.members.h"

namespace ui {
class DBEdit;
class HandlerTable;
}  // namespace ui

class TCF_DetalheAcertoFormaPagamento : public TF_DetailGrid5, public forms::CF_DetalheAcertoFormaPagamentoMembers {
public:
    explicit TCF_DetalheAcertoFormaPagamento(ui::Component* owner);
    ORVEX_CLASS("TCF_DetalheAcertoFormaPagamento", TF_DetailGrid5)

protected:
    // The commitment typed on the line: its description, and an inactive or non-financial one
    // refused with the focus back on the field.
    void ChecaEmpenho();
};

class TF_DetalheAcertoFormaPagamento : public TCF_DetalheAcertoFormaPagamento, public forms::DetalheAcertoFormaPagamentoMembers {
public:
    explicit TF_DetalheAcertoFormaPagamento(ui::Component* owner);
    ~TF_DetalheAcertoFormaPagamento() override;
    ORVEX_CLASS("TF_DetalheAcertoFormaPagamento", TCF_DetalheAcertoFormaPagamento)
    static const ui::HandlerTable& Handlers();

    // Read by the settlement editor's check before the line is posted.
    double valor_anterior = 0, porcentagem_anterior = 0, VvalorOcorrencia = 0;
    std::string Old_Porcentagem, New_Porcentagem;
    int plano_contas_unificado = 0;

    void FormShow(ui::Component* Sender);
    void SpeedButton12Click(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEdit2Exit(ui::Component* Sender);
    void DBEdit2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEdit3Enter(ui::Component* Sender);
    void DBEdit3Exit(ui::Component* Sender);
    void DBEdit4Enter(ui::Component* Sender);
    void DBEdit4Exit(ui::Component* Sender);

private:
    // The due date is typed only for payment form 99.
    void TravaVencimento(bool trava);
    // A chosen code goes to the field and the edit's exit handler runs.
    void Pesquisa(ui::DBEdit& edit, const std::string& sql, const char* campo,
                  void (TF_DetalheAcertoFormaPagamento::*saida)(ui::Component*));
};

extern TF_DetalheAcertoFormaPagamento* F_DetalheAcertoFormaPagamento;
