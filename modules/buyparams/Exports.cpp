// Job entries of the buyparams module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include "framework/Modulo.h"
#include "modules/shell/ModuleShell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "platform/ui/Controls.h"
#include "platform/db/Query.h"
#include "purchase/parameters/GrupoIcms.h"
#include "purchase/parameters/ParametrosCompraGado.h"

namespace {

void AbreEditorSemLista();

// The top windows the host may open by name.
const bool janelasRegistradas = [] {
    RegistraJanela("TF_ParametrosCompraGado", [](bool Modal) { CriaEExibe(F_ParametrosCompraGado, Modal); });
    RegistraJanela("TF_Grupo_Icms", [](bool Modal) { CriaEExibe(F_Grupo_Icms, Modal); });
    RegistraJanela("TF_ParametrosCompraGadoDetalhe", [](bool) { AbreEditorSemLista(); });
    return true;
}();

// The editor always works on the list's row: the list is made unshown, on its first company.
void AbreEditorSemLista() {
    EscopoModulo escopo;
    F_ParametrosCompraGado = ui::Create<TF_ParametrosCompraGado>(&ModuleApplication());
    struct Libera {
        ~Libera() {
            if (F_ParametrosCompraGado) F_ParametrosCompraGado->Free();
            F_ParametrosCompraGado = nullptr;
        }
    } libera;
    F_ParametrosCompraGado->MainTable->Open();
    F_ParametrosCompraGado->B_Altera->Click();
}

}  // namespace

// The cattle-purchase parameters list; the first argument is unused.
ORVEX_MODULE_EXPORT void Ex_F_ParametrosCompraGado(void* /*unused*/, bool Modal) {
    CriaEExibe(F_ParametrosCompraGado, Modal);
}
