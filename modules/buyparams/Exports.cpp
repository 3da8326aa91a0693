// Job entries of the buyparams module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include "framework/Modulo.h"
#include "modules/shell/ModuleShell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "purchase/parameters/GrupoIcms.h"
#include "purchase/parameters/ParametrosCompraGado.h"

namespace {

// The top windows the host may open by name.
const bool janelasRegistradas = [] {
    RegistraJanela("TF_ParametrosCompraGado", [](bool Modal) { CriaEExibe(F_ParametrosCompraGado, Modal); });
    RegistraJanela("TF_Grupo_Icms", [](bool Modal) { CriaEExibe(F_Grupo_Icms, Modal); });
    return true;
}();

}  // namespace

// The cattle-purchase parameters list; the first argument is unused.
ORVEX_MODULE_EXPORT void Ex_F_ParametrosCompraGado(void* /*unused*/, bool Modal) {
    CriaEExibe(F_ParametrosCompraGado, Modal);
}
