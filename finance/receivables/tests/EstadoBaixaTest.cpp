// A title's settled state kept by the server from its settlement rows, and the new titles of
// a cancelled conversion removed.
#include <gtest/gtest.h>

#include <string>

#include "server/testing/FreshServer.h"

namespace {

class EstadoBaixa : public ::testing::Test {
protected:
    db::ResultSet Sql(const std::string& sql) { return t.session->Execute(sql); }
    std::string Estado(int titulo) {
        return Sql("SELECT NVL(VALOR_RECEBIDO, 0) || '/' || NVL(TO_CHAR(DATA_BAIXA - TRUNC(SYSDATE)), '-') || '/' || "
                   "NVL(TO_CHAR(CODIGO_TIPO_BAIXA), '-') || '/' || NVL(USUARIO_BAIXA, '-') FROM ORVEX_FIN.TITULO_RECEBER "
                   "WHERE SEQUENCIAL_TITULO_RECEBER = " +
                   std::to_string(titulo))
            .rows.at(0)
            .at(0)
            .AsString();
    }
    void Atualiza(int titulo) {
        Sql("BEGIN ORVEX_FIN.PKG_TITULO_RECEBER.ATUALIZA_BAIXA(" + std::to_string(titulo) + "); END;");
    }
    void Banco(int chave, int titulo, double bruto, int dia, const char* usuario) {
        Sql("INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, "
            "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO, USUARIO) VALUES (" +
            std::to_string(chave) + ", " + std::to_string(titulo) + ", 3301, TRUNC(SYSDATE) + (" + std::to_string(dia) +
            "), " + std::to_string(bruto) + ", " + std::to_string(bruto) + ", '" + usuario + "')");
    }
    server::testing::TestServer t = server::testing::FreshServer();
};

// Title 3350: 1.000,00 open.
TEST_F(EstadoBaixa, PartOfTheValueLeavesTheTitleOpen) {
    Banco(3395, 3350, 400, -1, "CAIXA1");
    Atualiza(3350);
    EXPECT_EQ(Estado(3350), "400/-/3301/CAIXA1");
}

TEST_F(EstadoBaixa, TheWholeValueSettlesItOnTheLastRowsDay) {
    Banco(3395, 3350, 400, -3, "CAIXA1");
    Banco(3396, 3350, 600, -1, "CAIXA2");
    Atualiza(3350);
    EXPECT_EQ(Estado(3350), "1000/-1/3301/CAIXA2");
}

TEST_F(EstadoBaixa, DeletingARowGivesTheStateOfTheRest) {
    Banco(3395, 3350, 400, -3, "CAIXA1");
    Banco(3396, 3350, 600, -1, "CAIXA2");
    Atualiza(3350);
    Sql("DELETE FROM ORVEX_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_RECEBIMENTO_TITULO = 3396");
    Atualiza(3350);
    EXPECT_EQ(Estado(3350), "400/-/3301/CAIXA1");
    Sql("DELETE FROM ORVEX_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_RECEBIMENTO_TITULO = 3395");
    Atualiza(3350);
    EXPECT_EQ(Estado(3350), "0/-/-/-");
}

TEST_F(EstadoBaixa, ChequeAndInvoiceRowsCountToo) {
    Sql("INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO, USUARIO) VALUES (3390, 3350, 3303, TRUNC(SYSDATE) - 2, 300, 300, 'A')");
    Sql("INSERT INTO ORVEX_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO, USUARIO) VALUES (3390, 3350, 3304, TRUNC(SYSDATE), 700, 690, 'B')");
    Atualiza(3350);
    EXPECT_EQ(Estado(3350), "1000/0/3304/B");
}

TEST_F(EstadoBaixa, RemovingAChequeReopensWhatItPaid) {
    Sql("INSERT INTO ORVEX_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, VALOR) VALUES (3390, 1000)");
    Sql("INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO, USUARIO) VALUES (3390, 3350, 3303, TRUNC(SYSDATE), 1000, 1000, 'A')");
    Sql("INSERT INTO ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_CHEQUE_PRE, VALOR) "
        "VALUES (3390, 3390, 1000)");
    Atualiza(3350);
    ASSERT_EQ(Estado(3350), "1000/0/3303/A");
    Sql("BEGIN ORVEX_FIN.PKG_CHEQUE_PRE.EXCLUIR(3390); END;");
    EXPECT_EQ(Estado(3350), "0/-/-/-");
}

TEST_F(EstadoBaixa, CancelledConversionRemovesItsNewTitlesAndReopensTheOrigin) {
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, VALOR, ORIGEM) "
        "VALUES (3359, '4601-1A', 1, 1000, 'D')");
    Sql("INSERT INTO ORVEX_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA, CODIGO_TIPO_BAIXA, DATA) "
        "VALUES (3390, 1, 3302, TRUNC(SYSDATE))");
    Sql("INSERT INTO ORVEX_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, "
        "SEQUENCIAL_TITULO_ORIGEM) VALUES (3390, 3390, 3350)");
    Sql("INSERT INTO ORVEX_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, "
        "SEQUENCIAL_TITULO_DESTINO) VALUES (3391, 3390, 3359)");
    Sql("INSERT INTO ORVEX_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO, USUARIO) VALUES (3390, 3350, 3302, TRUNC(SYSDATE), 1000, 1000, 'V')");
    Atualiza(3350);
    ASSERT_EQ(Estado(3350), "1000/0/3302/V");
    Sql("BEGIN ORVEX_FIN.PKG_TITULO_RECEBER.CANCELA_CONVERSAO(3390); END;");
    EXPECT_EQ(Estado(3350), "0/-/-/-");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3359").rows[0][0].AsInteger(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO = 3390").rows[0][0].AsInteger(), 0);
}

