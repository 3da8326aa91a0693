// The buyparams entry as the host runs it on the demo database.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/testing/RunHost.h"

namespace {

namespace fs = std::filesystem;

TEST(BuyparamsHost, EntryOpensTheParametersListOfTheDemoCompanies) {
    const fs::path root = fs::temp_directory_path() / ("orvex_buyparams_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    auto init = host::testing::RunHost(ORVEX_HOST_BIN, {"init", (root / "data").string()}, root);
    ASSERT_EQ(init.exitCode, 0) << init.err;
    auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                    {"run", (root / "data").string(), "buyparams", "Ex_F_ParametrosCompraGado",
                                     "--modal", "--batch", "--module-dir", ORVEX_MODULE_DIR},
                                    root);
    fs::remove_all(root);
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

}  // namespace
