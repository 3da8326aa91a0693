#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Planner.h"
#include "platform/ui/tests/Fixture.h"

using namespace ui;
using core::DateTime;
using core::Variant;
using db::FieldType;
using uitest::WindowFixture;
using Log = std::vector<std::string>;

namespace {

// Lot prices: LOTE, ESPECIE, PRECO, HABILITADO_UE (0/1).
struct LotWindow : WindowFixture {
    db::MemTable lots;
    db::DataSource ds{&lots};
    cxGrid* grid;
    cxGridDBTableView* view;
    cxGridDBColumn *lote, *especie, *preco, *ue;

    LotWindow() {
        lots.GetFieldDefs().Add("LOTE", FieldType::Integer);
        lots.GetFieldDefs().Add("ESPECIE", FieldType::String, 20);
        lots.GetFieldDefs().Add("PRECO", FieldType::Float);
        lots.GetFieldDefs().Add("HABILITADO_UE", FieldType::Integer);
        lots.CreateDataSet();
        lots.AppendRecord({1, "BOI", 300.0, 0});
        lots.AppendRecord({2, "VACA", 280.5, 1});
        lots.AppendRecord({3, "BOI", 310.0, 0});
        lots.First();
        grid = Add<cxGrid>("cxGrid2");
        view = new cxGridDBTableView(form);
        view->SetName("cxGrid2DBTableView1");
        view->SetDataSource(&ds);
        grid->SetActiveView(view);
        lote = view->CreateColumn("cxGrid2DBTableView1LOTE", "LOTE", "Lote");
        lote->SetEditable(false);
        especie = view->CreateColumn("cxGrid2DBTableView1ESPECIE", "ESPECIE", "Espécie");
        preco = view->CreateColumn("cxGrid2DBTableView1PRECO", "PRECO", "Preço");
        preco->SetFooterKind(SummaryKind::skSum);
        preco->SetFooterFormat(",0.00");
        ue = view->CreateColumn("cxGrid2DBTableView1HABILITADO_UE", "HABILITADO_UE", "Habilitado União Européia");
        ue->SetEditKind(ColumnEditKind::CheckBox);
        ue->SetValueChecked(1);
        ue->SetValueUnchecked(0);
    }
};

}  // namespace

TEST(GridPack, ColumnsAreComponentsOfTheWindowWithTheirClassNames) {
    LotWindow w;
    EXPECT_EQ(w.form->FindComponent("cxGrid2DBTableView1PRECO"), w.preco);
    EXPECT_STREQ(w.preco->ClassName(), "TcxGridDBColumn");
    EXPECT_STREQ(w.view->ClassName(), "TcxGridDBTableView");
    EXPECT_STREQ(w.grid->ClassName(), "TcxGrid");
    EXPECT_EQ(w.view->GetColumnByFieldName("preco"), w.preco);
    EXPECT_EQ(w.preco->Index(), 2);
    w.especie->Free();
    EXPECT_EQ(w.view->ColumnCount(), 3);
    EXPECT_EQ(w.preco->Index(), 1);
}

TEST(GridPack, FooterSumFollowsTheRows) {
    LotWindow w;
    EXPECT_EQ(w.view->FooterText(*w.preco), "890,50");
    w.lots.Append();
    w.lots.FieldByName("LOTE").SetAsInteger(4);
    w.lots.FieldByName("PRECO").SetAsFloat(1000);
    w.lots.Post();
    EXPECT_EQ(w.view->FooterText(*w.preco), "1.890,50");
    w.preco->SetFooterKind(SummaryKind::skCount);
    EXPECT_EQ(w.view->FooterSummary(*w.preco), Variant(4));
    EXPECT_TRUE(w.view->FooterSummary(*w.especie).IsNull());
}

