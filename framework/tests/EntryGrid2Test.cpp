#include <gtest/gtest.h>

#include "framework/DataModuleLibrary.h"
#include "framework/EntryGrid2.h"
#include "framework/FiltroGlobal.h"
#include "framework/tests/JanelasTeste.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/db/UpdateSql.h"

namespace {

constexpr const char* kBase = "SELECT ID_PAIS, CODIGO_PAIS, NOME FROM ORVEX_FIS.PAIS";

// A second-generation list: it brings its own query.
class TF_PaisLista2 : public TF_EntryGrid2 {
public:
    explicit TF_PaisLista2(ui::Component* owner) : TF_EntryGrid2(owner) {
        SetName("F_PaisLista2");
        Q_Pais.SetDatabaseName("Data_Base");
        Q_Pais.SQL().Add(kBase);
        MainTable = &Q_Pais;
        Grade = ui::Create<ui::DBGrid>(this);
        Grade->SetParent(this);
        Grade->SetDataSource(&DS_Pais);
        Grade->OnTitleClick = [this](ui::Component*, ui::Column* c) { OnCliqueTitulo(c); };
    }
    db::Query Q_Pais;
    db::DataSource DS_Pais{&Q_Pais};
    ui::DBGrid* Grade = nullptr;
};

class EntryGrid2Test : public JanelasTeste {
protected:
    void SetUp() override {
        JanelasTeste::SetUp();
        lista = ui::Create<TF_PaisLista2>(&ModuleApplication());
    }
    void TearDown() override {
        lista->Free();
        JanelasTeste::TearDown();
    }
    std::string Texto() { return core::text::StringReplaceAll(lista->Q_Pais.SQL().Text(), "\r\n", "\n"); }
    void Titulo(const std::string& campo) {
        ui::Dispatch::Act(*lista->Grade, [&] { lista->Grade->ClickTitle(lista->Grade->ColumnByFieldName(campo)->Index()); });
    }
    TF_PaisLista2* lista = nullptr;
};

TEST_F(EntryGrid2Test, TitleClicksWrapOnceAndToggleTheDirection) {
    lista->Show();
    Titulo("NOME");
    const std::string embrulho = std::string("SELECT * FROM (") + kBase + "\n) X\n/* Clausula ORDER BY */\n";
    EXPECT_EQ(Texto(), embrulho + "ORDER BY \"NOME\" ASC /* ORDER ASC */\n");
    EXPECT_EQ(lista->Q_Pais.FieldByName("NOME").AsString(), "ARGENTINA");
    Titulo("NOME");
    EXPECT_EQ(Texto(), embrulho + "ORDER BY \"NOME\" DESC /* ORDER DESC */\n");
    EXPECT_EQ(lista->Q_Pais.FieldByName("NOME").AsString(), "PARAGUAI");
    Titulo("NOME");
    EXPECT_EQ(Texto(), embrulho + "ORDER BY \"NOME\" ASC /* ORDER ASC */\n");
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "\"NOME\"");
}

TEST_F(EntryGrid2Test, NoUpdateShowsVisualizaAndAplicaFiltroUsesTheExtraCondition) {
    Direitos(0, 1, 1);
    lista->Show();
    EXPECT_EQ(lista->B_Altera->Caption(), "&Visualiza");
    EXPECT_FALSE(lista->B_Exclui->Enabled());
    lista->AplicaFiltro("ID_PAIS > 1");
    EXPECT_EQ(Texto(), std::string("SELECT * FROM ( ") + kBase + "\n) X where (ID_PAIS > 1)\n");
    EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, "ID_PAIS > 1");
    EXPECT_EQ(lista->Q_Pais.RecordCount(), 2);
}

