#include "purchase/billing/CalculoDetalheAcertoFormaPagamento.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/CalculoDetalheAcertoFormaPagamento.form.h"
#include "purchase/billing/ListaOrdensFaturamento.h"

TF_CalculoDetalheAcertoFormaPagamento* F_CalculoDetalheAcertoFormaPagamento = nullptr;

TF_CalculoDetalheAcertoFormaPagamento::TF_CalculoDetalheAcertoFormaPagamento(ui::Component* owner)
    : TLinhaPagamentoServidor(owner) {
    forms::LoadCalculoDetalheAcertoFormaPagamento(*this, &TLinhaPagamentoServidor::Handlers());
}

TF_CalculoDetalheAcertoFormaPagamento::~TF_CalculoDetalheAcertoFormaPagamento() {
    if (F_CalculoDetalheAcertoFormaPagamento == this) F_CalculoDetalheAcertoFormaPagamento = nullptr;
}

double TF_CalculoDetalheAcertoFormaPagamento::Empresa() const {
    return ListaFaturamentoAberta()->EmpresaEscolhida().FieldByName("CODIGO_EMPRESA").AsFloat();
}
