// Job entries of the bankdesk module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include "framework/ListagemModulo.h"
#include "framework/Modulo.h"
#include "modules/shell/ModuleShell.h"
#include "bankfiles/returns/Conversao_Titulo.h"
#include "bankfiles/returns/Impressao_Cheque_Tremora.h"
#include "integrations/fieldmaps/MapasBoleto.h"
#include "integrations/soap/pamcard/UnidadePamCard.h"
#include "integrations/soap/tms/UnidadesTms.h"
#include "platform/net/SoapUnit.h"
#include "platform/ui/Application.h"

namespace {

// The top windows the host may open by name.
const bool janelasRegistradas = [] {
    RegistraJanela("TF_Impressao_Cheque_Tremora", [](bool Modal) { CriaEExibe(F_Impressao_Cheque_Tremora, Modal); });
    RegistraJanela("TF_Conversao_Titulos", [](bool Modal) { CriaEExibe(F_Conversao_Titulos, Modal); });
    return true;
}();

void IniciaUnidadesDoModulo() {
    IniciaUnidadesTms();
    IniciaUnidadePamCard();
}

// Built at load though nothing here reads or calls them, as in cattlebill; the web-service
// units register when the module first reaches its registries. Released and finalized at unload.
struct UnidadesCarregadas {
    UnidadesCarregadas() {
        IniciaMapasBoleto();
        net::soap::RegisterUnitsOnFirstUse(IniciaUnidadesDoModulo);
        RegistraListador(net::soap::AppendModuleListing);
    }
    ~UnidadesCarregadas() {
        if (!net::soap::CancelUnitsNotYetUsed()) {
            FinalizaUnidadePamCard();
            FinalizaUnidadesTms();
        }
        FinalizaMapasBoleto();
    }
} unidadesCarregadas;

}  // namespace

// The cheque printing window; the first argument is unused.
ORVEX_MODULE_EXPORT void ex_impressao_cheque_tremora(void* /*unused*/, bool Modal) {
    CriaEExibe(F_Impressao_Cheque_Tremora, Modal);
}

// The payable title conversions; the first argument is unused.
ORVEX_MODULE_EXPORT void ex_conversao_titulos(void* /*unused*/, bool Modal) { CriaEExibe(F_Conversao_Titulos, Modal); }
