#include <fcntl.h>
#include <gtest/gtest.h>

#include "host/testing/DadosDemo.h"
#include "host/testing/RunHost.h"
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace host_run_test {

namespace fs = std::filesystem;

using host::testing::HostRun;
using host::testing::ReadFile;

HostRun RunHost(const std::vector<std::string>& args, const fs::path& scratch) {
    return host::testing::RunHost(ORVEX_HOST_BIN, args, scratch);
}

// A copy of the demo database for each test.
class HostRunModule : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("orvex_run_test_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void SetUp() override { host::testing::CopiaDadosDemo(ORVEX_HOST_BIN, ORVEX_DEMO_TEMPLATE, root_ / "data"); }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    HostRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"run", (root_ / "data").string()});
        args.push_back("--module-dir");
        args.push_back(ORVEX_MODULE_DIR);
        return RunHost(args, root_);
    }

    static fs::path root_;
};
fs::path HostRunModule::root_;

TEST_F(HostRunModule, HandsOverTheSessionAndPrintsTheModalWindow) {
    auto r = Run({"orvex_probe", "Ex_F_Probe", "--modal", "--language", "3", "--batch"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("== Probe modal [F_Probe: TForm] =="), std::string::npos) << r.out;
    // The session rows, in order, as the module read them over the host's connection.
    EXPECT_NE(r.out.find("*BDE*SERVER NAME="), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("|*BDE*USER NAME="), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("|*BDE*DEFAULT COMPANY=1|*BDE*LANGUAGE=3\""), std::string::npos) << r.out;
    EXPECT_TRUE(r.err.empty()) << r.err;
}

// The module carries no role password or key: the host hands it the installation's before the
// session.
TEST_F(HostRunModule, HandsOverTheInstallationsRolePasswordAndKey) {
    auto r = Run({"orvex_probe", "Ex_F_Probe", "--batch"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("MemoInstalacao = \"before DBSync, role password: server.conf, crypt key: server.conf\""),
              std::string::npos)
        << r.out;
}

TEST_F(HostRunModule, ModelessWindowIsPrintedToo) {
    auto r = Run({"orvex_probe", "Ex_F_Probe"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("== Probe [F_Probe: TForm] =="), std::string::npos) << r.out;
}

TEST_F(HostRunModule, LibExitAloneChecksTheHandOver) {
    for (const char* module : {"cattlebill", "bankdesk", "buyparams"}) {
        auto r = Run({module, "LibExit"});
        EXPECT_EQ(r.exitCode, 0) << module << ": " << r.err;
        EXPECT_TRUE(r.err.empty()) << r.err;
    }
}

TEST_F(HostRunModule, BadModulesEntriesAndOptionsAreClearErrors) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{"nada", "LibExit"}, 1, "orvex-host: module 'nada' not found (looked for libnada.so)\n"},
        {{"cattlebill", "Ex_F_Nada"}, 2, "orvex-host: module 'cattlebill' has no entry 'Ex_F_Nada' (its entries: Ex_F_Faturamento, Ex_F_DevolucaoMercadoriaAssistente, Ex_F_AprovacaoTituloPagarDetalhe)\n"},
        {{"orvex_probe", "ex_falha"}, 1, "orvex-host: ex_falha: Falha no módulo\n"},
        {{"cattlebill", "LibExit", "--language", "7"}, 2,
         "orvex-host: --language must be 1 (Portuguese), 2 (Spanish) or 3 (English)\n"},
        {{"cattlebill", "LibExit", "--colour"}, 2, "orvex-host: unknown option --colour\n"},
        {{"cattlebill", "DBSync"}, 2, "orvex-host: DBSync is the hand-over the host makes itself; name a job entry\n"},
    };
    for (const auto& c : cases) {
        auto r = Run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(r.err, c.message) << c.args[0] << " " << c.args[1];
    }
    // A wrong password never reaches the module.
    auto r = Run({"cattlebill", "LibExit", "--user", "FATURISTA", "--password", "errada"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("ORA-01017"), std::string::npos) << r.err;
}

TEST_F(HostRunModule, ScreenshotSavesEachWindowAsPngAndClosesIt) {
    const fs::path dir = root_ / "shots";
    auto r = Run({"orvex_probe", "Ex_F_Probe", "--modal", "--screenshot", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string png = ReadFile(dir / "01-F_Probe.png");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The size from the PNG header: the window's default 640 x 480.
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(png[at + i]);
        return v;
    };
    EXPECT_EQ(be32(16), 640u);
    EXPECT_EQ(be32(20), 480u);
    EXPECT_EQ(r.out.find("== Probe modal"), std::string::npos) << "no text outline on the desktop front end";

    auto both = Run({"orvex_probe", "Ex_F_Probe", "--batch", "--screenshot", dir.string()});
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_EQ(both.err, "orvex-host: --screenshot shows the windows on the desktop front end; it cannot go with --batch\n");
    auto lint = Run({"orvex_probe", "Ex_F_Probe", "--lint", "--screenshot", dir.string()});
    EXPECT_EQ(lint.exitCode, 2);
    EXPECT_EQ(lint.err,
              "orvex-host: --lint checks the windows without the desktop front end; it cannot go with --screenshot\n");
}

TEST_F(HostRunModule, ScriptScreenshotStepSavesTheWindowWhereTheWalkIs) {
    const fs::path dir = root_ / "walk-shots";
    const fs::path script = root_ / "shots.script";
    {
        std::ofstream s(script);
        s << "outline\nscreenshot " << dir.string() << "\n";
    }
    auto r = Run({"orvex_probe", "Ex_F_Probe", "--modal", "--script", script.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("== Probe modal"), std::string::npos) << "the script still answers the window\n" << r.out;
    const std::string png = ReadFile(dir / "01-F_Probe.png");
    ASSERT_GT(png.size(), 24u) << r.err;
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST_F(HostRunModule, LintChecksTheWindowWithoutTheDesktop) {
    auto r = Run({"orvex_probe", "Ex_F_Probe", "--modal", "--lint"});
    EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("== Probe modal"), std::string::npos) << "the window is outlined as in --batch\n" << r.out;
    EXPECT_EQ(r.out.find("lint: "), std::string::npos) << r.out;
}

// A window of the table opened on the row its argument names; a window that takes none, or an
// argument without a window, is a bad command line.
TEST_F(HostRunModule, WindowArgumentOpensTheWindowOnThatRow) {
    struct Caso {
        const char* janela;
        const char* argumento;
        int codigo;
        const char* saida;  // in the outline, or on standard error for a refusal
    };
    const Caso casos[] = {
        {"TF_OrdemCompraDetalhe", "1002", 0, "TDBText DBText1 \"1002\""},
        {"TF_OrdemCompraDetalhe", " 1003 ", 0, "TDBText DBText1 \"1003\""},
        {"TF_OrdemCompraDetalheFaturamento", "1003", 0, "TDBText DBText1 \"1003\""},
        {"TF_OrdemCompraDetalhe", "9999", 1, "Ordem de compra não encontrada!"},
        {"TF_OrdemCompraDetalhe", "2210", 1, "Ordem de compra não encontrada!"},
        {"TF_OrdemCompraDetalhe", "10O2", 1, "\"10O2\" não é um número de ordem de compra."},
        {"TF_Titulo_Pagar", "2901", 0, "| 2901 | DUP | NF-1001 |"},
        {"TF_Titulo_Pagar", "9999", 1, "Título a pagar não encontrado!"},
        {"TF_Titulo_Pagar", "-3", 1, "\"-3\" não é um número de título a pagar."},
        {"TF_NotaEntrada", "4103", 0, "TRadioButton RadioButton3 \"Canceladas\" (o)"},
        {"TF_NotaEntrada", "4103", 0, "| 88120 | Oficina Mecânica Pantanal Ltda |"},
        {"TF_NotaEntrada", "9999", 1, "Nota de entrada não encontrada!"},
        {"TF_FaturamentoDetalhe", "2401", 0, "TLabel lblOrdem \"2401\""},
        {"TF_FaturamentoDetalhe", "1002", 1, "A ordem de compra 1002 não está liberada para o faturamento."},
        {"TF_Banco", "341", 2, "window 'TF_Banco' takes no --window-arg"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.janela) + " " + c.argumento);
        auto r = Run({"cattlebill", "--window", c.janela, "--window-arg", c.argumento, "--batch"});
        EXPECT_EQ(r.exitCode, c.codigo) << r.err;
        EXPECT_NE((c.codigo == 0 ? r.out : r.err).find(c.saida), std::string::npos) << r.out << r.err;
    }
    auto r = Run({"cattlebill", "LibExit", "--window-arg", "1002"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--window-arg goes with --window"), std::string::npos) << r.err;
}

}  // namespace
