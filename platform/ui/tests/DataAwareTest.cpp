#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/tests/Fixture.h"

using namespace ui;
using core::Variant;
using db::DataSetState;
using db::FieldType;
using uitest::WindowFixture;
using Log = std::vector<std::string>;

namespace {

// Sellers: NOME, VALOR, ATIVO ('S'/'N'), TIPO ('F'/'J'), ID_CIDADE; and a list of cities.
struct DataWindow : WindowFixture {
    db::MemTable sellers;
    db::DataSource ds{&sellers};
    db::MemTable cities;
    db::DataSource dsCities{&cities};

    DataWindow() {
        sellers.GetFieldDefs().Add("NOME", FieldType::String, 30);
        sellers.GetFieldDefs().Add("VALOR", FieldType::Float);
        sellers.GetFieldDefs().Add("ATIVO", FieldType::String, 1);
        sellers.GetFieldDefs().Add("TIPO", FieldType::String, 1);
        sellers.GetFieldDefs().Add("ID_CIDADE", FieldType::Integer);
        sellers.CreateDataSet();
        sellers.AppendRecord({"Ana", 10.5, "S", "F", 1});
        sellers.AppendRecord({"Bento", 20.0, "N", "J", 2});
        sellers.AppendRecord({"Carla", 30.25, "S", "F", 1});
        sellers.First();
        cities.GetFieldDefs().Add("ID", FieldType::Integer);
        cities.GetFieldDefs().Add("NOME", FieldType::String, 40);
        cities.CreateDataSet();
        cities.AppendRecord({1, "Goiânia"});
        cities.AppendRecord({2, "Anápolis"});
        cities.First();
    }

    // A multi-select grid over the sellers, on a shown window.
    DBGrid* MultiSelectGrid() {
        auto* grid = Add<DBGrid>("DBGrid1");
        grid->SetDataSource(&ds);
        grid->SetOptions(grid->Options() | dgMultiSelect);
        form->Show();
        return grid;
    }

    // A grid of the sellers' names and values.
    DBGrid* NameValueGrid() {
        auto* grid = Add<DBGrid>("DBGrid1");
        grid->SetDataSource(&ds);
        grid->AddColumn("NOME", "Nome");
        grid->AddColumn("VALOR", "Valor");
        return grid;
    }

    // The names of the rows a multi-select grid has marked, in row order.
    Log Marked(DBGrid& grid) {
        Log names;
        for (int i = 0; i < grid.SelectedRows().Count(); ++i) {
            sellers.GotoBookmark(grid.SelectedRows().Items(i));
            names.push_back(sellers.FieldByName("NOME").AsString());
        }
        return names;
    }

    template <class T>
    T* Bound(const std::string& name, const std::string& field) {
        auto* c = Add<T>(name);
        c->SetDataSource(&ds);
        c->SetDataField(field);
        return c;
    }
};

}  // namespace

TEST(DataAware, EditWritesItsFieldWhenItLosesTheFocusBeforeOnExit) {
    DataWindow w;
    auto* nome = w.Bound<DBEdit>("DBEdit1", "NOME");
    auto* valor = w.Bound<DBEdit>("DBEdit2", "VALOR");
    nome->OnExit = [&](Component*) { w.log.push_back("exit sees " + w.sellers.FieldByName("NOME").AsString()); };
    w.form->Show();
    EXPECT_EQ(nome->Text(), "Ana");
    EXPECT_EQ(valor->Text(), "10,5");

    Dispatch::Type(*nome, "Beatriz");
    EXPECT_EQ(w.sellers.State(), DataSetState::Edit);  // typing puts the dataset into edit
    EXPECT_EQ(w.sellers.FieldByName("NOME").AsString(), "Ana");  // not written yet
    Dispatch::Key(*w.form, VK_TAB);
    EXPECT_EQ(w.sellers.FieldByName("NOME").AsString(), "Beatriz");
    EXPECT_EQ(w.TakeLog(), (Log{"exit sees Beatriz"}));

    // The active control set to none hands the input over too.
    Dispatch::Type(*valor, "12,75");
    w.form->SetActiveControl(nullptr);
    EXPECT_DOUBLE_EQ(w.sellers.FieldByName("VALOR").AsFloat(), 12.75);
    w.sellers.Post();
    EXPECT_EQ(w.sellers.State(), DataSetState::Browse);
}

