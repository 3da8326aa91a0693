#include "platform/os/SharedLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <mutex>

#include "platform/core/Errors.h"

namespace os {

namespace {

std::mutex pastaMutex;
std::string pastaPrograma;  // "" the program's own

std::string ComBarra(std::string pasta) {
    if (!pasta.empty() && pasta.back() != '/') pasta += '/';
    return pasta;
}

std::string PastaDoExecutavel() {
    char caminho[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", caminho, sizeof caminho - 1);
    if (n <= 0) return "./";
    std::string texto(caminho, static_cast<size_t>(n));
    return texto.substr(0, texto.rfind('/') + 1);
}

}  // namespace

std::string ProgramFolder() {
    {
        std::lock_guard<std::mutex> trava(pastaMutex);
        if (!pastaPrograma.empty()) return pastaPrograma;
    }
    return PastaDoExecutavel();
}

void SetProgramFolder(const std::string& folder) {
    std::lock_guard<std::mutex> trava(pastaMutex);
    pastaPrograma = ComBarra(folder);
}

std::string LibraryFileName(const std::string& name) { return "lib" + name + ".so"; }

SharedLibrary::SharedLibrary(const std::string& path) : path_(path) {
    dlerror();
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* erro = dlerror();
        throw core::Exception(erro ? erro : "cannot load " + path);
    }
}

SharedLibrary::~SharedLibrary() {
    if (handle_) dlclose(handle_);
}

void* SharedLibrary::Symbol(const std::string& name) const {
    dlerror();
    return dlsym(handle_, name.c_str());
}

bool IsLibraryLoaded(const std::string& path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return false;
    dlclose(handle);  // the look-up took a reference of its own
    return true;
}

}  // namespace os
