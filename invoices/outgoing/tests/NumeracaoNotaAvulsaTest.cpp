// Species, series and number a manual invoice receives from its category.
#include "invoices/outgoing/tests/AmbienteNotaAvulsa.h"

namespace numeracao_nota_avulsa_test {

struct CasoNumero {
    const char* nome;
    std::vector<std::string> ajustes;
    double numero;
};
class NumeroPelaMaiorNota : public AmbienteNotaAvulsa, public ::testing::WithParamInterface<CasoNumero> {};

// Company 1 on paper, numbering by its species (NFe) and series (1); the other demo invoices
// of the company are put in another series, so the highest is 1510 (7210).
TEST_P(NumeroPelaMaiorNota, FollowsTheHighestNumberOfTheSpeciesAndSeries) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_NFE = 0, CONTROLA_NUMERACAO_NOTA = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SERIE = '9' WHERE CODIGO_EMPRESA = 1 AND SEQUENCIAL_NOTA_SAIDA NOT BETWEEN 7201 AND 7210");
    Sql("UPDATE ORVEX_MAT.NOTA_ENTRADA SET SERIE = '9' WHERE CODIGO_EMPRESA = 1");
    Sqls(GetParam().ajustes);
    db::Query& q = NaNota(7201);
    q.Edit();
    Lista().ValidarCategoria_ComValidacao();
    EXPECT_EQ(q.FieldByName("NOTA_SAIDA").AsFloat(), GetParam().numero);
    EXPECT_EQ(q.FieldByName("ESPECIE").AsString(), "NFe");
    EXPECT_EQ(q.FieldByName("SERIE").AsString(), "1");
    q.Cancel();
}

const char* kEntrada =
    "INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, ESPECIE, SERIE, ORIGEM)"
    " VALUES (7201, 1, 5000, ";

INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroPelaMaiorNota,
    ::testing::Values(
        CasoNumero{"NoInvoiceYet", {"UPDATE ORVEX_MAT.NOTA_SAIDA SET SERIE = '2' WHERE CODIGO_EMPRESA = 1"}, 1},
        CasoNumero{"NextAfterTheHighest", {}, 1511},
        CasoNumero{"SixZerosAreSkipped", {"UPDATE ORVEX_MAT.NOTA_SAIDA SET NOTA_SAIDA = 999999 WHERE SEQUENCIAL_NOTA_SAIDA = 7210"}, 1000001},
        CasoNumero{"SixZerosAreSkippedAgain", {"UPDATE ORVEX_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1999999 WHERE SEQUENCIAL_NOTA_SAIDA = 7210"}, 2000001},
        CasoNumero{"AfterAMillion", {"UPDATE ORVEX_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1000000 WHERE SEQUENCIAL_NOTA_SAIDA = 7210"}, 1000001},
        CasoNumero{"AReturnCounts", {std::string(kEntrada) + "'NFE', '1', 'D')"}, 5001},
        CasoNumero{"ABilledIncomingInvoiceCounts", {std::string(kEntrada) + "'nfe', '1', 'F')"}, 5001},
        CasoNumero{"OtherIncomingInvoicesDoNot", {std::string(kEntrada) + "'NFe', '1', 'E')"}, 1511},
        CasoNumero{"AnotherSeriesDoesNot", {std::string(kEntrada) + "'NFe', '2', 'D')"}, 1511}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AmbienteNotaAvulsa, BillingMethodIMakesTheKeyTheNumber) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET CALCULO_FATURAMENTO = 'METODO_I'");
    db::Query& q = NaNota(7209);
    q.Edit();
    Lista().ValidarCategoria_ComValidacao();
    EXPECT_EQ(q.FieldByName("NOTA_SAIDA").AsFloat(), 7209);
    q.Cancel();
}

struct CasoNFe {
    const char* nome;
    int servico, produtorRural;
    const char* tipo;
    const char* especie;
    const char* serie;
};
class NumeroNFe : public AmbienteNotaAvulsa, public ::testing::WithParamInterface<CasoNFe> {};