// Written by plain statements, without the call the windows make: the server keeps the state
// of the titles the rows belong to, of each kind of settlement row, and of no other title.
TEST_F(EstadoBaixa, APlainWriteOfASettlementRowKeepsItsTitleAndNoOther) {
    // settled long ago without any settlement row
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, VALOR, "
        "VALOR_RECEBIDO, DATA_BAIXA, CODIGO_TIPO_BAIXA, USUARIO_BAIXA, ORIGEM) VALUES (3358, '4602-1', 1, 500, 500, "
        "TRUNC(SYSDATE) - 30, 3301, 'ANTIGO', 'D')");
    struct Caso {
        const char* tabela;
        const char* chave;
    };
    const Caso casos[] = {{"ORVEX_FIN.RECEBIMENTO_TITULO", "SEQUENCIAL_RECEBIMENTO_TITULO"},
                          {"ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE", "SEQUENCIAL_RECEBIMENTO_CHEQUE"},
                          {"ORVEX_FIN.RECEBIMENTO_FATURA", "SEQUENCIAL_RECEBIMENTO_FATURA"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        const std::string insere = std::string("INSERT INTO ") + c.tabela + " (" + c.chave +
                                   ", SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO, "
                                   "USUARIO) VALUES (";
        Sql(insere + "3397, 3350, 3303, TRUNC(SYSDATE) - 2, 250, 250, 'CAIXA1')");
        EXPECT_EQ(Estado(3350), "250/-/3303/CAIXA1");
        Sql(insere + "3398, 3350, 3304, TRUNC(SYSDATE) - 1, 750, 750, 'CAIXA2')");
        EXPECT_EQ(Estado(3350), "1000/-1/3304/CAIXA2");
        Sql(std::string("DELETE FROM ") + c.tabela + " WHERE " + c.chave + " = 3398");
        EXPECT_EQ(Estado(3350), "250/-/3303/CAIXA1");
        Sql(std::string("DELETE FROM ") + c.tabela + " WHERE SEQUENCIAL_TITULO_RECEBER = 3350");
        EXPECT_EQ(Estado(3350), "0/-/-/-");
        EXPECT_EQ(Estado(3358), "500/-30/3301/ANTIGO");
    }
}

// The demo's titles with settlement rows carry the state those rows give: keeping it again
// changes none of them.
TEST_F(EstadoBaixa, TheDemoTitlesAgreeWithTheirSettlementRows) {
    const char* comRecebimento =
        "SELECT SEQUENCIAL_TITULO_RECEBER FROM ORVEX_FIN.RECEBIMENTO_TITULO UNION SELECT SEQUENCIAL_TITULO_RECEBER FROM "
        "ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE UNION SELECT SEQUENCIAL_TITULO_RECEBER FROM ORVEX_FIN.RECEBIMENTO_FATURA";
    const auto titulos = Sql(comRecebimento).rows;
    ASSERT_FALSE(titulos.empty());
    for (const auto& r : titulos) {
        const int titulo = static_cast<int>(r[0].AsFloat());
        SCOPED_TRACE(titulo);
        const std::string antes = Estado(titulo);
        Atualiza(titulo);
        EXPECT_EQ(Estado(titulo), antes);
    }
}

}  // namespace
