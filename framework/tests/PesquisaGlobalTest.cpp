#include <gtest/gtest.h>

#include "framework/Modulo.h"
#include "framework/PesquisaGlobal.h"
#include "framework/PesquisaGlobal5Report.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Menus.h"

namespace {

// Five cattle categories, one of them inactive.
class PesquisaTest : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        Dono("CREATE TABLE ORVEX.PESQ_CATEGORIA (CODIGO NUMBER(9), NOME VARCHAR2(40), ATIVO NUMBER(1))");
        Sql("INSERT INTO ORVEX.PESQ_CATEGORIA VALUES (1, 'Boi gordo', 1)");
        Sql("INSERT INTO ORVEX.PESQ_CATEGORIA VALUES (2, 'Vaca magra', 1)");
        Sql("INSERT INTO ORVEX.PESQ_CATEGORIA VALUES (3, 'Novilho', 0)");
        Sql("INSERT INTO ORVEX.PESQ_CATEGORIA VALUES (4, 'Bezerro gordo', 1)");
        Sql("INSERT INTO ORVEX.PESQ_CATEGORIA VALUES (5, 'Garrote D''agua', 1)");
    }
    static constexpr const char* kSql = "SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA";
};

// ---------------------------------------------------------------- TF_PesquisaGlobal5 / TF_PesquisaGlobal2

TEST_F(PesquisaTest, Global5CommonCallSearchesContainingAndReturnsTheChosenRow) {
    pessoa.OnModal("F_PesquisaGlobal5", [](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        EXPECT_EQ(d.Caption(), "Pesquisa ");
        EXPECT_TRUE(d.Panel1->Visible());
        EXPECT_EQ(d.ComboBox1->Text(), "NOME");
        EXPECT_EQ(d.ComboBox2->Text(), "Contendo");
        EXPECT_TRUE(d.Word_Search->Focused());
        EXPECT_FALSE(d.B_Localiza->Enabled()) << "disabled while the search box is empty";
        ui::Dispatch::Type(*d.Word_Search, "gordo");
        EXPECT_TRUE(d.B_Localiza->Enabled());
        ui::Dispatch::Click(*d.B_Localiza);
        ASSERT_EQ(d.Query->RecordCount(), 2) << "two matches keep the dialog open";
        EXPECT_EQ(d.Query->RecNo(), 1);
        EXPECT_EQ(d.Query->FieldByName("NOME").AsString(), "Bezerro gordo") << "ordered by OrderField";
        d.Query->Next();
        ui::Dispatch::DblClick(*d.DBGrid1);
    });
    core::Variant r = F_PesquisaGlobal5->Open(kSql, 1, 2, 3, pgWordSearch, "NOME");
    EXPECT_EQ(r.AsInteger(), 1);
    EXPECT_FALSE(F_PesquisaGlobal5->Query->Active()) << "every run leaves its query closed";
}

TEST_F(PesquisaTest, Global5OneMatchClosesTheDialogWithThatRow) {
    pessoa.OnModal("F_PesquisaGlobal5", [](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        ui::Dispatch::Type(*d.Word_Search, "vaca");
        ui::Dispatch::Key(f, ui::VK_RETURN);  // Enter in the search box searches
    });
    EXPECT_EQ(F_PesquisaGlobal5->Open(kSql, 2, 2, 1, pgWordSearch, "").AsString(), "Vaca magra");
}

TEST_F(PesquisaTest, Global5NoMatchLeavesTheGridEmptyAndCancelGivesNull) {
    pessoa.OnModal("F_PesquisaGlobal5", [](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        ui::Dispatch::Type(*d.Word_Search, "cavalo");
        ui::Dispatch::Click(*d.B_Localiza);
        EXPECT_TRUE(d.Query->IsEmpty());
        ui::Dispatch::Click(*d.B_Cancela);
    });
    EXPECT_TRUE(F_PesquisaGlobal5->Open(kSql, 1, 2, 3, pgWordSearch, "").IsNull());
}

