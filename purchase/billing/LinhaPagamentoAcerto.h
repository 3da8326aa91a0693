#pragma once
// The rules of one payment line of a settlement as the clerk edits it: its due date from the
// payment form's days, the commitment it defaults to, its value from the percentage, and the
// commitment's state.
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace faturamento {

// The base date is the slaughter date when the company counts due dates from it (rule "A"),
// the settlement's date otherwise.
core::DateTime VencimentoLinha(const std::string& formaCalculo, const core::DateTime& dataAbate,
                               const core::DateTime& dataAcerto, int dias);
// A transfer purchase takes the transfer commitment; a form of more than 10 days the term
// commitment; anything else (a form without days or without a row too) the cash one.
double EmpenhoPadrao(bool transferencia, double empenhoTransferencia, std::optional<double> dias, double empenhoPrazo,
                     double empenhoVista);
// The line's value from its percentage of the base amount plus the net occurrences, rounded
// to cents (halves to even); a typed value stays while the percentage was not changed.
double ValorDaPorcentagem(double porcentagem, double base, double ocorrencias);
bool MantemValorDigitado(double valor, const std::string& porcentagemNova, const std::string& porcentagemAntiga);
// An inactive commitment, or one not enabled for finance, is refused; an unknown one passes.
std::optional<std::string> RecusaEmpenho(bool existe, int ativo, int tipoFinanceiro);

// What the check before a payment line is stored reads.
struct ChecagemLinha {
    bool nova = true;                      // being added, not altered
    double porcentagem = 0;                // of the line
    double somaPorcentagens = 0;           // of the stored lines of the invoice
    double porcentagemAnterior = 0;        // of the line before it was altered
    double totalLinhas = 0;                // values of the stored lines of the invoice
    double base = 0;                       // net value of the settlement, or the invoice row's value
    double valor = 0, valorAnterior = 0;   // of the line, now and when the editor opened
    double valorOcorrenciaLinha = 0;       // the line's stored share of the occurrences
    bool porcentagemDigitada = false;      // the percentage was typed in the editor
    double adiantamentoAcerto = 0;         // the settlement's advances
    double ocorrencias = 0;                // net occurrences of the settlement
};
struct LinhaChecada {
    std::optional<std::string> recusa;
    bool erro = false;  // an error box, else an information box
    double porcentagem = 0, valor = 0, valorAdiantamento = 0, valorOcorrencia = 0;
};
// Percentages stay within 100 % and values within the base; a typed percentage sets the value,
// a typed value the percentage; the advance and occurrence shares follow the percentage.
LinhaChecada ChecaLinhaPagamento(const ChecagemLinha& c);

}  // namespace faturamento
