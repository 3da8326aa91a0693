// Job entries of the buyparams module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include "framework/Modulo.h"
#include "modules/shell/ModuleShell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "purchase/parameters/ParametrosCompraGado.h"

// The cattle-purchase parameters list; the first argument is unused.
ORVEX_MODULE_EXPORT void Ex_F_ParametrosCompraGado(void* /*unused*/, bool Modal) {
    EscopoModulo escopo;
    F_ParametrosCompraGado = ui::Create<TF_ParametrosCompraGado>(&ModuleApplication());
    ExibeFormulario(F_ParametrosCompraGado, Modal);
}
