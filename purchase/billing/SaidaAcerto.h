#pragma once
// What is checked when the settlement editor is left: a legal-entity settlement's gross
// value against its invoices less the returns, and advances of the order still pending.
#include <optional>
#include <string>
#include <vector>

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
// The order's advances (A) against the gross value of its current settlement and the
// advances its settlements' invoice rows deduct (S): closing the settlements asks about them
// only when A, the gross value and the parameter are set and S is none.
bool AdiantamentoNaoDeduzido(double ordem, double valorBruto, bool obrigatorio);
// How far the invoices a legal-entity seller issued (less cancelled and denied) stand from
// the gross value, the returns and the Funrural printed; 0 without such invoices.
double ValorSugeridoNFComplemento(double idAcerto);
// The order's settlements billed on the seller's invoices whose invoices do not match.
std::vector<double> AcertosPessoaJuridicaDivergentes(double ordem);
// The order has more term ("PR") or cash ("VI") payment forms than the invoice's lines.
bool FormaPagamentoDivergente(const std::vector<std::string>& tiposOrdem, const std::vector<std::string>& tiposLinhas);
// The settlement's payment lines in cash ("C"), debit occurrences and returns reach its net
// value; a settlement in situation "C", without lots, or whose category's operation makes no
// finance (GERA_FINANCEIRO other than 1, none read as 1) is never short.
bool TitulosCobremLiquido(double idAcerto, double empresa, double categoria, const std::string& situacao,
                          double valorLiquido);
// Keeps the justification; refuses one shorter than 3 characters (false).
bool GravaJustificativa(double idAcerto, const std::string& texto);

}  // namespace faturamento
