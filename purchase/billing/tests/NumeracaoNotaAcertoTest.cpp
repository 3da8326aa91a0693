#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/NumeracaoNotaAcerto.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

using faturamento::ParametrosNumeracao;
using faturamento::RegraNumero;

struct CasoRegra {
    const char* nome;
    ParametrosNumeracao parametros;
    RegraNumero esperada;
};

class RegraNumeroNota : public ::testing::TestWithParam<CasoRegra> {};

TEST_P(RegraNumeroNota, PicksTheRule) {
    EXPECT_EQ(faturamento::RegraDoNumero(GetParam().parametros), GetParam().esperada);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RegraNumeroNota,
    ::testing::Values(
        CasoRegra{"ControlledNumberingOutsideMethodC", {"METODO_F", 1, 0, 0}, RegraNumero::MaiorNumero},
        CasoRegra{"MethodCIgnoresControlledNumbering", {"METODO_C", 1, 0, 0}, RegraNumero::SerieParametro},
        CasoRegra{"NfeInProduction", {"METODO_C", 0, 1, 1}, RegraNumero::MaiorNumero},
        CasoRegra{"NfeInHomologation", {"METODO_C", 0, 1, 2}, RegraNumero::SerieParametro},
        CasoRegra{"NothingControlled", {"METODO_F", 0, 0, 0}, RegraNumero::SerieParametro},
        CasoRegra{"OtherNfeSetting", {"METODO_F", 0, 2, 0}, RegraNumero::MaiorNumero}),
    [](const ::testing::TestParamInfo<CasoRegra>& info) { return std::string(info.param.nome); });

struct Nota {
    const char* tabela;  // "E" incoming, "S" outgoing
    const char* origem;
    const char* especie;
    const char* serie;
    int numero;
};

struct CasoNumero {
    const char* nome;
    ParametrosNumeracao parametros;
    std::vector<Nota> notas;
    double esperado;
};

class ProximoNumeroNota : public AmbienteAcerto, public ::testing::WithParamInterface<CasoNumero> {};

// Company 1's series are moved to ones no demo note uses: "Z9" for the settlement parameters,
// kind "NFZ" series "Q9" for the sales parameters.
TEST_P(ProximoNumeroNota, ReadsTheNumberInsideTheSave) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET SERIE = 'Z9' WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET ESPECIE_MATERIA_PRIMA = 'nfz', SERIE_MATERIA_PRIMA = 'Q9' "
        "WHERE CODIGO_EMPRESA = 1");
    int chave = 992400;
    for (const Nota& n : GetParam().notas) {
        const std::string campos = std::to_string(++chave) + ", 1, '" + n.especie + "', '" + n.serie + "', " +
                                   std::to_string(n.numero);
        if (std::string(n.tabela) == "S")
            Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE, SERIE, NOTA_SAIDA) "
                "VALUES (" + campos + ")");
        else
            Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ESPECIE, SERIE, "
                "NOTA_ENTRADA, ORIGEM) VALUES (" + campos + ", '" + n.origem + "')");
    }
    // The counter of NF-e numbers stands far above every note.
    Sql("INSERT INTO ORVEX_MAT.NUMERO_NFE (CODIGO_EMPRESA, TIPO, ULTIMO_NUMERO) VALUES (1, 'NE', 500)");
    double numero = 0;
    faturamento::EmTransacao([&] { numero = faturamento::ProximoNumeroNF(1, GetParam().parametros); });
    EXPECT_DOUBLE_EQ(numero, GetParam().esperado);
}

const ParametrosNumeracao kSerieParametro{"METODO_C", 0, 0, 0};
const ParametrosNumeracao kMaiorNumero{"METODO_F", 1, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Casos, ProximoNumeroNota,
    ::testing::Values(
        CasoNumero{"FirstOfAParameterSeriesIsOne", kSerieParametro, {}, 1},
        CasoNumero{"ParameterSeriesFollowsItsPurchases",
                   kSerieParametro,
                   {{"E", "F", "NF", "Z9", 7}, {"E", "D", "NF", "Z9", 5}, {"E", "X", "NF", "Z9", 90},
                    {"E", "F", "NF", "Z8", 80}},
                   8},
        CasoNumero{"HighestOfBothDirectionsInKindAndSeries",
                   kMaiorNumero,
                   {{"S", "", "NFZ", "Q9", 30}, {"E", "D", "Nfz", "Q9", 25}, {"S", "", "NFZ", "Q8", 70},
                    {"E", "F", "NF", "Q9", 60}},
                   31},
        CasoNumero{"HighestWithoutNotesIsOne", kMaiorNumero, {}, 1},
        CasoNumero{"NfeInProductionTakesTheCounter",
                   ParametrosNumeracao{"METODO_C", 0, 1, 1},
                   {{"S", "", "NFZ", "Q9", 30}},
                   501}),
    [](const ::testing::TestParamInfo<CasoNumero>& info) { return std::string(info.param.nome); });

TEST_F(AmbienteAcerto, NextInvoiceNumberRefusedOutsideATransaction) {
    EXPECT_THROW(faturamento::ProximoNumeroNF(1, {"METODO_C", 0, 0, 0}), core::Exception);
}

}  // namespace
