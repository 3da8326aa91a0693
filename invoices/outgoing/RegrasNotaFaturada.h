#pragma once
// The rules of a billed invoice's items and weighings that need no window: an item's total
// and the check of its weighings against its quantity.
#include <optional>
#include <string>

namespace notas_faturadas {

// VALOR_TOTAL of an item: base x price less the discount percent, rounded to cents with a half
// cent to the even cent. The base is the weight for a meat-plant company's item sold by weight,
// else the quantity.
double ValorTotalItem(bool frigorifico, bool porPeso, double quantidade, double peso, double unitario,
                      double desconto);

// The weighings of an item against its quantity, as the item editor shows them: in unit mode
// their count against the whole quantity, else their weight sum against the quantity, both to
// three decimals. The message when they differ; nothing when they agree.
std::optional<std::string> DivergenciaPesagensUnidade(double pesagens, double quantidade,
                                                      const std::string& quantidadeTexto);
std::optional<std::string> DivergenciaPesagensPeso(double pesos, double quantidade);

}  // namespace notas_faturadas
