#include <gtest/gtest.h>

#include "framework/DataModuleLibrary.h"
#include "framework/Erro.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/db/Query.h"
#include "platform/print/Document.h"
#include "platform/print/Preview.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridView.h"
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
    void Registra(const std::string& documento, const std::string& descricao = "Conta sem plano") {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("BEGIN ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.registra_inconsistencia(1, SYSDATE, 'K', 'NF', '" +
                    documento + "', '" + descricao + "'); END;");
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

namespace {

// The list on screen and on paper: the grid's columns and rows, and the printout previewed
// from the print button carrying every row with the whole description.
TEST_F(ErroTest, CtbOnlineGridAndPrintoutCarryTheRows) {
    const std::string longa = std::string(260, 'x') + " final da descricao longa";
    falha = [&] {
        Registra("123");
        Registra("124", longa);
        throw core::DatabaseError(20001, "ORA-20001: CTB_ONLINE");
    };
    struct Esperada {
        const char* campo;
        const char* titulo;
    };
    const Esperada colunas[] = {{"CODIGO_EMPRESA", "Empresa"}, {"DATA", "Data"},           {"CHAVE", "Chave"},
                                {"ESPECIE", "Espécie"},        {"DOCUMENTO", "Documento"}, {"DESCRICAO", "Descrição"}};
    print::Document impresso;
    std::string empresa, periodo;
    pessoa.OnModal("F_ProcessarContabilizacaoInconsistencia", [&](ui::Form& f) {
        auto& w = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(f);
        ui::cxGridDBTableView& v = *w.cxGrid1->ActiveView();
        ASSERT_EQ(v.ColumnCount(), 6);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(colunas[i].campo);
            EXPECT_EQ(v.Columns(i)->FieldName(), colunas[i].campo);
            EXPECT_EQ(v.Columns(i)->Caption(), colunas[i].titulo);
        }
        ui::cxGridDBColumn& doc = *v.GetColumnByFieldName("DOCUMENTO");
        ui::cxGridDBColumn& desc = *v.GetColumnByFieldName("DESCRICAO");
        EXPECT_EQ(v.Value(1, doc).AsString(), "123");
        EXPECT_EQ(v.Value(2, doc).AsString(), "124");
        EXPECT_EQ(v.Value(1, desc).AsString(), "Conta sem plano");
        EXPECT_EQ(v.Value(2, desc).AsString(), longa.substr(0, 250)) << "the grid shows the cut text";
        EXPECT_EQ(v.Value(1, *v.GetColumnByFieldName("ESPECIE")).AsString(), "NF");
        EXPECT_EQ(v.FooterText(*v.GetColumnByFieldName("CODIGO_EMPRESA")), "Total: 2");
        EXPECT_EQ(w.B_Imprime->Caption(), "&Imprime");
        EXPECT_EQ(w.B_Imprime->Hint(), "Imprimir o relatório");
        empresa = w.sEmpresaContabil;
        periodo = w.sPeriodoContabil;

        pessoa.OnModal("F_Preview", [&](ui::Form& pf) {
            impresso = static_cast<TF_Preview&>(pf).Modelo()->GetDocument();
            ui::Dispatch::Click(*static_cast<TF_Preview&>(pf).B_Sair);
        });
        ui::Dispatch::Click(*w.B_Imprime);
        ui::Dispatch::Key(f, ui::VK_ESCAPE);
    });
    ui::Dispatch::Click(*botao);

    ASSERT_EQ(impresso.PageCount(), 1);
    const print::Page& pagina = impresso.Pages[0];
    EXPECT_FALSE(empresa.empty());
    EXPECT_NE(periodo.find(" a "), std::string::npos);
    for (const std::string& texto :
         {std::string("Relação Inconsistências Contabilização"), std::string("Empresa:"), empresa,
          std::string("Período:"), periodo, std::string("Empresa"), std::string("Data"), std::string("Chave"),
          std::string("Espécie"), std::string("Documento"), std::string("Descrição"), std::string("123"),
          std::string("124"), std::string("Conta sem plano"), std::string("Emissão:"), std::string("Pag.:"),
          std::string("ORVEX - Sistema de Gestão Frigorífica")}) {
        EXPECT_TRUE(pagina.HasText(texto)) << texto;
    }
    const print::TextItem* descricao = nullptr;
    for (const auto& item : pagina.items)
        if (const auto* t = std::get_if<print::TextItem>(&item); t && t->text.find("final da descricao") != std::string::npos)
            descricao = t;
    EXPECT_NE(descricao, nullptr) << "the printout has the whole description";
    EXPECT_EQ(Inconsistencias(), 0);
}

}  // namespace
