#include <gtest/gtest.h>

#include "framework/DataModuleLibrary.h"
#include "framework/DetailGrid5.h"
#include "framework/Erro.h"
#include "framework/tests/JanelasTeste.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"

namespace {

// A country editor as a business window builds it on the record editor base.
class TF_PaisDetalhe : public TF_DetailGrid5 {
public:
    TF_PaisDetalhe(ui::Component* owner, db::DataSource* ds) : TF_DetailGrid5(owner) {
        SetName("F_PaisDetalhe");
        E_Id = ui::Create<ui::DBEdit>(this);
        E_Id->SetName("E_Id");
        E_Id->SetParent(this);
        E_Id->SetDataSource(ds);
        E_Id->SetDataField("ID_PAIS");
        E_Nome = ui::Create<ui::DBEdit>(this);
        E_Nome->SetName("E_Nome");
        E_Nome->SetParent(this);
        E_Nome->SetDataSource(ds);
        E_Nome->SetDataField("NOME");
        Grade = ui::Create<ui::DBGrid>(this);
        Grade->SetName("Grade");
        Grade->SetParent(this);
        OnShow = [this](ui::Component* s) {
            FormShow(s);
            ++mostras;
        };
    }
    ORVEX_CLASS("TF_PaisDetalhe", TF_DetailGrid5)
    ui::DBEdit* E_Id = nullptr;
    ui::DBEdit* E_Nome = nullptr;
    ui::DBGrid* Grade = nullptr;
    int mostras = 0;
};

class DetailGrid5Test : public JanelasTeste {
protected:
    void SetUp() override {
        JanelasTeste::SetUp();
        editor = ui::Create<TF_PaisDetalhe>(&ModuleApplication(), ds.get());
    }
    void TearDown() override {
        editor->Free();
        JanelasTeste::TearDown();
    }
    TF_PaisDetalhe* editor = nullptr;
};

TEST_F(DetailGrid5Test, NovoRegistroSavesWithB_GravaInOneTransactionWithOnCommit) {
    bool commitVisto = false;
    editor->OnCommit = [&](bool excluindo) {
        EXPECT_FALSE(excluindo);
        commitVisto = true;
        Sql("SELECT 1 FROM DUAL");
    };
    pessoa.OnModal("F_PaisDetalhe", [&](ui::Form&) {
        EXPECT_EQ(paises->State(), db::DataSetState::Insert);
        ui::Dispatch::Type(*editor->E_Id, "7");
        ui::Dispatch::Type(*editor->E_Nome, "URUGUAI");
        ui::Dispatch::Click(*editor->B_Grava);
    });
    editor->NovoRegistro(paises);
    EXPECT_TRUE(commitVisto);
    EXPECT_EQ(NomeNoServidor(7), "URUGUAI");
    EXPECT_FALSE(paises->UpdatesPending());
    EXPECT_EQ(paises->State(), db::DataSetState::Browse);
    EXPECT_FALSE(DataModule_Library->Database1.InTransaction());
}

TEST_F(DetailGrid5Test, FailingGravaRollsBackKeepsTheRowInEditAndTheWindowOpen) {
    editor->OnCommit = [&](bool) {
        Sql("UPDATE ORVEX_FIS.PAIS SET NOME = 'MUDADO' WHERE ID_PAIS = 1");
        throw core::Exception("Falhou o commit");
    };
    paises->Locate("ID_PAIS", core::Variant(int64_t{2}));
    bool aindaAberta = false;
    pessoa.OnModal("F_PaisDetalhe", [&](ui::Form& f) {
        ui::Dispatch::Type(*editor->E_Nome, "ARGENTINA!");
        ui::Dispatch::Click(*editor->B_Grava);
        aindaAberta = f.Visible() && !f.ModalEnded();
        EXPECT_EQ(paises->State(), db::DataSetState::Edit);
        EXPECT_EQ(paises->FieldByName("NOME").AsString(), "ARGENTINA!");
        EXPECT_TRUE(paises->UpdatesPending()) << "the cached change is still there";
        editor->OnCommit = [](bool) {};
        ui::Dispatch::Click(*editor->B_Grava);
    });
    pessoa.OnModal("F_Erro", [&](ui::Form& erro) {
        EXPECT_EQ(F_Erro->sMensagemTecnica, "Falhou o commit");
        ui::Dispatch::Click(*F_Erro->SpeedButton1);
        EXPECT_TRUE(erro.ModalEnded());
    });
    editor->AlteraRegistro(paises);
    EXPECT_TRUE(aindaAberta);
    EXPECT_EQ(NomeNoServidor(1), "BRASIL") << "the failed transaction was rolled back";
    EXPECT_EQ(NomeNoServidor(2), "ARGENTINA!");
}

TEST_F(DetailGrid5Test, B_NovoAfterAFailingSaveInsertsNoRow) {
    pessoa.OnModal("F_PaisDetalhe", [&](ui::Form&) {
        ui::Dispatch::Type(*editor->E_Id, "1");  // the key of BRASIL: the insert fails
        ui::Dispatch::Type(*editor->E_Nome, "DUPLICADO");
        const int mostras = editor->mostras;
        ui::Dispatch::Click(*editor->B_Novo);
        EXPECT_EQ(editor->mostras, mostras) << "no new row prepared";
        EXPECT_EQ(paises->FieldByName("NOME").AsString(), "DUPLICADO");
        ui::Dispatch::Type(*editor->E_Id, "8");
        ui::Dispatch::Click(*editor->B_Novo);
        EXPECT_EQ(editor->mostras, mostras + 1) << "the show handler prepares the next row";
        EXPECT_EQ(paises->State(), db::DataSetState::Insert);
        ui::Dispatch::Click(*editor->B_Sair);
    });
    pessoa.OnModal("F_Erro", [&](ui::Form&) { ui::Dispatch::Click(*F_Erro->SpeedButton1); });
    editor->NovoRegistro(paises);
    EXPECT_EQ(NomeNoServidor(8), "DUPLICADO");
    EXPECT_EQ(Paises(), 4);
    EXPECT_EQ(paises->State(), db::DataSetState::Browse) << "the empty new row was cancelled";
}

TEST_F(DetailGrid5Test, GravaCommitsTheTransactionTheCallerOpened) {
    db::Database& base = DataModule_Library->Database1;
    base.StartTransaction();
    db::Query outra;
    outra.SetDatabaseName("Data_Base");
    outra.SQL().Add("UPDATE ORVEX_FIS.PAIS SET CODIGO_PAIS = '099' WHERE ID_PAIS = 3");
    outra.ExecSQL();
    paises->Locate("ID_PAIS", core::Variant(int64_t{2}));
    pessoa.OnModal("F_PaisDetalhe", [&](ui::Form&) {
        ui::Dispatch::Type(*editor->E_Nome, "ARGENTINA");
        ui::Dispatch::Click(*editor->B_Grava);
    });
    editor->AlteraRegistro(paises);
    EXPECT_FALSE(base.InTransaction());
    base.Close();
    EXPECT_EQ(Valor("SELECT CODIGO_PAIS FROM ORVEX_FIS.PAIS WHERE ID_PAIS = 3").AsString(), "099");
}

// The close question: Yes saves and closes, No drops the change, Cancel keeps the window.
struct Fechamento {
    ui::ModalResult resposta;
    std::string nomeFinal;
    int fechamentos;  // how many closes until the window is gone
};

class FechamentoTest : public DetailGrid5Test, public ::testing::WithParamInterface<Fechamento> {};

TEST_P(FechamentoTest, ClosingWithChangesAsksIDS_1) {
    const Fechamento c = GetParam();
    paises->Locate("ID_PAIS", core::Variant(int64_t{3}));
    pessoa.OnModal("F_PaisDetalhe", [&](ui::Form& f) {
        ui::Dispatch::Type(*editor->E_Nome, "PARAGUAY");
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", c.resposta);
        ui::Dispatch::Key(f, ui::VK_ESCAPE);
        if (c.fechamentos > 1) {
            EXPECT_FALSE(f.ModalEnded());
            EXPECT_EQ(editor->E_Nome->Text(), "PARAGUAY") << "the input stays";
            pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
            ui::Dispatch::Click(*editor->B_Sair);
        }
        EXPECT_TRUE(f.ModalEnded());
    });
    editor->AlteraRegistro(paises);
    EXPECT_EQ(NomeNoServidor(3), c.nomeFinal);
    EXPECT_FALSE(paises->UpdatesPending());
}

INSTANTIATE_TEST_SUITE_P(Respostas, FechamentoTest,
                         ::testing::Values(Fechamento{ui::mrYes, "PARAGUAY", 1}, Fechamento{ui::mrNo, "PARAGUAI", 1},
                                           Fechamento{ui::mrCancel, "PARAGUAI", 2}));

TEST_F(DetailGrid5Test, ExcluiRegistroAsksOrTakesTheCallersAnswer) {
    paises->Locate("ID_PAIS", core::Variant(int64_t{3}));
    int retorno = 0;
    editor->ExcluiRegistro(paises, false, retorno);
    EXPECT_EQ(Paises(), 3) << "Retorno 0 without a question does nothing";

    pessoa.ExpectMessage("Deseja excluir registro?", ui::mrNo);
    editor->ExcluiRegistro(paises, true, retorno);
    EXPECT_EQ(Paises(), 3);

    bool excluindo = false;
    editor->OnCommit = [&](bool e) { excluindo = e; };
    retorno = ui::mrYes;
    editor->ExcluiRegistro(paises, false, retorno);
    EXPECT_TRUE(excluindo);
    EXPECT_EQ(Paises(), 2);
    EXPECT_FALSE(paises->UpdatesPending());
}

TEST_F(DetailGrid5Test, FailingExcluiRegistroRollsBackBringsTheRowBackAndRaises) {
    paises->Locate("ID_PAIS", core::Variant(int64_t{2}));
    editor->OnCommit = [&](bool) {
        Sql("UPDATE ORVEX_FIS.PAIS SET NOME = 'X' WHERE ID_PAIS = 1");
        throw core::Exception("Dependentes");
    };
    int retorno = ui::mrYes;
    EXPECT_THROW(editor->ExcluiRegistro(paises, false, retorno), core::Exception);
    EXPECT_EQ(Paises(), 3);
    EXPECT_EQ(NomeNoServidor(1), "BRASIL");
    EXPECT_TRUE(paises->Locate("ID_PAIS", core::Variant(int64_t{2})));
    EXPECT_FALSE(paises->UpdatesPending());
    EXPECT_FALSE(DataModule_Library->Database1.InTransaction());
}

TEST_F(DetailGrid5Test, NoUpdateUserGetsAReadOnlyEditorThatNovoRegistroUndoes) {
    Direitos(0, 1, 0);
    editor->Grade->SetReadOnly(false);
    editor->Novo1->SetEnabled(true);
    paises->Locate("ID_PAIS", core::Variant(int64_t{2}));
    pessoa.OnModal("F_PaisDetalhe", [&](ui::Form& f) {
        EXPECT_TRUE(editor->NO_Update);
        EXPECT_FALSE(editor->B_Novo->Enabled());
        EXPECT_FALSE(editor->B_Grava->Enabled());
        EXPECT_TRUE(editor->B_Sair->Enabled());
        EXPECT_FALSE(editor->Novo1->Enabled());
        EXPECT_FALSE(editor->Grava1->Enabled());
        EXPECT_FALSE(editor->Adiciona1->Enabled());
        EXPECT_TRUE(editor->Sair1->Enabled());
        EXPECT_TRUE(editor->Grade->ReadOnly());
        EXPECT_EQ(editor->OnShow, nullptr);
        ui::Dispatch::Type(*editor->E_Nome, "PERDIDO");
        ui::Dispatch::Key(f, ui::VK_ESCAPE);  // no question for such a user
        EXPECT_TRUE(f.ModalEnded());
    });
    editor->AlteraRegistro(paises);
    EXPECT_EQ(NomeNoServidor(2), "ARGENTINA");
    EXPECT_EQ(paises->FieldByName("NOME").AsString(), "ARGENTINA") << "typed input is lost";

    Direitos(0, 0, 0);
    pessoa.OnModal("F_PaisDetalhe", [&](ui::Form&) {
        EXPECT_TRUE(editor->B_Novo->Enabled());
        EXPECT_TRUE(editor->B_Grava->Enabled());
        EXPECT_TRUE(editor->Novo1->Enabled());
        EXPECT_TRUE(editor->Adiciona1->Enabled());
        EXPECT_FALSE(editor->Grade->ReadOnly());
        EXPECT_GT(editor->mostras, 0) << "the show handler is back";
        ui::Dispatch::Click(*editor->B_Sair);
    });
    editor->NovoRegistro(paises);
}

TEST_F(DetailGrid5Test, ConsultaRegistroTurnsSaveAndNewOffAndBackToTheirOwnState) {
    editor->B_Novo->SetEnabled(false);
    pessoa.OnModal("F_PaisDetalhe", [&](ui::Form&) {
        EXPECT_EQ(paises->State(), db::DataSetState::Browse);
        EXPECT_FALSE(editor->B_Grava->Enabled());
        EXPECT_FALSE(editor->Grava1->Enabled());
        ui::Dispatch::Click(*editor->B_Sair);
    });
    editor->ConsultaRegistro(paises);
    EXPECT_TRUE(editor->B_Grava->Enabled());
    EXPECT_TRUE(editor->Grava1->Enabled());
    EXPECT_FALSE(editor->B_Novo->Enabled());
}

TEST_F(DetailGrid5Test, TitleClickAddsTheMarkersOnceAndReplacesOnlyTheOrder) {
    db::Query itens;
    itens.SetDatabaseName("Data_Base");
    itens.SQL().Add("SELECT * FROM (SELECT ID_PAIS, NOME FROM ORVEX_FIS.PAIS)");
    itens.Open();
    db::DataSource fonte(&itens);
    editor->Grade->SetDataSource(&fonte);
    editor->Grade->Columns(0);
    auto* coluna = editor->Grade->ColumnByFieldName("NOME");
    ASSERT_NE(coluna, nullptr);
    editor->CliqueTitulo(coluna);
    EXPECT_EQ(core::text::StringReplaceAll(itens.SQL().Text(), "\r\n", "\n"),
              "SELECT * FROM (SELECT ID_PAIS, NOME FROM ORVEX_FIS.PAIS)\n/* Clausula WHERE */\n"
              "/* Clausula ORDER BY */\nORDER BY \"NOME\"\n");
    EXPECT_EQ(itens.FieldByName("NOME").AsString(), "ARGENTINA");
    editor->CliqueTitulo(editor->Grade->ColumnByFieldName("ID_PAIS"));
    EXPECT_EQ(core::text::StringReplaceAll(itens.SQL().Text(), "\r\n", "\n"),
              "SELECT * FROM (SELECT ID_PAIS, NOME FROM ORVEX_FIS.PAIS)\n/* Clausula WHERE */\n"
              "/* Clausula ORDER BY */\nORDER BY \"ID_PAIS\"\n");
    EXPECT_EQ(itens.FieldByName("NOME").AsString(), "BRASIL");
    editor->Grade->SetDataSource(nullptr);
}

TEST_F(DetailGrid5Test, EnterMovesOnInEditsAndCyclesGridColumns) {
    pessoa.OnModal("F_PaisDetalhe", [&](ui::Form& f) {
        ui::Dispatch::Focus(*editor->E_Id);
        ui::Dispatch::Key(f, ui::VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), editor->E_Nome);
        ui::Dispatch::Focus(*editor->Grade);
        const int n = editor->Grade->ColumnCount();
        ASSERT_GT(n, 1);
        editor->Grade->SetSelectedIndex(n - 1);
        ui::Dispatch::Key(f, ui::VK_RETURN);
        EXPECT_EQ(editor->Grade->SelectedIndex(), 0);
        EXPECT_EQ(f.ActiveControl(), editor->Grade);
        ui::Dispatch::Click(*editor->B_Sair);
    });
    editor->Grade->SetDataSource(ds.get());
    editor->ConsultaRegistro(paises);
    editor->Grade->SetDataSource(nullptr);
}

