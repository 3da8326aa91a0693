// What the settlement of receivable titles finds on the server: open titles priced at a base
// date, the settlement types a user, a species and an account may use, removing a received
// cheque, and the session-private working lines.
#include <gtest/gtest.h>

#include <string>

#include "server/testing/FreshServer.h"

namespace liquidacao_servidor_test {

class LiquidacaoServidor : public ::testing::Test {
protected:
    db::ResultSet Sql(const std::string& sql) { return t.session->Execute(sql); }
    core::Variant Valor(const std::string& sql) { return Sql(sql).rows.at(0).at(0); }
    server::testing::TestServer t = server::testing::FreshServer();
};

struct CasoPreco {
    const char* nome;
    int titulo;
    int diasBase;  // base date relative to today
    double aberto, multa, mora, atualizado;
    int atraso;
};

class PrimeirosValores : public LiquidacaoServidor, public ::testing::WithParamInterface<CasoPreco> {};

TEST_P(PrimeirosValores, OpenTitlePricedAtTheBaseDate) {
    const CasoPreco& c = GetParam();
    const std::string base = "TRUNC(SYSDATE) + (" + std::to_string(c.diasBase) + ")";
    auto rs = Sql("SELECT V.VALOR_ABERTO, ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, " + base +
                  "), ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, " + base +
                  "), ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, " + base +
                  "), ORVEX_FIN.PKG_TITULO_RECEBER.DIAS_ATRASO(V.SEQUENCIAL_TITULO_RECEBER, " + base +
                  ") FROM ORVEX_FIN.V_TITULO_RECEBER_ABERTO V WHERE V.SEQUENCIAL_TITULO_RECEBER = " +
                  std::to_string(c.titulo));
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rs.rows[0][0].AsFloat(), c.aberto);
    EXPECT_DOUBLE_EQ(rs.rows[0][1].AsFloat(), c.multa);
    EXPECT_DOUBLE_EQ(rs.rows[0][2].AsFloat(), c.mora);
    EXPECT_DOUBLE_EQ(rs.rows[0][3].AsFloat(), c.atualizado);
    EXPECT_EQ(rs.rows[0][4].AsInteger(), c.atraso);
}

