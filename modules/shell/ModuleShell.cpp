#include "modules/shell/ModuleShell.h"

#include "platform/ui/Application.h"

namespace modules::shell {

namespace {
ModuleState state;
ui::Application* application = nullptr;

// The application object goes when the library is unloaded, with the windows it owns.
struct Unload {
    ~Unload() {
        delete application;
        application = nullptr;
        state.application = nullptr;
    }
} unload;
}  // namespace

void Load(const char* moduleName) {
    state.name = moduleName;
    if (!application) {
        application = new ui::Application();
        application->SetTitle(moduleName);
    }
    state.application = application;
}

void Sync(db::Connection* handle) {
    if (application) application->CreateHandle();
    state.connection = handle;
    state.released = false;
    ++state.syncCount;
}

void Exit() {
    state.connection = nullptr;
    state.released = true;
}

const ModuleState& State() { return state; }

}  // namespace modules::shell
