#pragma once
// Rules of the receivable titles that need no window: the list's search and situation
// filter, its export lines, instalment numbers and dates, and the notification texts.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"

namespace core {
struct FormatSettings;
}

namespace receber {

// The SQL pieces that the three situation boxes ("Abertos", "Liquidados", "Vencidos") switch on.
std::vector<std::string> PecasSituacao(bool abertos, bool liquidados, bool vencidos);

// The search fields of the list, in the order of its field box (the index names the piece).
const std::vector<std::string>& CamposPesquisa();
// The operators offered for a field: comparisons only for numbers and dates.
std::vector<std::string> OperadoresCampo(int campo);
// What replaces the placeholder operator in the field's piece; refuses an operator the
// field does not offer, so nothing typed reaches the SQL text.
std::string OperadorSQL(int campo, const std::string& operador);

enum class Caixa { Maiuscula, Minuscula, Identico };
// The search value as bound: trimmed, cased, wrapped in % for the LIKE operators.
std::string ValorPesquisa(const std::string& texto, const std::string& operador, Caixa caixa);

// One value of the export file; a text holding a comma, a quote or a line break is quoted.
std::string CampoCsv(const std::string& texto);
// The export's header line (without line end).
std::string CabecalhoExportacao();
struct LinhaExportacao {
    std::string empresa, chave, especie, titulo, descricao, cliente, empenho;
    std::string emissao, vencimento, vencimentoOriginal;
    double valor = 0, valorBaixa = 0;
    std::string dataBaixa, tipoBaixa, especieCobranca;
};
std::string FormataLinhaExportacao(const LinhaExportacao& linha);

// The daily interest and the fine of a title of the given value from its charge species'
// rates. "METODO_C" keeps the interest rate as the amount and takes the fine rate as a
// percentage of the value; any other setting does the reverse.
double MoraDiaria(double valor, double taxaMora, const std::string& calculoMora);
double MultaTitulo(double valor, double taxaMulta, const std::string& calculoMulta);

// Emission dates a new manual title may take: from today − dias to today.
bool DataEmissaoPermitida(core::DateTime emissao, core::DateTime hoje, int dias);

// An instalment number split as the instalments dialog does: PREFIXO-PARCELA/SUFIXO.
struct NumeroTitulo {
    std::string prefixo, parcela, sufixo;
};
NumeroTitulo DivideNumeroTitulo(const std::string& numero);
// The counter of the first new instalment: the source's instalment + 1, or 1 when it is not a number.
int64_t PrimeiraParcela(const NumeroTitulo& origem);
std::string NumeroParcela(const NumeroTitulo& origem, int64_t parcela);
// Due dates of n instalments: each `dias` after the previous one, or all on `inicio` when fixed.
std::vector<core::DateTime> VencimentosParcelas(core::DateTime inicio, int n, int dias, bool projecao);

// "1.5 Mb": at most two decimals, without trailing zeros, in the session's decimal separator.
std::string FormataTamanhoArquivo(int64_t bytes, const core::FormatSettings& fs);
// An address a notification may be sent to.
bool EmailValido(const std::string& email);
// Each placeholder replaced, ignoring case, in list order (the output of one is the input of
// the next).
std::string SubstituiTags(const std::vector<std::pair<std::string, std::string>>& tags, const std::string& texto);

}  // namespace receber
