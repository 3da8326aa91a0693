#pragma once
// The collection-instructions window's rules that need no window: the search filter built from
// the clerk's choices, the exclusion of pending titles, the sort by a column, the rounding of
// return values, the instruction a return books and the complement it writes.
#include <cstdint>
#include <string>
#include <vector>

#include "finance/receivables/ContextoDevolucao.h"
#include "platform/core/FormatSettings.h"

namespace receber {

// Rounds to cents, half up, deciding on the third decimal digit.
double Truncar(double valor);

// The filter's condition on one column: text with the bind :VALOR_FILTRO and the value bound
// to it. The column must be one of the query's own fields; the operator one of the window's.
struct Filtro {
    std::string sql;
    std::string valor;
};
Filtro MontaFiltro(const std::string& coluna, const std::vector<std::string>& campos, const std::string& operador,
                   const std::string& valor);

// The line that keeps pending titles out of the grid; empty without pending titles.
std::string ClausulaPendentes(const std::vector<int64_t>& chaves);

// The statement ordered by a field: a previous order is replaced, never nested.
std::string OrdenaPor(const std::string& sql, const std::string& campo);

// The statement with one more condition line, which goes inside an order OrdenaPor put around it.
std::string AcrescentaCondicao(const std::string& sql, const std::string& linha);

// The column of the financial parameters holding the instruction a return books when its
// charge species is entered; empty when the return keeps the caller's instruction.
std::string ColunaInstrucaoDevolucao(int tipo, int abrangencia, bool quebraPeso, bool cobrancaEletronica);

// The complement of a return's instruction on one title, written with the decimal separator of
// fs and no thousands separator.
struct TituloInstruido {
    double valor = 0, abatimento = 0, valorAberto = 0;
};
std::string ComplementoDevolucao(const ContextoDevolucao& retorno, const TituloInstruido& titulo,
                                 const core::FormatSettings& fs = core::FormatSettings::PtBR());

// Fine and daily interest a species change gives a title: "METODO_C" takes the species' daily
// interest as it stands and its fine as a percentage; otherwise the other way round.
struct MultaMora {
    double multa = 0, moraDiaria = 0;
};
MultaMora MultaMoraEspecie(double valorTitulo, double percentualMoraDiaria, double multa, const std::string& calculoMora,
                           const std::string& calculoMulta);

}  // namespace receber