TEST_F(PesquisaTest, SingleStyleHidesTheSearchAndReturnsOrNull) {
    struct Caso {
        bool confirma;
        bool dialogo5;
    };
    for (Caso c : {Caso{true, true}, Caso{false, true}, Caso{true, false}, Caso{false, false}}) {
        SCOPED_TRACE(std::string(c.dialogo5 ? "5" : "2") + (c.confirma ? " OK" : " Esc"));
        auto acoes = [c](ui::Form& f) {
            auto& d = static_cast<TF_PesquisaPorColuna&>(f);
            EXPECT_FALSE(d.Panel1->Visible());
            EXPECT_FALSE(d.Pesquisar1->Enabled());
            d.Query->Last();
            ui::Dispatch::Focus(*d.DBGrid1);
            ui::Dispatch::Key(f, c.confirma ? ui::VK_RETURN : ui::VK_ESCAPE);
        };
        core::Variant r;
        if (c.dialogo5) {
            pessoa.OnModal("F_PesquisaGlobal5", acoes);
            r = F_PesquisaGlobal5->Open(kSql, 1, 2, 3, pgSingle, "CODIGO");
        } else {
            pessoa.OnModal("F_PesquisaGlobal2", acoes);
            r = F_PesquisaGlobal2->Open(kSql + std::string(" ORDER BY CODIGO"), 1, 2, 3, pgSingle);
        }
        if (c.confirma)
            EXPECT_EQ(r.AsInteger(), 5);
        else
            EXPECT_TRUE(r.IsNull());
    }
}

// The same default operator position names another operator in each dialog.
TEST_F(PesquisaTest, OperatorListsDifferBetweenTheDialogs) {
    struct Caso {
        int posicao;
        const char* em2;
        const char* em5;
    };
    const Caso casos[] = {{1, "Contendo", "Iniciado"}, {2, "Iniciado", "Finalizado"}, {3, "Finalizado", "Contendo"},
                          {4, "=", "="},           {9, "<>", "<>"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.posicao);
        std::string visto2, visto5;
        pessoa.OnModal("F_PesquisaGlobal2", [&](ui::Form& f) {
            visto2 = static_cast<TF_PesquisaGlobal2&>(f).ComboBox2->Text();
            ui::Dispatch::Click(*static_cast<TF_PesquisaGlobal2&>(f).B_Cancela);
        });
        F_PesquisaGlobal2->Open(kSql, 1, 2, c.posicao, pgWordSearch);
        pessoa.OnModal("F_PesquisaGlobal5", [&](ui::Form& f) {
            visto5 = static_cast<TF_PesquisaGlobal5&>(f).ComboBox2->Text();
            ui::Dispatch::Click(*static_cast<TF_PesquisaGlobal5&>(f).B_Cancela);
        });
        F_PesquisaGlobal5->Open(kSql, 1, 2, c.posicao, pgWordSearch, "");
        EXPECT_EQ(visto2, c.em2);
        EXPECT_EQ(visto5, c.em5);
    }
}

TEST_F(PesquisaTest, Global2SearchesByOperatorAndCaseAndKeepsTheDialogOpen) {
    struct Caso {
        const char* operador;
        const char* texto;
        const char* caixa;
        int linhas;
    };
    const Caso casos[] = {
        {"Finalizado", "GORDO", "RadioMaiuscula", 2}, {"Iniciado", "bo", "RadioMaiuscula", 1},
        {"Contendo", " gordo ", "RadioMaiuscula", 2},     {"Contendo", "gordo", "RadioIdentico", 2},
        {"Contendo", "GORDO", "RadioIdentico", 0},    {"Iniciado", "VACA", "RadioMinuscula", 1},
        {"=", "  Novilho ", "RadioIdentico", 1},      {"Contendo", "d'agua", "RadioMaiuscula", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.operador) + " " + c.texto + " " + c.caixa);
        pessoa.OnModal("F_PesquisaGlobal2", [&](ui::Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal2&>(f);
            d.ComboBox2->SetItemIndex(d.ComboBox2->Items().IndexOf(c.operador));
            ui::Dispatch::Click(*f.Find<ui::RadioButton>(c.caixa));
            d.Word_Search->SetText(c.texto);
            ui::Dispatch::Click(*d.B_Pesquisa);
            EXPECT_EQ(d.Query->RecordCount(), c.linhas);
            EXPECT_TRUE(f.Visible()) << "only TF_PesquisaGlobal5 closes on one match";
            ui::Dispatch::Click(*d.B_Cancela);
        });
        F_PesquisaGlobal2->Open(kSql, 1, 2, 1, pgWordSearch);
    }
    // The value is bound, never spliced into the text.
    EXPECT_EQ(F_PesquisaGlobal2->Query->SQL().Text().find("agua"), std::string::npos);
}

