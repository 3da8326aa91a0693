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

}  // namespace
