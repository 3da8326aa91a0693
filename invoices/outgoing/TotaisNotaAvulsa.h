#pragma once
// The header totals of a manual outgoing invoice from its items: products, IPI, ICMS
// substitution, discounts, weights, volumes and the total after the retentions.
#include <optional>
#include <string>
#include <vector>

namespace nota_avulsa {

struct ItemTotais {
    double quantidade = 0, peso = 0, valor_unitario = 0, valor_total = 0;
    std::string codigo_unidade_medida;
    double desconto_valor = 0, desconto_percentual = 0;
    double inss = 0, irrf = 0, iss = 0, ipi = 0;  // percentages
    double ipi_valor = 0, valor_icms_st = 0;
};

struct CabecalhoTotais {
    double total_produtos = 0, valor_ipi = 0, despesas_acessorias = 0;
    double incide_iss = 0;
    // Items entered by their whole value: products add each item's valor_total.
    bool valor_cheio = false;
};

struct Totais {
    double total_produtos = 0, valor_ipi = 0, valor_total = 0;
    std::optional<double> desconto_valor;  // unset: the row keeps its own
    double peso = 0, quantidade = 0, valor_icms_st = 0;
};

// Two decimals, half up on the third (the item editor's rounding of weight times price).
double Truncar(double valor);
// descontosNota: VALOR of each invoice-level discount row.
Totais CalculaTotais(const CabecalhoTotais& cabecalho, const std::vector<ItemTotais>& itens,
                     const std::vector<double>& descontosNota);

}  // namespace nota_avulsa
