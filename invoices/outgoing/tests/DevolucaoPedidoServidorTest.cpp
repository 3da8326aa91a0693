// The server routines of a merchandise return, on both storage engines: the return recorded
// against its order, what it writes on the returned items, an order's invoices and a client's
// orders still to be billed.
#include <gtest/gtest.h>

#include <string>

#include "invoices/outgoing/tests/ServidorNotaSaida.h"
#include "platform/core/Errors.h"

namespace devolucao_pedido_servidor_test {

// The last return recorded against the demo order 7600.
const char* const kUltima =
    "SELECT MAX(ID_DEVOLUCAO_PEDIDO) FROM ORVEX_VEN.DEVOLUCAO_PEDIDO WHERE SEQUENCIAL_PEDIDO = 7600";

TEST_F(NotaSaidaServidor, ReturnIsRecordedAgainstItsOrderAndInvoice) {
    Bloco("DECLARE V NUMBER; BEGIN ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(7600, 7600, 7601, 'O', 7620, V); END");
    const std::string id = std::to_string(static_cast<long long>(NumeroDe(kUltima)));
    EXPECT_GE(NumeroDe(kUltima), 10001);
    EXPECT_EQ(Valor("SELECT SEQUENCIAL_NOTA_SAIDA || '/' || CODIGO_MOTIVO_DEVOLUCAO || '/' || TIPO_DEVOLUCAO || '/' ||"
                    " SEQUENCIAL_PEDIDO_ABATIMENTO FROM ORVEX_VEN.DEVOLUCAO_PEDIDO WHERE ID_DEVOLUCAO_PEDIDO = " + id)
                  .AsString(),
              "7600/7601/O/7620");
    // without an abatement order
    Bloco("DECLARE V NUMBER; BEGIN ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(7600, 7600, 7600, 'D', NULL, V); END");
    EXPECT_EQ(NumeroDe(std::string("SELECT NVL(SEQUENCIAL_PEDIDO_ABATIMENTO, 0) FROM ORVEX_VEN.DEVOLUCAO_PEDIDO"
                                   " WHERE ID_DEVOLUCAO_PEDIDO = (") + kUltima + ")"),
              0);
}

TEST_F(NotaSaidaServidor, ReturnOfAnUnknownOrderIsRefused) {
    try {
        Bloco("DECLARE V NUMBER; BEGIN ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(7699, 7600, 7600, 'D', NULL, V); END");
        FAIL() << "recorded";
    } catch (const core::DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("Pedido 7699 não encontrado!"), std::string::npos) << e.what();
    }
    EXPECT_EQ(NumeroDe("SELECT COUNT(*) FROM ORVEX_VEN.DEVOLUCAO_PEDIDO"), 0);
}

TEST_F(NotaSaidaServidor, ReturnedItemGetsQuantityDiscountReasonAndKind) {
    Bloco("ORVEX_VEN.pkg_devolucao_pedido.atualiza_pedido(10001, 7600, 7601, 7601, 'Q', 274.5, 5, NULL)");
    const std::string item = " FROM ORVEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 7602";
    EXPECT_EQ(NumeroDe("SELECT QUANTIDADE_DEVOLVIDA" + item), 5);
    EXPECT_EQ(NumeroDe("SELECT DESCONTO_DEVOLUCAO" + item), 274.5);
    EXPECT_EQ(NumeroDe("SELECT CODIGO_MOTIVO_DEVOLUCAO" + item), 7601);
    EXPECT_EQ(Valor("SELECT TIPO_DEVOLUCAO" + item).AsString(), "Q");
    // the other item of the order is left as it was
    EXPECT_EQ(NumeroDe("SELECT COUNT(*) FROM ORVEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 7601"
                       " AND TIPO_DEVOLUCAO IS NULL"),
              1);
    try {
        Bloco("ORVEX_VEN.pkg_devolucao_pedido.atualiza_pedido(10001, 7600, 7601, 4101, 'D', 1, 1, NULL)");
        FAIL() << "written";
    } catch (const core::DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("O produto 4101 não pertence ao pedido 7600!"), std::string::npos) << e.what();
    }
}

TEST_F(NotaSaidaServidor, InvoicesOfAnOrder) {
    EXPECT_EQ(Valor("SELECT ORVEX_VEN.NOTAS_PEDIDO(7600) FROM DUAL").AsString(), "7600");
    Sql("INSERT INTO ORVEX_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO)"
        " VALUES (7605, 7605, 1, 7611, 'A')");
    EXPECT_TRUE(Valor("SELECT ORVEX_VEN.NOTAS_PEDIDO(7605) FROM DUAL").IsNull());
}

// Open orders of the client in the company, the given one and billed ones left out; an item in
// units weighs its quantity times the product's net weight (7601: 1.2 kg).
TEST_F(NotaSaidaServidor, PendingOrdersOfAClient) {
    EXPECT_EQ(NumeroDe("SELECT ORVEX_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(7611, 1, 0) FROM DUAL"), 0);
    Sql("INSERT INTO ORVEX_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO)"
        " VALUES (7605, 7605, 1, 7611, 'A')");
    Sql("INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
        " TIPO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO) VALUES (7606, 7605, 7600, 'P', 10, 32.5)");
    Sql("INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
        " TIPO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO) VALUES (7607, 7605, 7601, 'U', 2, 54.9)");
    EXPECT_NEAR(NumeroDe("SELECT ORVEX_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(7611, 1, 0) FROM DUAL"), 456.76, 1e-9);
    EXPECT_EQ(NumeroDe("SELECT ORVEX_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(7611, 1, 7605) FROM DUAL"), 0);
    EXPECT_EQ(NumeroDe("SELECT ORVEX_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(7611, 2, 0) FROM DUAL"), 0);
}

}  // namespace devolucao_pedido_servidor_test
