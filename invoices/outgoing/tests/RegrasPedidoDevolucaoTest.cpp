// The price rules of a return order's items: the two-decimal rounding, the price-list bounds and
// the item limit.
#include <gtest/gtest.h>

#include <string>

#include "invoices/outgoing/RegrasPedidoDevolucao.h"

namespace regras_pedido_devolucao_test {

using pedido_devolucao::ArredondaDuasCasas;
using pedido_devolucao::LinhaPrecoLista;
using pedido_devolucao::RecusaPrecoLista;

TEST(RegrasPedidoDevolucao, HalvesRoundToTheEvenCent) {
    struct Caso {
        double valor, esperado;
    };
    for (const Caso c : {Caso{0.125, 0.12}, Caso{0.375, 0.38}, Caso{10.004, 10.00}, Caso{9.995, 9.99},
                         Caso{2.5, 2.5}, Caso{-0.125, -0.12}})
        EXPECT_DOUBLE_EQ(ArredondaDuasCasas(c.valor), c.esperado) << c.valor;
}

LinhaPrecoLista SemBase(double minimo) {
    LinhaPrecoLista l;
    l.PRECO_MINIMO = minimo;
    return l;
}

LinhaPrecoLista ComBase(double base, double liberado, double promocao) {
    LinhaPrecoLista l;
    l.TABELA_PRECO_BASE = 7;
    l.NUMERO_TABELA_BASE = "12";
    l.PRECO_BASE = base;
    l.PRECO_LIBERADO = liberado;
    l.PRECO_PROMOCAO = promocao;
    return l;
}

TEST(RegrasPedidoDevolucao, UnitPriceAgainstThePriceList) {
    struct Caso {
        const char* nome;
        LinhaPrecoLista linha;
        double unitario;
        std::string recusa;
    };
    const std::string abaixo = "Valor unitário não pode ser menor que ";
    LinhaPrecoLista semProdutoBase = ComBase(20, 0, 0);
    semProdutoBase.SEQUENCIAL_PRODUTO_BASE_nulo = true;
    const Caso casos[] = {
        {"minimum equal after rounding", SemBase(10.004), 10.00, ""},
        {"below the minimum", SemBase(10.004), 9.99, abaixo + "10,00 !"},
        {"above the minimum", SemBase(10.00), 10.01, ""},
        {"base product missing", semProdutoBase, 30, "O Produto 501 não está informado na Tabela Base 12 .Verifique!"},
        {"at the base price", ComBase(20, 0, 0), 20, ""},
        {"released price keeps the bound", ComBase(20, 15, 0), 15, ""},
        {"below the released price", ComBase(20, 15, 0), 14.99, abaixo + "15,00 !"},
        {"no released nor promotional price", ComBase(20, 0, 0), 19.99, abaixo + "20,00 !"},
        {"promotional price reached", ComBase(20, 0, 18.5), 18.5, ""},
        {"below the promotional price", ComBase(20, 0, 18.5), 18.49, abaixo + "18,50 !"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RecusaPrecoLista(c.linha, "501", c.unitario, core::FormatSettings::PtBR()), c.recusa) << c.nome;
}

TEST(RegrasPedidoDevolucao, ItemLimitRefusesOnlyAboveIt) {
    EXPECT_FALSE(pedido_devolucao::ExcedeLimiteItens(3, 3));
    EXPECT_TRUE(pedido_devolucao::ExcedeLimiteItens(4, 3));
    EXPECT_FALSE(pedido_devolucao::ExcedeLimiteItens(40, 0));
}

TEST(RegrasPedidoDevolucao, ShownUnitsGoBackToTheirCodes) {
    EXPECT_EQ(pedido_devolucao::CodigoUnidade("KG"), "P");
    EXPECT_EQ(pedido_devolucao::CodigoUnidade("UN"), "U");
    EXPECT_EQ(pedido_devolucao::CodigoUnidade("P"), "P");
}

}  // namespace regras_pedido_devolucao_test
