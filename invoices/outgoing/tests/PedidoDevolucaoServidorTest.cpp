// What a return order reads of the server: a post-dated cheque's open value, a product's table
// price and whether a material is a composition. Runs on both storage engines.
#include <gtest/gtest.h>

#include <string>

#include "server/testing/FreshServer.h"

namespace pedido_devolucao_servidor_test {

class PedidoDevolucaoServidor : public ::testing::Test {
protected:
    db::ResultSet Sql(const std::string& sql) { return host.session->Execute(sql); }
    // The first column of the first row; "null" for Null.
    std::string Valor(const std::string& sql) {
        auto rs = Sql(sql);
        if (rs.rows.empty() || rs.rows[0][0].IsNull()) return "null";
        return std::to_string(rs.rows[0][0].AsFloat());
    }
    server::testing::TestServer host = server::testing::FreshServer();
};

TEST_F(PedidoDevolucaoServidor, AChequeIsOpenWhileInHandAndNotYetDue) {
    struct Caso {
        const char* nome;
        const char* situacao;
        const char* vencimento;
        std::string aberto;
    };
    const Caso casos[] = {
        {"in hand, due later", "A", "05/01/2027", std::to_string(610.5)},
        {"no situation, due on the day", "", "28/12/2026", std::to_string(610.5)},
        {"in hand, already due", "A", "27/12/2026", std::to_string(0.0)},
        {"settled", "L", "05/01/2027", std::to_string(0.0)},
    };
    for (const Caso& c : casos) {
        Sql("DELETE FROM ORVEX_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = 7642");
        Sql(std::string("INSERT INTO ORVEX_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, VALOR, SITUACAO, VENCIMENTO) VALUES (7642, 610.5, '") +
            c.situacao + "', TO_DATE('" + c.vencimento + "', 'DD/MM/YYYY'))");
        EXPECT_EQ(Valor("SELECT ORVEX_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(7642, TO_DATE('28/12/2026', 'DD/MM/YYYY')) FROM DUAL"),
                  c.aberto)
            << c.nome;
    }
    EXPECT_EQ(Valor("SELECT ORVEX_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(7643, SYSDATE) FROM DUAL"), "null");
}

TEST_F(PedidoDevolucaoServidor, TablePriceAndComposition) {
    Sql("INSERT INTO ORVEX_VEN.ITEM_PRECO (CODIGO_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (7644, 7645, 26.4)");
    EXPECT_EQ(Valor("SELECT ORVEX_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(7644, 7645, 0, 1, 2, 3) FROM DUAL"),
              std::to_string(26.4));
    EXPECT_EQ(Valor("SELECT ORVEX_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(7644, 7646, 0, 1, 2, 3) FROM DUAL"),
              std::to_string(0.0));
    Sql("INSERT INTO ORVEX_MAT.COMPOSICAO (CODIGO_MATERIAL_PAI, CODIGO_MATERIAL_FILHO) VALUES (7647, 7648)");
    EXPECT_EQ(Valor("SELECT ORVEX_MAT.COMPOSICAO_VIRTUAL(7647) FROM DUAL"), std::to_string(1.0));
    EXPECT_EQ(Valor("SELECT ORVEX_MAT.COMPOSICAO_VIRTUAL(7648) FROM DUAL"), std::to_string(0.0));
}

}  // namespace pedido_devolucao_servidor_test