TEST(DataAware, PostTakesPendingInputAndScrollingShowsTheNewRow) {
    DataWindow w;
    auto* nome = w.Bound<DBEdit>("DBEdit1", "NOME");
    auto* text = w.Bound<DBText>("DBText1", "VALOR");
    w.sellers.FieldByName("VALOR").SetDisplayFormat("#,##0.00");
    w.form->Show();
    Dispatch::Type(*nome, "Ana Maria");
    w.sellers.Post();  // the dataset asks its controls before posting
    EXPECT_EQ(w.sellers.FieldByName("NOME").AsString(), "Ana Maria");
    w.sellers.Next();
    EXPECT_EQ(nome->Text(), "Bento");
    EXPECT_EQ(text->Caption(), "20,00");
    w.sellers.Close();
    EXPECT_EQ(nome->Text(), "");
    EXPECT_EQ(text->Caption(), "");
}

TEST(DataAware, RefusedValueKeepsTheFocusAndEscRestoresTheField) {
    DataWindow w;
    auto* valor = w.Bound<DBEdit>("DBEdit2", "VALOR");
    auto* other = w.Add<Edit>("Edit1");
    w.sellers.FieldByName("VALOR").OnValidate = [](db::Field& f) {
        if (f.AsFloat() < 0) throw core::Exception("Valor não pode ser negativo");
    };
    w.form->Show();
    Dispatch::Type(*valor, "-5");
    w.script.ExpectMessage("Valor não pode ser negativo.", mrOk);
    EXPECT_FALSE(Dispatch::Focus(*other));
    EXPECT_EQ(w.form->ActiveControl(), valor);
    EXPECT_DOUBLE_EQ(w.sellers.FieldByName("VALOR").AsFloat(), 10.5);

    Dispatch::Key(*w.form, VK_ESCAPE);
    EXPECT_EQ(valor->Text(), "10,5");
    EXPECT_TRUE(Dispatch::Focus(*other));
    EXPECT_DOUBLE_EQ(w.sellers.FieldByName("VALOR").AsFloat(), 10.5);

    // A numeric field takes no letters; a read-only edit takes nothing.
    Dispatch::Type(*valor, "7x");
    EXPECT_EQ(valor->Text(), "7");
    valor->SetReadOnly(true);
    w.sellers.Cancel();
    Dispatch::Type(*valor, "9");
    EXPECT_EQ(w.sellers.State(), DataSetState::Browse);
}

TEST(DataAware, CheckBoxRadioGroupAndLookupComboWriteTheirValues) {
    DataWindow w;
    auto* ativo = w.Bound<DBCheckBox>("DBCheckBox1", "ATIVO");
    ativo->SetValueChecked("S;Sim");
    ativo->SetValueUnchecked("N;Não");
    auto* tipo = w.Bound<DBRadioGroup>("DBRadioGroup1", "TIPO");
    tipo->Items().SetText("Física\nJurídica");
    tipo->Values().SetText("F\nJ");
    auto* cidade = w.Bound<DBLookupComboBox>("DBLookupComboBox1", "ID_CIDADE");
    cidade->SetListSource(&w.dsCities);
    cidade->SetKeyField("ID");
    cidade->SetListField("NOME");
    w.sellers.Next();  // Bento: N, J, city 2
    w.form->Show();
    EXPECT_FALSE(ativo->Checked());
    EXPECT_EQ(tipo->ItemIndex(), 1);
    EXPECT_EQ(cidade->Text(), "Anápolis");
    EXPECT_EQ(w.cities.FieldByName("ID").AsInteger(), 2);  // the list follows the key

    Dispatch::Click(*ativo);
    Dispatch::Act(*tipo, [&] { tipo->SelectItem(0); });
    EXPECT_TRUE(Dispatch::Act(*cidade, [&] { EXPECT_TRUE(cidade->SelectKey(1)); }));
    EXPECT_FALSE(cidade->SelectKey(99));
    w.form->SetActiveControl(nullptr);
    w.sellers.Post();
    EXPECT_EQ(w.sellers.FieldByName("ATIVO").AsString(), "S");
    EXPECT_EQ(w.sellers.FieldByName("TIPO").AsString(), "F");
    EXPECT_EQ(w.sellers.FieldByName("ID_CIDADE").AsInteger(), 1);
    EXPECT_EQ(cidade->Text(), "Goiânia");
    // A value outside both lists shows grayed.
    w.sellers.Edit();
    w.sellers.FieldByName("ATIVO").SetAsString("X");
    EXPECT_EQ(ativo->State(), CheckBoxState::cbGrayed);
    w.sellers.Cancel();
}

