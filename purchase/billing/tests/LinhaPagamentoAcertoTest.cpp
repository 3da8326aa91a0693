// The rules of a settlement's payment line: due date, default commitment, value from the
// percentage and the commitment's state.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "purchase/billing/LinhaPagamentoAcerto.h"

namespace {

struct CasoVencimento {
    const char* nome;
    const char* regra;
    int dias;
    core::DateTime esperado;
};

class VencimentoLinha : public ::testing::TestWithParam<CasoVencimento> {};

TEST_P(VencimentoLinha, DaysCountFromTheSlaughterOrTheSettlement) {
    const auto& c = GetParam();
    const auto abate = core::DateTime::FromDateTime(2026, 3, 10, 14, 30, 0);
    const auto acerto = core::DateTime::FromDate(2026, 3, 20);
    EXPECT_EQ(faturamento::VencimentoLinha(c.regra, abate, acerto, c.dias).Value(), c.esperado.Value());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, VencimentoLinha,
    ::testing::Values(CasoVencimento{"SlaughterRule30Days", "A", 30, core::DateTime::FromDate(2026, 4, 9)},
                      CasoVencimento{"OtherRuleFromTheSettlement", "F", 30, core::DateTime::FromDate(2026, 4, 19)},
                      CasoVencimento{"EmptyRuleFromTheSettlement", "", 0, core::DateTime::FromDate(2026, 3, 20)}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoEmpenho {
    const char* nome;
    bool transferencia;
    std::optional<double> dias;
    double esperado;
};

class EmpenhoPadrao : public ::testing::TestWithParam<CasoEmpenho> {};

TEST_P(EmpenhoPadrao, TermCashOrTransferCommitment) {
    const auto& c = GetParam();
    // transfer 7, term 5, cash 3
    EXPECT_EQ(faturamento::EmpenhoPadrao(c.transferencia, 7, c.dias, 5, 3), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, EmpenhoPadrao,
                         ::testing::Values(CasoEmpenho{"TenDaysIsCash", false, 10.0, 3},
                                           CasoEmpenho{"ElevenDaysIsTerm", false, 11.0, 5},
                                           CasoEmpenho{"FormWithoutRowIsCash", false, std::nullopt, 3},
                                           CasoEmpenho{"TransferAlways", true, 30.0, 7},
                                           CasoEmpenho{"TransferWithoutDays", true, std::nullopt, 7}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(ValorDaPorcentagem, HalfOfTheBasePlusOccurrencesRoundsHalvesToEven) {
    EXPECT_DOUBLE_EQ(faturamento::ValorDaPorcentagem(50, 1000.00, 15.25), 507.62);
    EXPECT_DOUBLE_EQ(faturamento::ValorDaPorcentagem(50, 1000.00, 15.75), 507.88);
    EXPECT_DOUBLE_EQ(faturamento::ValorDaPorcentagem(30, 1000.01, 0), 300.00);
    EXPECT_DOUBLE_EQ(faturamento::ValorDaPorcentagem(100, 1000.00, -200.00), 800.00);
}

TEST(ValorDaPorcentagem, TypedValueStaysWhileThePercentageIsUnchanged) {
    EXPECT_TRUE(faturamento::MantemValorDigitado(420.00, "30", "30"));
    EXPECT_FALSE(faturamento::MantemValorDigitado(420.00, "40", "30"));
    EXPECT_FALSE(faturamento::MantemValorDigitado(0, "30", "30"));
}

TEST(RecusaEmpenho, InactiveOrNotForFinanceIsRefused) {
    EXPECT_EQ(faturamento::RecusaEmpenho(true, 0, 1).value_or(""), "Empenho Desativado!!");
    EXPECT_EQ(faturamento::RecusaEmpenho(true, 1, 0).value_or(""), "Empenho não ativado para Financeiro!!");
    EXPECT_FALSE(faturamento::RecusaEmpenho(true, 1, 1).has_value());
    EXPECT_FALSE(faturamento::RecusaEmpenho(false, 0, 0).has_value());
}

struct CasoChecagem {
    const char* nome;
    faturamento::ChecagemLinha c;
    const char* recusa;  // empty: stored
    double porcentagem, valor, adiantamento, ocorrencia;
};

faturamento::ChecagemLinha Checagem(bool nova, double porcentagem, double soma, double anterior = 0) {
    faturamento::ChecagemLinha c;
    c.nova = nova;
    c.porcentagem = porcentagem;
    c.somaPorcentagens = soma;
    c.porcentagemAnterior = anterior;
    c.base = 1000;
    c.porcentagemDigitada = true;
    return c;
}

faturamento::ChecagemLinha ValorDigitado(double valor, double totalLinhas) {
    faturamento::ChecagemLinha c;
    c.base = 1000;
    c.valor = valor;
    c.totalLinhas = totalLinhas;
    c.adiantamentoAcerto = 200;
    c.ocorrencias = 40;
    return c;
}

class ChecagemLinhaPagamento : public ::testing::TestWithParam<CasoChecagem> {};

TEST_P(ChecagemLinhaPagamento, ShareAndValueFollowWhatWasTyped) {
    const auto& p = GetParam();
    const auto r = faturamento::ChecaLinhaPagamento(p.c);
    if (std::string(p.recusa).empty()) {
        ASSERT_FALSE(r.recusa) << *r.recusa;
        EXPECT_DOUBLE_EQ(r.porcentagem, p.porcentagem);
        EXPECT_DOUBLE_EQ(r.valor, p.valor);
        EXPECT_DOUBLE_EQ(r.valorAdiantamento, p.adiantamento);
        EXPECT_DOUBLE_EQ(r.valorOcorrencia, p.ocorrencia);
        return;
    }
    ASSERT_TRUE(r.recusa);
    EXPECT_EQ(*r.recusa, p.recusa);
}

const char* const kCem = "Porcentagem não deve ultrapassar a 100% !";

INSTANTIATE_TEST_SUITE_P(
    Casos, ChecagemLinhaPagamento,
    ::testing::Values(
        CasoChecagem{"FortyAfterSixtyPasses", Checagem(true, 40, 60), "", 40, 400, 0, 0},
        CasoChecagem{"AHundredthMoreIsRefused", Checagem(true, 0.01, 100), kCem, 0, 0, 0, 0},
        CasoChecagem{"AlteringFortyToFortyFiveBesideSixtyIsRefused", Checagem(false, 45, 100, 40), kCem, 0, 0, 0, 0},
        CasoChecagem{"AlteringFortyToFortyPasses", Checagem(false, 40, 100, 40), "", 40, 400, 0, 0},
        CasoChecagem{"TypedPercentageTakesItsShareOfTheOccurrences",
                     [] {
                         auto c = Checagem(true, 25, 0);
                         c.ocorrencias = 30;
                         c.adiantamentoAcerto = 200;
                         return c;
                     }(),
                     "", 25, 257.5, 50, 7.5},
        CasoChecagem{"TypedValueSetsThePercentage", ValorDigitado(250, 0), "", 25, 250, 50, 10},
        CasoChecagem{"ValueAboveTheBaseIsRefused", ValorDigitado(250.01, 750),
                     "Valor ultrapassou o Valor Total da Nota Fiscal! ", 0, 0, 0, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
