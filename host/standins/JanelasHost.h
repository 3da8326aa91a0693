#pragma once
// The host's own windows (the ERP's part of the road: receiving cattle, payment runs,
// approvals), opened by `orvex-host run DATA_DIR host --window NAME` as a module's windows are:
// the host stands in for the module library with exports of its own, over its own copy of the
// framework.
#include <string>
#include <utility>
#include <vector>

namespace db {
class Connection;
}

namespace host {

// The MODULE name of `run` that opens the host's windows.
inline constexpr const char* kModuloJanelasHost = "host";

// What loading the library would do (the windows' application, the table of windows), then
// the exports DBSync, LibExit and OrvexModuleWindows by name.
std::vector<std::pair<std::string, void*>> CarregaJanelasHost();
// What unloading it would do: the windows still owned go with the application.
void DescarregaJanelasHost();

// The connection the host handed over, for the windows' rules.
db::Connection& ConexaoJanelasHost();

}  // namespace host
