// The buyparams entry as the host runs it on the demo database.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/testing/DadosDemo.h"
#include "host/testing/RunHost.h"

namespace buyparams_host_test {

namespace fs = std::filesystem;

// Runs the list's entry in batch on a fresh copy of the demo database, with the extra options.
host::testing::HostRun RunList(const std::vector<std::string>& extra) {
    const fs::path root = fs::temp_directory_path() / ("orvex_buyparams_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    host::testing::CopiaDadosDemo(ORVEX_HOST_BIN, ORVEX_DEMO_TEMPLATE, root / "data");
    std::vector<std::string> args{"run",     (root / "data").string(), "buyparams", "Ex_F_ParametrosCompraGado",
                                  "--modal", "--batch",                "--module-dir", ORVEX_MODULE_DIR};
    args.insert(args.end(), extra.begin(), extra.end());
    auto r = host::testing::RunHost(ORVEX_HOST_BIN, args, root);
    fs::remove_all(root);
    return r;
}

TEST(BuyparamsHost, EntryOpensTheParametersListOfTheDemoCompanies) {
    auto r = RunList({});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_NE(r.out.find("== Parâmetros [F_ParametrosCompraGado: TF_ParametrosCompraGado] =="), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Código | Empresa\n      1 | Frigorífico Serra Dourada Ltda\n      2 | Frigorífico Serra "
                         "Dourada Ltda - Filial Araguaína\n"),
              std::string::npos)
        << r.out;
    // Printing is not offered by this list.
    EXPECT_EQ(r.out.find("B_Print"), std::string::npos) << r.out;
}

// The tool bar the clerk needs is there, with sizes, and the grid below it.
TEST(BuyparamsHost, GeometryShowsWhereEachControlIs) {
    auto r = RunList({"--geometry"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("TSpeedButton B_Novo \"&Novo\" @8,4 75x25"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("TSpeedButton B_Sair \"&Sair\" @"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(" 0x"), std::string::npos) << "no control without width: " << r.out;
    EXPECT_EQ(r.out.find("x0\n"), std::string::npos) << "no control without height: " << r.out;
    EXPECT_EQ(RunList({}).out.find(" @"), std::string::npos) << "no geometry unless asked";
}

// The list, the ICMS groups and the parameters editor as the desktop shows them (Qt
// offscreen): a picture of each window and of each page of its page controls,
// and no control the model shows missing from the screen, without size, out of its parent or
// on another one; the list's tool bar is among them. Left in ORVEX_SHOTS_DIR when it is set.
TEST(BuyparamsHost, DesktopShowsTheTopWindowsWholeForAPerson) {
    const fs::path root = fs::temp_directory_path() / ("orvex_buyparams_shots_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    host::testing::CopiaDadosDemo(ORVEX_HOST_BIN, ORVEX_DEMO_TEMPLATE, root / "data");
    const char* guarda = std::getenv("ORVEX_SHOTS_DIR");
    const fs::path shots = guarda && *guarda ? fs::path(guarda) : root / "shots";
    for (const char* janela : {"TF_ParametrosCompraGado", "TF_Grupo_Icms", "TF_ParametrosCompraGadoDetalhe"}) {
        auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                        {"run", (root / "data").string(), "buyparams", "--window", janela, "--modal",
                                         "--screenshot", (shots / janela).string(), "--module-dir", ORVEX_MODULE_DIR},
                                        root);
        ASSERT_EQ(r.exitCode, 0) << janela << ": " << r.err;
        EXPECT_EQ(r.err.find("orvex-host: shown:"), std::string::npos) << janela << ":\n" << r.err;
        std::vector<std::string> fotos;
        for (const auto& e : fs::directory_iterator(shots / janela))
            if (fs::file_size(e.path()) > 100) fotos.push_back(e.path().filename().string());
        EXPECT_FALSE(fotos.empty()) << janela << " not shot";
    }
    if (!guarda || !*guarda) fs::remove_all(root);
}

}  // namespace
