#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "framework/DataModuleLibrary.h"
#include "framework/Erro.h"
#include "framework/Instalacao.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "framework/PesquisaGlobal5Report.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Form.h"
#include "platform/ui/Translation.h"

namespace {

using ui::testing::Prompt;

// The host writes its parameters before it calls DBSync.
class HandOverTest : public ::testing::Test {
protected:
    void SetUp() override { IniciaModulo(); }
    void TearDown() override {
        if (DataModule_Library) ModuloLibExit();
        FinalizaModulo();
    }
    void Linha(const std::string& nome, const std::string& valor, int ordem) {
        db::BindList binds{{"N", nome}, {"C", valor}, {"O", int64_t{ordem}}};
        host.session->Execute("INSERT INTO ORVEX.ORVEX_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:N, :C, :O)", binds);
    }
    int64_t LinhasSessao() {
        return host.session->Execute("SELECT COUNT(*) FROM ORVEX.ORVEX_SESSION").rows[0][0].AsInteger();
    }
    db::Database& Database1() { return DataModule_Library->Database1; }

    ui::testing::ScriptedInteraction pessoa;
    server::testing::TestServer host = server::testing::FreshServer();
};

TEST_F(HandOverTest, StartUpCreatesTheSharedInstancesInOrder) {
    ui::Application& app = ModuleApplication();
    std::vector<std::string> nomes;
    for (auto* c : app.OwnedComponents()) nomes.push_back(c->Name());
    EXPECT_EQ(nomes, (std::vector<std::string>{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                               "F_PesquisaGlobal5Report", "F_Erro", "DataModule_Library"}));
    EXPECT_EQ(app.GetFormatSettings().ShortDateFormat, "dd/mm/yyyy");
    EXPECT_FALSE(Database1().Connected());
    EXPECT_EQ(Database1().Params().Values("DEFAULT COMPANY"), "1");
    EXPECT_FALSE(DataModule_Library->cxLocalizer.Active) << "no translation file beside the program";
}

TEST_F(HandOverTest, GridTranslationsFromBesideTheHostProgram) {
    FinalizaModulo();
    const std::string arquivo = PastaPrograma() + "traducaodevexpress.ini";
    std::ofstream(arquivo) << "[Portuguese]\nsGridNoDataInfo=Sem dados\n";
    IniciaModulo();
    std::filesystem::remove(arquivo);
    EXPECT_TRUE(DataModule_Library->cxLocalizer.Active);
    EXPECT_EQ(DataModule_Library->cxLocalizer.Language, 1);
    EXPECT_NE(DataModule_Library->cxLocalizer.Conteudo.find("Sem dados"), std::string::npos);
}

TEST_F(HandOverTest, UnloadRunsTheUnitsFinalisationsInReverse) {
    std::vector<int> ordem;
    RegistraFinalizacao([&] { ordem.push_back(1); });
    RegistraFinalizacao([&] { throw core::Exception("falha ao liberar"); });
    RegistraFinalizacao([&] { ordem.push_back(3); });
    FinalizaModulo();
    EXPECT_EQ(ordem, (std::vector<int>{3, 1})) << "a failing one does not stop the others";
    EXPECT_FALSE(ModuloCarregado());
}

TEST_F(HandOverTest, ParametersInValueOrderWithEveryMarkerRemoved) {
    Linha("*BDE*LANGUAGE", "2", 3);
    Linha("*BDE*USER NAME", "FATURISTA", 1);
    Linha("*BDE*DEFAULT*BDE* COMPANY", "1", 2);
    Linha("OUTRO", "fica", 4);
    host.session->Execute("BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(2); END;");
    ModuloDBSync(host.session.get());
    {
        // Binding to the host's session is no connection of the module's own: the session
        // stays as the host prepared it.
        EscopoModulo escopo;
        EXPECT_EQ(RetornaEmpresa(), core::Variant(int64_t{2}));
    }

    EXPECT_EQ(Database1().Params().Lines(),
              (std::vector<std::string>{"USER NAME=FATURISTA", "DEFAULT COMPANY=1", "LANGUAGE=2"}));
    EXPECT_EQ(Database1().Handle(), host.session.get());
    EXPECT_EQ(ModuleApplication().Language(), 2);
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 2);
    EXPECT_TRUE(ModuleApplication().HandleAllocated());
    EXPECT_EQ(LinhasSessao(), 1) << "only the *BDE* rows are deleted";
}

