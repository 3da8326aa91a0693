#pragma once
// A remittance run as the host prepares it, on a fresh demo server: the module loaded and
// synchronised, the host's windows built on a demo payment run, the run's folder pointed at
// a temporary folder of the test, today fixed at 17/12/2026.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bankfiles/remittance/RelatorioLogRemessaPagfor.h"
#include "bankfiles/remittance/Remessa.h"
#include "host/windows/EnviarPagamentoBanco.h"
#include "framework/Modulo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/ui/testing/ScriptedInteraction.h"
#include "server/testing/FreshServer.h"

// Demo payment runs (SEQUENCIAL_PAGAMENTO), one per bank and layout.
enum DemoRun : int {
    kRunBrasil = 1,
    kRunSafra = 2,
    kRunItau = 3,
    kRunCitibank = 4,
    kRunSantander = 5,
    kRunBradesco = 6,
    kRunReal = 7,
    kRunHsbc = 8,
    kRunUnibanco = 9,
    kRunBradescoCnab240 = 10,
    kRunCnab240 = 11,
};

// The scripted person, who also keeps the file a run is validating when a message shows:
// a file the validation refuses is removed before the run returns.
class PessoaRemessa : public ui::testing::ScriptedInteraction {
public:
    std::filesystem::path pasta;
    std::vector<std::string> arquivoVisto;  // lines of the last file seen, UTF-8, without CR LF
    ui::ModalResult MessageBox(const ui::MessageRequest& request) override {
        std::error_code ec;
        if (!pasta.empty() && std::filesystem::exists(pasta, ec))
            for (const auto& e : std::filesystem::directory_iterator(pasta))
                if (e.path().filename().string().rfind(".PG", 0) == 0) arquivoVisto = LinhasDe(e.path());
        return ui::testing::ScriptedInteraction::MessageBox(request);
    }
    static std::vector<std::string> LinhasDe(const std::filesystem::path& arquivo) {
        std::ifstream in(arquivo, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        const std::string b = s.str();
        std::vector<std::string> linhas;
        size_t i = 0;
        while (i < b.size()) {
            size_t f = b.find("\r\n", i);
            if (f == std::string::npos) f = b.size();
            linhas.push_back(core::text::FromAnsi(b.substr(i, f - i)));
            i = f + 2;
        }
        return linhas;
    }
};

class AmbienteRemessa : public ::testing::Test {
protected:
    void SetUp() override {
        IniciaModulo();
        ModuloDBSync(host.session.get());
        pasta = std::filesystem::temp_directory_path() / ("remessa-" + server::testing::UniqueMemoryName());
        std::filesystem::create_directories(pasta);
        pessoa.pasta = pasta;
        Sql("UPDATE ORVEX_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '" + Pasta() + "'");
        VisualizaRelatorioRemessa = [this](const print::Document& d) {
            ++relatoriosMostrados;
            ultimoRelatorio = std::make_unique<print::Document>(d);
        };
    }
    void TearDown() override {
        VisualizaRelatorioRemessa = nullptr;
        janela.reset();
        senha.reset();
        if (DataModule_Library) ModuloLibExit();
        FinalizaModulo();
        std::error_code ec;
        std::filesystem::remove_all(pasta, ec);
    }

    // The folder as stored: with its final separator.
    std::string Pasta() const { return pasta.string() + "/"; }

    // Builds the host's windows on a run; false when the run is missing.
    bool Abre(int run) {
        janela = std::make_unique<TF_Enviar_Pagamento_Banco>(nullptr);
        senha = std::make_unique<TF_Enviar_Pagamento_Banco_Senha>(nullptr);
        return MontaEnviarPagamentoBanco(*janela, *senha, run);
    }

    db::ResultSet Sql(const std::string& sql) { return host.session->Execute(sql); }
    core::Variant Valor(const std::string& sql) {
        auto rs = Sql(sql);
        return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
    }

    // The files in the run's folder.
    std::vector<std::filesystem::path> Arquivos() const {
        std::vector<std::filesystem::path> r;
        for (const auto& e : std::filesystem::directory_iterator(pasta)) r.push_back(e.path());
        return r;
    }
    // The inconsistency log's messages, sorted.
    std::vector<std::string> Log() {
        std::vector<std::string> r;
        for (const auto& linha : Sql("SELECT OBSERVACAO FROM ORVEX_FIN.LOG_REMESSA_PAGFOR ORDER BY 1").rows)
            r.push_back(linha[0].AsString());
        return r;
    }
    // SITUACAO of a payment run.
    std::string Situacao(int run) {
        return Valor("SELECT SITUACAO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " +
                     std::to_string(run))
            .AsString();
    }

    // The bytes of a file.
    static std::string Bytes(const std::filesystem::path& arquivo) {
        std::ifstream in(arquivo, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Its lines, UTF-8, without CR LF.
    static std::vector<std::string> Linhas(const std::filesystem::path& arquivo) { return PessoaRemessa::LinhasDe(arquivo); }
    // The run's file: the one written, else the one the validation refused (and removed).
    std::vector<std::string> LinhasDaRun() const {
        const auto arquivos = Arquivos();
        return arquivos.size() == 1 ? Linhas(arquivos[0]) : pessoa.arquivoVisto;
    }
    // The file compared byte for byte with its golden file; a differing one is left beside the
    // temporary files as <golden>.actual, to be looked at.
    static void ConfereGolden(const std::filesystem::path& arquivo, const std::string& golden) {
        const std::string bytes = Bytes(arquivo);
        const std::string esperado = Bytes(Golden(golden));
        EXPECT_EQ(bytes, esperado);
        if (bytes != esperado)
            std::ofstream(std::filesystem::temp_directory_path() / (golden + ".actual"), std::ios::binary) << bytes;
    }
    // The golden file of the source tree.
    static std::filesystem::path Golden(const std::string& nome) {
        const char* raiz = std::getenv("ORVEX_SOURCE_DIR");
        return std::filesystem::path(raiz ? raiz : ".") / "bankfiles/remittance/tests/golden" / nome;
    }

    core::ScopedClock relogio{core::DateTime::FromDateTime(2026, 12, 17, 10, 30, 0)};
    PessoaRemessa pessoa;
    server::testing::TestServer host = server::testing::FreshServer();
    EscopoModulo escopo;
    std::filesystem::path pasta;
    std::unique_ptr<TF_Enviar_Pagamento_Banco> janela;
    std::unique_ptr<TF_Enviar_Pagamento_Banco_Senha> senha;
    int relatoriosMostrados = 0;
    std::unique_ptr<print::Document> ultimoRelatorio;
};
