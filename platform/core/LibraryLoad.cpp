#include "platform/core/LibraryLoad.h"

#include <dlfcn.h>

namespace core {

std::string LoadLibrarySymbols(const char* soname, const std::vector<LibrarySymbol>& symbols) {
    void* lib = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* why = ::dlerror();
        return why ? why : std::string(soname) + " not found";
    }
    std::string failure;
    for (const auto& [name, slot] : symbols) {
        *slot = ::dlsym(lib, name);
        if (!*slot && failure.empty()) failure = std::string(soname) + " has no " + name;
    }
    return failure;
}

}  // namespace core
