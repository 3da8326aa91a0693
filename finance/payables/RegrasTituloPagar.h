#pragma once
// The rules of payable titles that need no window: the amount due today, the list's
// status filter and word search, the title number's characters and the origin choices.
#include <optional>
#include <string>
#include <vector>

// The amounts of a title the amount due today is computed from; dates as day numbers.
struct TValoresTitulo {
    bool liquidado = false;  // has a settlement date
    double valor = 0, abatimento = 0, multa = 0, moraDiaria = 0, valorJuros = 0;
    double desconto = 0, descontoDiario = 0, taxaBoleto = 0;
    bool descontoPercentual = false;           // "%" rather than "$"
    std::optional<double> vencimentoOriginal;  // empty: the title counts as overdue
    std::optional<double> dataDesconto;
};
// What the title owes on the day hoje: fine and mora after the due date (a Saturday or
// Sunday due date moves to Monday when hoje is a Monday), less the discount or the daily
// discount, plus the slip fee; 0 once settled.
double ValorDevidoHoje(const TValoresTitulo& t, double hoje);

// The optional pieces of the list's query the three status boxes switch on ("S"/"N" each).
std::vector<std::string> TrechosSituacao(const std::string& aberto, const std::string& liquidado,
                                         const std::string& vencido);
// Every piece the list's query may switch, all switched off before each opening.
const std::vector<std::string>& TodosTrechosTituloPagar();

// The piece's comparison "=" becomes LIKE for the text operators, else the chosen operator.
std::string AjustaOperadorCriterio(const std::string& linha, const std::string& operador);
enum class TCaixaPesquisa { Maiusculas, Minusculas, Identico };
// The search text as the query receives it: cased, trimmed and framed by "%" as the
// operator asks.
std::string TextoPesquisa(const std::string& texto, TCaixaPesquisa caixa, const std::string& operador);
// The operators offered for a search column (by its index in the column list).
std::string OperadoresPesquisa(int coluna);

// The title number as stored: symbols become ".", accented vowels plain ones; the rest stays.
std::string NormalizaNumeroTitulo(const std::string& numero);

// The editor's origin choices: caption and stored code, "Acadêmico" only when in use.
struct TOrigemTitulo {
    std::string legenda;
    std::string codigo;
};
std::vector<TOrigemTitulo> OrigensTitulo(bool academico);
// The radio index of an origin code; -1 when the layout has none.
int IndiceOrigem(const std::string& codigo, bool academico);