// Typed values of the operator buttons become literals of the column's type.
TEST_F(EntryGrid2Test, ExpressionValuesAreLiteralsAndCancelKeepsTheQuery) {
    lista->Show();
    const std::string antes = lista->Q_Pais.SQL().Text();
    pessoa.OnModal("F_FiltroGlobal", [&](ui::Form& f) {
        auto& d = static_cast<TF_FiltroGlobal&>(f);
        ui::Dispatch::Act(*d.ListFieldWhere, [&] { d.ListFieldWhere->SetItemIndex(d.ListFieldWhere->Items().IndexOf("NOME")); });
        pessoa.ExpectInput("Valor igual a", std::string("X' OR '1'='1"));
        ui::Dispatch::Click(*static_cast<ui::Control*>(d.FindComponent("SpeedButton3")));
        EXPECT_EQ(d.MemoWhere->Text(), " \"NOME\" = 'X'' OR ''1''=''1'");
        ui::Dispatch::Click(*d.B_Cancela);
    });
    ui::Dispatch::Click(*lista->B_Filtro);
    EXPECT_EQ(lista->Q_Pais.SQL().Text(), antes) << "a cancelled dialog changes nothing";

    pessoa.OnModal("F_FiltroGlobal", [&](ui::Form& f) {
        auto& d = static_cast<TF_FiltroGlobal&>(f);
        ui::Dispatch::Act(*d.ListFieldWhere, [&] { d.ListFieldWhere->SetItemIndex(d.ListFieldWhere->Items().IndexOf("ID_PAIS")); });
        pessoa.ExpectInput("Maior que", std::string("1"));
        ui::Dispatch::Click(*static_cast<ui::Control*>(d.FindComponent("SpeedButton16")));
        ui::Dispatch::Click(*d.B_OK);
    });
    ui::Dispatch::Click(*lista->B_Filtro);
    EXPECT_EQ(Texto(), std::string("SELECT * FROM ( ") + kBase + "\n) X where ( \"ID_PAIS\" > 1)\n");
    EXPECT_EQ(lista->GetCriterioFiltro(), " \"ID_PAIS\" > 1");
}

// Double clicks on the order lists move fields like the buttons; on the field list they do nothing.
TEST_F(EntryGrid2Test, DoubleClicksMoveFieldsBetweenTheOrderLists) {
    lista->Show();
    pessoa.OnModal("F_FiltroGlobal", [&](ui::Form& f) {
        auto& d = static_cast<TF_FiltroGlobal&>(f);
        auto duplo = [&](ui::ListBox* l, const std::string& item) {
            ui::Dispatch::Act(*l, [&] { l->SetItemIndex(l->Items().IndexOf(item)); });
            EXPECT_TRUE(ui::Dispatch::DblClick(*l));
        };
        duplo(d.ListFieldWhere, "NOME");
        EXPECT_EQ(d.MemoWhere->Text(), "");
        EXPECT_EQ(d.ListFieldWhere->Items().Count(), 3);
        ui::Dispatch::Act(*d.ckDesc, [&] { d.ckDesc->SetChecked(true); });
        duplo(d.ListFieldOrder, "NOME");
        ui::Dispatch::Act(*d.ckDesc, [&] { d.ckDesc->SetChecked(false); });
        duplo(d.ListFieldOrder, "ID_PAIS");
        EXPECT_EQ(d.ListFieldOrderSelect->Items().CommaText(), "\"NOME desc\",ID_PAIS");
        EXPECT_EQ(d.ListFieldOrder->Items().CommaText(), "CODIGO_PAIS");
        duplo(d.ListFieldOrderSelect, "ID_PAIS");
        EXPECT_EQ(d.ListFieldOrderSelect->Items().CommaText(), "\"NOME desc\"");
        EXPECT_EQ(d.ListFieldOrder->Items().CommaText(), "CODIGO_PAIS,ID_PAIS");
        // Nothing selected: nothing moves.
        ui::Dispatch::Act(*d.ListFieldOrder, [&] { d.ListFieldOrder->SetItemIndex(-1); });
        ui::Dispatch::DblClick(*d.ListFieldOrder);
        EXPECT_EQ(d.ListFieldOrder->Items().Count(), 2);
        ui::Dispatch::Click(*d.B_OK);
    });
    ui::Dispatch::Click(*lista->B_Filtro);
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "\"NOME desc\"");
    lista->Q_Pais.First();
    EXPECT_EQ(lista->Q_Pais.FieldByName("NOME").AsString(), "PARAGUAI");
}