TEST(GridPack, EditingRespectsEditableFocusableAndValidation) {
    LotWindow w;
    std::vector<double> seen;
    w.preco->OnValidate = [&](Component*, Variant& v, std::string& errorText, bool& error) {
        seen.push_back(v.AsFloat());
        if (v.AsFloat() <= 0) {
            error = true;
            errorText = "Preço deve ser maior que zero";
        } else {
            v = std::round(v.AsFloat() * 100) / 100;  // the handler may change the value
        }
    };
    w.form->Show();
    struct Case {
        const char* what;
        cxGridDBColumn* column;
        Variant value;
        bool accepted;
    };
    const Case cases[] = {
        {"editable column", w.preco, 305.456, true},
        {"read-only column", w.lote, 9, false},
    };
    for (const auto& c : cases) {
        bool result = false;
        EXPECT_TRUE(Dispatch::Act(*w.grid, [&] { result = w.view->EditValue(2, *c.column, c.value); })) << c.what;
        EXPECT_EQ(result, c.accepted) << c.what;
    }
    EXPECT_DOUBLE_EQ(w.lots.FieldByName("PRECO").AsFloat(), 305.46);
    EXPECT_EQ(w.lots.FieldByName("LOTE").AsInteger(), 2);
    // A refused value reaches the window as an error and leaves the field.
    w.script.ExpectMessage("Preço deve ser maior que zero.", mrOk);
    EXPECT_FALSE(Dispatch::Act(*w.grid, [&] { w.view->EditValue(2, *w.preco, -1.0); }));
    EXPECT_DOUBLE_EQ(w.lots.FieldByName("PRECO").AsFloat(), 305.46);
    EXPECT_EQ(seen, (std::vector<double>{305.456, -1.0}));
    // A column that cannot take the focus cannot be edited either.
    w.especie->SetFocusable(false);
    EXPECT_FALSE(w.view->EditValue(1, *w.especie, "TOURO"));
    w.view->SetEditing(false);
    EXPECT_FALSE(w.view->EditValue(1, *w.preco, 1.0));
}

TEST(GridPack, ButtonOfACellRunsOnTheRowItFocusesUnlessTheColumnCannotBeFocused) {
    LotWindow w;
    std::vector<int> lotes;
    w.especie->OnButtonClick = [&](Component*, int) { lotes.push_back(static_cast<int>(w.lots.FieldByName("LOTE").AsInteger())); };
    EXPECT_TRUE(w.view->ClickButton(2, *w.especie));
    EXPECT_EQ(w.view->FocusedColumn(), w.especie);
    w.especie->SetFocusable(false);
    EXPECT_FALSE(w.view->ClickButton(3, *w.especie));
    w.especie->SetFocusable(true);
    w.especie->SetVisible(false);
    EXPECT_FALSE(w.view->ClickButton(3, *w.especie));
    EXPECT_EQ(lotes, (std::vector<int>{2}));
}

TEST(GridPack, CheckBoxColumnTogglesItsValuesAndChangeHandlerCanPost) {
    LotWindow w;
    w.view->OnEditValueChanged = [&](Component*, cxGridDBColumn* c) {
        if (c == w.ue) w.lots.Post();  // "changing it posts the lot row at once"
    };
    w.form->Show();
    EXPECT_TRUE(w.view->ToggleCheck(1, *w.ue));
    EXPECT_EQ(w.lots.FieldByName("HABILITADO_UE").AsInteger(), 1);
    EXPECT_EQ(w.lots.State(), db::DataSetState::Browse);
    EXPECT_TRUE(w.view->ToggleCheck(2, *w.ue));
    EXPECT_EQ(w.lots.FieldByName("HABILITADO_UE").AsInteger(), 0);
    EXPECT_FALSE(w.view->ToggleCheck(1, *w.preco));  // not a check box column
}

TEST(GridPack, CustomDrawReadsTheRecordWithoutMovingTheDataset) {
    LotWindow w;
    w.view->OnCustomDrawCell = [](Component*, cxGridDBColumn*, const GridRecord& r, CellStyle& s, bool&) {
        if (r.ValueOf("ESPECIE").AsString() == "VACA") s.BrushColor = clInfoBk;
        if (r.Values(2).AsFloat() > 305) s.Font.Bold = true;
    };
    int scrolls = 0;
    w.lots.AfterScroll = [&](db::DataSet&) { ++scrolls; };
    EXPECT_EQ(w.view->CellStyleAt(2, *w.especie).BrushColor, clInfoBk);
    EXPECT_EQ(w.view->CellStyleAt(1, *w.especie).BrushColor, clWindow);
    EXPECT_TRUE(w.view->CellStyleAt(3, *w.preco).Font.Bold);
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(w.lots.RecNo(), 1);
}

