#include <gtest/gtest.h>

#include "framework/DataModuleLibrary.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Timer.h"

namespace {

// Events of a modeless window come after the module entry that showed it has returned, so
// outside the entry's alias scope; "Data_Base" must still be the module's database.
class AliasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        {
            EscopoModulo entrada;
            IniciaModulo();
            ModuloDBSync(host.session.get());
            janela = ui::Create<ui::Form>(&ModuleApplication());
            botao = ui::Create<ui::Button>(janela);
            botao->SetParent(janela);
            relogio = ui::Create<ui::Timer>(janela);
            janela->Show();
        }
        ASSERT_EQ(db::AliasTable::Current().Find("Data_Base"), nullptr) << "the entry has returned";
    }
    void TearDown() override {
        EscopoModulo saida;
        janela->Free();
        ModuloLibExit();
        FinalizaModulo();
    }
    std::string Usuario() {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select user from dual");
        q.Open();
        return q.Fields(0).AsString();
    }

    ui::testing::ScriptedInteraction pessoa;
    server::testing::TestServer host = server::testing::FreshServer();
    ui::Form* janela = nullptr;
    ui::Button* botao = nullptr;
    ui::Timer* relogio = nullptr;
};

TEST_F(AliasesTest, ClicksAndTimersOfAModelessWindowResolveTheModulesDatabase) {
    std::string noClique, noRelogio;
    botao->OnClick = [&](ui::Component*) { noClique = Usuario(); };
    EXPECT_TRUE(ui::Dispatch::Click(*botao));
    EXPECT_EQ(noClique, "FATURISTA");

    core::ScopedClock fixo(core::DateTime::FromDateTime(2026, 12, 17, 8, 0, 0));
    relogio->SetInterval(1000);
    relogio->OnTimer = [&](ui::Component*) { noRelogio = Usuario(); };
    relogio->SetEnabled(true);
    core::Clock::Advance(2.0 / 86400);
    ModuleApplication().ProcessMessages();
    EXPECT_EQ(noRelogio, "FATURISTA");
    EXPECT_EQ(db::AliasTable::Current().Find("Data_Base"), nullptr) << "the scope ends with the event";
}

}  // namespace