TEST(DataAware, CheckBoxOnAnEmptyFieldIsGreyOnlyWhereItAllowsGrey) {
    DataWindow w;
    auto* ativo = w.Bound<DBCheckBox>("DBCheckBox1", "ATIVO");
    ativo->SetValueChecked("S");
    ativo->SetValueUnchecked("N");
    w.sellers.Last();  // Carla: S
    w.form->Show();
    EXPECT_EQ(ativo->State(), CheckBoxState::cbChecked);
    w.sellers.Edit();
    w.sellers.FieldByName("ATIVO").Clear();
    EXPECT_EQ(ativo->State(), CheckBoxState::cbUnchecked);
    // Shown unchecked, the empty field stays empty until the clerk clicks.
    w.form->SetActiveControl(nullptr);
    w.sellers.Post();
    EXPECT_TRUE(w.sellers.FieldByName("ATIVO").IsNull());
    Dispatch::Click(*ativo);
    w.form->SetActiveControl(nullptr);
    w.sellers.Post();
    EXPECT_EQ(w.sellers.FieldByName("ATIVO").AsString(), "S");

    ativo->SetAllowGrayed(true);
    w.sellers.Edit();
    w.sellers.FieldByName("ATIVO").Clear();
    EXPECT_EQ(ativo->State(), CheckBoxState::cbGrayed);
    w.sellers.Cancel();
}

TEST(DataAware, DisabledRadioItemIsNotPickedButTheProgramMaySetIt) {
    DataWindow w;
    auto* tipo = w.Bound<DBRadioGroup>("DBRadioGroup1", "TIPO");
    tipo->Items().SetText("Física\nJurídica");
    tipo->Values().SetText("F\nJ");
    w.sellers.Next();  // Bento: J
    w.form->Show();
    w.sellers.Edit();
    tipo->SetItemEnabled(0, false);
    tipo->SetItemEnabled(0, false);  // twice is still one switch
    Dispatch::Act(*tipo, [&] { tipo->SelectItem(0); });
    EXPECT_EQ(tipo->Value(), "J");
    EXPECT_FALSE(tipo->ItemEnabled(0));
    EXPECT_TRUE(tipo->ItemEnabled(1));
    tipo->SetItemEnabled(0, true);
    Dispatch::Act(*tipo, [&] { tipo->SelectItem(0); });
    EXPECT_EQ(tipo->Value(), "F");
    w.form->SetActiveControl(nullptr);
    w.sellers.Post();
    EXPECT_EQ(w.sellers.FieldByName("TIPO").AsString(), "F");
    // A disabled item still shows the field's value.
    tipo->SetItemEnabled(1, false);
    w.sellers.Edit();
    w.sellers.FieldByName("TIPO").SetAsString("J");
    EXPECT_EQ(tipo->ItemIndex(), 1);
    w.sellers.Cancel();
}

namespace {

class ClientGrid : public DBGrid {
public:
    using DBGrid::DBGrid;
    const char* ClassName() const override { return "TClientGrid"; }
    bool InheritsFrom(std::string_view name) const override {
        return detail::SameName(name, "TClientGrid") || DBGrid::InheritsFrom(name);
    }
};

}  // namespace

