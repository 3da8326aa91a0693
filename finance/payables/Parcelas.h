#pragma once
// The instalments of a payable title apart from their window: their numbers, due dates and the
// cost rows each one takes.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace pagar {

// A title number split as the instalments continue it: "1234-1/3" is prefix 1234, instalment
// 1 and suffix 3.
struct NumeroDividido {
    std::optional<std::string> prefixo;  // nothing when the number has no "-" or "/"
    std::string sufixo;
    std::string parcela;
};
NumeroDividido DivideNumeroTitulo(const std::string& numero);

// The number of the instalments after the title's own: the first continues from its
// instalment part (1 when that is no whole number).
std::vector<std::string> NumerosParcelas(const std::string& numero, int quantidade);

enum class RegraVencimento { DataFixa, DiaFixo, ProjecaoDias };

// The due dates of quantidade instalments from the first date d0. Under DiaFixo a day of 1 to
// 31 fixes the day of the month (the month's last when shorter); without one each instalment
// is d0 plus its months as the database adds them (a month's last day stays the last).
std::vector<core::DateTime> VencimentosParcelas(RegraVencimento regra, core::DateTime d0, int quantidade, int dias,
                                                std::optional<int> diaFixo);

// The values of the title's cost rows for an instalment of valor: copied, the last row taking
// up the difference.
std::vector<double> CustosDaParcela(const std::vector<double>& custos, double valor);

// The database's ADD_MONTHS.
core::DateTime AdicionaMeses(core::DateTime data, int meses);

}  // namespace pagar
