// Occurrences of an invoice row: the fields a posted row needs and the balance debits may
// not take below the invoice row's value.
#include <gtest/gtest.h>

#include <string>

#include "purchase/billing/OcorrenciasAcerto.h"

namespace {

struct CasoSaldo {
    const char* nome;
    double outras;
    const char* tipo;
    double valor, valorNota;
    bool recusa;
};

class SaldoOcorrencia : public ::testing::TestWithParam<CasoSaldo> {};

TEST_P(SaldoOcorrencia, DebitsStopAtTheInvoiceValue) {
    const auto& c = GetParam();
    EXPECT_EQ(faturamento::RecusaSaldoOcorrencia(c.outras, c.tipo, c.valor, c.valorNota, true).has_value(), c.recusa);
}

INSTANTIATE_TEST_SUITE_P(Casos, SaldoOcorrencia,
                         ::testing::Values(CasoSaldo{"DebitOfTheWholeValuePasses", 0, "D", 1000, 1000, false},
                                           CasoSaldo{"DebitOneCentAboveIsRefused", 0, "D", 1000.01, 1000, true},
                                           CasoSaldo{"CreditMakesRoomForALargerDebit", 200, "D", 1200, 1000, false},
                                           CasoSaldo{"EarlierDebitsCount", -600, "D", 400.01, 1000, true},
                                           CasoSaldo{"InformativeCountsLikeACredit", -1200, "M", 300, 1000, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(SaldoOcorrenciaMensagem, NamesTheInvoiceOrTheNetValue) {
    EXPECT_EQ(*faturamento::RecusaSaldoOcorrencia(0, "D", 10, 5, true),
              "O Valor da Nota menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que zero!");
    EXPECT_EQ(*faturamento::RecusaSaldoOcorrencia(0, "D", 10, 5, false),
              "O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que "
              "zero!");
}

TEST(CamposOcorrencia, FirstBlankFieldIsNamed) {
    EXPECT_EQ(*faturamento::RecusaCamposOcorrencia(true, false, false), "Data da Ocorrência não informada!");
    EXPECT_EQ(*faturamento::RecusaCamposOcorrencia(false, true, true), "Código da Ocorrência não informado!");
    EXPECT_EQ(*faturamento::RecusaCamposOcorrencia(false, false, true), "Observação da Ocorrência não informada!");
    EXPECT_FALSE(faturamento::RecusaCamposOcorrencia(false, false, false));
}

}  // namespace