TEST(DataAwareGrid, ColumnsTitlesSelectionAndTyping) {
    DataWindow w;
    auto* grid = w.Add<DBGrid>("DBGrid1");
    grid->SetDataSource(&w.ds);
    ASSERT_EQ(grid->ColumnCount(), 5);  // one per field until columns are set
    grid->AddColumn("NOME", "Nome", 120);
    grid->AddColumn("VALOR", "Valor");
    grid->AddColumn("ATIVO", "Ativo")->SetReadOnly(true);
    ASSERT_EQ(grid->ColumnCount(), 3);
    Log titles;
    grid->OnTitleClick = [&](Component*, Column* c) { titles.push_back(c->FieldName()); };
    w.form->Show();

    Dispatch::Act(*grid, [&] { grid->ClickTitle(1); });
    EXPECT_EQ(titles, (Log{"VALOR"}));

    // Typing into a cell edits the row; leaving the column writes it.
    Dispatch::Act(*grid, [&] { grid->ClickCell(2, 0); });
    EXPECT_EQ(w.sellers.RecNo(), 2);
    Dispatch::Type(*grid, "Benedito");
    EXPECT_EQ(w.sellers.FieldByName("NOME").AsString(), "Bento");
    Dispatch::Key(*w.form, VK_TAB);
    EXPECT_EQ(w.sellers.FieldByName("NOME").AsString(), "Benedito");
    EXPECT_EQ(grid->SelectedIndex(), 1);
    Dispatch::Key(*w.form, VK_TAB);
    Dispatch::Type(*grid, "S");  // a read-only column takes nothing
    EXPECT_FALSE(grid->EditorModified());
    Dispatch::Key(*w.form, VK_DOWN);  // moving to the next row posts
    EXPECT_EQ(w.sellers.State(), DataSetState::Browse);
    EXPECT_EQ(w.sellers.RecNo(), 3);

    // The Enter rule of the record editors: next column, from the last back to the first.
    grid->SetSelectedIndex(grid->SelectedIndex() + 1 < grid->ColumnCount() ? grid->SelectedIndex() + 1 : 0);
    EXPECT_EQ(grid->SelectedIndex(), 0);
}

TEST(DataAwareGrid, ShiftArrowsExtendTheSelectionPlainArrowsDoNot) {
    DataWindow w;
    auto* grid = w.MultiSelectGrid();
    grid->SetFocus();
    Dispatch::Key(*w.form, VK_DOWN);
    EXPECT_EQ(grid->SelectedRows().Count(), 0);
    Dispatch::Key(*w.form, VK_DOWN, ssShift);
    EXPECT_EQ(w.Marked(*grid), (Log{"Bento", "Carla"}));
    grid->SetOptions(grid->Options() & ~dgMultiSelect);
    grid->SelectedRows().Clear();
    Dispatch::Key(*w.form, VK_UP, ssShift);
    EXPECT_EQ(grid->SelectedRows().Count(), 0);
}

TEST(DataAwareGrid, MultiSelectKeepsBookmarksNotRows) {
    DataWindow w;
    auto* grid = w.MultiSelectGrid();
    Dispatch::Act(*grid, [&] { grid->ClickCell(3, 0, ssCtrl); });
    Dispatch::Act(*grid, [&] { grid->ClickCell(1, 0, ssCtrl); });
    ASSERT_EQ(grid->SelectedRows().Count(), 2);
    EXPECT_EQ(w.Marked(*grid), (Log{"Ana", "Carla"}));  // in row order
    Dispatch::Act(*grid, [&] { grid->ClickCell(1, 0, ssCtrl); });
    EXPECT_EQ(grid->SelectedRows().Count(), 1);
    Dispatch::Act(*grid, [&] { grid->ClickCell(2, 0); });
    EXPECT_EQ(w.Marked(*grid), (Log{"Bento"}));
    w.sellers.Close();
    w.sellers.Open();
    EXPECT_EQ(grid->SelectedRows().Count(), 0);  // a reopen forgets them
}

TEST(DataAwareGrid, PlainClickLeavesOnlyTheClickedRowMarked) {
    DataWindow w;
    auto* grid = w.MultiSelectGrid();
    struct Click {
        const char* what;
        int row;
        ShiftState shift;
        Log marked;
    };
    const Click clicks[] = {
        {"a plain click marks the row", 2, 0, {"Bento"}},
        {"Ctrl adds a row", 3, ssCtrl, {"Bento", "Carla"}},
        {"a plain click keeps only its row", 1, 0, {"Ana"}},
        {"a plain click on the marked row keeps it", 1, 0, {"Ana"}},
        {"Shift extends to the row", 3, ssShift, {"Ana", "Carla"}},
        {"Ctrl takes a marked row out", 1, ssCtrl, {"Carla"}},
    };
    for (const Click& c : clicks) {
        Dispatch::Act(*grid, [&] { grid->ClickCell(c.row, 0, c.shift); });
        EXPECT_EQ(w.Marked(*grid), c.marked) << c.what;
    }
    grid->SetOptions(grid->Options() & ~dgMultiSelect);
    grid->SelectedRows().Clear();
    Dispatch::Act(*grid, [&] { grid->ClickCell(2, 0); });
    EXPECT_EQ(grid->SelectedRows().Count(), 0) << "a grid without multi-select marks nothing";
}

