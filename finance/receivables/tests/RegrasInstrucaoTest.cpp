// The collection-instructions window's rules: rounding, the search filter, the pending titles'
// exclusion, the sort, the instruction a return books, its complement and a species' fine.
#include <gtest/gtest.h>

#include "finance/receivables/RegrasInstrucao.h"
#include "finance/receivables/tests/DevolucaoFixa.h"
#include "platform/core/Errors.h"

namespace {

using namespace receber;

struct CasoTruncar {
    const char* nome;
    double valor, esperado;
};
class TruncarValor : public ::testing::TestWithParam<CasoTruncar> {};
TEST_P(TruncarValor, RoundsHalfUpOnTheThirdDecimal) { EXPECT_NEAR(Truncar(GetParam().valor), GetParam().esperado, 1e-9); }
INSTANTIATE_TEST_SUITE_P(Instrucoes, TruncarValor,
                         ::testing::Values(CasoTruncar{"FourthDecimalIgnored", 1.2349, 1.23},
                                           CasoTruncar{"HalfGoesUp", 1.235, 1.24}, CasoTruncar{"Whole", 7, 7},
                                           CasoTruncar{"CarriesIntoTheUnit", 2.996, 3.0},
                                           CasoTruncar{"BelowHalfStays", 1234.5049, 1234.50}),
                         [](const auto& i) { return std::string(i.param.nome); });

const std::vector<std::string> kCampos{"Chave", "Numero", "Favorecido", "Data Emissão"};

struct CasoFiltro {
    const char* nome;
    const char* coluna;
    const char* operador;
    const char* valor;
    const char* sql;
    const char* vinculado;
};
class FiltroTitulos : public ::testing::TestWithParam<CasoFiltro> {};
TEST_P(FiltroTitulos, ValueIsBoundNeverSpliced) {
    const CasoFiltro& c = GetParam();
    const Filtro f = MontaFiltro(c.coluna, kCampos, c.operador, c.valor);
    EXPECT_EQ(f.sql, c.sql);
    EXPECT_EQ(f.valor, c.vinculado);
}
INSTANTIATE_TEST_SUITE_P(
    Instrucoes, FiltroTitulos,
    ::testing::Values(
        CasoFiltro{"Containing", "Favorecido", "Contendo", " BOM ", "WHERE \"Favorecido\" LIKE :VALOR_FILTRO", "%BOM%"},
        CasoFiltro{"StartingWith", "Numero", "Iniciado", "45", "WHERE \"Numero\" LIKE :VALOR_FILTRO", "45%"},
        CasoFiltro{"EndingWith", "Numero", "Finalizado", "-1", "WHERE \"Numero\" LIKE :VALOR_FILTRO", "%-1"},
        CasoFiltro{"EmptyStillFilters", "Favorecido", "Contendo", "", "WHERE \"Favorecido\" LIKE :VALOR_FILTRO", "%%"},
        CasoFiltro{"Comparison", "Chave", ">=", "3301", "WHERE \"Chave\" >= :VALOR_FILTRO", "3301"},
        CasoFiltro{"QuoteInTheValueStaysInTheBind", "Favorecido", "=", "O'Hara' OR 1=1",
                   "WHERE \"Favorecido\" = :VALOR_FILTRO", "O'Hara' OR 1=1"},
        CasoFiltro{"AccentedColumn", "Data Emissão", "<>", "x", "WHERE \"Data Emissão\" <> :VALOR_FILTRO", "x"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(FiltroTitulosRecusado, ColumnOutsideTheQueryOrUnknownOperator) {
    EXPECT_THROW(MontaFiltro("Favorecido\" = 'x' OR \"Chave", kCampos, "=", "1"), core::Exception);
    EXPECT_THROW(MontaFiltro("VALOR", kCampos, "=", "1"), core::Exception);
    EXPECT_THROW(MontaFiltro("Chave", kCampos, "= 1 OR 1 =", "1"), core::Exception);
}

TEST(PendentesForaDaGrade, KeysInListOrderOrNothing) {
    EXPECT_EQ(ClausulaPendentes({}), "");
    EXPECT_EQ(ClausulaPendentes({3302, 3301, 12}), "WHERE \"Chave\" not In (3302,3301,12)");
}

TEST(OrdemDaGrade, SecondClickReplacesTheOrder) {
    const std::string uma = OrdenaPor("SELECT 1 \"Chave\" FROM DUAL", "Chave");
    EXPECT_EQ(uma, "SELECT * FROM (SELECT 1 \"Chave\" FROM DUAL) X\n/* Clausula ORDER BY T */\nORDER BY \"Chave\"");
    const std::string duas = OrdenaPor(uma, "Valor \"Aberto\"");
    EXPECT_EQ(duas, "SELECT * FROM (SELECT 1 \"Chave\" FROM DUAL) X\n/* Clausula ORDER BY T */\nORDER BY \"Valor \"\"Aberto\"\"\"");
}

TEST(CondicaoDaGrade, GoesInsideTheOrderOfAColumn) {
    const std::string base = "SELECT T.X FROM T\nWHERE T.A = 1";
    EXPECT_EQ(AcrescentaCondicao(base, "AND T.B = 2"), base + "\nAND T.B = 2");
    const std::string ordenada = OrdenaPor(base, "X");
    EXPECT_EQ(AcrescentaCondicao(ordenada, "AND T.B = 2"),
              "SELECT * FROM (SELECT T.X FROM T\nWHERE T.A = 1\nAND T.B = 2) X\n/* Clausula ORDER BY T */\n"
              "ORDER BY \"X\"");
    const std::string duas = AcrescentaCondicao(AcrescentaCondicao(ordenada, "AND T.B = 2"), "AND T.B = 2");
    EXPECT_EQ(OrdenaPor(duas, "Y"),
              "SELECT * FROM (SELECT T.X FROM T\nWHERE T.A = 1\nAND T.B = 2\nAND T.B = 2) X\n/* Clausula ORDER BY T */\n"
              "ORDER BY \"Y\"");
    const std::string linhas =
        "SELECT * FROM (SELECT 1 FROM T\r\n) X\r\n/* Clausula ORDER BY T */\r\nORDER BY \"X\"\r\n";
    EXPECT_EQ(AcrescentaCondicao(linhas, "AND 1 = 1"),
              "SELECT * FROM (SELECT 1 FROM T\r\n\nAND 1 = 1) X\r\n/* Clausula ORDER BY T */\r\nORDER BY \"X\"\r\n")
        << "as the query gives its lines back";
}

struct CasoEscolha {
    const char* nome;
    int tipo, abrangencia;
    bool quebra, eletronica;
    const char* coluna;
};
class EscolhaInstrucao : public ::testing::TestWithParam<CasoEscolha> {};
TEST_P(EscolhaInstrucao, ByReturnTypeScopeAndSpecies) {
    const CasoEscolha& c = GetParam();
    EXPECT_EQ(ColunaInstrucaoDevolucao(c.tipo, c.abrangencia, c.quebra, c.eletronica), c.coluna);
}
INSTANTIATE_TEST_SUITE_P(
    Instrucoes, EscolhaInstrucao,
    ::testing::Values(CasoEscolha{"WeightLossBeatsIntegral", 0, 1, true, true, "CLASSIFICACAO_COM_ENVIO"},
                      CasoEscolha{"ClassificationByDeposit", 6, 0, false, false, "CLASSIFICACAO_SEM_ENVIO"},
                      CasoEscolha{"PartialReturnElectronic", 0, 0, false, true, "CODIGO_INSTRUCAO_PARCIAL"},
                      CasoEscolha{"PartialRebillingByDeposit", 1, 0, false, false, "INSTRUCAO_PARCIAL_DEPOSITO"},
                      CasoEscolha{"IntegralElectronic", 1, 1, false, true, "CODIGO_INSTRUCAO_INTEGRAL"},
                      CasoEscolha{"IntegralByDeposit", 0, 1, false, false, "INSTRUCAO_INTEGRAL_DEPOSITO"},
                      CasoEscolha{"WeightLossOnRebillingIsNoClassification", 1, 1, true, true, "CODIGO_INSTRUCAO_INTEGRAL"},
                      CasoEscolha{"OtherSaleElectronic", 8, 0, false, true, "DEVOLUCAO_OUTRA_VENDA_C_ENVIO"},
                      CasoEscolha{"OtherSaleByDeposit", 8, 1, false, false, "DEVOLUCAO_OUTRA_VENDA_S_ENVIO"},
                      CasoEscolha{"InstructionsKeepsTheCallers", 2, 1, false, true, ""},
                      CasoEscolha{"BonusReturnKeepsTheCallers", 4, 0, false, false, ""},
                      CasoEscolha{"RejectedKeepsTheCallers", 5, 1, true, true, ""},
                      CasoEscolha{"PayableTitleKeepsTheCallers", 7, 0, false, true, ""}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoComplemento {
    const char* nome;
    const char* composicao;
    double agrupamento;
    int tipo, abrangencia;
    ContextoDevolucao::TotaisItens totais;
    TituloInstruido titulo;
    const char* esperado;
};
class ComplementoRetorno : public ::testing::TestWithParam<CasoComplemento> {};
TEST_P(ComplementoRetorno, WrittenWithTheDecimalComma) {
    const CasoComplemento& c = GetParam();
    DevolucaoFixa d;
    d.composicao = c.composicao;
    d.agrupamento = c.agrupamento;
    d.tipo = c.tipo;
    d.abrangencia = c.abrangencia;
    d.totais = c.totais;
    EXPECT_EQ(ComplementoDevolucao(d, c.titulo), c.esperado);
}
INSTANTIATE_TEST_SUITE_P(
    Instrucoes, ComplementoRetorno,
    ::testing::Values(
        CasoComplemento{"PartialTakesTheGrandTotal", "", 0, 0, 0, {1234.5, 0, 0, 0, 0}, {5000, 0, 5000}, "1234,5"},
        CasoComplemento{"IntegralWithTwoDecimals", "", 0, 0, 1, {0, 0, 1200, 34.5, 0}, {5000, 0, 5000}, "1234,50"},
        CasoComplemento{"IntegralCappedAtTheOpenValue", "", 0, 1, 1, {0, 0, 1200, 34.5, 0}, {5000, 0, 900.25}, "900,25"},
        CasoComplemento{"BonusAsIntegral", "", 0, 3, 0, {99, 0, 10, 0.1, 0}, {50, 0, 50}, "10,10"},
        CasoComplemento{"OverpriceCompositionTruncated", "O", 1, 1, 1, {1, 1, 1, 1, 12.345}, {50, 0, 50}, "12,35"},
        CasoComplemento{"GroupedDiscount", "", 1, 1, 1, {0, 300, 0, 0, 0}, {1000, 200, 800}, "300"},
        CasoComplemento{"GroupedDiscountPastTheTitle", "", 1, 0, 0, {0, 900.5, 0, 0, 0}, {1000, 200, 800}, "800"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(ComplementoRetornoPonto, OtherDecimalSeparator) {
    DevolucaoFixa d;
    d.totais.totalGeral = 1234.5;
    core::FormatSettings fs;
    fs.DecimalSeparator = '.';
    EXPECT_EQ(ComplementoDevolucao(d, {5000, 0, 5000}, fs), "1234.5");
}

struct CasoMulta {
    const char* nome;
    const char* mora;
    const char* multa;
    double moraEsperada, multaEsperada;
};
class MultaMoraNovaEspecie : public ::testing::TestWithParam<CasoMulta> {};
TEST_P(MultaMoraNovaEspecie, OppositeRules) {
    const CasoMulta& c = GetParam();
    const MultaMora m = MultaMoraEspecie(2000, 0.05, 2, c.mora, c.multa);
    EXPECT_NEAR(m.moraDiaria, c.moraEsperada, 1e-9);
    EXPECT_NEAR(m.multa, c.multaEsperada, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Instrucoes, MultaMoraNovaEspecie,
                         ::testing::Values(CasoMulta{"BothMethodC", "metodo_c", "METODO_C", 0.05, 40},
                                           CasoMulta{"NeitherMethodC", "METODO_A", "", 1, 2},
                                           CasoMulta{"OnlyInterestMethodC", "METODO_C", "X", 0.05, 2}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
