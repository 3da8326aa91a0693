// The walk of the taxation and titles tabs, run in the test process on the list as the host's
// --window opens it: the same file orvex-host run --script reads.
#include <gtest/gtest.h>

#include <string>

#include "framework/tests/AmbienteModulo.h"
#include "invoices/outgoing/NotaAvulsa.h"
#include "platform/ui/Application.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"

namespace scripts_tributos_test {

class ScriptsNotaSaida : public ModuloCarregadoTest {
protected:
    void TearDown() override {
        if (F_Nota_Avulsa) F_Nota_Avulsa->Free();
        F_Nota_Avulsa = nullptr;
        ModuloCarregadoTest::TearDown();
    }
    std::string Roda(const std::string& arquivo) {
        return ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, arquivo, [&](ui::ScriptInteraction& s) {
            auto* lista = ui::Create<TF_Nota_Avulsa>(&ModuleApplication());
            F_Nota_Avulsa = lista;
            lista->Show();
            s.Shown(*lista);
        });
    }
};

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
