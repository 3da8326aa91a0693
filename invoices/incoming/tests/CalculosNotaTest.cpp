// Header totals, item and tax values and the nature-of-operation rule of an incoming invoice.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "invoices/incoming/CalculosNota.h"

namespace {

using notas::BaseTotais;

struct CasoTotais {
    const char* nome;
    BaseTotais base;
    std::optional<double> despesas, totalProdutos, valorTotal;
    double peso;
};
class Totais : public ::testing::TestWithParam<CasoTotais> {};

TEST_P(Totais, HeaderTotalsFollowTheNetValueSwitch) {
    const auto& c = GetParam();
    const notas::Totais t = notas::CalculaTotais(c.base);
    EXPECT_EQ(t.despesas, c.despesas);
    EXPECT_EQ(t.totalProdutos, c.totalProdutos);
    EXPECT_EQ(t.valorTotal, c.valorTotal);
    EXPECT_EQ(t.pesoBruto, c.peso);
    EXPECT_EQ(t.pesoLiquido, c.peso);
}

BaseTotais Base(bool liquido, bool inac, double p, double g, double w, double s, double r, double t) {
    BaseTotais b;
    b.liquidoTotalNota = liquido;
    b.integracaoInac = inac;
    b.produtos = p;
    b.bruto = g;
    b.peso = w;
    b.icmsOrigem = s;
    b.retencoes = r;
    b.outrosImpostos = t;
    b.descontos = 10;
    b.frete = 20;
    b.despesas = 5;
    b.valorIpi = 3;
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Totais,
    ::testing::Values(
        // Gross less the retentions as products, gross as total, the ICMS of origin as expenses.
        CasoTotais{"GrossServiceInvoice", Base(false, false, 1000, 1000, 70, 0, 15, 40), 0.0, 985.0, 1000.0, 70},
        CasoTotais{"GrossWithSettlements", Base(false, false, 800, 900, 0, 35, 0, 0), 35.0, 800.0, 900.0, 0},
        CasoTotais{"GrossUnderInacLessOtherTaxes", Base(false, true, 1000, 1000, 0, 0, 0, 40), 0.0, 1000.0, 960.0, 0},
        // Net: products plus freight, expenses and IPI, less discounts and retentions.
        CasoTotais{"NetInvoice", Base(true, false, 1000, 1000, 8, 0, 15, 40), std::nullopt, 1000.0, 1003.0, 8},
        CasoTotais{"NetUnderInac", Base(true, true, 1000, 1000, 0, 0, 15, 40), std::nullopt, 1000.0, 963.0, 0},
        CasoTotais{"NetWithoutItemsLeavesTheTypedTotals", Base(true, false, 0, 0, 0, 0, 15, 40), std::nullopt,
                   std::nullopt, std::nullopt, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(ValorTotalDigitado, OnlyTheNetSwitchRecomputesAndNoProductsMeansZero) {
    EXPECT_EQ(notas::ValorTotalDigitado(false, false, 100, 0, 0, 0, 0, 0, 0), std::nullopt);
    EXPECT_EQ(notas::ValorTotalDigitado(true, false, 0, 10, 20, 5, 3, 1, 2), 0.0);
    EXPECT_EQ(notas::ValorTotalDigitado(true, false, 100, 10, 20, 5, 3, 1, 2), 117.0);
    EXPECT_EQ(notas::ValorTotalDigitado(true, true, 100, 10, 20, 5, 3, 1, 2), 115.0);
}

TEST(ValorItem, KilogramsExactlyGoByWeightAnyOtherUnitByQuantity) {
    struct {
        const char* unidade;
        double esperado;
    } const casos[] = {{"KG", 250}, {"kg", 7.5}, {"UN", 7.5}, {"", 7.5}};
    for (const auto& c : casos) EXPECT_EQ(notas::ValorItem(c.unidade, 3, 100, 2.5), c.esperado) << c.unidade;
}

TEST(ValorItemLista, TheListValuesAnItemWithoutUnitByWeight) {
    struct {
        const char* unidade;
        double esperado;
    } const casos[] = {{"KG", 250}, {"", 250}, {"kg", 7.5}, {"UN", 7.5}};
    for (const auto& c : casos) EXPECT_EQ(notas::ValorItemLista(c.unidade, 3, 100, 2.5), c.esperado) << c.unidade;
}

TEST(ValorImposto, ThousandAtTwelvePercentIsOneHundredAndTwenty) {
    EXPECT_DOUBLE_EQ(notas::ValorImposto(1000, 12), 120);
    EXPECT_DOUBLE_EQ(notas::ValorImposto(333.33, 1.5), 4.99995);
}

TEST(DiaExtenso, DueDaysInWords) {
    const std::pair<int, const char*> casos[] = {{1, "Um"}, {14, "Quatorze"}, {21, "Vinte e Um"}, {31, "Trinta e Um"},
                                                 {0, ""}, {32, ""}};
    for (const auto& [dia, texto] : casos) EXPECT_EQ(notas::DiaExtenso(dia), texto) << dia;
}

TEST(QuantidadeRural, ItemsByTheirUnitSettlementsByHeads) {
    EXPECT_EQ(notas::QuantidadeRural(false, 12, ""), "12 Cabeça(s)");
    EXPECT_EQ(notas::QuantidadeRural(true, 6.5, "M3"), "6,5 M3");
}

TEST(NomeTributacao, NamesTheFiveTaxationTypes) {
    EXPECT_EQ(notas::NomeTributacao(1), "Tributado");
    EXPECT_EQ(notas::NomeTributacao(2), "Isentas");
    EXPECT_EQ(notas::NomeTributacao(3), "Outras");
    EXPECT_EQ(notas::NomeTributacao(4), "Diferença");
    EXPECT_EQ(notas::NomeTributacao(5), "Substituição Tributária");
    EXPECT_EQ(notas::NomeTributacao(0), std::nullopt);
    EXPECT_EQ(notas::NomeTributacao(6), std::nullopt);
}

struct CasoNatureza {
    const char* nome;
    const char* fornecedor;
    const char* tipo;
    bool aceita;
};
class Natureza : public ::testing::TestWithParam<CasoNatureza> {};

TEST_P(Natureza, EachStatePairAcceptsOneKindOfNature) {
    const std::string r = notas::RecusaNatureza(GetParam().fornecedor, "MS", GetParam().tipo);
    EXPECT_EQ(r.empty(), GetParam().aceita) << r;
}

INSTANTIATE_TEST_SUITE_P(Casos, Natureza,
                         ::testing::Values(CasoNatureza{"SameStateInside", "MS", "DE", true},
                                           CasoNatureza{"SameStateOutside", "MS", "FE", false},
                                           CasoNatureza{"OtherStateOutside", "SP", "FE", true},
                                           CasoNatureza{"OtherStateInside", "SP", "DE", false},
                                           CasoNatureza{"AbroadImport", "EX", "EI", true},
                                           CasoNatureza{"AbroadOutside", "EX", "FE", false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(Natureza, RefusalsSayWhichKindWasExpected) {
    EXPECT_EQ(notas::RecusaNatureza("MS", "MS", "FE"),
              "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
    EXPECT_EQ(notas::RecusaNatureza("EX", "MS", "DE"),
              "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
    EXPECT_EQ(notas::RecusaNatureza("GO", "MS", "DE"),
              "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
}

}  // namespace
