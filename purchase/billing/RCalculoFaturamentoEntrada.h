#pragma once
// The promissory notes of the payment lines the billing calculation made for the settlement
// current in the settlement list: one note for each line and each of the settlement's own
// invoices, dated at the session company's city.
#include <string>

#include "purchase/billing/CF_RFaturamentoEntrada.h"
#include "purchase/billing/RCalculoFaturamentoEntrada.members.h"

class TF_RCalculoFaturamentoEntrada : public TCF_RFaturamentoEntrada, public forms::RCalculoFaturamentoEntradaMembers {
public:
    explicit TF_RCalculoFaturamentoEntrada(ui::Component* owner);
    ~TF_RCalculoFaturamentoEntrada() override;
    ORVEX_CLASS("TF_RCalculoFaturamentoEntrada", TCF_RFaturamentoEntrada)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);

protected:
    void AbreDados() override;
    std::string Local() const override;
};

extern TF_RCalculoFaturamentoEntrada* F_RCalculoFaturamentoEntrada;
