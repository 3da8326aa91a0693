// The acceptance scripts of the parameters windows, run in the test process on the list as
// the entry opens it: the same files orvex-host run --script reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"
#include "purchase/parameters/tests/AmbienteParametros.h"

namespace {

namespace fs = std::filesystem;

class ScriptsParametros : public AmbienteParametros {
protected:
    // Runs the script on the list shown modeless; returns what it printed, or its failure.
    std::string Roda(const std::string& arquivo) {
        return ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, arquivo, [&](ui::ScriptInteraction& s) { s.Shown(Lista()); });
    }
};

TEST_F(ScriptsParametros, ChangedFieldIsSaved) {
    EXPECT_EQ(Roda("AlteraDescricaoFunrural.script"), "");
    EXPECT_EQ(Coluna(2, "DESCRICAO_FUNRURAL").AsString(), "Desconto na nota");
    EXPECT_EQ(Coluna(1, "DESCRICAO_FUNRURAL").AsString(), "Desconto");
}

TEST_F(ScriptsParametros, CancelledCloseQuestionThenNoLeavesTheRow) {
    EXPECT_EQ(Roda("CancelaFechamento.script"),
              "message: Confirmação: Dados alterados. Deseja gravar o registro? -> Cancel\n"
              "message: Confirmação: Dados alterados. Deseja gravar o registro? -> No\n");
    EXPECT_EQ(Coluna(1, "DESCRICAO_FUNRURAL").AsString(), "Desconto");
}

}  // namespace