TEST_F(DetailGrid5Test, QuestionsFollowTheInterfaceLanguage) {
    ModuleApplication().SetLanguage(3);
    EXPECT_EQ(editor->B_Novo->Caption(), "&New");
    EXPECT_EQ(editor->Sair1->Caption(), "E&xit");
    EXPECT_EQ(editor->B_Grava->Caption(), "&Grava");
    pessoa.ExpectMessage("Do you delete record?", ui::mrNo);
    int retorno = 0;
    editor->ExcluiRegistro(paises, true, retorno);
    ModuleApplication().SetLanguage(1);
}

}  // namespace

namespace {

// Buttons a window registers as writes follow the server's rights of the user, each by its kind,
// even after the window enables them again.
TEST_F(DetailGrid5Test, WriteButtonsFollowTheServersRightsByKind) {
    struct Caso {
        int noInsert, noUpdate, noDelete;
        bool novo, altera, exclui;
    };
    const Caso casos[] = {{0, 0, 0, true, true, true},    {1, 1, 1, false, false, false},
                          {1, 0, 0, false, true, true},   {0, 1, 0, true, false, true},
                          {0, 0, 1, true, true, false},   {0, 1, 1, true, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.noInsert << c.noUpdate << c.noDelete);
        Direitos(c.noInsert, c.noUpdate, c.noDelete);
        auto* janela = ui::Create<TF_DetailGrid5>(&ModuleApplication());
        auto* novo = ui::Create<ui::SpeedButton>(janela);
        auto* altera = ui::Create<ui::SpeedButton>(janela);
        auto* exclui = ui::Create<ui::SpeedButton>(janela);
        auto* livre = ui::Create<ui::SpeedButton>(janela);
        janela->BotaoDeEscrita(novo, TEditorRegistro::Escrita::Inclusao);
        janela->BotaoDeEscrita(altera, TEditorRegistro::Escrita::Alteracao);
        janela->BotaoDeEscrita(exclui, TEditorRegistro::Escrita::Exclusao);
        for (int vez = 0; vez < 2; ++vez) {
            for (ui::SpeedButton* b : {novo, altera, exclui, livre}) b->SetEnabled(true);
            janela->AplicaDireitos();
            EXPECT_EQ(novo->Enabled(), c.novo);
            EXPECT_EQ(altera->Enabled(), c.altera);
            EXPECT_EQ(exclui->Enabled(), c.exclui);
            EXPECT_TRUE(livre->Enabled()) << "a button not registered is the window's own";
        }
        janela->Free();
    }
}

}  // namespace
