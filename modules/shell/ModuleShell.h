#pragma once
// The shell every module carries until the framework's own takes its place: the module's
// application object, the host connection handed over by DBSync, and the release at LibExit.
// Each module links its own copy; nothing here is shared between modules.

#include <string>
#include <vector>

#define ORVEX_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

namespace db {
class Connection;
}
namespace ui {
class Application;
}

namespace modules::shell {

// What a module holds between DBSync and LibExit.
struct ModuleState {
    const char* name = "";
    ui::Application* application = nullptr;  // made when the library loads
    db::Connection* connection = nullptr;     // the host's handle, while synchronised
    int syncCount = 0;
    bool released = false;
};

// The top windows the host may open by class name (orvex-host run --window), answered by
// the module's OrvexModuleWindows export: open shows one as a form entry would.
struct ModuleWindows {
    std::vector<std::string> names;
    void (*open)(const char* name, bool modal) = nullptr;
    // The windows opened on the row an argument names; null in a module without them.
    bool (*takesArgument)(const char* name) = nullptr;
    void (*openOn)(const char* name, bool modal, const char* argument) = nullptr;
};

// The module's main block: runs once when the library is loaded.
void Load(const char* moduleName);
// DBSync(_, handle, _): takes over the host's connection.
void Sync(db::Connection* handle);
// LibExit: lets the connection go and frees what the main block made.
void Exit();
const ModuleState& State();

}  // namespace modules::shell