TEST_F(PesquisaTest, TitleClickKeepsTheSearchAndOrdersAscendingOverOrderField) {
    pessoa.OnModal("F_PesquisaGlobal5", [](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        ui::Dispatch::Type(*d.Word_Search, "o");
        ui::Dispatch::Click(*d.B_Localiza);
        ASSERT_EQ(d.Query->FieldByName("CODIGO").AsInteger(), 5) << "OrderField CODIGO DESC-like start";
        d.DBGrid1->ClickTitle(1);  // NOME
        EXPECT_EQ(d.Query->RecordCount(), 4);
        EXPECT_EQ(d.Query->FieldByName("NOME").AsString(), "Bezerro gordo");
        EXPECT_EQ(d.Query->SQL().Strings(d.Query->SQL().Count() - 1), "ORDER BY \"NOME\"");
        ui::Dispatch::Click(*d.B_OK);
    });
    EXPECT_EQ(F_PesquisaGlobal5->Open("SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA ORDER BY CODIGO DESC", 1, 2, 3,
                                      pgWordSearch, "")
                  .AsInteger(),
              4);
}

TEST_F(PesquisaTest, Global5HidesRowidButReturnsIt) {
    pessoa.OnModal("F_PesquisaGlobal5", [](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        EXPECT_EQ(d.ComboBox1->Items().IndexOf("ROWID"), -1);
        EXPECT_EQ(d.ComboBox1->Text(), "CODIGO") << "DefaultField counts ROWID in its place";
        EXPECT_FALSE(d.Query->FieldByName("ROWID").Visible());
        d.Query->Last();
        ui::Dispatch::Click(*d.B_OK);
    });
    core::Variant r = F_PesquisaGlobal5->Open("SELECT 'AAAB' || CODIGO AS \"ROWID\", CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA",
                                              1, 2, 3, pgWordSearch, "CODIGO");
    EXPECT_EQ(r.AsString(), "AAAB5");
}

TEST_F(PesquisaTest, AnSqlErrorEndsOpenBeforeTheDialogShows) {
    EXPECT_THROW(F_PesquisaGlobal5->Open("SELECT NADA FROM ORVEX.NAO_EXISTE", 1, 2, 3, pgWordSearch, ""),
                 std::exception);
    EXPECT_FALSE(F_PesquisaGlobal5->Query->Active());
    EXPECT_TRUE(pessoa.Prompts().empty());
}

// ---------------------------------------------------------------- TF_PesquisaGlobal

TEST_F(PesquisaTest, OldestDialogFillsWordSearchByModeAndKeepsResultsOfTheLastConfirmedRun) {
    auto prepara = [] {
        F_PesquisaGlobal->Query->SQL().Clear();
        F_PesquisaGlobal->Query->SQL().Add(
            "SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA WHERE UPPER(NOME) LIKE :wordsearch ORDER BY CODIGO");
        F_PesquisaGlobal->ResultField = 2;
        F_PesquisaGlobal->WordSearch = true;
    };
    struct Caso {
        const char* modo;
        const char* texto;
        int linhas;
    };
    for (Caso c : {Caso{"RadioButton1", "GORDO", 2}, Caso{"RadioButton2", " boi ", 1}, Caso{"RadioButton3", "o", 3}}) {
        SCOPED_TRACE(c.modo);
        prepara();
        pessoa.OnModal("F_PesquisaGlobal", [&](ui::Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal&>(f);
            EXPECT_EQ(d.Query->RecordCount(), 5) << "an empty search first lists every row";
            EXPECT_TRUE(d.Word_Search->Focused());
            ui::Dispatch::Click(*f.Find<ui::RadioButton>(c.modo));
            ui::Dispatch::Type(*d.Word_Search, c.texto);
            ui::Dispatch::Key(f, ui::VK_RETURN);
            EXPECT_EQ(d.Query->RecordCount(), c.linhas);
            EXPECT_TRUE(d.DBGrid1->Focused());
            ui::Dispatch::Key(f, ui::VK_RETURN);
        });
        EXPECT_FALSE(F_PesquisaGlobal->Open().IsNull());
    }
    EXPECT_EQ(F_PesquisaGlobal->GetResults(1).AsInteger(), 1) << "Finalizado por O: Boi gordo first";
    prepara();
    pessoa.OnModal("F_PesquisaGlobal", [](ui::Form& f) { ui::Dispatch::Key(f, ui::VK_ESCAPE); });
    EXPECT_TRUE(F_PesquisaGlobal->Open().IsNull());
    EXPECT_EQ(F_PesquisaGlobal->GetResults(2).AsString(), "Boi gordo") << "a cancelled run keeps the values";
}