TEST(GridPack, MultiSelectAndHeaderClickSortOrder) {
    LotWindow w;
    w.view->SetMultiSelect(true);
    w.view->FocusRecord(3);
    w.view->FocusRecord(1, ssCtrl);
    ASSERT_EQ(w.view->SelectedRowCount(), 2);
    w.lots.GotoBookmark(w.view->SelectedRecords(0));
    EXPECT_EQ(w.lots.FieldByName("LOTE").AsInteger(), 1);
    w.view->FocusRecord(2);
    EXPECT_EQ(w.view->SelectedRowCount(), 1);
    Log clicks;
    w.view->OnColumnHeaderClick = [&](Component*, cxGridDBColumn* c) { clicks.push_back(c->FieldName()); };
    w.view->ClickHeader(*w.preco);
    EXPECT_EQ(w.preco->GetSortOrder(), SortOrder::soAscending);
    w.view->ClickHeader(*w.preco);
    EXPECT_EQ(w.preco->GetSortOrder(), SortOrder::soDescending);
    w.view->ClickHeader(*w.lote);
    EXPECT_EQ(w.preco->GetSortOrder(), SortOrder::soNone);
    EXPECT_EQ(clicks, (Log{"PRECO", "PRECO", "LOTE"}));
}

namespace {

// Orders on a slaughter planner: ID, DATA_ABATE, CAMPO_RESOURCE, TEXTO.
struct PlannerWindow : WindowFixture {
    db::MemTable orders;
    db::DataSource ds{&orders};
    DBPlanner* planner;
    const DateTime base = DateTime::FromDate(2024, 3, 15);

    PlannerWindow() {
        orders.GetFieldDefs().Add("ID", FieldType::Integer);
        orders.GetFieldDefs().Add("DATA_ABATE", FieldType::DateTime);
        orders.GetFieldDefs().Add("CAMPO_RESOURCE", FieldType::Integer);
        orders.GetFieldDefs().Add("TEXTO", FieldType::String, 200);
        orders.CreateDataSet();
        orders.AppendRecord({10, base, 0, "O.C: Nº 10\r\nPec: Ana"});
        orders.AppendRecord({11, base, 1, "O.C: Nº 11"});
        orders.AppendRecord({12, base + 3.0, 0, "O.C: Nº 12"});
        orders.AppendRecord({13, base + 40.0, 0, "fora do período"});
        orders.First();
        planner = Add<DBPlanner>("DBPlanner2");
        planner->SetDataSource(&ds);
        planner->StartTimeField = planner->EndTimeField = "DATA_ABATE";
        planner->KeyField = "ID";
        planner->ResourceField = "CAMPO_RESOURCE";
        planner->TextField = "TEXTO";
        planner->SetPeriod(base - 14.0, base + 14.0);
    }
};

}  // namespace

// Best fit: the widest of the caption and every row's text (rows not current included),
// hidden columns untouched, and the dataset left on its row.
TEST(GridPack, BestFitSizesEachVisibleColumnToItsWidestContent) {
    LotWindow w;
    w.lots.Last();
    w.preco->SetVisible(false);
    w.preco->SetWidth(33);
    w.view->ApplyBestFit();
    struct Caso {
        cxGridDBColumn* coluna;
        std::string maisLargo;
    };
    const Caso casos[] = {{w.lote, "Lote"}, {w.especie, "Espécie"}, {w.ue, "Habilitado União Européia"}};
    for (const Caso& c : casos) EXPECT_EQ(c.coluna->Width(), cxGridDBTableView::BestFitWidth(c.maisLargo)) << c.maisLargo;
    EXPECT_EQ(w.preco->Width(), 33) << "a hidden column keeps its width";
    EXPECT_EQ(w.lots.RecNo(), 3);

    w.lots.Edit();
    w.lots.FieldByName("ESPECIE").SetAsString("NOVILHA PRECOCE");
    w.lots.Post();
    w.view->ApplyBestFit();
    EXPECT_EQ(w.especie->Width(), cxGridDBTableView::BestFitWidth("NOVILHA PRECOCE")) << "a row wider than the caption";
    // Characters, not bytes: an accented caption is as wide as its letters.
    EXPECT_EQ(cxGridDBTableView::BestFitWidth("Espécie"), cxGridDBTableView::BestFitWidth("Especie"));
    EXPECT_LT(cxGridDBTableView::BestFitWidth("BOI"), cxGridDBTableView::BestFitWidth("VACA"));
}

