// What the items of a manual outgoing invoice ask of the server, on both storage engines.
#include <string>
#include <vector>

#include "invoices/outgoing/tests/ServidorNotaSaida.h"

namespace servidor_itens_nota_avulsa_test {

// The invoice's discounts spread over its items by their totals, in cents that add up (invoice
// 1501: 450.00 of picanha and 3,964.45 of sirloin).
TEST_F(NotaSaidaServidor, TheInvoiceDiscountsAreSpreadOverItsItemsByTheirTotals) {
    struct Caso {
        std::vector<double> descontos;
        double picanha, contrafile;
    } casos[] = {{{50, 10}, 6.12, 53.88}, {{}, 0, 0}, {{0.01}, 0, 0.01}};
    for (const auto& c : casos) {
        Sql("DELETE FROM ORVEX_MAT.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
        for (size_t i = 0; i < c.descontos.size(); ++i)
            Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, ITEM, VALOR) VALUES (7201, " +
                std::to_string(i + 1) + ", " + std::to_string(c.descontos[i]) + ")");
        Sql("BEGIN ORVEX_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_DESCONTO(7201); END;");
        auto rs = Sql("SELECT NVL(VALOR_DESCONTO_RATEADO, -1) FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 7201"
                      " ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO");
        ASSERT_EQ(rs.rows.size(), 2u);
        EXPECT_DOUBLE_EQ(rs.rows[0][0].AsFloat(), c.picanha);
        EXPECT_DOUBLE_EQ(rs.rows[1][0].AsFloat(), c.contrafile);
    }
}

}  // namespace servidor_itens_nota_avulsa_test