TEST_F(PesquisaTest, OldestDialogWithoutWordSearchUsesTheCallersParameters) {
    F_PesquisaGlobal->Query->SQL().Clear();
    F_PesquisaGlobal->Query->SQL().Add("SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA WHERE ATIVO = :ATIVO");
    F_PesquisaGlobal->Query->ParamByName("ATIVO").SetAsInteger(0);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    pessoa.OnModal("F_PesquisaGlobal", [](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal&>(f);
        EXPECT_FALSE(d.Panel1->Visible());
        EXPECT_EQ(d.Query->RecordCount(), 1);
        ui::Dispatch::Focus(*d.DBGrid1);
        ui::Dispatch::Key(f, ui::VK_F3);
        EXPECT_EQ(d.Query->RecordCount(), 1) << "F3 does nothing";
        ui::Dispatch::Click(*d.B_OK);
    });
    EXPECT_EQ(F_PesquisaGlobal->Open().AsInteger(), 3);
}

TEST_F(PesquisaTest, OldestDialogInMultipleChoiceReturnsEveryMarkedRow) {
    struct Caso {
        const char* nome;
        std::vector<int> marcadas;  // rows clicked with Ctrl, in this order
        int atual;                  // row clicked last without Ctrl when nothing is marked
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {"tres marcadas", {4, 1, 2}, 0, {"Boi gordo", "Vaca magra", "Bezerro gordo"}},
        {"marcada e desmarcada", {2, 3, 2}, 0, {"Novilho"}},
        {"nenhuma marcada", {}, 5, {"Garrote D'agua"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        F_PesquisaGlobal->Query->SQL().SetText("SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA ORDER BY CODIGO");
        F_PesquisaGlobal->ResultField = 2;
        F_PesquisaGlobal->WordSearch = false;
        pessoa.OnModal("F_PesquisaGlobal", [&](ui::Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal&>(f);
            if (c.atual) ui::Dispatch::Act(*d.DBGrid1, [&] { d.DBGrid1->ClickCell(c.atual, 0); });
            for (int linha : c.marcadas)
                ui::Dispatch::Act(*d.DBGrid1, [&] { d.DBGrid1->ClickCell(linha, 0, ui::ssCtrl); });
            ui::Dispatch::Click(*d.B_OK);
        });
        std::vector<std::string> nomes;
        for (const core::Variant& v : F_PesquisaGlobal->OpenMultiplo()) nomes.push_back(v.AsString());
        EXPECT_EQ(nomes, c.esperado);
    }
    pessoa.OnModal("F_PesquisaGlobal", [](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal&>(f);
        ui::Dispatch::Act(*d.DBGrid1, [&] { d.DBGrid1->ClickCell(1, 0, ui::ssCtrl); });
        ui::Dispatch::Click(*d.B_Cancela);
    });
    EXPECT_TRUE(F_PesquisaGlobal->OpenMultiplo().empty()) << "a cancelled choice returns nothing";
    EXPECT_FALSE(F_PesquisaGlobal->DBGrid1->Options() & ui::dgMultiSelect) << "single choice again afterwards";
    pessoa.OnModal("F_PesquisaGlobal", [](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal&>(f);
        EXPECT_EQ(d.DBGrid1->SelectedRows().Count(), 0) << "no mark left from the run before";
        ui::Dispatch::Click(*d.B_OK);
    });
    EXPECT_EQ(F_PesquisaGlobal->OpenMultiplo().size(), 1u);
}

// ---------------------------------------------------------------- AlternaOrdemGrid

class OrdemGridTest : public PesquisaTest {
protected:
    void SetUp() override {
        PesquisaTest::SetUp();
        janela = ui::Create<ui::Form>(&ModuleApplication());
        grade = ui::Create<ui::DBGrid>(janela);
        grade->SetParent(janela);
        query.SetDatabaseName("Data_Base");
        fonte.SetDataSet(&query);
        grade->SetDataSource(&fonte);
    }
    void TearDown() override {
        janela->Free();
        PesquisaTest::TearDown();
    }
    ui::Column* Coluna(const std::string& campo) { return grade->ColumnByFieldName(campo); }
    std::string Texto() {
        std::string t = query.SQL().Text();
        while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
        return t;
    }

    ui::Form* janela = nullptr;
    ui::DBGrid* grade = nullptr;
    db::Query query;
    db::DataSource fonte;
};

TEST_F(OrdemGridTest, CutsAtTheStatementsOwnClausesAndTogglesTheDirection) {
    struct Caso {
        const char* sql;
        const char* coluna;
        const char* esperado;
    };
    const Caso casos[] = {
        {"SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA", "NOME",
         "SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA order by \"NOME\" ASC /* ORDER ASC */"},
        {"SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA where ATIVO = 1\norder by CODIGO", "NOME",
         "SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA where ATIVO = 1 order by \"NOME\" ASC /* ORDER ASC */"},
        // A subquery's own WHERE and ORDER BY stay where they are.
        {"SELECT C.CODIGO, C.NOME FROM (SELECT * FROM ORVEX.PESQ_CATEGORIA WHERE ATIVO = 1 ORDER BY NOME) C "
         "WHERE C.CODIGO > 1",
         "CODIGO",
         "SELECT C.CODIGO, C.NOME FROM (SELECT * FROM ORVEX.PESQ_CATEGORIA WHERE ATIVO = 1 ORDER BY NOME) C where "
         "C.CODIGO > 1 order by \"CODIGO\" ASC /* ORDER ASC */"},
        {"SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA order by \"NOME\" ASC /* ORDER ASC */", "NOME",
         "SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA order by \"NOME\" DESC /* ORDER DESC */"},
        {"SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA order by \"NOME\" DESC /* ORDER DESC */", "NOME",
         "SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA order by \"NOME\" ASC /* ORDER ASC */"},
        // Already ordered by the bare column: the click still leaves an ORDER BY, descending.
        {"SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA ORDER BY \"NOME\"", "NOME",
         "SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA order by \"NOME\" DESC /* ORDER DESC */"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        query.Close();
        query.SQL().SetText(c.sql);
        query.Open();
        AlternaOrdemGrid(*grade, Coluna(c.coluna));
        EXPECT_EQ(Texto(), c.esperado);
        EXPECT_TRUE(query.Active());
    }
}

TEST_F(OrdemGridTest, ParametersSurviveAndTheOrderIsApplied) {
    query.SQL().SetText("SELECT CODIGO, NOME FROM ORVEX.PESQ_CATEGORIA WHERE ATIVO = :ATIVO");
    query.ParamByName("ATIVO").SetAsInteger(1);
    query.Open();
    AlternaOrdemGrid(*grade, Coluna("NOME"));
    EXPECT_EQ(query.RecordCount(), 4);
    EXPECT_EQ(query.FieldByName("NOME").AsString(), "Bezerro gordo");
    AlternaOrdemGrid(*grade, Coluna("NOME"));
    EXPECT_EQ(query.FieldByName("NOME").AsString(), "Vaca magra");
}

TEST_F(OrdemGridTest, AFailedReorderSaysSoAndPutsThePreviousStatementBack) {
    query.SQL().SetText("SELECT CODIGO, NOME, 'x' AS \"A B\" FROM ORVEX.PESQ_CATEGORIA");
    query.Open();
    const std::string antes = Texto();
    grade->Columns(2)->SetFieldName("NAO EXISTE");
    pessoa.ExpectMessage("Erro no filtro!");
    EXPECT_THROW(AlternaOrdemGrid(*grade, grade->Columns(2)), core::Abort);
    EXPECT_EQ(Texto(), antes);
    EXPECT_TRUE(query.Active());
}

// ---------------------------------------------------------------- TF_PesquisaGlobal5Report

TEST_F(PesquisaTest, ReportLookupMarksRowsAndReturnsTheMarkedOnes) {
    auto& d = *F_PesquisaGlobal5Report;
    d.parametrosPesquisa.Sql = "SELECT 0 SEL, CODIGO, NOME, ATIVO FROM ORVEX.PESQ_CATEGORIA ORDER BY CODIGO";
    d.parametrosPesquisa.utilizaMultiplasSelecao = true;
    pessoa.OnModal("F_PesquisaGlobal5Report", [](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5Report&>(f);
        EXPECT_TRUE(d.pnlMultiplasSelecao->Visible());
        EXPECT_TRUE(d.pnlAtivo->Visible());
        EXPECT_TRUE(d.chkAtivos->Checked());
        EXPECT_FALSE(d.chkInativos->Checked());
        EXPECT_EQ(d.Query->RecordCount(), 4) << "every opening lists the active rows";
        EXPECT_EQ(d.ComboBox1->Items().CommaText(), "CODIGO,NOME") << "mark and flag are no search columns";
        EXPECT_EQ(d.ComboBox1->Text(), "NOME");
        EXPECT_EQ(d.ComboBox2->Text(), "Contendo");
        EXPECT_EQ(d.grdColunSelecionado->Caption(), "");
        EXPECT_EQ(d.cxGrid1DBTableView1->Columns(1)->FieldName(), "CODIGO");
        EXPECT_FALSE(d.cxGrid1DBTableView1->Columns(3)->Visible()) << "the flag column is not shown";
        ui::Dispatch::Click(*d.b_SelecionarTodos);
        ui::Dispatch::Click(*d.b_InverterSelecao);
        d.Query->SetRecNo(2);
        ui::Dispatch::Click(*d.b_InverterSelecao);
        EXPECT_EQ(d.Query->RecNo(), 2) << "back on the row it started from";
        d.Query->SetRecNo(2);
        ui::Dispatch::Act(*d.cxGrid1, [&] { d.cxGrid1DBTableView1->ToggleCheck(2, *d.grdColunSelecionado); });
        ui::Dispatch::Click(*d.B_OK);
    });
    auto lista = d.Open();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->CommaText(), "1,4,5") << "row 2 unmarked again by hand";
    EXPECT_TRUE(d.parametrosPesquisa.Sql.empty()) << "the description returns to its defaults";
    EXPECT_FALSE(d.parametrosPesquisa.utilizaMultiplasSelecao);
}

TEST_F(PesquisaTest, ReportLookupFlagBoxesFilterAndTheOneRowFoundIsReturnedMarked) {
    auto& d = *F_PesquisaGlobal5Report;
    d.parametrosPesquisa.Sql = "SELECT 0 SEL, CODIGO, NOME, ATIVO FROM ORVEX.PESQ_CATEGORIA";
    d.parametrosPesquisa.utilizaMultiplasSelecao = true;
    d.parametrosPesquisa.ResultField = 2;
    pessoa.OnModal("F_PesquisaGlobal5Report", [&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5Report&>(f);
        pessoa.ExpectMessage("Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
        ui::Dispatch::Click(*d.chkAtivos);  // neither box: refused
        EXPECT_EQ(d.Query->RecordCount(), 4) << "the refused search leaves the rows";
        ui::Dispatch::Click(*d.chkInativos);  // only the inactive one: found, marked, confirmed
    });
    auto lista = d.Open();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->CommaText(), "Novilho");
}

TEST_F(PesquisaTest, ReportLookupBothFlagsListEverythingAndSingleModeReturnsTheCurrentRow) {
    auto& d = *F_PesquisaGlobal5Report;
    d.parametrosPesquisa.Sql = "SELECT CODIGO, NOME, ATIVO FROM ORVEX.PESQ_CATEGORIA ORDER BY CODIGO";
    pessoa.OnModal("F_PesquisaGlobal5Report", [](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5Report&>(f);
        EXPECT_FALSE(d.pnlMultiplasSelecao->Visible());
        EXPECT_FALSE(d.grdColunSelecionado->Visible());
        EXPECT_EQ(d.cxGrid1DBTableView1->Columns(1)->FieldName(), "CODIGO");
        ui::Dispatch::Click(*d.chkInativos);
        EXPECT_EQ(d.Query->RecordCount(), 5);
        d.Query->SetRecNo(3);
        ui::CellStyle inativo = d.cxGrid1DBTableView1->CellStyleAt(3, *d.cxGrid1DBTableView1->Columns(2));
        EXPECT_EQ(inativo.BrushColor, 6956042) << "the current row";
        ui::CellStyle outro = d.cxGrid1DBTableView1->CellStyleAt(1, *d.cxGrid1DBTableView1->Columns(2));
        EXPECT_EQ(outro.Font.FontColor, ui::clBlack);
        d.Query->SetRecNo(2);
        EXPECT_EQ(d.cxGrid1DBTableView1->CellStyleAt(3, *d.cxGrid1DBTableView1->Columns(2)).Font.FontColor, ui::clRed);
        ui::Dispatch::Key(f, ui::VK_RETURN);
    });
    auto lista = d.Open();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->CommaText(), "2");
}

TEST_F(PesquisaTest, ReportLookupFlagFilterOnlyForAnAtivoColumn) {
    auto& d = *F_PesquisaGlobal5Report;
    // Mentions ATIVO in a text, has no such column.
    d.parametrosPesquisa.Sql = "SELECT CODIGO, NOME, 'INATIVOS' OBS FROM ORVEX.PESQ_CATEGORIA";
    pessoa.OnModal("F_PesquisaGlobal5Report", [](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5Report&>(f);
        EXPECT_FALSE(d.pnlAtivo->Visible());
        EXPECT_EQ(d.Query->RecordCount(), 5);
        ui::Dispatch::Key(f, ui::VK_ESCAPE);
    });
    EXPECT_EQ(d.Open(), nullptr) << "cancelled";
    EXPECT_EQ(d.parametrosPesquisa.DefaultField.AsInteger(), 2) << "the next caller finds the defaults";
    EXPECT_EQ(d.parametrosPesquisa.DefaultOperator.AsInteger(), 3);
    EXPECT_EQ(d.parametrosPesquisa.ResultField.AsInteger(), 1);
}

// Up to three search entries (the mark column SEL counted, the flag column not) share the
// grid's width; more keep their own widths, sized to their content.
TEST_F(PesquisaTest, ReportLookupFitsColumnsToTheWidthOnlyWhenThereAreFew) {
    auto& d = *F_PesquisaGlobal5Report;
    struct Caso {
        const char* sql;
        bool multipla;
        bool ajustaLargura;
    };
    const Caso casos[] = {
        {"SELECT 0 SEL, CODIGO, NOME, ATIVO FROM ORVEX.PESQ_CATEGORIA", true, true},
        {"SELECT 0 SEL, CODIGO, NOME, 'Corte' GRUPO, ATIVO FROM ORVEX.PESQ_CATEGORIA", true, false},
        {"SELECT CODIGO, NOME, 'Corte' GRUPO, ATIVO FROM ORVEX.PESQ_CATEGORIA", false, true},
        {"SELECT CODIGO, NOME, 'Corte' GRUPO, 'x' OBS FROM ORVEX.PESQ_CATEGORIA", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        d.parametrosPesquisa.Sql = c.sql;
        d.parametrosPesquisa.utilizaMultiplasSelecao = c.multipla;
        pessoa.OnModal("F_PesquisaGlobal5Report", [&](ui::Form& f) {
            auto& v = *static_cast<TF_PesquisaGlobal5Report&>(f).cxGrid1DBTableView1;
            EXPECT_EQ(v.ColumnAutoWidth(), c.ajustaLargura);
            if (!c.ajustaLargura) {
                // Every category's name counts, the longest one sets the width.
                std::string maisLongo;
                for (const char* nome : {"Boi gordo", "Vaca magra", "Novilho", "Bezerro gordo", "Garrote D'agua"})
                    if (core::text::Length(nome) > core::text::Length(maisLongo)) maisLongo = nome;
                EXPECT_EQ(v.GetColumnByFieldName("NOME")->Width(), ui::cxGridDBTableView::BestFitWidth(maisLongo));
                EXPECT_EQ(v.GetColumnByFieldName("CODIGO")->Width(), ui::cxGridDBTableView::BestFitWidth("5"));
            }
            ui::Dispatch::Key(f, ui::VK_ESCAPE);
        });
        EXPECT_EQ(d.Open(), nullptr);
    }
}

TEST_F(PesquisaTest, ReportLookupReportsAFailureInsteadOfAPartialList) {
    auto& d = *F_PesquisaGlobal5Report;
    d.parametrosPesquisa.Sql = "SELECT 0 SEL, CODIGO FROM ORVEX.PESQ_CATEGORIA";
    d.parametrosPesquisa.utilizaMultiplasSelecao = true;
    d.parametrosPesquisa.DefaultField = 1;
    d.parametrosPesquisa.ResultField = 5;  // no such column after SEL
    pessoa.OnModal("F_PesquisaGlobal5Report", [](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5Report&>(f);
        ui::Dispatch::Click(*d.b_SelecionarTodos);
        ui::Dispatch::Click(*d.B_OK);
    });
    try {
        d.Open();
        ADD_FAILURE() << "no failure reported";
    } catch (const std::exception& e) {
        EXPECT_STRNE(e.what(), "");
    }
    EXPECT_TRUE(d.parametrosPesquisa.Sql.empty());
    EXPECT_FALSE(d.Query->Active());
}

}  // namespace