TEST(GridPack, CellsShowTheFieldsDisplayTextInEveryRowAsTheClassicGridDoes) {
    LotWindow w;
    w.lots.FieldByName("PRECO").SetDisplayFormat("#,##0.00");
    w.lots.FieldByName("ESPECIE").OnGetText = [](db::Field& f, std::string& text, bool display) {
        text = display ? "<" + f.AsString() + ">" : f.AsString();
    };
    w.lots.Edit();
    w.lots.FieldByName("PRECO").SetAsFloat(1234.5);
    w.lots.Post();
    w.lots.Next();
    struct Caso {
        int row;
        cxGridDBColumn* coluna;
        std::string shown;
    };
    const Caso casos[] = {
        {1, w.preco, "1.234,50"}, {2, w.preco, "280,50"}, {3, w.preco, "310,00"},
        {1, w.especie, "<BOI>"},  {2, w.especie, "<VACA>"}, {3, w.lote, "3"},
    };
    for (const Caso& c : casos) EXPECT_EQ(w.view->DisplayText(c.row, *c.coluna), c.shown) << c.row << " " << c.coluna->Caption();
    EXPECT_EQ(w.lots.RecNo(), 2) << "reading other rows does not move the dataset";
    EXPECT_EQ(w.view->Value(1, *w.preco), Variant(1234.5)) << "the value stays the number";
    std::vector<std::string> lines;
    w.view->OutlineDetails(lines, 5);
    EXPECT_EQ(lines, (Log{"Lote | Espécie | Preço | Habilitado União Européia", "1 | <BOI> | 1.234,50 | 0",
                          "2 | <VACA> | 280,50 | 1", "3 | <BOI> | 310,00 | 0", "footer:  |  | 1.825,00 | "}));
    // The row under edit shows what was typed, formatted.
    w.lots.Edit();
    w.lots.FieldByName("PRECO").SetAsFloat(2000);
    EXPECT_EQ(w.view->DisplayText(2, *w.preco), "2.000,00");
    EXPECT_EQ(w.view->DisplayText(1, *w.preco), "1.234,50");
    w.view->ApplyBestFit();
    EXPECT_EQ(w.preco->Width(), cxGridDBTableView::BestFitWidth("2.000,00")) << "best fit measures the shown text";
}

// The species list of the lots: its key is the code the lot rows hold.
struct SpeciesList {
    db::MemTable species;
    db::DataSource ds{&species};
    SpeciesList() {
        species.GetFieldDefs().Add("ID", FieldType::String, 10);
        species.GetFieldDefs().Add("DESCRICAO", FieldType::String, 30);
        species.CreateDataSet();
        species.AppendRecord({"BOI", "Boi gordo"});
        species.AppendRecord({"VACA", "Vaca de corte"});
        species.AppendRecord({"NOV", "Novilha"});
        species.First();
    }
    void MakeList(cxGridDBColumn& c, const std::string& shown = "DESCRICAO") {
        c.SetEditKind(ColumnEditKind::Lookup);
        c.SetListSource(&ds);
        c.SetKeyFieldNames("ID");
        c.SetListFieldNames(shown);
    }
};

