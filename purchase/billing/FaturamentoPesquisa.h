#pragma once
// The search of the billing list: order number, agent and seller codes, species, a period on
// one of the order's dates and the order situations.
#include "purchase/billing/FaturamentoPesquisa.members.h"
#include "purchase/billing/ListaOrdensFaturamento.h"
#include "purchase/orders/OrdemCompraPesquisa.h"

class TF_FaturamentoPesquisa : public TCF_OrdemCompraPesquisa, public forms::FaturamentoPesquisaMembers {
public:
    explicit TF_FaturamentoPesquisa(ui::Component* owner);
    ORVEX_CLASS("TF_FaturamentoPesquisa", TCF_OrdemCompraPesquisa)
    static const ui::HandlerTable& Handlers();

    double assessor = 0, proprietario = 0;  // entity keys of the codes typed

    CriteriosFaturamento Criterios() const;
    void FormShow(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void CheckBox7Click(ui::Component* Sender);
    void NumEdit4Exit(ui::Component* Sender);
    void NumEdit5Exit(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void NumEdit4KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void NumEdit5KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    // The shortcuts, after a supervisor's login as through the list.
    void TrazerTudo1Click(ui::Component* Sender);

private:
    // The entity of the typed code in its role (type column of Q_Tipo_Entidade); a code of
    // another role is refused with recusa and cleared.
    double SaiEntidade(ui::Edit* caixa, ui::Label* nome, const char* tipo, const char* recusa);
    void PesquisaEntidade(ui::Edit* caixa, const char* tipo);
};

extern TF_FaturamentoPesquisa* F_FaturamentoPesquisa;
