#include "host/standins/JanelasHost.h"

#include "framework/EstadoModulo.h"
#include "framework/Modulo.h"
#include "host/standins/AprovacaoTituloReceber.h"
#include "host/standins/LotePagamentoEletronico.h"
#include "host/standins/RecebimentoGado.h"
#include "modules/shell/TabelaJanelas.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"

namespace host {
namespace {

modules::shell::ModuleWindows janelas;

void DBSync(void*, db::Connection* handle, void*) { ModuloDBSync(handle); }
void LibExit() { ModuloLibExit(); }

const modules::shell::ModuleWindows* Janelas() { return modules::shell::TabelaJanelas(janelas); }

}  // namespace

std::vector<std::pair<std::string, void*>> CarregaJanelasHost() {
    if (!ModuloCarregado()) {
        IniciaModulo();
        ModuleApplication().SetTitle("orvex-host");
        RegistraJanela("TF_RecebimentoGado", [](bool Modal) { CriaEExibe(F_RecebimentoGado, Modal); });
        RegistraJanela("TF_LotePagamentoEletronico", [](bool Modal) { CriaEExibe(F_LotePagamentoEletronico, Modal); });
        RegistraJanela("TF_AprovacaoTituloReceber", [](bool Modal) { CriaEExibe(F_AprovacaoTituloReceber, Modal); });
    }
    return {{"DBSync", reinterpret_cast<void*>(&DBSync)},
            {"LibExit", reinterpret_cast<void*>(&LibExit)},
            {"OrvexModuleWindows", reinterpret_cast<void*>(&Janelas)}};
}

void DescarregaJanelasHost() { FinalizaModulo(); }

db::Connection& ConexaoJanelasHost() { return AliasesModulo().Resolve("Data_Base").GetConnection(); }

}  // namespace host
