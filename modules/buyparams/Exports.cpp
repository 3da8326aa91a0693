// Job entries of the buyparams module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include "framework/ListagemModulo.h"
#include "framework/Modulo.h"
#include "integrations/soap/pamcard/UnidadePamCard.h"
#include "modules/shell/ModuleShell.h"
#include "platform/ui/Application.h"
#include "platform/db/Query.h"
#include "platform/net/SoapUnit.h"
#include "platform/ui/Component.h"
#include "platform/ui/Controls.h"
#include "purchase/parameters/GrupoIcms.h"
#include "purchase/parameters/ParametrosCompraGado.h"

namespace {

// The parameters editor as Altera opens it from the list on its first company; the list is
// not shown and goes when the editor closes.
void AbreEditorPrimeiraEmpresa() {
    EscopoModulo escopo;
    F_ParametrosCompraGado = ui::Create<TF_ParametrosCompraGado>(&ModuleApplication());
    struct Libera {
        ~Libera() {
            if (F_ParametrosCompraGado) F_ParametrosCompraGado->Free();
            F_ParametrosCompraGado = nullptr;
        }
    } libera;
    F_ParametrosCompraGado->MainTable->Open();
    F_ParametrosCompraGado->B_NovoClick(F_ParametrosCompraGado->B_Altera);
}

// The top windows the host may open by name.
const bool janelasRegistradas = [] {
    RegistraJanela("TF_ParametrosCompraGado", [](bool Modal) { CriaEExibe(F_ParametrosCompraGado, Modal); });
    RegistraJanela("TF_Grupo_Icms", [](bool Modal) { CriaEExibe(F_Grupo_Icms, Modal); });
    RegistraJanela("TF_ParametrosCompraGadoDetalhe", [](bool) { AbreEditorPrimeiraEmpresa(); });
    return true;
}();

// The freight-payment unit, registered at load as in the other modules though nothing here
// calls it; finalized at unload.
struct UnidadesCarregadas {
    UnidadesCarregadas() {
        IniciaUnidadePamCard();
        RegistraListador(net::soap::AppendModuleListing);
    }
    ~UnidadesCarregadas() { FinalizaUnidadePamCard(); }
} unidadesCarregadas;

}  // namespace

// The cattle-purchase parameters list; the first argument is unused.
ORVEX_MODULE_EXPORT void Ex_F_ParametrosCompraGado(void* /*unused*/, bool Modal) {
    CriaEExibe(F_ParametrosCompraGado, Modal);
}
