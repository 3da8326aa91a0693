// Job entries of the cattlebill module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include "framework/Modulo.h"
#include "integrations/CEP.h"
#include "integrations/SEFAZ.h"
#include "modules/shell/ModuleShell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"

namespace {

TF_SEFAZ* F_SEFAZ = nullptr;
TF_CEP* F_CEP = nullptr;

// Creates the window into its variable and shows it, as a form entry does.
template <class Janela>
void Exibe(Janela*& variavel, bool Modal) {
    EscopoModulo escopo;
    variavel = ui::Create<Janela>(&ModuleApplication());
    ExibeFormulario(variavel, Modal);
}

// The top windows the host may open by name.
const bool janelasRegistradas = [] {
    RegistraJanela("TF_SEFAZ", [](bool Modal) { Exibe(F_SEFAZ, Modal); });
    RegistraJanela("TF_CEP", [](bool Modal) { Exibe(F_CEP, Modal); });
    return true;
}();

}  // namespace
