#include "host/ModuleLibrary.h"

#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "server/Settings.h"

namespace host {

namespace fs = std::filesystem;

void HandInstallation(const ModuleLibrary& module, const server::Settings& settings) {
    using InstallationFn = void (*)(const char*, const char*);
    auto hand = reinterpret_cast<InstallationFn>(module.Symbol("OrvexInstallation"));
    if (!hand) return;
    const std::string rolePassword = server::ClientRolePassword(settings);
    hand(rolePassword.c_str(), settings.cryptKey.c_str());
}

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

namespace {

// Bytes of the file at offset; shorter when the file ends first.
std::string ReadPart(std::ifstream& in, uint64_t offset, uint64_t size) {
    std::string bytes(static_cast<size_t>(std::min<uint64_t>(size, 64u << 20)), '\0');
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

template <class T>
bool ReadAt(const std::string& bytes, size_t offset, T& out) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return false;
    std::memcpy(&out, bytes.data() + offset, sizeof(T));
    return true;
}

// The defined global functions of a 64-bit ELF library's dynamic symbol table: what dlsym
// on its handle finds of its own, without the libraries it depends on.
std::vector<std::string> DynamicFunctions(const fs::path& path) {
    std::vector<std::string> names;
    std::ifstream in(path, std::ios::binary);
    Elf64_Ehdr eh{};
    if (!ReadAt(ReadPart(in, 0, sizeof eh), 0, eh) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 ||
        eh.e_ident[EI_CLASS] != ELFCLASS64)
        return names;
    const std::string sections = ReadPart(in, eh.e_shoff, uint64_t{eh.e_shnum} * sizeof(Elf64_Shdr));
    for (size_t i = 0; i < eh.e_shnum; ++i) {
        Elf64_Shdr sh{}, strtab{};
        if (!ReadAt(sections, i * sizeof(Elf64_Shdr), sh) || sh.sh_type != SHT_DYNSYM) continue;
        if (!ReadAt(sections, sh.sh_link * sizeof(Elf64_Shdr), strtab)) continue;
        const std::string symbols = ReadPart(in, sh.sh_offset, sh.sh_size);
        const std::string strings = ReadPart(in, strtab.sh_offset, strtab.sh_size);
        for (size_t k = 1; (k + 1) * sizeof(Elf64_Sym) <= symbols.size(); ++k) {
            Elf64_Sym sym{};
            ReadAt(symbols, k * sizeof(Elf64_Sym), sym);
            if (sym.st_shndx == SHN_UNDEF || ELF64_ST_TYPE(sym.st_info) != STT_FUNC ||
                ELF64_ST_BIND(sym.st_info) == STB_LOCAL || sym.st_name >= strings.size())
                continue;
            names.emplace_back(strings.c_str() + sym.st_name, strnlen(strings.c_str() + sym.st_name, strings.size() - sym.st_name));
        }
    }
    return names;
}

}  // namespace

bool ModuleLibrary::Open(const fs::path& path, std::string& why) {
    dlerror();
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* e = dlerror();
        why = e ? e : "unknown error";
        return false;
    }
    exports_ = DynamicFunctions(path);
    // The print layer a module brings stays for the rest of the process, and with it the back
    // end (pango, cairo, fontconfig) it loads on the first render: unloaded with each module it
    // would leak its caches and start again each time.
    if (void* print = dlopen("liborvex_print.so", RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(print);
    return true;
}

void* ModuleLibrary::Symbol(const std::string& name) const {
    if (!handle_ || std::find(exports_.begin(), exports_.end(), name) == exports_.end()) return nullptr;
    return dlsym(handle_, name.c_str());
}

std::vector<std::string> ModuleLibrary::Entries() const {
    std::vector<std::string> entries;
    for (const auto& e : exports_)
        if (e != "DBSync" && e != "LibExit" && !e.starts_with("Orvex")) entries.push_back(e);
    return entries;
}

}  // namespace host