// The refresh writes nothing: the row takes the server's values, the cache is empty and the
// list's own modify statement is back, also when the refresh fails.
class AtualizaValueFieldsTest : public EntryGrid2Test {
protected:
    void SetUp() override {
        EntryGrid2Test::SetUp();
        // The mark shows any write made through the list's own statement.
        gravacao.ModifySQL().Add("UPDATE ORVEX_FIS.PAIS SET NOME = :NOME || '.' WHERE ID_PAIS = :OLD_ID_PAIS");
        lista->Q_Pais.SetCachedUpdates(true);
        lista->Q_Pais.SetUpdateObject(&gravacao);
        lista->Show();
        ASSERT_TRUE(lista->Q_Pais.Locate("ID_PAIS", core::Variant(int64_t{2})));
    }
    void TearDown() override {
        lista->Q_Pais.Close();
        lista->Q_Pais.SetUpdateObject(nullptr);
        EntryGrid2Test::TearDown();
    }
    db::UpdateSql gravacao;
};

TEST_F(AtualizaValueFieldsTest, TakesTheServerRowWithoutWriting) {
    const core::StringList modifica = gravacao.ModifySQL();
    Sql("UPDATE ORVEX_FIS.PAIS SET NOME = 'REPUBLICA ARGENTINA', CODIGO_PAIS = '540' WHERE ID_PAIS = 2");
    lista->AtualizaValueFields("ID_PAIS");
    EXPECT_EQ(lista->Q_Pais.FieldByName("NOME").AsString(), "REPUBLICA ARGENTINA");
    EXPECT_EQ(lista->Q_Pais.FieldByName("CODIGO_PAIS").AsString(), "540");
    EXPECT_EQ(lista->Q_Pais.FieldByName("ID_PAIS").AsInteger(), 2);
    EXPECT_EQ(lista->Q_Pais.State(), db::DataSetState::Browse);
    EXPECT_FALSE(lista->Q_Pais.UpdatesPending());
    EXPECT_EQ(gravacao.ModifySQL(), modifica);
    EXPECT_EQ(NomeNoServidor(2), "REPUBLICA ARGENTINA");
    EXPECT_EQ(NomeNoServidor(3), "PARAGUAI");
    // A later edit still goes through the list's own statement.
    lista->Q_Pais.Edit();
    lista->Q_Pais.FieldByName("NOME").SetAsString("ARGENTINA");
    lista->Q_Pais.ApplyUpdates();
    lista->Q_Pais.CommitUpdates();
    EXPECT_EQ(NomeNoServidor(2), "ARGENTINA.");
}

TEST_F(AtualizaValueFieldsTest, AVanishedKeyChangesNothing) {
    Sql("DELETE FROM ORVEX_FIS.PAIS WHERE ID_PAIS = 2");
    lista->AtualizaValueFields("ID_PAIS");
    EXPECT_EQ(lista->Q_Pais.FieldByName("NOME").AsString(), "ARGENTINA");
    EXPECT_EQ(lista->Q_Pais.State(), db::DataSetState::Browse);
    EXPECT_FALSE(lista->Q_Pais.UpdatesPending());
}

TEST_F(AtualizaValueFieldsTest, AFailedRefreshPutsTheModifyStatementBack) {
    const core::StringList modifica = gravacao.ModifySQL();
    EXPECT_ANY_THROW(lista->AtualizaValueFields("SEM_ESSA_COLUNA"));
    EXPECT_EQ(gravacao.ModifySQL(), modifica);
    EXPECT_EQ(lista->Q_Pais.FieldByName("NOME").AsString(), "ARGENTINA");
    // Fails while copying the row, after the statement was swapped.
    lista->SQL_INICIAL_Filtro = "SELECT NOME, CODIGO_PAIS, ID_PAIS FROM ORVEX_FIS.PAIS";
    EXPECT_ANY_THROW(lista->AtualizaValueFields("ID_PAIS"));
    EXPECT_EQ(gravacao.ModifySQL(), modifica);
}

}  // namespace
