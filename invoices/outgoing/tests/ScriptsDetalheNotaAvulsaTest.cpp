// The acceptance walks of the manual outgoing invoice's editor, reached from the list.
#include "invoices/outgoing/tests/ScriptsNotaSaida.h"

namespace scripts_detalhe_nota_avulsa_test {

TEST_F(ScriptsNotaSaida, ClosingAnInvoiceWithoutItemsShowsItsDivergences) {
    EXPECT_EQ(Roda("FechaNotaDivergente7202.script"), "");
    auto rs = Sql("SELECT SITUACAO, ID_PESAGEM, PLACA_VEICULO, PESO_BRUTO FROM ORVEX_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = 7202");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_TRUE(rs.rows[0][0].IsNull());
    EXPECT_EQ(rs.rows[0][1].AsFloat(), 7201);
    EXPECT_EQ(rs.rows[0][2].AsString(), "HRT4B21");
    EXPECT_EQ(rs.rows[0][3].AsFloat(), 18450);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_SAIDA = 7202").AsFloat(), 1);
}

}  // namespace scripts_detalhe_nota_avulsa_test
