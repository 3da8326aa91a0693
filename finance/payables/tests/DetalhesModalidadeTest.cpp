// The key limits and spelling, the defaults the transfer groups fill in as they are left, the
// Banrisul account lock beside a key type, and how a typed INSS code is read.
#include "finance/payables/DetalhesModalidade.h"

#include <gtest/gtest.h>

namespace {

struct CasoLimite {
    const char* nome;
    const char* tipo;
    int limite;
};
class LimiteDaChave : public ::testing::TestWithParam<CasoLimite> {};
TEST_P(LimiteDaChave, FollowsTheKeyType) { EXPECT_EQ(pagar::LimiteChavePix(GetParam().tipo), GetParam().limite); }
INSTANTIATE_TEST_SUITE_P(Tipos, LimiteDaChave,
                         ::testing::Values(CasoLimite{"Telefone", "01", 14}, CasoLimite{"Email", "02", 77},
                                           CasoLimite{"CpfCnpj", "03", 14}, CasoLimite{"Aleatoria", "04", 36},
                                           CasoLimite{"DadosBancarios", "05", 36}, CasoLimite{"Nenhum", "", 36}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(ChavePix, StoredWithOnlyTheLettersAToZInUpperCase) {
    EXPECT_EQ(pagar::ChavePixGravada("fulano.de-tal@mail.com"), "FULANO.DE-TAL@MAIL.COM");
    EXPECT_EQ(pagar::ChavePixGravada("açaí+55"), "AçAí+55");
    EXPECT_EQ(pagar::ChavePixGravada(""), "");
}

struct CasoPadrao {
    const char* nome;
    const char* grupo;
    std::optional<std::string> atual;
    const char* coluna;
    std::optional<std::string> depois;  // nullopt: the column keeps its value
};
class PadraoDoGrupo : public ::testing::TestWithParam<CasoPadrao> {};
TEST_P(PadraoDoGrupo, FillsOnlyWhatTheGroupLeavesOpen) {
    const CasoPadrao& c = GetParam();
    const pagar::PadraoSaida* p = pagar::PadraoDoGrupo(c.grupo);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->coluna, c.coluna);
    if (c.depois) {
        EXPECT_TRUE(p->troca(c.atual));
        EXPECT_EQ(p->valor, *c.depois);
    } else {
        EXPECT_FALSE(p->troca(c.atual));
    }
}
INSTANTIATE_TEST_SUITE_P(
    Grupos, PadraoDoGrupo,
    ::testing::Values(
        CasoPadrao{"DocTedSemFinalidade", "AdrockRadioGroup2", std::nullopt, "FINALIDADE_DOC", "1"},
        CasoPadrao{"DocTedComFinalidade", "AdrockRadioGroup2", "7", "FINALIDADE_DOC", std::nullopt},
        CasoPadrao{"FinalidadeContaDoCredito2", "AdrockRadioGroup3", "2", "TIPO_CONTA", "01"},
        CasoPadrao{"FinalidadeContaDoCredito1", "AdrockRadioGroup3", "1", "TIPO_CONTA", "01"},
        CasoPadrao{"FinalidadeSemConta", "AdrockRadioGroup3", std::nullopt, "TIPO_CONTA", "01"},
        CasoPadrao{"FinalidadeContaConjunta", "AdrockRadioGroup3", "12", "TIPO_CONTA", std::nullopt},
        CasoPadrao{"HoraSemTipo", "AdrockDBDateTimeEdit4", std::nullopt, "CAMPO_LIVRE", "C"},
        CasoPadrao{"HoraTipoEstranho", "AdrockDBDateTimeEdit4", "X", "CAMPO_LIVRE", "C"},
        CasoPadrao{"HoraMantemD", "AdrockDBDateTimeEdit4", "D", "CAMPO_LIVRE", std::nullopt},
        CasoPadrao{"HsbcSemServico", "AdrockDBRadioGroup6", std::nullopt, "FINALIDADE_DOC", "20"},
        CasoPadrao{"HsbcComServico", "AdrockDBRadioGroup6", "95", "FINALIDADE_DOC", std::nullopt},
        CasoPadrao{"HsbcCnpjSemServico", "edtCnpjFavorecidoHSBC", std::nullopt, "FINALIDADE_DOC", "20"},
        CasoPadrao{"HsbcCnpjComServico", "edtCnpjFavorecidoHSBC", "5", "FINALIDADE_DOC", std::nullopt},
        CasoPadrao{"RastreamentoSemDocumento", "cxDBRadioGroup10", "", "TIPO_DOCUMENTO", "01"},
        CasoPadrao{"RastreamentoComDocumento", "cxDBRadioGroup10", "04", "TIPO_DOCUMENTO", std::nullopt}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(PadraoDoGrupoDesconhecido, FillsNothing) { EXPECT_EQ(pagar::PadraoDoGrupo("rgTipoServicoHSBC"), nullptr); }

TEST(ContaBanrisul, EditableOnlyWithoutAKeyType) {
    EXPECT_TRUE(pagar::ContaBanrisulEditavel(false, 2));
    EXPECT_TRUE(pagar::ContaBanrisulEditavel(true, -1));
    EXPECT_TRUE(pagar::ContaBanrisulEditavel(true, 4));
    for (int item : {0, 1, 2, 3}) EXPECT_FALSE(pagar::ContaBanrisulEditavel(true, item)) << item;
}

TEST(CodigoInss, ZeroOrEmptyIsNoCode) {
    EXPECT_EQ(pagar::CodigoInssDigitado(std::nullopt), std::nullopt);
    EXPECT_EQ(pagar::CodigoInssDigitado(""), std::nullopt);
    EXPECT_EQ(pagar::CodigoInssDigitado("0"), std::nullopt);
    EXPECT_EQ(pagar::CodigoInssDigitado("abc"), std::nullopt);
    EXPECT_EQ(pagar::CodigoInssDigitado("2100"), 2100);
    EXPECT_EQ(pagar::CodigoInssDigitado("2100.7"), 2100);
}

}  // namespace

namespace {

using Credito = pagar::SaidaBanco::Credito;
struct CasoBanco {
    const char* nome;
    const char* sufixo;
    std::optional<double> codigo;
    const char* nomeBanco;
    pagar::SaidaBanco esperado;
};
class BancoDaConta : public ::testing::TestWithParam<CasoBanco> {};
TEST_P(BancoDaConta, ExitOfTheTabsBankField) {
    const CasoBanco& c = GetParam();
    const auto regra = pagar::RegraBancoFornecedor(c.sufixo);
    ASSERT_TRUE(regra.has_value());
    EXPECT_EQ(pagar::SaidaBancoFornecedor(*regra, c.codigo, c.nomeBanco), c.esperado);
}
const char* const kNaoLocalizado = "Banco do Fornecedor não Localizado! Por favor, verifique!";
INSTANTIATE_TEST_SUITE_P(
    Abas, BancoDaConta,
    ::testing::Values(
        CasoBanco{"BradescoDesconhecidoEsvazia", "Bradesco", 998, "", {Credito::Nome, "", false, false}},
        CasoBanco{"HsbcZeroMantem", "HSBC", 0, "", {Credito::Mantem, "", false, false}},
        CasoBanco{"HsbcConhecido", "HSBC", 341, "ITAU", {Credito::Nome, "", false, false}},
        CasoBanco{"BrasilBanco1LimpaCompensacao", "BB", 1, "BANCO DO BRASIL", {Credito::Nome, "", false, true}},
        CasoBanco{"BrasilOutroBancoMantemCompensacao", "BB", 237, "BRADESCO", {Credito::Nome, "", false, false}},
        CasoBanco{"BrasilVazioNaoLimpa", "BB", std::nullopt, "", {Credito::Mantem, "", false, false}},
        CasoBanco{"RealVazioLimpa", "Real", std::nullopt, "", {Credito::Limpa, "", false, false}},
        CasoBanco{"Bradesco240Desconhecido", "Bradesco240", 998, "",
                  {Credito::Nome, "Banco não encontrado. Verifique!", false, false}},
        CasoBanco{"SicoobDesconhecidoPrende", "Sicoob", 998, "", {Credito::Limpa, kNaoLocalizado, true, false}},
        CasoBanco{"SafraVazioNadaFaz", "Safra", std::nullopt, "", {Credito::Mantem, "", false, false}},
        CasoBanco{"SofisaConhecido", "Sofisa", 1, "BANCO DO BRASIL", {Credito::Nome, "", false, false}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(BancoDaContaSemRegra, TabsWithoutAnAccountBankHaveNoRule) {
    EXPECT_FALSE(pagar::RegraBancoFornecedor("Pix").has_value());
    EXPECT_FALSE(pagar::RegraBancoFornecedor("").has_value());
}

TEST(FavorecidoPessoaFisica, OnlyTheTabsWhoseNameSetsIt) {
    for (const char* s : {"Bradesco", "HSBC", "Banrisul", "Safra", "Sofisa"}) EXPECT_TRUE(pagar::FavorecidoPessoaFisica(s)) << s;
    for (const char* s : {"BB", "Itau", "Bradesco240", "Sicoob"}) EXPECT_FALSE(pagar::FavorecidoPessoaFisica(s)) << s;
}

}  // namespace
