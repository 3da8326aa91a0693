#pragma once
// An NF-e run as its callers make it, on a fresh demo server with the clock fixed, writing
// into a folder of the test's own.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "framework/tests/AmbienteModulo.h"
#include "invoices/incoming/NFe.h"
#include "invoices/incoming/NotaEntrada.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"

#include "platform/core/Text.h"

// A golden file of the tests' folder, as its bytes; ORVEX_WRITE_GOLDEN set writes it from the
// text given instead.
inline std::string Golden(const std::string& nome, const std::string& atual = {}) {
    const std::string caminho = std::string(ORVEX_GOLDEN_DIR) + "/" + nome;
    if (getenv("ORVEX_WRITE_GOLDEN") && !atual.empty()) std::ofstream(caminho, std::ios::binary) << atual;
    std::ifstream in(caminho, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The records of a file whose identifier is id, each without its CR.
inline std::vector<std::string> Registros(const std::string& arquivo, const std::string& id) {
    std::vector<std::string> r;
    for (const auto& linha : core::text::Split(arquivo, '\r'))
        if (linha.rfind(id + "|", 0) == 0) r.push_back(linha);
    return r;
}

class AmbienteNFe : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        pasta = std::filesystem::temp_directory_path() /
                ("nfe-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta);
        Sql("UPDATE ORVEX_VEN.PARAMETROS SET PASTA_DESTINO_NFE = '" + pasta.string() + "' WHERE CODIGO_EMPRESA = 1");
    }
    void TearDown() override {
        std::filesystem::remove_all(pasta);
        ModuloCarregadoTest::TearDown();
    }

    // Creates the window owned by the caller's window, runs, and releases it also on failure.
    void Gera(std::initializer_list<int> chaves, const std::string& tipo = "FE", double inicial = -1) {
        std::array<int, TF_NFe::kMaximoNotas> notas{};
        int n = 0;
        for (int c : chaves) notas[static_cast<size_t>(n++)] = c;
        ChamaNFe(&ModuleApplication(), notas, n, inicial, tipo);
    }

    // The only file of the run's folder, as its bytes.
    std::string Arquivo(std::string* nome = nullptr) {
        std::string achado;
        for (const auto& e : std::filesystem::directory_iterator(pasta)) {
            EXPECT_TRUE(achado.empty()) << "more than one file: " << e.path();
            achado = e.path().string();
        }
        if (achado.empty()) return {};
        if (nome) *nome = std::filesystem::path(achado).filename().string();
        std::ifstream in(achado, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool PastaVazia() { return std::filesystem::is_empty(pasta); }
    // Runs each statement of a ";"-separated list.
    void Ajusta(const std::string& sqls) {
        for (const auto& sql : core::text::Split(sqls, ';'))
            if (!core::text::Trim(sql).empty()) Sql(sql);
    }

    std::filesystem::path pasta;
    core::ScopedClock relogio{core::DateTime::FromDateTime(2026, 12, 17, 14, 5, 9)};
};

// The incoming-invoice list of company 1, created and shown as the host shows it on first use.
class AmbienteLista : public AmbienteNFe {
protected:
    void TearDown() override {
        if (F_NotaEntrada) F_NotaEntrada->Free();
        F_NotaEntrada = nullptr;
        AmbienteNFe::TearDown();
    }
    TF_NotaEntrada& Lista() {
        if (!F_NotaEntrada) {
            F_NotaEntrada = ui::Create<TF_NotaEntrada>(&ModuleApplication());
            F_NotaEntrada->Show();
        }
        return *F_NotaEntrada;
    }
};
