// Job entries of the cattlebill module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include "framework/Modulo.h"
#include "modules/shell/ModuleShell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "purchase/orders/LoginFaturamento.h"
#include "purchase/orders/LoginOrdemCompra.h"

namespace {

// The supervisor logins, opened on their own as their callers open them.
template <class Janela>
void Exibe(bool Modal) {
    EscopoModulo escopo;
    static Janela* janela = nullptr;
    janela = ui::Create<Janela>(&ModuleApplication());
    ExibeFormulario(janela, Modal);
}

// The top windows the host may open by name.
const bool janelasRegistradas = [] {
    RegistraJanela("TF_LoginOrdemCompra", [](bool Modal) { Exibe<TF_LoginOrdemCompra>(Modal); });
    RegistraJanela("TF_LoginFaturamento", [](bool Modal) { Exibe<TF_LoginFaturamento>(Modal); });
    return true;
}();

}  // namespace