TEST(GridPack, ListColumnShowsTheListTextOfItsKeyEverywhereACellIsShown) {
    LotWindow w;
    SpeciesList list;
    list.MakeList(*w.especie);
    EXPECT_EQ(w.view->DisplayText(1, *w.especie), "Boi gordo");
    EXPECT_EQ(w.view->DisplayText(2, *w.especie), "Vaca de corte");
    EXPECT_EQ(w.view->Value(2, *w.especie), Variant("VACA")) << "the value stays the key";
    EXPECT_EQ(w.especie->ListItems(), (std::vector<std::string>{"Boi gordo", "Vaca de corte", "Novilha"}));
    EXPECT_EQ(list.species.RecNo(), 1) << "reading the list does not move it";
    std::vector<std::string> lines;
    w.view->OutlineDetails(lines, 5);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "2 | Vaca de corte | 280,5 | 1");
    w.view->ApplyBestFit();
    EXPECT_EQ(w.especie->Width(), cxGridDBTableView::BestFitWidth("Vaca de corte"));
    // A key the list lacks shows as itself; a null key shows nothing.
    w.lots.First();
    w.lots.Edit();
    w.lots.FieldByName("ESPECIE").SetAsString("TOURO");
    w.lots.Post();
    EXPECT_EQ(w.view->DisplayText(1, *w.especie), "TOURO");
    w.lots.Edit();
    w.lots.FieldByName("ESPECIE").Clear();
    w.lots.Post();
    EXPECT_EQ(w.view->DisplayText(1, *w.especie), "");
    // Without its list open, or without the list editor, the cell shows its value.
    list.species.Close();
    EXPECT_EQ(w.view->DisplayText(2, *w.especie), "VACA");
    list.species.Open();
    w.especie->SetEditKind(ColumnEditKind::Text);
    EXPECT_EQ(w.view->DisplayText(2, *w.especie), "VACA");
}

TEST(GridPack, ListColumnTakesTheKeyOfTheTextTypedAndRefusesTextsItDoesNotOffer) {
    LotWindow w;
    SpeciesList list;
    list.MakeList(*w.especie, "ID;DESCRICAO");
    w.especie->SetListFieldIndex(1);
    std::vector<std::string> validated;
    w.especie->OnValidate = [&](Component*, Variant& v, std::string&, bool&) { validated.push_back(v.AsString()); };
    w.form->Show();
    EXPECT_EQ(w.especie->ListKey("Novilha"), Variant("NOV"));
    EXPECT_TRUE(w.especie->ListKey("NOV").IsNull()) << "only the shown field is searched";
    EXPECT_TRUE(w.view->EditText(2, *w.especie, "Novilha"));
    EXPECT_EQ(w.lots.FieldByName("ESPECIE").AsString(), "NOV");
    EXPECT_EQ(w.view->DisplayText(2, *w.especie), "Novilha");
    EXPECT_THROW(w.view->EditText(2, *w.especie, "Touro"), core::Exception);
    EXPECT_EQ(w.lots.FieldByName("ESPECIE").AsString(), "NOV") << "a refused text leaves the key";
    EXPECT_TRUE(w.view->EditText(2, *w.especie, ""));
    EXPECT_TRUE(w.lots.FieldByName("ESPECIE").IsNull());
    EXPECT_EQ(validated, (std::vector<std::string>{"NOV", ""})) << "the handler sees the key, not the text";
    // A plain column takes the text as typed.
    EXPECT_TRUE(w.view->EditText(3, *w.preco, "12,5"));
    EXPECT_DOUBLE_EQ(w.lots.FieldByName("PRECO").AsFloat(), 12.5);
}

TEST(Planner, ItemsComeFromTheRowsOfThePeriodByDay) {
    PlannerWindow w;
    auto items = w.planner->Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(w.planner->ItemsOn(w.base).size(), 2u);
    EXPECT_EQ(items[1].ItemPos, 1);
    EXPECT_EQ(items[0].Text, "O.C: Nº 10\r\nPec: Ana");
    EXPECT_EQ(w.planner->DayIndex(items[2].ItemBegin), 17);
    std::vector<std::string> lines;
    w.planner->OutlineDetails(lines);
    EXPECT_EQ(lines[1], "15/03/2024 [0] O.C: Nº 10 / Pec: Ana");
}

