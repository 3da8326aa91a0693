// Job entries of the cattlebill module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include "finance/receivables/Titulo_Receber_Novo.h"
#include "framework/Modulo.h"
#include "modules/shell/ModuleShell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"

namespace {

// Creates the window into its module variable and shows it, as a form entry does.
template <class Janela>
void Exibe(Janela*& variavel, bool Modal) {
    EscopoModulo escopo;
    variavel = ui::Create<Janela>(&ModuleApplication());
    ExibeFormulario(variavel, Modal);
}

// The top windows the host may open by name; their openers (the outgoing-invoice windows)
// are not part of the module yet.
const bool janelasRegistradas = [] {
    RegistraJanela("TF_Titulo_Receber_Novo", [](bool Modal) { Exibe(F_Titulo_Receber_Novo, Modal); });
    return true;
}();

}  // namespace
