// The acceptance scripts of the receivable titles, run in the test process on the list as
// the host's --window opens it: the same files orvex-host run --script reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "finance/receivables/tests/AmbienteReceber.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"

namespace {

namespace fs = std::filesystem;

class ScriptsReceber : public AmbienteReceber {
protected:
    std::string Roda(const std::string& arquivo) {
        return ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, arquivo, [&](ui::ScriptInteraction& s) { s.Shown(Lista()); });
    }
};

TEST_F(ScriptsReceber, ClerkTypesAManualTitleSendsItForApprovalAndAddsAnInstruction) {
    EXPECT_EQ(Roda("NovoTitulo.script"), "message: Confirm: Deseja Enviar para Aprovação o Título à Receber? -> Yes\n");
    EXPECT_EQ(Valor("SELECT SITUACAO_APROVACAO || '/' || ORIGEM || '/' || MANUAL || '/' || VALOR FROM "
                    "ORVEX_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'AV-3350'")
                  .AsString(),
              "N/D/1/1500");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER_ANEXO A, ORVEX_FIN.TITULO_RECEBER T WHERE "
                    "A.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND T.NUMERO_TITULO = 'AV-3350' "
                    "AND A.NOME_RELATORIO LIKE 'TR%.PDF'")
                  .AsInteger(),
              1);
    EXPECT_EQ(Valor("SELECT I.CODIGO_INSTRUCAO_COBRANCA || '/' || I.OBSERVACAO FROM ORVEX_FIN.INSTRUCAO_TITULO I, "
                    "ORVEX_FIN.TITULO_RECEBER T WHERE I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER "
                    "AND T.NUMERO_TITULO = 'AV-3350'")
                  .AsString(),
              "3305/Protestar se não pagar em 5 dias");
}

}  // namespace
