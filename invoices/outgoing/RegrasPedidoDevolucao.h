#pragma once
// The price and limit rules of a return order's items, apart from the window: the two-decimal
// rounding every price comparison uses, the price-list bounds a unit price must keep, the item
// limit and the unit codes behind what the grid shows.
#include <string>

#include "platform/core/FormatSettings.h"

namespace pedido_devolucao {

// Round(100 x value) / 100 with the floating-point unit's rounding to nearest: a half goes to
// the even cent (0.125 gives 0.12, 0.375 gives 0.38).
double ArredondaDuasCasas(double valor);

// The columns of the price-list row the item check reads.
struct LinhaPrecoLista {
    double TABELA_PRECO_BASE = 0;
    bool SEQUENCIAL_PRODUTO_BASE_nulo = false;
    std::string NUMERO_TABELA_BASE;
    double PRECO_BASE = 0;
    double PRECO_LIBERADO = 0;
    double PRECO_PROMOCAO = 0;
    double PRECO_MINIMO = 0;
};

// The warning that refuses the unit price against the row, empty when the price passes.
// The bound is printed with two decimals in the module's number format.
std::string RecusaPrecoLista(const LinhaPrecoLista& linha, const std::string& codigoProduto, double valorUnitario,
                             const core::FormatSettings& fs);

// Whether an order with that many stored items (the edited one among them) is over the limit;
// a limit of 0 or less is none.
bool ExcedeLimiteItens(double itensGravados, double limite);

// The stored unit code of what the grid shows: "KG" is "P", "UN" is "U"; others unchanged.
std::string CodigoUnidade(const std::string& exibida);

}  // namespace pedido_devolucao
