// The header totals of a manual outgoing invoice from its items, by the worked cases of the
// rules: rounding by unit and by weight, retentions, discounts, IPI and the empty invoice.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "invoices/outgoing/TotaisNotaAvulsa.h"

namespace totais_nota_avulsa_test {

using nota_avulsa::CabecalhoTotais;
using nota_avulsa::ItemTotais;

ItemTotais Unidade(double quantidade, double unitario) {
    ItemTotais i;
    i.quantidade = quantidade;
    i.valor_unitario = unitario;
    i.valor_total = quantidade * unitario;
    i.codigo_unidade_medida = "UN";
    return i;
}

ItemTotais Quilo(double peso, double unitario) {
    ItemTotais i;
    i.peso = peso;
    i.valor_unitario = unitario;
    i.valor_total = peso * unitario;
    i.codigo_unidade_medida = "KG";
    return i;
}

template <class F>
ItemTotais Com(ItemTotais i, F ajuste) {
    ajuste(i);
    return i;
}

struct CasoTotais {
    const char* nome;
    CabecalhoTotais cabecalho;
    std::vector<ItemTotais> itens;
    std::vector<double> descontosNota;
    double produtos, ipi, total;
    std::optional<double> desconto;
};

class TotaisNotaAvulsa : public ::testing::TestWithParam<CasoTotais> {};

TEST_P(TotaisNotaAvulsa, ItemsMakeTheHeaderTotals) {
    const CasoTotais& c = GetParam();
    const nota_avulsa::Totais t = nota_avulsa::CalculaTotais(c.cabecalho, c.itens, c.descontosNota);
    EXPECT_DOUBLE_EQ(t.total_produtos, c.produtos);
    EXPECT_DOUBLE_EQ(t.valor_ipi, c.ipi);
    EXPECT_NEAR(t.valor_total, c.total, 1e-9);
    EXPECT_EQ(t.desconto_valor.has_value(), c.desconto.has_value());
    if (c.desconto && t.desconto_valor) {
        EXPECT_NEAR(*t.desconto_valor, *c.desconto, 1e-9);
    }
}

CabecalhoTotais Cabecalho(double produtos = 0, double ipi = 0, double incideIss = 0) {
    CabecalhoTotais c;
    c.total_produtos = produtos;
    c.valor_ipi = ipi;
    c.incide_iss = incideIss;
    return c;
}

auto Irrf(double percentual) {
    return [percentual](ItemTotais& i) { i.irrf = percentual; };
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotaisNotaAvulsa,
    ::testing::Values(
        // Each unit item rounds to 0.12 (ties to even); each kilogram item to 0.13 (half up).
        CasoTotais{"UnitsRoundTiesToEven", Cabecalho(), {Unidade(1, 0.125), Unidade(1, 0.125)}, {}, 0.24, 0, 0.24, {}},
        CasoTotais{"WeightRoundsHalfUp", Cabecalho(), {Quilo(1, 0.125), Quilo(1, 0.125)}, {}, 0.26, 0, 0.26, {}},
        CasoTotais{"IrrfOfTenIsNotWithheld", Cabecalho(), {Com(Unidade(1, 1000), Irrf(1))}, {}, 1000, 0, 1000, {}},
        CasoTotais{"IrrfAboveTenIsWithheld", Cabecalho(), {Com(Unidade(1, 1001), Irrf(1))}, {}, 1001, 0, 990.99, {}},
        // Without items the typed products stand; the IPI total, 0, replaces the typed IPI.
        CasoTotais{"NoItemsKeepsTypedProducts", Cabecalho(500, 20), {}, {}, 500, 0, 500, {}},
        CasoTotais{"NegativeTotalIsZero", Cabecalho(), {Unidade(1, 50)}, {100}, 50, 0, 0, 100},
        CasoTotais{"IssNotDeductedWithoutIncidence", Cabecalho(0, 0, 0),
                   {Com(Unidade(1, 200), [](ItemTotais& i) { i.iss = 5; })}, {}, 200, 0, 200, {}},
        CasoTotais{"IssDeductedWithIncidence", Cabecalho(0, 0, 1),
                   {Com(Unidade(1, 200), [](ItemTotais& i) { i.iss = 5; })}, {}, 200, 0, 190, {}},
        CasoTotais{"InvoiceAndItemDiscountsAdd", Cabecalho(),
                   {Com(Unidade(1, 200), [](ItemTotais& i) { i.desconto_valor = 10; })}, {50}, 200, 0, 140, 60},
        // A percentage discount applies to weight times price, also on a unit item.
        CasoTotais{"PercentDiscountOnWeightTimesPrice", Cabecalho(),
                   {Com(Unidade(2, 10), [](ItemTotais& i) {
                       i.peso = 3;
                       i.desconto_percentual = 10;
                   })},
                   {}, 20, 0, 17, 3},
        CasoTotais{"IpiRateOnQuantityOrWeight", Cabecalho(),
                   {Com(Unidade(2, 50), [](ItemTotais& i) { i.ipi = 10; }),
                    Com(Quilo(4, 25), [](ItemTotais& i) {
                        i.ipi = 5;
                        i.quantidade = 1;
                    })},
                   {}, 200, 15, 215, {}},
        CasoTotais{"IpiValueWithoutRate", Cabecalho(), {Com(Unidade(1, 100), [](ItemTotais& i) { i.ipi_valor = 7.5; })},
                   {}, 100, 7.5, 107.5, {}},
        CasoTotais{"InssAndStAndExpenses",
                   [] {
                       CabecalhoTotais c = Cabecalho();
                       c.despesas_acessorias = 12;
                       return c;
                   }(),
                   {Com(Unidade(1, 1000), [](ItemTotais& i) {
                       i.inss = 2;
                       i.valor_icms_st = 30;
                   })},
                   {}, 1000, 0, 1022, {}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(TotaisNotaAvulsaValorCheio, ItemsEnteredByWholeValueAddTheirTotal) {
    CabecalhoTotais c = Cabecalho();
    c.valor_cheio = true;
    ItemTotais i = Quilo(2, 10);
    i.valor_total = 33.33;
    EXPECT_DOUBLE_EQ(nota_avulsa::CalculaTotais(c, {i}, {}).total_produtos, 33.33);
}

TEST(TotaisNotaAvulsaPesos, WeightsAndVolumesAreTheItemSums) {
    const nota_avulsa::Totais t =
        nota_avulsa::CalculaTotais(Cabecalho(), {Com(Quilo(12.5, 10), [](ItemTotais& i) { i.quantidade = 2; }),
                                                 Com(Unidade(3, 4), [](ItemTotais& i) { i.peso = 1.25; })},
                                   {});
    EXPECT_DOUBLE_EQ(t.peso, 13.75);
    EXPECT_DOUBLE_EQ(t.quantidade, 5);
}

}  // namespace totais_nota_avulsa_test
