// Main block, DBSync and LibExit, the same in every module; ORVEX_MODULE_NAME names the module.
#include <string>

#include "framework/Instalacao.h"
#include "framework/ListagemModulo.h"
#include "framework/Modulo.h"
#include "modules/shell/ModuleShell.h"
#include "modules/shell/TabelaJanelas.h"
#include "platform/ui/Application.h"

namespace {

modules::shell::ModuleState estado;
modules::shell::ModuleWindows janelas;

// The main block, run when the host loads the library.
const bool carregado = [] {
    IniciaModulo();
    ModuleApplication().SetTitle(ORVEX_MODULE_NAME);
    estado.name = ORVEX_MODULE_NAME;
    estado.application = &ModuleApplication();
    return true;
}();

// Run when the host unloads the library: what LibExit left goes with the application.
struct Descarga {
    ~Descarga() {
        estado.application = nullptr;
        FinalizaModulo();
    }
} descarga;

}  // namespace

// The host hands over its open connection as the second argument; the others are unused.
ORVEX_MODULE_EXPORT void DBSync(void* /*unused*/, db::Connection* handle, void* /*unused*/) {
    ModuloDBSync(handle);
    estado.connection = handle;
    estado.released = false;
    ++estado.syncCount;
}

ORVEX_MODULE_EXPORT void LibExit() {
    ModuloLibExit();
    estado.connection = nullptr;
    estado.released = true;
}

// For the host alone, before DBSync: the installation's role password and scrambling key, so
// that the module carries none of its own.
ORVEX_MODULE_EXPORT void OrvexInstallation(const char* rolePassword, const char* cryptKey) {
    // The other settings stay as the module loaded them.
    ConfiguracaoInstalacao c = Instalacao();
    c.senhaPapel = rolePassword ? rolePassword : "";
    c.chaveCriptografia = cryptKey ? cryptKey : "";
    DefineInstalacao(c);
}

// Diagnostics for the host and tests: the module's own state, read-only.
ORVEX_MODULE_EXPORT const modules::shell::ModuleState* OrvexModuleState() { return &estado; }

// For the host alone: what the module's units built and registered at load, one line each
// ("MapaBoleto 58 entries"), in load order; the text stays valid until the next call.
ORVEX_MODULE_EXPORT const char* OrvexModuleSoap() {
    static std::string listagem;
    listagem.clear();
    for (const auto& linha : ListagemModulo()) listagem += linha + "\n";
    return listagem.c_str();
}

// For the host alone: the top windows it may open by class name.
ORVEX_MODULE_EXPORT const modules::shell::ModuleWindows* OrvexModuleWindows() {
    return modules::shell::TabelaJanelas(janelas);
}
