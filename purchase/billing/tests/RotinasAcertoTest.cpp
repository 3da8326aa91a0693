// The server routines the settlement windows call: purchase unit, accessory expenses, a lot's
// producer invoices, the funds, TFSA and taxes of a settlement, and the situation legends.
#include <gtest/gtest.h>

#include <string>

#include "server/testing/FreshServer.h"

namespace {

class RotinasAcerto : public ::testing::Test {
protected:
    server::testing::TestServer host = server::testing::FreshServer();
    std::string Texto(const std::string& sql) {
        auto rs = host.session->Execute(sql);
        return rs.rows.empty() || rs.rows[0][0].IsNull() ? "<null>" : rs.rows[0][0].AsString();
    }
    void Sql(const std::string& sql) { host.session->Execute(sql); }
};

struct Caso {
    const char* nome;
    const char* preparo;
    const char* expressao;
    const char* esperado;
};

class RotinasAcertoCasos : public RotinasAcerto, public ::testing::WithParamInterface<Caso> {};

TEST_P(RotinasAcertoCasos, ServerAnswers) {
    if (*GetParam().preparo) Sql(GetParam().preparo);
    EXPECT_EQ(Texto(std::string("SELECT ") + GetParam().expressao + " FROM DUAL"), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Funcoes, RotinasAcertoCasos,
    ::testing::Values(
        Caso{"ArrobaCompany", "", "ORVEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(1)", "@"},
        Caso{"KilogramCompany", "", "ORVEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(2)", "KG"},
        Caso{"CompanyWithoutParameters", "", "ORVEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(9)", "@"},
        Caso{"AccessoryExpensesCarried", "", "ORVEX_PEC.PKG_ACERTO.IMPRIME_DESPESAS_ACESSORIAS(2401)", "1"},
        Caso{"AccessoryExpensesLeftOut",
             "UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DESCONSIDERA_DESPESA_ACESSORIA = 1 WHERE ID_ORDEM_COMPRA_GADO = 2401",
             "ORVEX_PEC.PKG_ACERTO.IMPRIME_DESPESAS_ACESSORIAS(2401)", "0"},
        Caso{"LotsProducerInvoices",
             "INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, NUMERO_NOTA) "
             "VALUES (2499, 2401, 5400)",
             "ORVEX_PEC.PKG_LOTE_ABATE.NOTAS_FISCAIS(2401)", "5400, 5501"},
        Caso{"LotWithoutProducerInvoices", "", "ORVEX_PEC.PKG_LOTE_ABATE.NOTAS_FISCAIS(2403)", "<null>"},
        Caso{"SettlementReturns",
             "INSERT INTO ORVEX_PEC.ACERTO_DEVOLUCAO (ID_ACERTO_DEVOLUCAO, ID_ACERTO, VALOR_TOTAL) VALUES (2490, 2490, 120.5)",
             "ORVEX_PEC.PKG_ACERTO.VALOR_DEVOLUCAO_ACERTO(2490)", "120,5"}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

TEST_F(RotinasAcerto, FundsFollowTheGrossValueAndUndoToZero) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET ALIQUOTA_FUNDEPEC = 0.2, ALIQUOTA_FUNDEINFRA = 1.65 WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, VALOR_BRUTO) VALUES (2490, 2401, 88650)");
    Sql("BEGIN ORVEX_PEC.PKG_ACERTO.CALCULAR_FUNDEPEC(2490, 1); ORVEX_PEC.PKG_ACERTO.CALCULAR_FUNDEINFRA(2490, 1); END;");
    EXPECT_EQ(Texto("SELECT VALOR_FUNDEPEC || '/' || VALOR_FUNDEINFRA FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2490"),
              "177,3/1462,73");
    Sql("BEGIN ORVEX_PEC.PKG_ACERTO.DESFAZER_FUNDEPEC(2490, 1); ORVEX_PEC.PKG_ACERTO.DESFAZER_FUNDEINFRA(2490, 1); END;");
    EXPECT_EQ(Texto("SELECT VALOR_FUNDEPEC || '/' || VALOR_FUNDEINFRA FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2490"),
              "0/0");
}

TEST_F(RotinasAcerto, FundesaOnTheSettledHeads) {
    Sql("DELETE FROM ORVEX_PEC.PARAMETROS_FUNDESA WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO ORVEX_PEC.PARAMETROS_FUNDESA (ID_PARAMETROS_FUNDESA, CODIGO_EMPRESA, ID_GRUPO_ESPECIE, VALOR_INDICE) "
        "VALUES (2490, 1, 1, 1.25)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO) VALUES (2490, 2401)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (2490, 2401)");
    Sql("BEGIN ORVEX_PEC.PKG_ACERTO.CALCULAR_FUNDESA(2490, 1); END;");
    EXPECT_EQ(Texto("SELECT VALOR_FUNDESA FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2490"), "12,5");
}

TEST_F(RotinasAcerto, TfsaPerHeadAndOnValue) {
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA) VALUES (2490, 1)");
    Sql("INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, "
        "QUANTIDADE, VALOR_TOTAL) VALUES (2490, 2490, 1, 10, 90000)");
    Sql("INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, "
        "QUANTIDADE, VALOR_TOTAL) VALUES (2491, 2490, 2, 4, 20000)");
    Sql("DELETE FROM ORVEX_PEC.PARAMETROS_TFSA WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO ORVEX_PEC.PARAMETROS_TFSA (ID_PARAMETROS_TFSA, CODIGO_EMPRESA, ID_ESPECIE_GADO, ALIQUOTA, TIPO) "
        "VALUES (2490, 1, 1, 3.5, 'A')");
    Sql("INSERT INTO ORVEX_PEC.PARAMETROS_TFSA (ID_PARAMETROS_TFSA, CODIGO_EMPRESA, ID_ESPECIE_GADO, ALIQUOTA, TIPO) "
        "VALUES (2491, 1, 2, 0.1, 'V')");
    Sql("BEGIN ORVEX_PEC.PKG_ACERTO.CALCULAR_TFSA(2490, 1); END;");
    EXPECT_EQ(Texto("SELECT DESCONTO_TFSA FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 2490"), "55");
    Sql("BEGIN ORVEX_PEC.PKG_ACERTO.DESFAZER_TFSA(2490, 1); END;");
    EXPECT_EQ(Texto("SELECT DESCONTO_TFSA FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 2490"), "0");
}

}  // namespace
