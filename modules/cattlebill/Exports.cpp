// Job entries of the cattlebill module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include "finance/payables/TituloPagar.h"
#include "framework/Modulo.h"
#include "modules/shell/ModuleShell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"

namespace {

// The top windows the host may open by name. No entry of the module shows the payables
// list: other windows create it unshown; the host opens it for a person and for scripts.
const bool janelasRegistradas = [] {
    RegistraJanela("TF_Titulo_Pagar", [](bool Modal) {
        EscopoModulo escopo;
        F_Titulo_Pagar = ui::Create<TF_Titulo_Pagar>(&ModuleApplication());
        ExibeFormulario(F_Titulo_Pagar, Modal);
    });
    return true;
}();

}  // namespace
