#pragma once
// The one fixture of the suite ScriptsNotaSaida, which runs on both storage engines: the
// folder's acceptance scripts, run in the test process on the manual invoice list as the host's
// --window opens it (the same files orvex-host run --script reads). Every file of the folder
// that runs a script uses this class, since GoogleTest wants one fixture per suite.
#include <string>

#include "framework/tests/AmbienteModulo.h"
#include "invoices/outgoing/NotaAvulsa.h"
#include "platform/ui/Application.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"

class ScriptsNotaSaida : public ModuloCarregadoTest {
protected:
    void TearDown() override {
        if (F_Nota_Avulsa) F_Nota_Avulsa->Free();
        F_Nota_Avulsa = nullptr;
        ModuloCarregadoTest::TearDown();
    }
    // What the script printed, or its failure.
    std::string Roda(const std::string& arquivo) {
        return ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, arquivo, [&](ui::ScriptInteraction& s) {
            auto* lista = ui::Create<TF_Nota_Avulsa>(&ModuleApplication());
            F_Nota_Avulsa = lista;
            lista->Show();
            s.Shown(*lista);
        });
    }
};
