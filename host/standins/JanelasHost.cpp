// The windows of the host module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include "host/standins/JanelasHost.h"

#include "framework/EstadoModulo.h"
#include "framework/Modulo.h"
#include "host/standins/AprovacaoTituloReceber.h"
#include "host/standins/LotePagamentoEletronico.h"
#include "host/standins/RecebimentoGado.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"

namespace {

// The top windows the host may open by name.
const bool janelasRegistradas = [] {
    RegistraJanela("TF_RecebimentoGado", [](bool Modal) { CriaEExibe(F_RecebimentoGado, Modal); });
    RegistraJanela("TF_LotePagamentoEletronico", [](bool Modal) { CriaEExibe(F_LotePagamentoEletronico, Modal); });
    RegistraJanela("TF_AprovacaoTituloReceber", [](bool Modal) { CriaEExibe(F_AprovacaoTituloReceber, Modal); });
    return true;
}();

}  // namespace

namespace host {

db::Connection& ConexaoJanelasHost() { return AliasesModulo().Resolve("Data_Base").GetConnection(); }

}  // namespace host