INSTANTIATE_TEST_SUITE_P(
    Liquidacao, PrimeirosValores,
    ::testing::Values(CasoPreco{"TenDaysOverdue", 3350, 0, 1000, 20, 3.3, 1023.3, 10},
                      CasoPreco{"OnItsDueDate", 3350, -10, 1000, 0, 0, 1000, 0},
                      CasoPreco{"NotDueYet", 3351, 0, 1000, 0, 0, 1000, 0},
                      CasoPreco{"PartlyReceivedWithRebate", 3302, 0, 5000, 124, 7.5, 5131.5, 15}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(LiquidacaoServidor, OpenTitlesLeaveOutSettledAndUnapprovedOnes) {
    auto rs = Sql("SELECT SEQUENCIAL_TITULO_RECEBER FROM ORVEX_FIN.V_TITULO_RECEBER_ABERTO "
                  "WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 3300 AND 3399 ORDER BY 1");
    std::vector<int> chaves;
    for (const auto& r : rs.rows) chaves.push_back(static_cast<int>(r[0].AsInteger()));
    EXPECT_EQ(chaves, (std::vector<int>{3301, 3302, 3304, 3305, 3311, 3312, 3350, 3351}));
}

// The payer as the lists of titles show it: the client's name, the number of a title without
// client, nothing for a title that does not exist.
TEST_F(LiquidacaoServidor, TitleDescriptionNamesItsPayer) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 3351");
    EXPECT_EQ(Valor("SELECT ORVEX_FIN.DESCRICAO_TITULO_RECEBER(3350) FROM DUAL").AsString(), "Açougue Bom Corte ME");
    EXPECT_EQ(Valor("SELECT ORVEX_FIN.DESCRICAO_TITULO_RECEBER(3351) FROM DUAL").AsString(), "4601-2");
    EXPECT_TRUE(Valor("SELECT ORVEX_FIN.DESCRICAO_TITULO_RECEBER(99999) FROM DUAL").IsNull());
}

struct CasoPermissao {
    const char* nome;
    const char* preparo;
    int tipo;
    int permitido;
};

class PermissaoTipoBaixa : public LiquidacaoServidor, public ::testing::WithParamInterface<CasoPermissao> {};

TEST_P(PermissaoTipoBaixa, UserRightToAType) {
    const CasoPermissao& c = GetParam();
    if (*c.preparo) Sql(c.preparo);
    EXPECT_EQ(Valor("SELECT ORVEX_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(" + std::to_string(c.tipo) + ") FROM DUAL")
                  .AsInteger(),
              c.permitido);
}

INSTANTIATE_TEST_SUITE_P(
    Liquidacao, PermissaoTipoBaixa,
    ::testing::Values(CasoPermissao{"EveryonesType", "", 3301, 1},
                      CasoPermissao{"ReservedToTheUser", "", 3306, 1},
                      CasoPermissao{"ReservedToAnother",
                                    "UPDATE ORVEX_FIN.TIPO_BAIXA_USUARIO SET USUARIO = 'CONSULTA' WHERE CODIGO_TIPO_BAIXA = 3306",
                                    3306, 0},
                      CasoPermissao{"InactiveType", "UPDATE ORVEX_FIN.TIPO_BAIXA SET ATIVO = 0 WHERE CODIGO_TIPO_BAIXA = 3301",
                                    3301, 0},
                      CasoPermissao{"NotForReceivables",
                                    "UPDATE ORVEX_FIN.TIPO_BAIXA SET RECEBER = 0 WHERE CODIGO_TIPO_BAIXA = 3301", 3301, 0},
                      CasoPermissao{"UnknownType", "", 3399, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(LiquidacaoServidor, BankTypeCreditsOnlyItsAccounts) {
    EXPECT_EQ(Valor("SELECT ORVEX_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(3301, 103) FROM DUAL").AsInteger(), 1);
    EXPECT_EQ(Valor("SELECT ORVEX_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(3301, 104) FROM DUAL").AsInteger(), 0);
    EXPECT_EQ(Valor("SELECT ORVEX_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(3304, 103) FROM DUAL").AsInteger(), 0);
}

TEST_F(LiquidacaoServidor, RemovingACheckKeepsASettlementAnotherChequeStillPays) {
    for (const char* sql :
         {"INSERT INTO ORVEX_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, NUMERO_CHEQUE, VALOR) VALUES (3391, '000601', 600)",
          "INSERT INTO ORVEX_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, NUMERO_CHEQUE, VALOR) VALUES (3392, '000602', 400)",
          "INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, "
          "VALOR_BRUTO, VALOR_LIQUIDO) VALUES (3391, 3350, 1000, 1000)",
          "INSERT INTO ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_CHEQUE_PRE, VALOR) "
          "VALUES (3391, 3391, 600)",
          "INSERT INTO ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_CHEQUE_PRE, VALOR) "
          "VALUES (3391, 3392, 400)"})
        Sql(sql);
    EXPECT_DOUBLE_EQ(Valor("SELECT VALOR_BAIXADO FROM ORVEX_FIN.V_CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = 3392").AsFloat(),
                     400);
    Sql("BEGIN ORVEX_FIN.PKG_CHEQUE_PRE.EXCLUIR(3391); END;");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE SEQUENCIAL_RECEBIMENTO_CHEQUE = 3391")
                  .AsInteger(),
              1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = 3391").AsInteger(), 0);
    Sql("BEGIN ORVEX_FIN.PKG_CHEQUE_PRE.EXCLUIR(3392); END;");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE SEQUENCIAL_RECEBIMENTO_CHEQUE = 3391")
                  .AsInteger(),
              0);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE WHERE SEQUENCIAL_RECEBIMENTO_CHEQUE = 3391")
                  .AsInteger(),
              0);
}

TEST_F(LiquidacaoServidor, WorkingLinesArePrivateToTheSessionAndSurviveACommit) {
    auto outra = t.Connect(server::kClerkUser);
    Sql("INSERT INTO ORVEX_FIN.WORK_RECEBIMENTO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE, "
        "SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO) VALUES (1, 1, 3350, 1023.30)");
    Sql("COMMIT");
    outra->Execute("INSERT INTO ORVEX_FIN.WORK_RECEBIMENTO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE, "
                   "SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO) VALUES (1, 1, 3351, 1000)");
    EXPECT_EQ(Valor("SELECT SEQUENCIAL_TITULO_RECEBER FROM ORVEX_FIN.WORK_RECEBIMENTO").AsInteger(), 3350);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.WORK_RECEBIMENTO").AsInteger(), 1);
    EXPECT_EQ(outra->Execute("SELECT COUNT(*) FROM ORVEX_FIN.WORK_RECEBIMENTO").rows.at(0).at(0).AsInteger(), 1);
}

}  // namespace
