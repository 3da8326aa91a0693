#pragma once
// What is checked when the settlement editor is left: a legal-entity settlement's gross
// value against its invoices less the returns, and advances of the order still pending.
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace faturamento {

// Sum of the settlement's invoice rows whose electronic invoice is neither cancelled nor
// denied; 0 when not above 0.
double TotalNotasPessoaJuridica(double idAcerto);
double ValorDevolucaoAcerto(double idAcerto);
// The settlement's Funrural when the company prints it on the invoice (DESTACA_FUNRURAL_NOTA
// 2) and an invoice row's electronic invoice stands; else 0.
double ValorFunruralDestacado(double idAcerto, double empresa);
// The warning when the invoices less the returns differ from the gross value plus the
// Funrural printed; nothing when they agree or the rule does not apply.
std::optional<std::string> RecusaDevolucaoDivergente(double totalNotas, double valorBruto, double funrural,
                                                     double devolucao);
// Advances still to deduct of the order (and of the seller's other settled orders) issued
// until the entry date, and the seller's paid financial advances.
int AdiantamentosPendentes(double ordem, double fornecedor, double empresa, const core::DateTime& dataEntrada);
// Keeps the justification; refuses one shorter than 3 characters (false).
bool GravaJustificativa(double idAcerto, const std::string& texto);

}  // namespace faturamento
