// The clerk's walk over the taxation and titles tabs of a manual outgoing invoice.
#include <string>

#include "invoices/outgoing/tests/ScriptsNotaSaida.h"

namespace scripts_tributos_test {

TEST_F(ScriptsNotaSaida, ClerkTypesATaxLineAndTheTitlesComeFromTheCondition) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET CODIGO_CONDICAO_PAGAMENTO = 7290, VALOR_TOTAL = 1000, UF = 'MS'"
        " WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
    EXPECT_EQ(Roda("TributosTitulos1501.script"), "");
    EXPECT_EQ(Valor("SELECT COUNT(*) || '/' || TO_CHAR(SUM(IMPOSTO_DEBITADO), 'FM99990.00') FROM ORVEX_FIS.TRIBUTACAO_SAIDA"
                    " WHERE SEQUENCIAL_NOTA_SAIDA = 7201 AND CODIGO_TIPO_IMPOSTO = 22 AND TIPO_TRIBUTACAO = 1")
                  .AsString(),
              "1/154.32");
    EXPECT_EQ(Valor("SELECT COUNT(*) || '/' || TO_CHAR(SUM(T.VALOR), 'FM99990.00') FROM ORVEX_FIN.TITULO_RECEBER T,"
                    " ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                    " AND R.SEQUENCIAL_NOTA_SAIDA = 7201")
                  .AsString(),
              "3/1000.00");
}

}  // namespace scripts_tributos_test
