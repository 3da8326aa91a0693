#pragma once
// Finding and loading a module library, as the host does before the hand-over.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace db {
class Connection;
}
namespace server {
struct Settings;
}

namespace host {

class ModuleLibrary;

using DBSyncFn = void (*)(void*, db::Connection*, void*);
using LibExitFn = void (*)();

// MODULE is a name (looked for as lib<name>.so in moduleDir, then $ORVEX_MODULE_DIR, then the
// build tree beside the program; in each, DIR/lib<name>.so and DIR/<name>/lib<name>.so) or the
// path of a .so file.
std::optional<std::filesystem::path> FindModule(const std::string& module, const std::string& moduleDir);

// Before DBSync: hands the module the installation's role password (the one a client sends)
// and scrambling key, through its OrvexInstallation export when it has one.
void HandInstallation(const ModuleLibrary& module, const server::Settings& settings);

// A loaded library, closed on every way out.
class ModuleLibrary {
public:
    ModuleLibrary() = default;
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    bool Open(const std::filesystem::path& path, std::string& why);
    // An export of the module itself; never a symbol of a library it uses (libc's strlen).
    void* Symbol(const std::string& name) const;
    // The functions the module exports, in the order of its symbol table.
    const std::vector<std::string>& Exports() const { return exports_; }
    // Its job entries: the exports but the hand-over (DBSync, LibExit) and the host's own.
    std::vector<std::string> Entries() const;

private:
    void* handle_ = nullptr;
    std::vector<std::string> exports_;
};

}  // namespace host
