#pragma once
// The search of the billing list: order number, agent and seller codes, species, a period on
// one of the order's dates and the order situations.
#include "purchase/billing/FaturamentoEntrada.h"
#include "purchase/orders/OrdemCompraPesquisa.h"

class TF_FaturamentoPesquisa : public TCF_OrdemCompraPesquisa {
public:
    explicit TF_FaturamentoPesquisa(ui::Component* owner);
    ORVEX_CLASS("TF_FaturamentoPesquisa", TCF_OrdemCompraPesquisa)
    static const ui::HandlerTable& Handlers();

    ui::MenuItem* TrazerTudo1 = nullptr;

    CriteriosFaturamento Criterios() const;
    void FormShow(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void CheckBox7Click(ui::Component* Sender);
    // The shortcuts, after a supervisor's login as through the list.
    void TrazerTudo1Click(ui::Component* Sender);
};

extern TF_FaturamentoPesquisa* F_FaturamentoPesquisa;