TEST(DataAwareGrid, OtherRowsShowTheFieldsTextThroughItsHandlerAsTheCurrentRowDoes) {
    DataWindow w;
    auto* grid = w.NameValueGrid();
    w.sellers.FieldByName("NOME").OnGetText = [](db::Field& f, std::string& text, bool display) {
        text = display ? core::text::UpperCase(f.AsString()) : f.AsString();
    };
    w.sellers.FieldByName("VALOR").SetDisplayFormat("0.00");
    w.sellers.Next();
    std::vector<std::string> lines;
    grid->OutlineDetails(lines);
    EXPECT_EQ(lines, (Log{"Nome | Valor", "ANA | 10,50", "BENTO | 20,00", "CARLA | 30,25"}));
    EXPECT_EQ(w.sellers.RecNo(), 2) << "painting other rows does not move the cursor";
    EXPECT_EQ(w.sellers.FieldByName("NOME").AsString(), "Bento");
}

TEST(DataAwareGrid, CellColoursComeFromTheDrawHandlerForEachRow) {
    DataWindow w;
    auto* grid = w.Add<DBGrid>("DBGrid1");
    grid->SetDataSource(&w.ds);
    grid->OnDrawColumnCell = [&](Component*, const Rect& r, int col, Column* c, GridDrawState st) {
        if (w.sellers.FieldByName("ATIVO").AsString() == "N") {
            grid->Canvas().Style.Font.FontColor = clRed;
            grid->Canvas().Style.Font.Bold = true;
        }
        grid->DefaultDrawColumnCell(r, col, c, st);
    };
    w.form->Show();
    EXPECT_EQ(grid->CellStyleAt(2, 0).Font.FontColor, clRed);
    EXPECT_TRUE(grid->CellStyleAt(2, 0).Font.Bold);
    EXPECT_EQ(grid->CellStyleAt(3, 0).Font.FontColor, clWindowText);
    EXPECT_EQ(w.sellers.RecNo(), 1);  // painting leaves the cursor where it was
    EXPECT_EQ(grid->CellText(3, 1), "30,25");
    EXPECT_EQ(grid->CellStyleAt(1, 0).BrushColor, clHighlight);  // the focused cell
}

// A grid repainted while its rows are being edited (a detail window adding a row) draws the other
// rows without posting or dropping the edit, and without the dataset's handlers running.
TEST(DataAwareGrid, DrawingOtherRowsLeavesTheRowBeingEdited) {
    struct Case {
        const char* what;
        bool insert;
        bool typed;
    };
    for (const Case& k : {Case{"a typed new row", true, true}, Case{"an untouched new row", true, false},
                          Case{"an edited row", false, true}}) {
        SCOPED_TRACE(k.what);
        DataWindow w;
        auto* grid = w.NameValueGrid();
        grid->OnDrawColumnCell = [&](Component*, const Rect&, int, Column*, GridDrawState) {
            if (w.sellers.FieldByName("ATIVO").AsString() == "N") grid->Canvas().Style.Font.FontColor = clRed;
        };
        w.form->Show();
        if (k.insert) w.sellers.Append();
        else w.sellers.Edit();
        if (k.typed) w.sellers.FieldByName("NOME").SetAsString("Dalva");
        int posts = 0, scrolls = 0;
        w.sellers.BeforePost = [&](db::DataSet&) { ++posts; };
        w.sellers.AfterScroll = [&](db::DataSet&) { ++scrolls; };
        const db::DataSetState editing = w.sellers.State();
        EXPECT_EQ(grid->CellStyleAt(2, 0).Font.FontColor, clRed);
        EXPECT_EQ(grid->CellStyleAt(3, 0).Font.FontColor, clWindowText);
        EXPECT_EQ(w.sellers.State(), editing);
        EXPECT_EQ(posts, 0);
        EXPECT_EQ(scrolls, 0);
        EXPECT_EQ(w.sellers.FieldByName("NOME").AsString(), k.typed ? "Dalva" : "");
    }
}

