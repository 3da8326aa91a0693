#pragma once
// A suite of orvex-host runs, with the modules of the build, each test over its own copy of
// the demo data folder, under a scratch folder of the suite's own (Suite::kRascunho + pid).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/testing/DadosDemo.h"
#include "host/testing/RunHost.h"

// The faults the host's layout lint printed ("lint: <window>: <fault>"), without the mark.
inline std::vector<std::string> FaltasDoLint(const std::string& saida) {
    std::vector<std::string> faltas;
    for (size_t inicio = 0; inicio < saida.size();) {
        size_t fim = saida.find('\n', inicio);
        if (fim == std::string::npos) fim = saida.size();
        if (saida.compare(inicio, 6, "lint: ") == 0) faltas.push_back(saida.substr(inicio + 6, fim - inicio - 6));
        inicio = fim + 1;
    }
    return faltas;
}

// The last line of a command's output (the remittance file a send names).
inline std::string UltimaLinha(const std::string& texto) {
    auto fim = texto.find_last_not_of('\n');
    auto inicio = texto.rfind('\n', fim);
    return texto.substr(inicio == std::string::npos ? 0 : inicio + 1, fim - (inicio == std::string::npos ? 0 : inicio + 1) + 1);
}

template <class Suite>
class DadosHost : public ::testing::Test {
protected:
    static host::testing::HostRun Host(const std::vector<std::string>& args, const std::filesystem::path& rascunho) {
        return host::testing::RunHost(ORVEX_HOST_BIN, args, rascunho, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    }
    // The same run killed (as by kill -9) just before its Nth write: exit code -1 when it was.
    static host::testing::HostRun HostMorrendo(const std::vector<std::string>& args,
                                               const std::filesystem::path& rascunho, int escrita) {
        return host::testing::RunHost(ORVEX_HOST_BIN, args, rascunho,
                                      {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR},
                                       {"ORVEX_KILL_AT_WRITE", std::to_string(escrita)}});
    }
    static void SetUpTestSuite() {
        raiz_ = std::filesystem::temp_directory_path() / (std::string(Suite::kRascunho) + std::to_string(::getpid()));
        std::filesystem::remove_all(raiz_);
        std::filesystem::create_directories(raiz_);
        dados_ = (raiz_ / "data").string();
    }
    void SetUp() override { host::testing::CopiaDadosDemo(ORVEX_HOST_BIN, ORVEX_DEMO_TEMPLATE, dados_); }
    static void TearDownTestSuite() {
        host::testing::RemoveBancoCopia(dados_);
        std::filesystem::remove_all(raiz_);
    }
    static inline std::filesystem::path raiz_;
    static inline std::string dados_;
};
