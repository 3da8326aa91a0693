#include "host/ModuleLibrary.h"

#include <dlfcn.h>

#include <cstdlib>
#include <vector>

namespace host {

namespace fs = std::filesystem;

std::optional<fs::path> FindModule(const std::string& module, const std::string& moduleDir) {
    if (module.find('/') != std::string::npos || module.ends_with(".so")) {
        if (fs::exists(module)) return fs::absolute(module);
        return std::nullopt;
    }
    std::vector<fs::path> dirs;
    if (!moduleDir.empty()) dirs.emplace_back(moduleDir);
    if (const char* env = std::getenv("ORVEX_MODULE_DIR"); env && *env) dirs.emplace_back(env);
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    dirs.push_back((ec ? fs::current_path() : self.parent_path()) / ".." / "modules");
    const std::string file = "lib" + module + ".so";
    for (const auto& d : dirs)
        for (const fs::path& candidate : {d / file, d / module / file})
            if (fs::exists(candidate)) return fs::absolute(candidate).lexically_normal();
    return std::nullopt;
}

ModuleLibrary::~ModuleLibrary() {
    if (handle_) dlclose(handle_);
}

bool ModuleLibrary::Open(const fs::path& path, std::string& why) {
    dlerror();
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* e = dlerror();
        why = e ? e : "unknown error";
    }
    return handle_ != nullptr;
}

void* ModuleLibrary::Symbol(const std::string& name) const { return handle_ ? dlsym(handle_, name.c_str()) : nullptr; }

}  // namespace host
