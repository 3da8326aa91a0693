#pragma once
// The one fixture of the suite ScriptsNotaSaida, which runs on both storage engines: the
// acceptance scripts of the folder, run in the test process on the list as the host opens it
// (the same files orvex-host run --script reads).
#include <string>

#include "invoices/outgoing/NotaAvulsa.h"
#include "invoices/outgoing/tests/AmbienteNotaAvulsa.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"

class ScriptsNotaSaida : public AmbienteNotaAvulsa {
protected:
    // What the run printed (its message boxes and answers).
    std::string Roda(const std::string& arquivo) {
        return ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, arquivo, [&](ui::ScriptInteraction& s) {
            F_Nota_Avulsa = ui::Create<TF_Nota_Avulsa>(&ModuleApplication());
            F_Nota_Avulsa->Show();
            s.Shown(*F_Nota_Avulsa);
        });
    }
};