TEST(Planner, DraggingToAnotherDayHandsTheTargetToTheHandler) {
    PlannerWindow w;
    w.planner->OnItemMove = [&](Component*, PlannerItem& item, int fromBegin, int, int, int toBegin, int, int) {
        w.log.push_back(std::to_string(fromBegin) + "->" + std::to_string(toBegin));
        w.orders.Edit();
        w.orders.FieldByName("DATA_ABATE").SetAsDateTime(w.planner->PeriodStart() + static_cast<double>(toBegin));
        w.orders.Post();
        EXPECT_EQ(item.ItemBegin, w.base + 2.0);
    };
    Log dbl;
    w.planner->OnItemDblClick = [&](Component*, PlannerItem& item) { dbl.push_back(item.Key.AsString()); };
    w.form->Show();
    EXPECT_TRUE(Dispatch::Act(*w.planner, [&] { w.planner->DragItem(11, w.base + 2.0); }));
    EXPECT_EQ(w.TakeLog(), (Log{"14->16"}));
    EXPECT_EQ(w.orders.FieldByName("ID").AsInteger(), 11);  // the row of the item is current
    EXPECT_EQ(w.planner->ItemsOn(w.base + 2.0).size(), 1u);
    EXPECT_FALSE(w.planner->DragItem(99, w.base));               // no such item
    EXPECT_FALSE(w.planner->DragItem(10, w.base + 30.0));        // outside the period
    w.planner->DblClickItem(12);
    EXPECT_EQ(dbl, (Log{"12"}));
    EXPECT_EQ(w.orders.FieldByName("ID").AsInteger(), 12);
}

TEST(Planner, ItemTextIsReadWithoutItsMarkUp) {
    struct Caso {
        const char* html;
        const char* text;
    };
    const Caso casos[] = {
        {"O.C: Nº 1001\r\nCabeças: 40", "O.C: Nº 1001\r\nCabeças: 40"},
        {"<P align=\"center\" bgcolor=\"#FFF493\"><B><FONT color=\"clBlack\">Mercado Futuro</FONT></B></P>",
         "Mercado Futuro"},
        {"<b>Liberado</b><br>O.C: Nº 7", "Liberado\r\nO.C: Nº 7"},
        {"<P>Um</P><P>Dois</P>", "Um\r\nDois"},
        {"<P><FONT color=\"clGreen\">Liberado</FONT></P>\r\nO.C: Nº 1", "Liberado\r\nO.C: Nº 1"},
        {"Pec: Silva &amp; Filhos &lt;MT&gt;", "Pec: Silva & Filhos <MT>"},
        {"Ass: A & B", "Ass: A & B"},
        {"Cabeças: 40<FONT", "Cabeças: 40"},
    };
    for (const Caso& c : casos) EXPECT_EQ(PlannerText(c.html), c.text) << c.html;
}

