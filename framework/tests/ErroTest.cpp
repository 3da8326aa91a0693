#include <gtest/gtest.h>

#include "framework/DataModuleLibrary.h"
#include "framework/Erro.h"
#include "framework/ORVEX.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"

namespace {

class ErroTest : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        janela = ui::Create<ui::Form>(&ModuleApplication());
        botao = ui::Create<ui::Button>(janela);
        botao->SetParent(janela);
        botao->OnClick = [this](ui::Component*) { falha(); };
        janela->Show();
    }
    void TearDown() override {
        janela->Free();
        ModuloCarregadoTest::TearDown();
    }
    // Inconsistencies of a failed posting, kept by the session.
    void Registra(const std::string& documento) {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("BEGIN ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.registra_inconsistencia(1, SYSDATE, 'K', 'NF', '" +
                    documento + "', 'Conta sem plano'); END;");
        q.ExecSQL();
    }
    int64_t Inconsistencias() {
        return Valor("SELECT COUNT(*) FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO").AsInteger();
    }

    // Windows and boxes shown to the person, beyond the test's own window.
    size_t Mostrados() {
        size_t n = 0;
        for (const auto& p : pessoa.Prompts())
            if (p.kind != ui::testing::Prompt::Kind::Shown) ++n;
        return n;
    }

    ui::Form* janela = nullptr;
    ui::Button* botao = nullptr;
    std::function<void()> falha;
};

TEST_F(ErroTest, TranslatedMessageInTheWindowAndTheRawOneOnTheClipboard) {
    for (const std::string bruta : {"ORA-00001: unique constraint (ORVEX.PK) violated", "Outra falha"}) {
        falha = [&] { throw core::DatabaseError(1, bruta); };
        const std::string esperada = Valor("SELECT ORVEX.PKG_ERRO.MENSAGEM_ERRO('" + bruta + "') FROM DUAL").AsString();
        if (bruta.rfind("ORA-", 0) == 0) {
            EXPECT_NE(esperada, bruta) << "the server's text, not the raw one";
        }
        pessoa.OnModal("F_Erro", [&](ui::Form& f) {
            EXPECT_EQ(F_Erro->Memo1->Text(), esperada);
            ui::Dispatch::Act(*F_Erro->Memo1, [&] { F_Erro->Copiarinformaestcnicas1->Click(); });
            ui::Dispatch::Key(f, ui::VK_RETURN);  // "Fechar"
            EXPECT_TRUE(f.ModalEnded());
        });
        ui::Dispatch::Click(*botao);
        EXPECT_EQ(F_Erro->sMensagemTecnica, bruta);
        EXPECT_EQ(ui::Clipboard::AsText(), "****** Mensagem Exibida ******\r\n" + esperada +
                                               "\r\n\r\n****** Mensagem Técnica ******\r\n" + bruta + "\r\n");
    }
}

// The translation query may fail too (a dropped connection is often what failed): the
// window still shows, with the raw message.
TEST_F(ErroTest, FailingTranslationShowsTheRawMessage) {
    falha = [] { throw core::Exception("Sessão perdida"); };
    DataModule_Library->Database1.SetHandle(nullptr);
    DataModule_Library->Database1.Params().SetText("");
    pessoa.OnModal("F_Erro", [&](ui::Form&) {
        EXPECT_EQ(F_Erro->Memo1->Text(), "Sessão perdida");
        ui::Dispatch::Click(*F_Erro->SpeedButton1);
    });
    ui::Dispatch::Click(*botao);
    EXPECT_EQ(F_Erro->sMensagemTecnica, "Sessão perdida");
}

TEST_F(ErroTest, SilentAbortShowsNothing) {
    falha = [] { core::SysAbort(); };
    ui::Dispatch::Click(*botao);
    EXPECT_EQ(Mostrados(), 0u);
}

TEST_F(ErroTest, CtbOnlineListsTheRecordedInconsistenciesAndClearsThem) {
    falha = [&] {
        Registra("123");
        Registra("124");
        throw core::DatabaseError(20001, "ORA-20001: falha CTB_ONLINE na contabilização");
    };
    size_t linhas = 0;
    pessoa.OnModal("F_ProcessarContabilizacaoInconsistencia", [&](ui::Form& f) {
        EXPECT_EQ(f.Caption(), "Inconsistências Contábeis");
        auto* janela = F_ProcessarContabilizacaoInconsistencia;
        ASSERT_NE(janela, nullptr);
        linhas = static_cast<size_t>(janela->Q_Inconsistencia->RecordCount());
        EXPECT_EQ(janela->Q_Inconsistencia->FieldByName("DESCRICAO").AsString(), "Conta sem plano");
        EXPECT_EQ(janela->sEmpresaContabil, NomeEmpresa(1));
        ui::Dispatch::Key(f, ui::VK_ESCAPE);
    });
    ui::Dispatch::Click(*botao);
    EXPECT_EQ(linhas, 2u);
    EXPECT_EQ(Inconsistencias(), 0);
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
    EXPECT_TRUE(F_Erro->sMensagemTecnica.empty()) << "the error window is not used";
}

TEST_F(ErroTest, CtbOnlineWithNothingRecordedShowsNothing) {
    falha = [] { throw core::DatabaseError(20001, "xCTB_ONLINEx"); };
    ui::Dispatch::Click(*botao);
    EXPECT_EQ(Mostrados(), 0u);
    EXPECT_EQ(Inconsistencias(), 0);
}

}  // namespace
