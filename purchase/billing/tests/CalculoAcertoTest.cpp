// The settlement figures over price rows: purchase units, expense spreading, the Funrural
// withheld on a whole lot, partial lots, returns, value grouping, bonuses and roundings.
#include <gtest/gtest.h>

#include <string>

#include "purchase/billing/CalculoAcerto.h"

namespace {

using namespace faturamento;

LinhaPreco Linha(double lote, int especie, double cabecas, double acertadas, double kg, double preco) {
    LinhaPreco l;
    l.lote = lote;
    l.especieNota = especie;
    l.quantidade = cabecas;
    l.quantidadeAcerto = acertadas;
    l.pesoLiquido = kg;
    l.peso = kg;
    l.valorUnitario = preco;
    return l;
}

// One whole lot of 10 heads, 4500 kg at 300.00 per arroba, with a producer invoice.
DadosCalculo LoteInteiro() {
    DadosCalculo d;
    d.precos = {Linha(7, 1, 10, 10, 4500, 300)};
    d.notasProdutor = {NotaProdutor{12, 0, 0, 0}};
    d.cabecasNotasProdutor = 10;
    return d;
}

ParametrosSubTotal Aliquota(double r) {
    ParametrosSubTotal p;
    p.aliquotaFunrural = r;
    p.quantidadeItem = 1;
    return p;
}

TEST(ValorDaLinha, ArrobaAndKilogramPricesOfTheSameCattle) {
    EXPECT_DOUBLE_EQ(ValorLinha(Linha(1, 1, 1, 1, 450, 300), true), 9000.00);
    EXPECT_DOUBLE_EQ(ValorLinha(Linha(1, 1, 1, 1, 450, 20), false), 9000.00);
}

TEST(Despesas, SpreadInProportionToTheItems) {
    const auto r = RateiaDespesas({3000, 1000}, 100);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(3000 - r[0], 75.00);
    EXPECT_DOUBLE_EQ(1000 - r[1], 25.00);
}

TEST(Despesas, NothingToSpreadOverZeroValue) {
    const auto r = RateiaDespesas({0, 0}, 100);
    EXPECT_DOUBLE_EQ(r[0], 0);
    EXPECT_DOUBLE_EQ(r[1], 0);
}

struct CasoFunrural {
    const char* nome;
    double aliquota;
    double funrural, liquido;
};

class LoteInteiroFunrural : public ::testing::TestWithParam<CasoFunrural> {};

// Natural person in the company's state, funds off: gross 90000.00 less the rate withheld.
TEST_P(LoteInteiroFunrural, WithheldAndNet) {
    const auto& c = GetParam();
    const DadosCalculo d = LoteInteiro();
    const SubTotal st = CalculaSubTotal(d, Aliquota(c.aliquota));
    EXPECT_DOUBLE_EQ(st.funrural, c.funrural);
    EntradaFinal e;
    e.lote = 7;
    e.aliquotaFunrural = c.aliquota;
    e.subtotalNota = st.subtotalSemAdianta;
    e.funrural = st.funrural;
    const auto f = FigurasDentroEstado(d, e);
    ASSERT_TRUE(f);
    EXPECT_DOUBLE_EQ(f->subtotal, c.liquido);      // VALOR_BRUTO
    EXPECT_DOUBLE_EQ(f->totalLiquido, c.liquido);  // VALOR_LIQUIDO
    EXPECT_DOUBLE_EQ(f->desconto, c.funrural);      // VALOR_FUNRURAL
    EXPECT_DOUBLE_EQ(f->subtotal + f->desconto, 90000.00);
    EXPECT_DOUBLE_EQ(f->valorBruto, 90000.00);
}

INSTANTIATE_TEST_SUITE_P(Taxas, LoteInteiroFunrural,
                         ::testing::Values(CasoFunrural{"ConfiguredRate", 1.5, 1350.00, 88650.00},
                                           CasoFunrural{"TwoPointThreeBox", 2.3, 2070.00, 87930.00},
                                           CasoFunrural{"FreeOrder", 0, 0, 90000.00}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(SubTotal, FreeOfFunruralWithholdsNothingWhateverTheRate) {
    DadosCalculo d = LoteInteiro();
    d.funruralLivre = true;
    const SubTotal st = CalculaSubTotal(d, Aliquota(0));
    EXPECT_DOUBLE_EQ(st.funrural, 0);
    EXPECT_DOUBLE_EQ(st.subtotalNota, 90000.00);
}

struct CasoParcial {
    const char* nome;
    double cabecas, acertadas;
    int situacao;
};

class LoteParcial : public ::testing::TestWithParam<CasoParcial> {};

TEST_P(LoteParcial, AddsNothing) {
    const auto& c = GetParam();
    DadosCalculo d;
    d.precos = {Linha(7, 1, c.cabecas, c.acertadas, 4500, 300)};
    ParametrosSubTotal p = Aliquota(0);
    p.situacao = c.situacao;
    EXPECT_DOUBLE_EQ(CalculaSubTotal(d, p).subtotalNota, 0);
    EXPECT_DOUBLE_EQ(BaseBonus(d, 7, p), 0);
}

INSTANTIATE_TEST_SUITE_P(Cabecas, LoteParcial,
                         ::testing::Values(CasoParcial{"AllHeadsSettledAlready", 10, 10, 0},
                                           CasoParcial{"NoHeadSettledWhole", 10, 0, 1},
                                           CasoParcial{"NoHeadSettledPartial", 10, 0, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(SubTotal, PartialLotPaysTheHeadsLeft) {
    DadosCalculo d;
    d.precos = {Linha(7, 1, 10, 4, 4500, 300)};
    ParametrosSubTotal p = Aliquota(0);
    p.situacao = 0;
    // 90000 over the 6 heads left, times 6
    EXPECT_DOUBLE_EQ(CalculaSubTotal(d, p).subtotalNota, 90000.00);
    EXPECT_DOUBLE_EQ(CalculaSubTotal(d, p).cabecasNota, 6);
}

TEST(SubTotal, ExpensesComeOffTheItems) {
    DadosCalculo d;
    d.precos = {Linha(7, 1, 10, 10, 150, 300), Linha(7, 2, 5, 5, 50, 300)};  // 3000.00 and 1000.00
    ParametrosSubTotal p = Aliquota(0);
    p.despesa = 100;
    EXPECT_DOUBLE_EQ(CalculaSubTotal(d, p).subtotalNota, 3900.00);
}

TEST(SubTotal, GroupingByUnitPriceIgnoresExpensesAndRoundsFunruralOnce) {
    DadosCalculo d;
    d.precos = {Linha(7, 1, 1, 1, 15, 100.30), Linha(7, 2, 1, 1, 15, 100.30)};
    ParametrosSubTotal p = Aliquota(1.5);
    p.ratearValorUnitario = true;
    p.despesa = 500;
    p.adiantamentoIcms = 80;
    // 1.5 % of 100.30 per species would round to 1.50 twice; once over 200.60 it is 3.009 -> 3.01
    const SubTotal st = CalculaSubTotal(d, p);
    EXPECT_DOUBLE_EQ(st.funrural, 3.01);
    EXPECT_DOUBLE_EQ(st.subtotalNota, 197.59);
}

struct CasoIcms {
    const char* nome;
    bool regiaoDE, despesasAcessorias;
    double esperado;
};

class ParteIcms : public ::testing::TestWithParam<CasoIcms> {};

TEST_P(ParteIcms, AddedToTheSubTotalOnlyWhereItApplies) {
    DadosCalculo d = LoteInteiro();
    d.regiaoDE = GetParam().regiaoDE;
    d.despesasAcessorias = GetParam().despesasAcessorias;
    ParametrosSubTotal p = Aliquota(0);
    p.adiantamentoIcms = 500;
    EXPECT_DOUBLE_EQ(CalculaSubTotal(d, p).subtotalNota, GetParam().esperado);
    EXPECT_DOUBLE_EQ(CalculaSubTotal(d, p).subtotalSemAdianta, 90000.00);
}

INSTANTIATE_TEST_SUITE_P(Regioes, ParteIcms,
                         ::testing::Values(CasoIcms{"SharedOverTheItem", false, true, 90500.00},
                                           CasoIcms{"RegionDE", true, true, 90000.00},
                                           CasoIcms{"OrderWithoutAccessoryExpenses", false, false, 90000.00}),
                         [](const auto& i) { return std::string(i.param.nome); });

struct CasoDevolucao {
    const char* nome;
    bool pessoaJuridica, soma;
    double esperado;
};

class Devolucoes : public ::testing::TestWithParam<CasoDevolucao> {};

TEST_P(Devolucoes, AddToTheValueOnlyOnProducerInvoicesWithTheParameter) {
    DadosCalculo d = LoteInteiro();
    d.devolucoes = {Devolucao{2, 150}};
    d.pessoaJuridica = GetParam().pessoaJuridica;
    d.somaDevolucao = GetParam().soma;
    EXPECT_DOUBLE_EQ(CalculaSubTotal(d, Aliquota(0)).subtotalNota, GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, Devolucoes,
                         ::testing::Values(CasoDevolucao{"ProducerInvoicesAndParameter", false, true, 90300.00},
                                           CasoDevolucao{"LegalEntity", true, true, 90000.00},
                                           CasoDevolucao{"ParameterOff", false, false, 90000.00}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(Final, OrderWithoutProducerInvoicesGivesNoFigures) {
    DadosCalculo d = LoteInteiro();
    d.notasProdutor.clear();
    EntradaFinal e;
    e.lote = 7;
    EXPECT_FALSE(FigurasDentroEstado(d, e));
    EXPECT_FALSE(FigurasForaEstado(d, e));
}

TEST(Final, OutsideTheStateLeavesIcmsToTheSubTotal) {
    DadosCalculo d = LoteInteiro();
    d.notasProdutor = {NotaProdutor{12, 1200, 0, 55}};
    EntradaFinal e;
    e.lote = 7;
    e.subtotalNota = 91200;
    e.bonusFidelidade = 10;
    e.idAcerto = 55;
    const auto f = FigurasForaEstado(d, e);
    ASSERT_TRUE(f);
    EXPECT_DOUBLE_EQ(f->icmsOrigem, 0);
    EXPECT_DOUBLE_EQ(f->subtotal, 91200);
    EXPECT_DOUBLE_EQ(f->totalLiquido, 91210);
    e.idAcerto = 56;  // none of the invoices is this settlement's
    EXPECT_FALSE(FigurasForaEstado(d, e));
}

TEST(Bonus, SecondLotAccumulatesTheStoredBonus) {
    ProgramaBonus g;
    g.participa = true;
    g.fidelidade = 1;
    g.peso = 0.5;
    g.fidelidadeGravada = 40;
    g.qualidadeGravada = 15;
    const auto primeiro = CalculaBonus(g, 10000, false);
    const auto segundo = CalculaBonus(g, 10000, true);
    ASSERT_TRUE(primeiro && segundo);
    EXPECT_DOUBLE_EQ(primeiro->fidelidade, 100);
    EXPECT_DOUBLE_EQ(primeiro->qualidade, 50);
    EXPECT_DOUBLE_EQ(segundo->fidelidade, 140);
    EXPECT_DOUBLE_EQ(segundo->qualidade, 65);
    EXPECT_FALSE(CalculaBonus(std::nullopt, 10000, true));
}

TEST(Bonus, OutsideTheProgrammeOrWithoutUE) {
    ProgramaBonus g;
    g.fidelidade = 1;
    g.ue = 2;
    EXPECT_DOUBLE_EQ(CalculaBonus(g, 10000, false)->fidelidade, 0);
    g.participa = true;
    EXPECT_DOUBLE_EQ(CalculaBonus(g, 10000, false)->fidelidade, 100);
    EXPECT_DOUBLE_EQ(CalculaBonus(g, 10000, false)->percFidelidade, 1);
    g.habilitadoUE = true;
    EXPECT_DOUBLE_EQ(CalculaBonus(g, 10000, false)->fidelidade, 300);
}

TEST(Bonus, BaseOnlyOfALotNotLinkedYet) {
    DadosCalculo d = LoteInteiro();
    EXPECT_DOUBLE_EQ(BaseBonus(d, 7, Aliquota(1.5)), 88650.00);
    d.lotesLigados = {7};
    EXPECT_DOUBLE_EQ(BaseBonus(d, 7, Aliquota(1.5)), 0);
}

struct CasoArredonda {
    const char* nome;
    double valor, redonda, banco;
};

class Arredondamentos : public ::testing::TestWithParam<CasoArredonda> {};

TEST_P(Arredondamentos, HalvesToEvenAndAwayFromZero) {
    EXPECT_DOUBLE_EQ(Redonda(GetParam().valor), GetParam().redonda);
    EXPECT_DOUBLE_EQ(Arredonda2(GetParam().valor), GetParam().banco);
}

INSTANTIATE_TEST_SUITE_P(Valores, Arredondamentos,
                         ::testing::Values(CasoArredonda{"EighthDown", 0.125, 0.12, 0.13},
                                           CasoArredonda{"ThreeEighthsUp", 0.375, 0.38, 0.38},
                                           CasoArredonda{"NegativeHalf", -0.125, -0.12, -0.13},
                                           CasoArredonda{"Plain", 2.344, 2.34, 2.34}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