// Under NF-e the server's counter of the kind numbers the invoice; with an empty billing
// method the series comes from the parameters, and a service invoice needs none there.
TEST_P(NumeroNFe, TheCounterOfTheKindNumbersIt) {
    const auto& c = GetParam();
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET CALCULO_FATURAMENTO = NULL");
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET SERIE = NULL WHERE CODIGO_EMPRESA = 1 AND " + std::to_string(c.servico) + " = 1");
    Sql("INSERT INTO ORVEX_MAT.NUMERO_NFE (CODIGO_EMPRESA, TIPO, ULTIMO_NUMERO) VALUES (1, '" + std::string(c.tipo) + "', 41)");
    db::Query& q = NaNota(7205);
    editor->servico = c.servico;
    editor->produtorRural = c.produtorRural;
    q.Edit();
    Lista().ValidarCategoria_ComValidacao();
    EXPECT_EQ(q.FieldByName("NOTA_SAIDA").AsFloat(), 42);
    EXPECT_EQ(q.FieldByName("ESPECIE").AsString(), c.especie);
    EXPECT_EQ(q.FieldByName("SERIE").AsString(), c.serie);
    EXPECT_FALSE(Lista().Q_NumeroNFe->Active());
    q.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Casos, NumeroNFe,
                         ::testing::Values(CasoNFe{"Goods", 0, 0, "NS", "NFe", "1"},
                                           CasoNFe{"RuralProducer", 0, 1, "NSP", "NFe", "1"},
                                           CasoNFe{"ServiceWithoutASeriesInTheParameters", 1, 0, "NFS", "NFSe", "S1"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AmbienteNotaAvulsa, GoodsWithoutASeriesInTheParametersAreRefused) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET CALCULO_FATURAMENTO = NULL");
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET SERIE = NULL WHERE CODIGO_EMPRESA = 1");
    db::Query& q = NaNota(7201);
    q.Edit();
    pessoa.ExpectMessage(
        "É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa 1.");
    EXPECT_THROW(Lista().ValidarCategoria_ComValidacao(), core::Abort);
    EXPECT_EQ(q.FieldByName("NOTA_SAIDA").AsFloat(), 1501);  // unchanged
    q.Cancel();
}

TEST_F(AmbienteNotaAvulsa, ACategoryWithItsOwnSeriesIgnoresTheParameters) {
    Sql("UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET UTILIZA_SERIE_ESPECIFICA = 1, SERIE_ESPECIFICA = '7',"
        " ESPECIE_ESPECIFICA = 'NFe' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 7201");
    db::Query& q = NaNota(7201);
    q.Edit();
    Lista().ValidarCategoria_ComValidacao();
    EXPECT_EQ(q.FieldByName("SERIE").AsString(), "7");
    EXPECT_EQ(q.FieldByName("NOTA_SAIDA").AsFloat(), 1);
    Lista().ValidarCategoria_ComValidacao();
    EXPECT_EQ(q.FieldByName("NOTA_SAIDA").AsFloat(), 2);
    // the company's own counter did not move
    EXPECT_TRUE(Valor("SELECT ULTIMO_NUMERO FROM ORVEX_MAT.NUMERO_NFE WHERE CODIGO_EMPRESA = 1 AND TIPO = 'NS'").IsNull());
    q.Cancel();
}

TEST_F(AmbienteNotaAvulsa, ADocumentWithoutFiscalValidityTakesTheCategorysSeries) {
    Sql("UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET ESPECIE = 'ROM', SERIE = 'U' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 7201");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET ESPECIE = 'rom', SERIE = 'U', NOTA_SAIDA = 87 WHERE SEQUENCIAL_NOTA_SAIDA = 7202");
    db::Query& q = NaNota(7201);
    q.Edit();
    Lista().ValidarCategoria_SemValidacao();
    EXPECT_EQ(q.FieldByName("ESPECIE").AsString(), "ROM");
    EXPECT_EQ(q.FieldByName("SERIE").AsString(), "U");
    EXPECT_EQ(q.FieldByName("NOTA_SAIDA").AsFloat(), 88);
    q.Cancel();
}

}  // namespace numeracao_nota_avulsa_test
