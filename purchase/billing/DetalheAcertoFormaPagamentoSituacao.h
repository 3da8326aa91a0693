#pragma once
// One payment line of a real settlement: payment form and due date, title species,
// commitment account, and its share of the settlement's net value as percentage and value;
// the stored lines of the settlement may not pass 100 %.
#include "platform/core/Variant.h"
#include "purchase/billing/DetalheAcertoFormaPagamento.h"
#include "purchase/billing/DetalheAcertoFormaPagamentoSituacao.members.h"

// A payment line paid outside an invoice: its due date runs from the server's day by the
// form's days (typed for form 99), and its commitment is looked up and checked.
class TLinhaPagamentoServidor : public TCF_DetalheAcertoFormaPagamento {
public:
    explicit TLinhaPagamentoServidor(ui::Component* owner);
    ORVEX_CLASS("TLinhaPagamentoServidor", TCF_DetalheAcertoFormaPagamento)
    static const ui::HandlerTable& Handlers();

    // Read by the caller's check before the line is posted.
    int plano_contas_unificado = 0;

    void FormShow(ui::Component* Sender);
    void SpeedButton12Click(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEdit2Exit(ui::Component* Sender);
    void DBEdit2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

protected:
    // The billing company whose accounts the commitment lookup offers.
    virtual double Empresa() const = 0;
    // What else a chosen payment form sets on the line.
    virtual void FormaEscolhida(double) {}
    void TravaVencimento(bool trava);
};

class TF_DetalheAcertoFormaPagamentoSituacao : public TLinhaPagamentoServidor, public forms::DetalheAcertoFormaPagamentoSituacaoMembers {
public:
    explicit TF_DetalheAcertoFormaPagamentoSituacao(ui::Component* owner);
    ~TF_DetalheAcertoFormaPagamentoSituacao() override;
    ORVEX_CLASS("TF_DetalheAcertoFormaPagamentoSituacao", TLinhaPagamentoServidor)
    static const ui::HandlerTable& Handlers();

    void DBEdit3Enter(ui::Component* Sender);
    void DBEdit3Exit(ui::Component* Sender);
    void DBEdit4Enter(ui::Component* Sender);
    void DBEdit4Exit(ui::Component* Sender);

private:
    double valor_anterior = 0;
    core::Variant valor_ao_entrar;
    double Empresa() const override;
    double Liquido() const;
};

extern TF_DetalheAcertoFormaPagamentoSituacao* F_DetalheAcertoFormaPagamentoSituacao;
