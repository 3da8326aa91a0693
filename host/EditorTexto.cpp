#include "host/EditorTexto.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/core/Text.h"
#include "platform/os/Os.h"

namespace host {

namespace {

// The setting as the modules' installation settings are found: environment, then orvex.conf.
std::string Configurado() {
    if (std::string v = os::GetEnv("ORVEX_EDITOR_TEXTO"); !v.empty()) return v;
    std::error_code ec;
    const auto programa = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::ifstream in((ec ? std::filesystem::path(os::CurrentFolder()) : programa.parent_path()) / "orvex.conf");
    std::string linha, valor;
    while (in && std::getline(in, linha)) {
        const auto eq = linha.find('=');
        if (eq != std::string::npos && core::text::Trim(linha.substr(0, eq)) == "editor_texto")
            valor = core::text::Trim(linha.substr(eq + 1));
    }
    return valor.empty() ? "word" : valor;
}

}  // namespace

void InstalaEditorTexto() {
    // The host does not link the print layer (commands without windows never map it): the
    // writer is reached in the copy a module loaded.
    void* impressao = dlopen("liborvex_print.so", RTLD_NOW | RTLD_NOLOAD);
    if (!impressao) return;
    using Instala = bool (*)(const char*);
    auto instala = reinterpret_cast<Instala>(dlsym(impressao, "OrvexInstallDocumentWriter"));
    const std::string configurado = Configurado();
    if (instala && !instala(configurado.c_str()))
        std::cerr << "orvex-host: editor_texto '" << configurado << "' is not word, openoffice or none: no word processor\n";
    dlclose(impressao);
}

}  // namespace host
