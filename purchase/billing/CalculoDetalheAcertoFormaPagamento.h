#pragma once
// The payment line that the billing calculation adds for what is paid outside the invoice.
#include "purchase/billing/CalculoDetalheAcertoFormaPagamento.members.h"
#include "purchase/billing/DetalheAcertoFormaPagamentoSituacao.h"

class TF_CalculoDetalheAcertoFormaPagamento : public TLinhaPagamentoServidor, public forms::CalculoDetalheAcertoFormaPagamentoMembers {
public:
    explicit TF_CalculoDetalheAcertoFormaPagamento(ui::Component* owner);
    ~TF_CalculoDetalheAcertoFormaPagamento() override;
    ORVEX_CLASS("TF_CalculoDetalheAcertoFormaPagamento", TLinhaPagamentoServidor)

private:
    double Empresa() const override;
};

extern TF_CalculoDetalheAcertoFormaPagamento* F_CalculoDetalheAcertoFormaPagamento;