namespace {

struct PriceColumn {
    const char* field;
    const char* caption;
    int width;  // as a description gives it
    FieldType type;
    const char* format;
    Variant value;
};

// A lot's price rows as the order window shows them: many columns, the money at the right.
const PriceColumn kPriceColumns[] = {
    {"ESPECIE", "Espécie", 100, FieldType::String, "", Variant("Boi")},
    {"CLASSIFICACAO", "Clas.", 110, FieldType::String, "", Variant("A")},
    {"DESCONTO_CLASSIFICACAO", "Desc", 50, FieldType::Float, "##,###,##0.00", Variant(0.0)},
    {"UNIDADE_DESCONTO", "", 30, FieldType::String, "", Variant("%")},
    {"TIPIFICACAO", "Tipif.", 50, FieldType::String, "", Variant("M")},
    {"Desconto", "Desc(%)", 60, FieldType::Float, "##,###,##0.00", Variant(1.5)},
    {"QUALIDADE", "Qualid", 80, FieldType::String, "", Variant("Boa")},
    {"DESC_IDADE", "Idade", 70, FieldType::String, "", Variant("24 a 36")},
    {"QUANTIDADE", "Qtde", 60, FieldType::Float, "##,###,##0.0", Variant(20.0)},
    {"PESO", "Peso Bruto", 90, FieldType::Float, "##,###,##0.00", Variant(5400.0)},
    {"RASTREADO", "Ras.", 40, FieldType::String, "", Variant("N")},
    {"ESPECIE_PAUTA", "Espécie Pauta", 90, FieldType::String, "", Variant("Boi")},
    {"ID_ESPECIE_GADO_NOTA", "Espécie Nota", 90, FieldType::String, "", Variant("Boi")},
    {"QUANTIDADE_ACERTO", "Qtde", 60, FieldType::Integer, "", Variant(20)},
    {"DESCONTO EFETUADO", "Desc(%)", 60, FieldType::Float, "##,###,##0.00", Variant(1.5)},
    {"VALOR_BONUS", "Bônus", 70, FieldType::Float, "##,###,##0.00", Variant(0.0)},
    {"UNIDADE_BONUS", "", 30, FieldType::String, "", Variant("R$")},
    {"PESO_LIQUIDO", "Peso Líq.(Kg)", 90, FieldType::Float, "##,###,##0.00", Variant(5319.0)},
    {"VALOR_UNITARIO_ORIGINAL", "Unit. Negociado", 100, FieldType::Float, "##,###,##0.00", Variant(310.0)},
    {"UNITARIO_CALCULADO", "Unit. Calculado", 100, FieldType::Float, "##,###,##0.00", Variant(305.35)},
    {"VALOR_UNITARIO", "Unit. Ajustado", 100, FieldType::Float, "##,########,##0.00######", Variant(305.35)},
    {"TOTAL", "Total", 100, FieldType::Float, "##,###,##0.0000", Variant(108258.57)},
    {"VALOR_DESCONTO_FUNRURAL", "Vlr.Funrural", 90, FieldType::Float, "##,###,##0.00", Variant(1623.88)},
    {"PERCENTUAL_ESPECIE", "% Esp.", 60, FieldType::Float, "", Variant(100.0)},
    {"PERCENTUAL_TOTAL", "% Total", 60, FieldType::Float, "", Variant(100.0)},
    {"DESCONTO_PESO", "Desc(Kg)", 70, FieldType::Float, "##,###,##0.00", Variant(81.0)},
};

}  // namespace

// On a 1366 px screen the price grid shows its money up to the total: numbers as wide as their
// display format and values, texts as their titles and values, the window as wide as the screen.
TEST(GridPack, PriceGridShowsItsMoneyUpToTheTotalOnTheScreen) {
    WindowFixture w;
    db::MemTable prices;
    db::DataSource ds{&prices};
    for (const PriceColumn& c : kPriceColumns) prices.GetFieldDefs().Add(c.field, c.type, c.type == FieldType::String ? 20 : 0);
    prices.CreateDataSet();
    for (const PriceColumn& c : kPriceColumns)
        if (*c.format) prices.FieldByName(c.field).SetDisplayFormat(c.format);
    for (int row = 0; row < 3; ++row) {
        prices.Append();
        for (const PriceColumn& c : kPriceColumns) prices.FieldByName(c.field).SetAsVariant(c.value);
        prices.Post();
    }
    prices.First();
    auto* grid = w.Add<cxGrid>("cxGrid1");
    grid->SetAlign(Align::alClient);
    auto* view = new cxGridDBTableView(w.form);
    view->SetName("cxGrid1DBTableView1");
    view->SetDataSource(&ds);
    grid->SetActiveView(view);
    std::vector<cxGridDBColumn*> columns;
    for (const PriceColumn& c : kPriceColumns) {
        columns.push_back(view->CreateColumn(std::string("cxGrid1DBTableView1") + c.field, c.field, c.caption));
        columns.back()->SetWidth(c.width);
    }
    LayOut(*w.form, 1366, 768);
    EXPECT_EQ(w.form->Width(), 1366) << "the window takes the screen's width for its columns";
    int right = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const cxGridDBColumn& c = *columns[i];
        EXPECT_GE(c.Width(), CaptionWidth(*grid, c.Caption())) << c.Caption();
        EXPECT_GE(c.Width(), CaptionWidth(*grid, view->DisplayText(1, c))) << c.Caption() << " cuts its value";
        right += c.Width();
        if (std::string(kPriceColumns[i].field) == "TOTAL") break;
    }
    EXPECT_LE(right, grid->Width() - kScrollBarWidth) << "the total is on the screen";
}
