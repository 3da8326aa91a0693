// Barcode types of the banks and the slip fields they configure, on the demo database.
#include "finance/payables/TiposCodBarra.h"
#include "finance/payables/tests/AmbientePagar.h"

namespace {

struct CasoPadrao {
    const char* nome;
    double banco;
    double tipo;
};

class TipoPadrao : public AmbientePagar, public ::testing::WithParamInterface<CasoPadrao> {};

TEST_P(TipoPadrao, OfTheBank) { EXPECT_EQ(pagar::TipoCodBarPadrao(GetParam().banco), GetParam().tipo); }

INSTANTIATE_TEST_SUITE_P(Casos, TipoPadrao,
                         ::testing::Values(CasoPadrao{"BancoDoBrasil", 1, 2901}, CasoPadrao{"Santander", 33, 2902},
                                           CasoPadrao{"Bradesco", 237, 2903},
                                           CasoPadrao{"ItauIgnoresItsOtherType", 341, 2904},
                                           CasoPadrao{"BankWithoutTypes", 999, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AmbientePagar, TypeOfAnotherBankHasNoCaption) {
    EXPECT_EQ(pagar::DescricaoTipoCodBar(2904, 341), "Boleto padrão Itaú");
    EXPECT_EQ(pagar::DescricaoTipoCodBar(2904, 237), "");
    EXPECT_EQ(pagar::DescricaoTipoCodBar(2999, 341), "");
}

TEST_F(AmbientePagar, BankWithTwoDefaultsTakesOneOfThem) {
    Sql("INSERT INTO ORVEX_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) "
        "VALUES (2991, 756, 'Sicoob A', 1)");
    Sql("INSERT INTO ORVEX_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) "
        "VALUES (2992, 756, 'Sicoob B', 1)");
    const double tipo = pagar::TipoCodBarPadrao(756);
    EXPECT_TRUE(tipo == 2991 || tipo == 2992) << tipo;
}

bool SoValor(const std::string& c) { return c == "VALOR_DOCUMENTO"; }

// The demo slip of bank 341 read from its barcode and from its typeable line gives the same
// columns: the line's three free-field pieces join in ORDEM.
TEST_F(AmbientePagar, BarcodeAndLineOfTheDemoTypeFillTheSameColumns) {
    const auto barra = pagar::DistribuiCodBarra("34196790600001000002220000005566385101214000",
                                                pagar::ConfiguracaoBoleto(2904, 0), SoValor);
    const auto linha = pagar::DistribuiCodBarra("34192220090000556638551012140003679060000100000",
                                                pagar::ConfiguracaoBoleto(2904, 1), SoValor);
    ASSERT_TRUE(barra.erro.empty()) << barra.erro;
    ASSERT_TRUE(linha.erro.empty()) << linha.erro;
    std::map<std::string, std::string> b, l;
    for (const auto& [c, v] : barra.colunas) b[c] = v.AsString();
    for (const auto& [c, v] : linha.colunas) l[c] = v.AsString();
    EXPECT_EQ(b, l);
    EXPECT_EQ(b["CAMPO_LIVRE"], "2220000005566385101214000");
    EXPECT_EQ(b["FATOR_VENCIMENTO"], "7906");
    EXPECT_EQ(b["DIGITO_CODIGO_BARRA"], "6");
    EXPECT_EQ(b["CODIGO_BANCO"], "341");
    EXPECT_DOUBLE_EQ(barra.colunas[4].second.AsFloat(), 1000.00);
}

TEST_F(AmbientePagar, TypeWithoutRowsConfiguresNothing) {
    EXPECT_TRUE(pagar::ConfiguracaoBoleto(2905, 0).empty());
    EXPECT_EQ(pagar::ConfiguracaoBoleto(2901, 1).size(), 8u);
}

}  // namespace
