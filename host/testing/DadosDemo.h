#pragma once
// The demo data folder of `orvex-host init`, made once and copied for every test that needs
// one: init hashes passwords and writes the whole schema, which takes seconds under the
// sanitizers, while a copy takes milliseconds. Tests write, so each gets its own copy.
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/testing/RunHost.h"

namespace host::testing {

namespace detail {

// A folder made by this process alone, removed when it ends.
struct ModeloDoProcesso {
    std::filesystem::path raiz;
    std::filesystem::path dados;
    ModeloDoProcesso(const char* hostBin) {
        raiz = std::filesystem::temp_directory_path() / ("orvex_modelo_" + std::to_string(::getpid()));
        std::filesystem::remove_all(raiz);
        std::filesystem::create_directories(raiz);
        dados = raiz / "data";
        auto r = RunHost(hostBin, {"init", dados.string()}, raiz);
        if (r.exitCode != 0) throw std::runtime_error("orvex-host init: " + r.err);
    }
    ~ModeloDoProcesso() {
        std::error_code ec;
        std::filesystem::remove_all(raiz, ec);
    }
};

}  // namespace detail

// The template: the one CTest made for the whole run (`modeloCtest`, present only while a
// run that asked for it lasts), else one made on first use by this process.
inline std::filesystem::path ModeloDadosDemo(const char* hostBin, const char* modeloCtest) {
    std::error_code ec;
    if (modeloCtest && *modeloCtest && std::filesystem::is_directory(modeloCtest, ec)) return modeloCtest;
    static detail::ModeloDoProcesso modelo(hostBin);
    return modelo.dados;
}

// A data folder at `destino` as a fresh `orvex-host init destino` leaves it.
inline void CopiaDadosDemo(const char* hostBin, const char* modeloCtest, const std::filesystem::path& destino) {
    std::filesystem::remove_all(destino);
    std::filesystem::copy(ModeloDadosDemo(hostBin, modeloCtest), destino, std::filesystem::copy_options::recursive);
}

}  // namespace host::testing
