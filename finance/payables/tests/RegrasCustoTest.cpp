// Whether a cost split adds up to its title, the warning of what is left, and who may change it.
#include "finance/payables/RegrasCusto.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct CasoRateio {
    const char* nome;
    double valor;
    double soma;
    const char* mensagem;  // nullptr: it adds up
};
class Rateio : public ::testing::TestWithParam<CasoRateio> {};

TEST_P(Rateio, AddsUpAtTwoDecimals) {
    const CasoRateio& c = GetParam();
    const auto erro = pagar::ConfereRateio(c.valor, c.soma);
    if (!c.mensagem) {
        EXPECT_FALSE(erro) << *erro;
    } else {
        ASSERT_TRUE(erro);
        EXPECT_EQ(*erro, c.mensagem);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Casos, Rateio,
    ::testing::Values(CasoRateio{"ThreeUnevenThirds", 1000, 333.33 + 333.33 + 333.34, nullptr},
                      CasoRateio{"ThreeEvenThirdsFallShort", 1000, 333.33 * 3,
                                 "O total do rateio custo ( 999,99 ) não confere com o \r\nvalor do título ( 1.000,00 ) !"},
                      CasoRateio{"NoRows", 250.5, 0,
                                 "O total do rateio custo ( 0,00 ) não confere com o \r\nvalor do título ( 250,50 ) !"},
                      CasoRateio{"BelowHalfACentIsTheSame", 1234567.8, 1234567.804, nullptr},
                      CasoRateio{"MoreThanTheTitle", 10, 10.01,
                                 "O total do rateio custo ( 10,01 ) não confere com o \r\nvalor do título ( 10,00 ) !"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Rateio, WhatIsLeftIsWrittenPlain) {
    EXPECT_EQ(pagar::AvisoFaltaDistribuir(1500), "Atenção! Faltam 1500 a serem distribuídos na apuração dos custos!!!");
    EXPECT_EQ(pagar::AvisoFaltaDistribuir(1234.5),
              "Atenção! Faltam 1234,5 a serem distribuídos na apuração dos custos!!!");
}

struct CasoPermissao {
    const char* nome;
    std::optional<double> permite, alteraAprovados;
    bool aprovacao;
    const char* situacao;
    const char* origem;
    pagar::OperacaoDistribuicao op;
    const char* mensagem;
};
class Permissao : public ::testing::TestWithParam<CasoPermissao> {};

TEST_P(Permissao, OfTheUserAndTheTitle) {
    const CasoPermissao& c = GetParam();
    pagar::PermissaoDistribuicao p{c.permite, c.alteraAprovados, c.aprovacao, c.situacao, c.origem};
    const auto erro = pagar::ConferePermissaoDistribuicao(p, c.op);
    if (!c.mensagem) {
        EXPECT_FALSE(erro) << *erro;
    } else {
        ASSERT_TRUE(erro);
        EXPECT_EQ(*erro, c.mensagem);
    }
}
using Op = pagar::OperacaoDistribuicao;
INSTANTIATE_TEST_SUITE_P(
    Casos, Permissao,
    ::testing::Values(
        CasoPermissao{"Allowed", 1, 1, true, "A", "D", Op::Alterar, nullptr},
        CasoPermissao{"NoRightAddsNothing", 0, 1, false, "N", "D", Op::Adicionar,
                      "Usuário não possui permissão para adicionar a Distribuição Financeira !"},
        CasoPermissao{"NoRightDeletesNothing", 0, 1, false, "N", "D", Op::Excluir,
                      "Usuário não possui permissão para excluir a Distribuição Financeira !"},
        CasoPermissao{"NoEmployeeRow", std::nullopt, std::nullopt, false, "N", "D", Op::Alterar,
                      "Usuário não possui permissão para alterar a Distribuição Financeira !"},
        CasoPermissao{"ApprovedNeedsTheApprovedRight", 1, 0, true, "A", "D", Op::Alterar,
                      "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou "
                      "Vistados !"},
        CasoPermissao{"SeenNeedsItToo", 1, 0, true, "V", "M", Op::Excluir,
                      "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou "
                      "Vistados !"},
        CasoPermissao{"ForecastsAreFree", 1, 0, true, "A", "P", Op::Alterar, nullptr},
        CasoPermissao{"WithoutApprovalAnyTitle", 1, 0, false, "A", "D", Op::Alterar, nullptr},
        CasoPermissao{"PendingTitle", 1, 0, true, "N", "D", Op::Adicionar, nullptr}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