TEST(DataAwareGrid, PicturesAreDrawnOnTheirOwnCellsOnly) {
    DataWindow w;
    auto* grid = w.Add<DBGrid>("DBGrid1");
    auto* sim = w.Add<Image>("Sim");
    auto* nao = w.Add<Image>("Nao");
    grid->SetDataSource(&w.ds);
    grid->OnDrawColumnCell = [&](Component*, const Rect& r, int col, Column*, GridDrawState) {
        if (col == 2) grid->Canvas().Draw(r.Left + 14, r.Top + 2, w.sellers.FieldByName("ATIVO").AsString() == "S" ? *sim : *nao);
    };
    w.form->Show();
    const std::vector<CellPicture> ativo{{sim, 14, 2}}, inativo{{nao, 14, 2}};
    EXPECT_EQ(grid->CellStyleAt(1, 2).Pictures, ativo);
    EXPECT_EQ(grid->CellStyleAt(2, 2).Pictures, inativo);
    EXPECT_TRUE(grid->CellStyleAt(2, 1).Pictures.empty());  // the last cell's picture is not carried over
    EXPECT_EQ(grid->CellStyleAt(3, 2).Pictures, ativo);
    grid->ClearColumns();
    grid->AddColumn("NOME", "Nome");
    grid->AddColumn("VALOR", "Valor");
    grid->AddColumn("ATIVO", "Ativo");
    std::vector<std::string> lines;
    grid->OutlineDetails(lines);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Ana | 10,5 | S [Sim]");
    EXPECT_EQ(lines[2], "Bento | 20 | N [Nao]");
}

TEST(DataAwareGrid, ReadOnlyWalkTouchesExactlyTheToolkitGrids) {
    DataWindow w;
    auto* g1 = w.Add<DBGrid>("DBGrid1");
    auto* g2 = w.Add<ClientGrid>("ClientGrid1");
    std::vector<std::pair<DBGrid*, bool>> saved;
    for (int i = 0; i < w.form->ComponentCount(); ++i) {
        Component* c = w.form->Components(i);
        if (std::string(c->ClassName()) == "TDBGrid") {
            auto* g = static_cast<DBGrid*>(c);
            saved.emplace_back(g, g->ReadOnly());
            g->SetReadOnly(true);
        }
    }
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(g1->ReadOnly());
    EXPECT_FALSE(g2->ReadOnly());
    EXPECT_TRUE(g2->InheritsFrom("TDBGrid"));
    EXPECT_TRUE(g1->InheritsFrom("TCustomDBGrid"));
}

TEST(DataAwareGrid, OutlineShowsTitlesAndFirstRows) {
    DataWindow w;
    auto* grid = w.NameValueGrid();
    grid->SetOutlineRows(2);
    std::vector<std::string> lines;
    grid->OutlineDetails(lines);
    EXPECT_EQ(lines, (Log{"Nome | Valor", "Ana | 10,5", "Bento | 20", "(3 rows)"}));
}

namespace {
// A dataset that reads the same two rows at every open, as a query does.
class TwoRows : public db::DataSet {
protected:
    void InternalOpen(std::vector<db::ColumnInfo>& columns, std::vector<std::vector<Variant>>& rows) override {
        columns = {{"NOME", FieldType::String, 30}, {"VALOR", FieldType::Float}};
        rows = {{Variant("Ana"), Variant(10.5)}, {Variant("Bento"), Variant(20.0)}};
    }
};
}  // namespace

TEST(DataAware, FormatSetWhenTheDatasetOpensShowsInControlsAlreadyBound) {
    WindowFixture w;
    TwoRows rows;
    db::DataSource source(&rows);
    auto bound = [&](auto* c, const char* field) {
        c->SetDataSource(&source);
        c->SetDataField(field);
        return c;
    };
    auto* valor = bound(w.Add<DBEdit>("DBEdit1"), "VALOR");
    auto* texto = bound(w.Add<DBText>("DBText1"), "VALOR");
    auto* nome = bound(w.Add<DBEdit>("DBEdit2"), "NOME");
    int changes = 0;
    source.OnDataChange = [&](db::DataSource&, db::Field*) { ++changes; };
    rows.AfterOpen = [](db::DataSet& d) { d.FieldByName("VALOR").SetDisplayFormat("#,##0.00"); };
    rows.Open();
    EXPECT_EQ(texto->Caption(), "10,50");
    EXPECT_EQ(valor->Text(), "10,50");
    EXPECT_EQ(nome->Text(), "Ana");
    // Typed and not yet handed over: a new format does not overwrite it.
    w.form->Show();
    valor->SetFocus();
    valor->SetText("99");
    changes = 0;
    rows.FieldByName("VALOR").SetDisplayFormat("0.000");
    EXPECT_EQ(valor->Text(), "99");
    EXPECT_EQ(texto->Caption(), "10,500");
    EXPECT_EQ(changes, 0) << "a format is no change of the data";
    rows.FieldByName("VALOR").SetDisplayFormat("");
    EXPECT_EQ(texto->Caption(), "10,5");
}

