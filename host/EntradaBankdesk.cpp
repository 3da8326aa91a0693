#include "host/EntradaBankdesk.h"

#include "host/Commands.h"
#include "host/HostSession.h"
#include "platform/db/Connection.h"

namespace host {

std::string TModuloBankdesk::Carrega(const std::string& moduleDir) {
    carregado_ = true;
    falha_.clear();
    auto caminho = FindModule("bankdesk", moduleDir);
    if (!caminho) return falha_ = "module 'bankdesk' not found (looked for libbankdesk.so)";
    if (std::string why; !Lib.Open(*caminho, why)) return falha_ = "cannot load module 'bankdesk': " + why;
    DBSync = reinterpret_cast<DBSyncFn>(Lib.Symbol("DBSync"));
    LibExit = reinterpret_cast<LibExitFn>(Lib.Symbol("LibExit"));
    return {};
}

int TModuloBankdesk::Abre(const std::string& moduleDir, const std::string& entrada) {
    if (!DBSync || !LibExit) {
        const std::string falha = carregado_ ? falha_ : Carrega(moduleDir);
        carregado_ = false;
        if (!falha.empty()) return Fail(falha, 1);
    }
    Entrada = Lib.Symbol(entrada);
    if (!DBSync || !LibExit) return Fail("module 'bankdesk' does not export DBSync and LibExit", 1);
    if (!Entrada) return Fail("module 'bankdesk' has no entry '" + entrada + "'", 1);
    return 0;
}

TAliasesSessao::TAliasesSessao(HostSession& sessao) {
    Base.SetDatabaseName("Data_Base");
    Base.SetHandle(&sessao.Connection());
    Aliases.Register("Data_Base", Base);
}

TAliasesSessao::~TAliasesSessao() = default;

}  // namespace host
