// The acceptance scripts of the order windows, run in the test process: the same files
// orvex-host run --script reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "framework/Modulo.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Connection.h"
#include "platform/ui/Application.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"
#include "purchase/orders/LoginOrdemCompra.h"

namespace {

namespace fs = std::filesystem;

class ScriptsOrdens : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        db::RegisterDriver([this](const core::StringList& p) -> std::unique_ptr<db::Connection> {
            return host.server->Connect(p.Values("USER NAME"), p.Values("PASSWORD"));
        });
    }
    void TearDown() override {
        db::RegisterDriver(nullptr);
        ModuloCarregadoTest::TearDown();
    }
    // Runs the script on the window shown modally; returns what it printed, or its failure.
    std::string Roda(const std::string& arquivo, ui::Form& janela) {
        return ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, arquivo,
                                          [&](ui::ScriptInteraction&) { janela.ShowModal(); });
    }
};

TEST_F(ScriptsOrdens, SupervisorLoginAfterAWrongPassword) {
    auto login = std::make_unique<TF_LoginOrdemCompra>(&ModuleApplication());
    EXPECT_EQ(Roda("LoginSupervisor.script", *login),
              "message: Error: Senha e usuário não combinam ! -> Ok\n");
    EXPECT_TRUE(login->conectou);
    EXPECT_EQ(login->current_user, "FATURISTA");
    EXPECT_FALSE(login->Visible());
}

}  // namespace
