// Job entries of the cattlebill module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include "finance/payables/TituloPagar.h"
#include "finance/receivables/Titulo_Receber_Novo.h"
#include "framework/Modulo.h"
#include "integrations/CEP.h"
#include "integrations/SEFAZ.h"
#include "modules/shell/ModuleShell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "purchase/orders/LoginFaturamento.h"
#include "purchase/orders/LoginOrdemCompra.h"

namespace {

TF_SEFAZ* F_SEFAZ = nullptr;
TF_CEP* F_CEP = nullptr;
TF_LoginOrdemCompra* F_LoginOrdemCompra = nullptr;
TF_LoginFaturamento* F_LoginFaturamento = nullptr;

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
    RegistraJanela("TF_LoginOrdemCompra", [](bool Modal) { Exibe(F_LoginOrdemCompra, Modal); });
    RegistraJanela("TF_LoginFaturamento", [](bool Modal) { Exibe(F_LoginFaturamento, Modal); });
    // No entry of the module shows the payables list: other windows create it unshown; the host
    // opens it for a person and for scripts.
    RegistraJanela("TF_Titulo_Pagar", [](bool Modal) { Exibe(F_Titulo_Pagar, Modal); });
    // The receivables list; its openers (the outgoing-invoice windows) are not part of the module yet.
    RegistraJanela("TF_Titulo_Receber_Novo", [](bool Modal) { Exibe(F_Titulo_Receber_Novo, Modal); });
    return true;
}();

}  // namespace