TEST(DataAware, SpeedButtonsTakeNoFocusSoTheEditKeepsItsInput) {
    // Why the record editors hand the input over themselves before saving from the tool bar.
    DataWindow w;
    auto* nome = w.Bound<DBEdit>("DBEdit1", "NOME");
    auto* grava = w.Add<SpeedButton>("B_Grava");
    std::string seen;
    grava->OnClick = [&](Component*) {
        seen = w.sellers.FieldByName("NOME").AsString();
        // The editor's hand-over: exit handler taken, focus to none, handler run, focus back.
        auto handler = std::move(nome->OnExit);
        nome->OnExit = nullptr;
        w.form->SetActiveControl(nullptr);
        if (handler) handler(nome);
        nome->OnExit = std::move(handler);
        if (nome->CanFocus()) w.form->SetActiveControl(nome);
    };
    int exits = 0;
    nome->OnExit = [&](Component*) { ++exits; };
    w.form->Show();
    Dispatch::Type(*nome, "Daniela");
    EXPECT_TRUE(Dispatch::Click(*grava));
    EXPECT_EQ(seen, "Ana");  // the click itself moved no focus
    EXPECT_EQ(w.sellers.FieldByName("NOME").AsString(), "Daniela");
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(w.form->ActiveControl(), nome);
}

TEST(DataAware, NavigatorDeletesOnlyAfterTheQuestionAndMovesTheRow) {
    DataWindow w;
    auto* nav = w.Add<DBNavigator>("DBNavigator1");
    nav->SetDataSource(&w.ds);
    w.form->Show();
    w.sellers.First();
    Dispatch::Click(*nav->Button(NavigateBtn::nbNext));
    EXPECT_EQ(w.sellers.FieldByName("NOME").AsString(), "Bento");
    w.script.ExpectMessage("Delete record?", mrCancel);
    Dispatch::Click(*nav->Button(NavigateBtn::nbDelete));
    EXPECT_EQ(w.sellers.RecordCount(), 3);
    w.script.ExpectMessage("Delete record?", mrOk);
    Dispatch::Click(*nav->Button(NavigateBtn::nbDelete));
    EXPECT_EQ(w.sellers.RecordCount(), 2);
    EXPECT_EQ(w.sellers.Lookup("NOME", "Bento", "NOME"), core::Variant());
}

TEST(DataAware, ControlSwitchedToAnotherOpenSourceWritesTheNewDatasetsField) {
    DataWindow w;
    db::MemTable outros;
    outros.GetFieldDefs().Add("NOME", FieldType::String, 30);
    outros.CreateDataSet();
    outros.AppendRecord({"Davi"});
    outros.First();
    db::DataSource dsOutros{&outros};
    auto* nome = w.Bound<DBEdit>("DBEdit1", "NOME");
    w.Bound<DBEdit>("DBEdit2", "VALOR");
    w.form->Show();
    nome->SetDataSource(&dsOutros);
    EXPECT_EQ(nome->Text(), "Davi");
    Dispatch::Type(*nome, "Eva");
    Dispatch::Key(*w.form, VK_TAB);
    EXPECT_EQ(outros.FieldByName("NOME").AsString(), "Eva");
    EXPECT_EQ(w.sellers.FieldByName("NOME").AsString(), "Ana") << "the former source's row is left alone";
    EXPECT_EQ(w.sellers.State(), DataSetState::Browse);
}

TEST(DataAwareGrid, NumbersStandRightUnlessTheColumnSaysOtherwise) {
    DataWindow w;
    DBGrid* grid = w.NameValueGrid();
    EXPECT_EQ(grid->Columns(0)->ShownAlignment(), Alignment::taLeftJustify) << "a name reads from the left";
    EXPECT_EQ(grid->Columns(1)->ShownAlignment(), Alignment::taRightJustify) << "a value lines up by its last digit";
    grid->Columns(1)->SetAlignment(Alignment::taCenter);
    EXPECT_EQ(grid->Columns(1)->ShownAlignment(), Alignment::taCenter);
    grid->Columns(0)->SetAlignment(Alignment::taRightJustify);
    EXPECT_EQ(grid->Columns(0)->ShownAlignment(), Alignment::taRightJustify);
}
