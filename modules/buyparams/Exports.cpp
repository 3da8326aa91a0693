// Job entries of the buyparams module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include "framework/Modulo.h"
#include "modules/shell/ModuleShell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "purchase/parameters/GrupoIcms.h"
#include "purchase/parameters/ParametrosCompraGado.h"

namespace {

// Creates the window into its module variable and shows it, as a form entry does.
template <class Janela>
void Exibe(Janela*& variavel, bool Modal) {
    EscopoModulo escopo;
    variavel = ui::Create<Janela>(&ModuleApplication());
    ExibeFormulario(variavel, Modal);
}

// The top windows the host may open by name.
const bool janelasRegistradas = [] {
    RegistraJanela("TF_ParametrosCompraGado", [](bool Modal) { Exibe(F_ParametrosCompraGado, Modal); });
    RegistraJanela("TF_Grupo_Icms", [](bool Modal) { Exibe(F_Grupo_Icms, Modal); });
    return true;
}();

}  // namespace

// The cattle-purchase parameters list; the first argument is unused.
ORVEX_MODULE_EXPORT void Ex_F_ParametrosCompraGado(void* /*unused*/, bool Modal) {
    Exibe(F_ParametrosCompraGado, Modal);
}