TEST_F(HandOverTest, SecondSyncFindsNoRowsAndLeavesAnEmptyList) {
    Linha("*BDE*LANGUAGE", "3", 1);
    ModuloDBSync(host.session.get());
    EXPECT_EQ(ModuleApplication().Language(), 3);

    auto outra = host.Connect(server::kClerkUser);
    ModuloDBSync(outra.get());
    EXPECT_EQ(Database1().Params().Count(), 0);
    EXPECT_EQ(Database1().Handle(), outra.get());
    EXPECT_EQ(ModuleApplication().Language(), 1);
}

TEST_F(HandOverTest, LanguageDefaultsToPortuguese) {
    struct Caso {
        const char* valor;  // nullptr: no LANGUAGE row
        int idioma;
    };
    for (const Caso& c : {Caso{nullptr, 1}, Caso{"abc", 1}, Caso{"", 1}, Caso{"3", 3}, Caso{"2", 2}}) {
        if (c.valor) Linha("*BDE*LANGUAGE", c.valor, 1);
        ModuloDBSync(host.session.get());
        EXPECT_EQ(ModuleApplication().Language(), c.idioma) << (c.valor ? c.valor : "(none)");
    }
}

TEST_F(HandOverTest, FailureReadingTheRowsLeavesTheOldParameters) {
    host.server->OpenSession()->Execute("DROP TABLE ORVEX.ORVEX_SESSION");  // the owner may
    EXPECT_THROW(ModuloDBSync(host.session.get()), core::DatabaseError);
    EXPECT_EQ(Database1().Handle(), host.session.get());
    EXPECT_EQ(Database1().Params().Values("DEFAULT COMPANY"), "1");
}

TEST_F(HandOverTest, LibExitFreesTheSharedInstancesButTheReportLookup) {
    ModuloDBSync(host.session.get());
    ModuloLibExit();
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    ASSERT_NE(F_PesquisaGlobal5Report, nullptr);
    EXPECT_EQ(ModuleApplication().OwnedComponents().size(), 1u);
}

// Exceptions that leave an event handler after DBSync.
TEST_F(HandOverTest, ErrorWindowShowsFailuresButNotTheSilentAbort) {
    ModuloDBSync(host.session.get());
    auto* janela = ui::Create<ui::Form>(&ModuleApplication());
    auto* botao = new ui::Button(janela);
    botao->SetParent(janela);
    bool aborta = false;
    botao->OnClick = [&](ui::Component*) {
        if (aborta) core::SysAbort();
        throw core::Exception("Falhou a gravação");
    };
    janela->Show();
    pessoa.OnModal("F_Erro", [](ui::Form&) { ui::Dispatch::Click(*F_Erro->SpeedButton1); });
    ui::Dispatch::Click(*botao);
    EXPECT_EQ(F_Erro->sMensagemTecnica, "Falhou a gravação");
    aborta = true;
    const size_t antes = pessoa.Prompts().size();
    ui::Dispatch::Click(*botao);
    EXPECT_EQ(pessoa.Prompts().size(), antes);

    // After LibExit the freed error window is out of reach: the application shows it itself.
    ModuloLibExit();
    aborta = false;
    pessoa.ExpectMessage("Falhou a gravação.");
    ui::Dispatch::Click(*botao);
    janela->Free();
}

// A server whose clock runs apart from the workstation's.
class RelogioServidor : public db::Connection {
public:
    double diferenca = 0;
    db::ResultSet Execute(std::string_view, db::BindList&) override {
        db::ResultSet rs;
        rs.isQuery = true;
        rs.columns.push_back({"DATA", db::FieldType::DateTime});
        rs.rows.push_back({core::Variant(core::Clock::Now() + diferenca)});
        return rs;
    }
    bool InTransaction() const override { return false; }
    void StartTransaction() override {}
    void Commit() override {}
    void Rollback() override {}
    std::string UserName() const override { return "FATURISTA"; }
};

