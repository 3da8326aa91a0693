// Job entries of the bankdesk module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include "framework/Modulo.h"
#include "modules/shell/ModuleShell.h"
#include "bankfiles/returns/Impressao_Cheque_Tremora.h"
#include "platform/ui/Application.h"

namespace {

// The top windows the host may open by name.
const bool janelasRegistradas = [] {
    RegistraJanela("TF_Impressao_Cheque_Tremora", [](bool Modal) { CriaEExibe(F_Impressao_Cheque_Tremora, Modal); });
    return true;
}();

}  // namespace

// The cheque printing window; the first argument is unused.
ORVEX_MODULE_EXPORT void ex_impressao_cheque_tremora(void* /*unused*/, bool Modal) {
    CriaEExibe(F_Impressao_Cheque_Tremora, Modal);
}
