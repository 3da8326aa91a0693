#include "host/EntradaBankdesk.h"

#include "host/Commands.h"
#include "host/HostSession.h"
#include "platform/db/Connection.h"

namespace host {

int TModuloBankdesk::Abre(const std::string& moduleDir, const std::string& entrada) {
    if (!DBSync || !LibExit) {
        auto caminho = FindModule("bankdesk", moduleDir);
        if (!caminho) return Fail("module 'bankdesk' not found (looked for libbankdesk.so)", 1);
        if (std::string why; !Lib.Open(*caminho, why)) return Fail("cannot load module 'bankdesk': " + why, 1);
        DBSync = reinterpret_cast<DBSyncFn>(Lib.Symbol("DBSync"));
        LibExit = reinterpret_cast<LibExitFn>(Lib.Symbol("LibExit"));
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