TEST_F(HandOverTest, ModalWindowBehindTheServerClockCheck) {
    core::ScopedClock relogio(core::DateTime::FromDateTime(2026, 12, 17, 10, 0, 0));
    RelogioServidor servidor;
    EscopoModulo escopo;
    Database1().SetHandle(&servidor);
    const double segundo = 1.0 / 86400;
    struct Caso {
        double diferenca;
        bool mostra;
    };
    for (const Caso& c : {Caso{0.125, true}, Caso{-0.125, true}, Caso{0.125 + segundo, false},
                          Caso{-0.125 - segundo, false}, Caso{0, true}}) {
        servidor.diferenca = c.diferenca;
        auto* janela = ui::Create<ui::Form>(&ModuleApplication());
        janela->SetName("F_Janela");
        bool liberada = false;
        janela->OnDestroy = [&](ui::Component*) { liberada = true; };
        if (c.mostra)
            pessoa.OnModal("F_Janela", [](ui::Form& f) { f.SetModalResult(ui::mrOk); });
        else
            pessoa.ExpectMessage("Data/hora do servidor é muito diferente do computador local.");
        ExibeFormulario(janela, true);
        EXPECT_TRUE(liberada) << c.diferenca;
        pessoa.Verify();
        EXPECT_FALSE(pessoa.Prompts().empty());
        if (!c.mostra) {
            EXPECT_EQ(pessoa.Prompts().back().buttons, std::vector<ui::ModalResult>{ui::mrOk});
        }
    }
}

TEST_F(HandOverTest, ModelessWindowLivesOn) {
    RelogioServidor servidor;
    servidor.diferenca = 1;  // the clock check is for modal windows only
    EscopoModulo escopo;
    Database1().SetHandle(&servidor);
    auto* janela = ui::Create<ui::Form>(&ModuleApplication());
    ExibeFormulario(janela, false);
    EXPECT_TRUE(janela->Visible());
    EXPECT_EQ(janela->Owner(), &ModuleApplication());
    ASSERT_FALSE(pessoa.Prompts().empty());
    EXPECT_EQ(pessoa.Prompts().back().kind, Prompt::Kind::Shown);
}

// A connection the data module opens itself is prepared as a client prepares its own.
class ConexaoPropriaTest : public HandOverTest {
protected:
    void SetUp() override {
        HandOverTest::SetUp();
        // the installation's role password, as the host's settings give it
        original_ = Instalacao();
        DefineInstalacao({host.settings.rolePassword, original_.chaveCriptografia});
        db::RegisterDriver([this](const core::StringList& p) -> std::unique_ptr<db::Connection> {
            return host.server->Connect(p.Values("USER NAME"), p.Values("PASSWORD"));
        });
    }
    void TearDown() override {
        db::RegisterDriver(nullptr);
        DefineInstalacao(original_);
        HandOverTest::TearDown();
    }
    ConfiguracaoInstalacao original_;
    core::Variant EmpresaDaSessao() {
        return Database1().GetConnection().Execute("select ORVEX.PKG_ORVEX.Get_Empresa from dual").rows[0][0];
    }
};

TEST_F(ConexaoPropriaTest, DefaultCompanyOrOne) {
    for (auto [valor, empresa] : std::vector<std::pair<const char*, int>>{{"2", 2}, {nullptr, 1}, {"abc", 1}}) {
        EscopoModulo escopo;
        Database1().Close();
        Database1().Params().Clear();
        Database1().Params().Add("USER NAME=FATURISTA");
        Database1().Params().Add("PASSWORD=fatura");
        if (valor) Database1().Params().Add(std::string("DEFAULT COMPANY=") + valor);
        Database1().Open();
        EXPECT_EQ(EmpresaDaSessao().AsInteger(), empresa) << (valor ? valor : "(none)");
        // The role is enabled: rights come through the role's packages.
        EXPECT_NO_THROW(Database1().GetConnection().Execute("BEGIN ORVEX.SET_NLS_PARAMETERS; END;"));
    }
}

TEST_F(ConexaoPropriaTest, WrongRolePasswordFailsWithoutShowingIt) {
    const ConfiguracaoInstalacao original = Instalacao();
    DefineInstalacao({"SENHAERRADA1234567890ABCDEFGH", original.chaveCriptografia});
    EscopoModulo escopo;
    try {
        Database1().Open();
        ADD_FAILURE() << "the wrong role password was accepted";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).find("SENHAERRADA"), std::string::npos) << e.what();
    }
    DefineInstalacao(original);
}

}  // namespace
