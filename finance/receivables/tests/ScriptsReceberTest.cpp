// The acceptance scripts of the receivable titles, run in the test process on the list as
// the host's --window opens it: the same files orvex-host run --script reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "finance/receivables/tests/AmbienteReceber.h"
#include "platform/ui/Script.h"

namespace {

namespace fs = std::filesystem;

class ScriptsReceber : public AmbienteReceber {
protected:
    std::string Roda(const std::string& arquivo) {
        std::ifstream in(fs::path(ORVEX_SCRIPTS_DIR) / arquivo, std::ios::binary);
        if (!in) return "cannot read " + arquivo;
        std::ostringstream texto, saida;
        texto << in.rdbuf();
        ui::ScriptInteraction script(ui::ParseScript(texto.str()), saida);
        ui::InteractionScope escopo(&script);
        script.Shown(Lista());
        script.Finish();
        return script.Failed() ? script.FailureMessage() : saida.str();
    }
};

TEST_F(ScriptsReceber, ClerkTypesAManualTitleThatWaitsForApproval) {
    EXPECT_EQ(Roda("NovoTitulo.script"), "");
    EXPECT_EQ(Valor("SELECT SITUACAO_APROVACAO || '/' || ORIGEM || '/' || MANUAL || '/' || VALOR FROM "
                    "ORVEX_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'AV-3350'")
                  .AsString(),
              "P/D/1/1500");
}

}  // namespace
