#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/db/tests/FakeConnection.h"

namespace db {
namespace {

using core::Variant;

// A query over four rows of a fake server.
class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx.connection.onExecute = [this](const std::string& sql, BindList&) {
            if (sql.rfind("SELECT", 0) == 0)
                return testing::Rows({{"ID", FieldType::Integer, 0, 9, 0},
                                      {"NOME", FieldType::String, 20},
                                      {"VALOR", FieldType::Float},
                                      {"DATA", FieldType::DateTime}},
                                     rows);
            ResultSet r;
            r.rowsAffected = 1;
            return r;
        };
        q.SetName("Q_Teste");
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("SELECT ID, NOME, VALOR, DATA FROM T");
        q.SetCachedUpdates(true);
    }

    std::vector<std::vector<Variant>> rows{{1, "Ana", 10.5, core::DateTime(45000)},
                                           {2, "bia", Variant(), core::DateTime(45001.25)},
                                           {3, "Caio", 30.0, Variant()},
                                           {4, "Bianca", 40.0, core::DateTime(45003)}};
    testing::FakeDatabase fx;
    Query q;
    std::vector<std::string> events;

    void Record() {
        auto add = [this](const char* name) { return [this, name](DataSet&) { events.push_back(name); }; };
        q.BeforeOpen = add("BeforeOpen");
        q.AfterOpen = add("AfterOpen");
        q.BeforeClose = add("BeforeClose");
        q.AfterClose = add("AfterClose");
        q.BeforeInsert = add("BeforeInsert");
        q.AfterInsert = add("AfterInsert");
        q.OnNewRecord = add("OnNewRecord");
        q.BeforeEdit = add("BeforeEdit");
        q.AfterEdit = add("AfterEdit");
        q.BeforePost = add("BeforePost");
        q.AfterPost = add("AfterPost");
        q.BeforeCancel = add("BeforeCancel");
        q.AfterCancel = add("AfterCancel");
        q.BeforeDelete = add("BeforeDelete");
        q.AfterDelete = add("AfterDelete");
        q.BeforeScroll = add("BeforeScroll");
        q.AfterScroll = add("AfterScroll");
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (q.First(); !q.Eof(); q.Next()) ids.push_back(static_cast<int>(q.FieldByName("ID").AsInteger()));
        return ids;
    }
};

TEST_F(DataSetTest, FieldsComeFromTheColumnsWithToolkitClasses) {
    q.Open();
    ASSERT_EQ(q.FieldCount(), 4);
    EXPECT_STREQ(q.Fields(0).ClassName(), "TIntegerField");
    EXPECT_STREQ(q.FieldByName("nome").ClassName(), "TStringField");
    EXPECT_EQ(q.FieldByName("NOME").Size(), 20);
    EXPECT_STREQ(q.FieldByName("VALOR").ClassName(), "TFloatField");
    EXPECT_TRUE(q.FieldByName("VALOR").InheritsFrom("TNumericField"));
    EXPECT_STREQ(q.FieldByName("DATA").ClassName(), "TDateTimeField");
    EXPECT_TRUE(q.InheritsFrom("TDataSet"));
    EXPECT_EQ(q.FieldByName("DATA").Index(), 3);
    try {
        q.FieldByName("XPTO");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Q_Teste: Field 'XPTO' not found");
    }
    EXPECT_EQ(q.FindField("XPTO"), nullptr);
}

// A name looked up before finds what a look-up through the fields finds now: after the columns
// of another open, with a column named twice (the first one), after a field is renamed.
TEST_F(DataSetTest, ANameLookedUpAgainFindsTheFieldsAsTheyAreNow) {
    q.Open();
    EXPECT_EQ(q.FieldByName("NOME").Index(), 1);
    EXPECT_EQ(q.FieldByName(std::string("valor")).Index(), 2);
    q.Close();
    fx.connection.onExecute = [](const std::string&, BindList&) {
        return testing::Rows({{"VALOR", FieldType::Float}, {"ID", FieldType::Integer, 0, 9, 0},
                              {"NOME", FieldType::String, 20}, {"NOME", FieldType::String, 20}},
                             {{1.5, 7, "primeiro", "segundo"}});
    };
    q.Open();
    EXPECT_EQ(q.FieldByName("NOME").Index(), 2);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "primeiro");
    EXPECT_EQ(q.FieldByName("valor").Index(), 0);
    EXPECT_EQ(q.FindField("DATA"), nullptr);
    q.Fields(2).SetFieldName("APELIDO");
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "segundo");
    EXPECT_EQ(q.FieldByName("apelido").AsString(), "primeiro");
    q.Fields(3).SetFieldName("OUTRO");
    EXPECT_EQ(q.FindField("NOME"), nullptr);
    EXPECT_EQ(q.FindField(std::string("NOME")), nullptr);
}

// A name given as a C string is the text at its address now, whatever was there before.
TEST_F(DataSetTest, ANameAtTheAddressOfAnotherFindsItsOwnField) {
    q.Open();
    char nome[8] = {};
    const std::vector<std::pair<const char*, int>> casos = {
        {"NOME", 1}, {"ID", 0}, {"VALOR", 2}, {"nome", 1}, {"NOMEX", -1}, {"DATA", 3}, {"NOME", 1}};
    for (const auto& [texto, indice] : casos) {
        std::strcpy(nome, texto);
        Field* f = q.FindField(static_cast<const char*>(nome));
        EXPECT_EQ(f ? f->Index() : -1, indice) << texto;
        if (indice < 0) EXPECT_THROW(q.FieldByName(static_cast<const char*>(nome)), EDatabaseError) << texto;
        else EXPECT_EQ(q.FieldByName(static_cast<const char*>(nome)).Index(), indice) << texto;
    }
}

TEST_F(DataSetTest, ValuesConvertAsTheToolkitDid) {
    q.Open();
    Field& valor = q.FieldByName("VALOR");
    Field& data = q.FieldByName("DATA");
    EXPECT_EQ(valor.AsString(), "10,5");
    EXPECT_EQ(data.AsString(), "15/03/2023");
    valor.SetDisplayFormat("#,##0.00");
    EXPECT_EQ(valor.DisplayText(), "10,50");
    data.SetDisplayFormat("dd/mm/yy");
    EXPECT_EQ(data.DisplayText(), "15/03/23");
    q.Next();
    EXPECT_TRUE(valor.IsNull());
    EXPECT_EQ(valor.AsString(), "");
    EXPECT_EQ(valor.AsFloat(), 0.0);
    EXPECT_EQ(valor.DisplayText(), "");
    EXPECT_EQ(data.AsString(), "16/03/2023 06:00:00");

    q.Edit();
    valor.SetAsString("1234,5");
    EXPECT_EQ(valor.AsFloat(), 1234.5);
    valor.SetAsString("");
    EXPECT_TRUE(valor.IsNull());
    q.FieldByName("ID").SetAsFloat(2.5);  // rounds half to even
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2);
    data.SetAsString("01/02/2024");
    EXPECT_EQ(data.AsDateTime(), core::DateTime::FromDate(2024, 2, 1));
    EXPECT_THROW(valor.SetAsString("abc"), core::ConvertError);
    valor.OnGetText = [](Field& f, std::string& text, bool display) {
        text = display ? "R$ " + f.AsString() : f.AsString();
    };
    valor.SetAsFloat(3);
    EXPECT_EQ(valor.DisplayText(), "R$ 3");
    EXPECT_EQ(valor.Text(), "3");
}

TEST_F(DataSetTest, WritingRequiresEditModeAndAWritableField) {
    q.Open();
    EXPECT_THROW(q.FieldByName("NOME").SetAsString("x"), EDatabaseError);
    q.Edit();
    q.FieldByName("NOME").SetReadOnly(true);
    try {
        q.FieldByName("NOME").SetAsString("x");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Q_Teste: Field 'NOME' cannot be modified");
    }
}

TEST_F(DataSetTest, NavigationEofBofRecNo) {
    q.Open();
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(q.RecNo(), 1);
    q.Prior();
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_EQ(q.MoveBy(2), 2);
    EXPECT_EQ(q.RecNo(), 3);
    EXPECT_EQ(q.MoveBy(10), 1);
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 4);
    q.Next();
    EXPECT_EQ(q.RecNo(), 4);
    q.SetRecNo(2);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "bia");
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4}));
    q.Last();
    std::vector<int> back;
    for (; !q.Bof(); q.Prior()) back.push_back(static_cast<int>(q.FieldByName("ID").AsInteger()));
    EXPECT_EQ(back, (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(DataSetTest, EmptyResult) {
    rows.clear();
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_TRUE(q.Eof());
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecNo(), 0);
    EXPECT_TRUE(q.FieldByName("ID").IsNull());
    try {
        q.Delete();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Q_Teste: Cannot perform this operation on an empty dataset");
    }
    q.Edit();  // an empty dataset inserts instead
    EXPECT_EQ(q.State(), DataSetState::Insert);
}

TEST_F(DataSetTest, EventOrderOfOpenEditPostInsertCancelDeleteClose) {
    Record();
    q.Open();
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeOpen", "AfterOpen", "AfterScroll"}));
    events.clear();
    q.Edit();
    q.FieldByName("NOME").SetAsString("Ana Maria");
    q.Next();  // posts the modified row first
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll",
                                                "AfterScroll"}));
    events.clear();
    q.Append();
    q.Cancel();
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert",
                                                "AfterScroll", "BeforeCancel", "AfterCancel"}));
    events.clear();
    q.Delete();
    q.Close();
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll",
                                                "BeforeClose", "AfterClose"}));
}

TEST_F(DataSetTest, UntouchedInsertIsDroppedWhenScrolling) {
    q.Open();
    q.Insert();
    q.Next();
    EXPECT_EQ(q.RecordCount(), 4);
    q.Insert();
    q.FieldByName("ID").SetAsInteger(9);
    q.First();
    EXPECT_EQ(q.RecordCount(), 5);
}

TEST_F(DataSetTest, AbortInABeforeEventCancelsTheOperation) {
    q.Open();
    q.BeforeEdit = [](DataSet&) { core::SysAbort(); };
    EXPECT_THROW(q.Edit(), core::Abort);
    EXPECT_EQ(q.State(), DataSetState::Browse);
    q.BeforeEdit = nullptr;

    q.BeforeInsert = [](DataSet&) { core::SysAbort(); };
    EXPECT_THROW(q.Append(), core::Abort);
    EXPECT_EQ(q.State(), DataSetState::Browse);

    q.Edit();
    q.FieldByName("NOME").SetAsString("mudado");
    q.BeforePost = [](DataSet&) { core::SysAbort(); };
    EXPECT_THROW(q.Post(), core::Abort);
    EXPECT_EQ(q.State(), DataSetState::Edit);  // the input stays for correction
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "mudado");
    q.Cancel();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Ana");

    q.BeforeDelete = [](DataSet&) { core::SysAbort(); };
    EXPECT_THROW(q.Delete(), core::Abort);
    EXPECT_EQ(q.RecordCount(), 4);

    q.BeforeScroll = [](DataSet&) { core::SysAbort(); };
    EXPECT_THROW(q.Next(), core::Abort);
    EXPECT_EQ(q.RecNo(), 1);

    q.BeforeScroll = nullptr;
    q.BeforeClose = [](DataSet&) { core::SysAbort(); };
    EXPECT_THROW(q.Close(), core::Abort);
    EXPECT_TRUE(q.Active());
}

TEST_F(DataSetTest, FieldEventsValidateChangeAndSetText) {
    q.Open();
    Field& nome = q.FieldByName("NOME");
    std::vector<std::string> seen;
    nome.OnValidate = [&](Field& f) {
        seen.push_back("validate " + f.AsString());
        if (f.AsString().empty()) throw core::Exception("Nome obrigatório");
    };
    nome.OnChange = [&](Field& f) { seen.push_back("change " + f.AsString()); };
    q.Edit();
    nome.SetAsString("Zé");
    EXPECT_THROW(nome.SetAsString(""), core::Exception);
    EXPECT_EQ(nome.AsString(), "Zé");  // refused value undone
    nome.OnSetText = [](Field& f, const std::string& text) { f.SetAsString(core::text::UpperCase(text)); };
    nome.SetText("joão");
    EXPECT_EQ(seen, (std::vector<std::string>{"validate Zé", "change Zé", "validate ", "validate JOÃO", "change JOÃO"}));
    EXPECT_TRUE(q.Modified());
}

TEST_F(DataSetTest, CalculatedFieldsFollowRowsAndEdits) {
    Field& dobro = q.AddCalcField("DOBRO", FieldType::Float);
    int calls = 0;
    q.OnCalcFields = [&](DataSet& ds) {
        ++calls;
        ds.FieldByName("DOBRO").SetAsFloat(ds.FieldByName("VALOR").AsFloat() * 2);
    };
    q.Open();
    EXPECT_EQ(q.FieldCount(), 5);
    EXPECT_EQ(q.Fields(0).FieldName(), "ID");  // columns first, the calculated field after
    EXPECT_EQ(&q.Fields(4), &dobro);
    EXPECT_TRUE(dobro.Calculated());
    EXPECT_EQ(dobro.AsFloat(), 21.0);
    q.Last();
    EXPECT_EQ(dobro.AsFloat(), 80.0);
    q.Edit();
    q.FieldByName("VALOR").SetAsFloat(1);
    EXPECT_EQ(dobro.AsFloat(), 2.0);  // recalculated on change
    q.Post();
    EXPECT_EQ(dobro.AsFloat(), 2.0);
    EXPECT_THROW(dobro.SetAsFloat(5), EDatabaseError);  // not editing
    q.Close();
    q.Open();  // the persistent field survives a reopen
    EXPECT_EQ(&q.FieldByName("DOBRO"), &dobro);
}

TEST_F(DataSetTest, PersistentFieldWithoutColumnFailsTheOpen) {
    q.AddField("SUMIU", FieldType::String, 10);
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_FALSE(q.Active());
}

TEST_F(DataSetTest, LocateMovesLookupDoesNot) {
    q.Open();
    EXPECT_TRUE(q.Locate("NOME", Variant("Caio")));
    EXPECT_EQ(q.RecNo(), 3);
    EXPECT_FALSE(q.Locate("NOME", Variant("caio")));
    EXPECT_EQ(q.RecNo(), 3);  // a miss stays put
    EXPECT_TRUE(q.Locate("NOME", Variant("caio"), {.caseInsensitive = true}));
    EXPECT_TRUE(q.Locate("NOME", Variant("Bi"), {.partialKey = true}));
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 4);
    EXPECT_TRUE(q.Locate("nome", Variant("BI"), {.caseInsensitive = true, .partialKey = true}));
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2);
    EXPECT_TRUE(q.Locate("ID;VALOR", std::vector<Variant>{3, "30"}));  // text keys convert to the field's type
    EXPECT_EQ(q.RecNo(), 3);
    EXPECT_TRUE(q.Locate("VALOR", Variant()));  // Null matches Null
    EXPECT_EQ(q.RecNo(), 2);

    q.First();
    EXPECT_EQ(q.Lookup("ID", 4, "NOME"), Variant("Bianca"));
    EXPECT_TRUE(q.Lookup("ID", 99, "NOME").IsNull());
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_THROW(q.Locate("NADA", Variant(1)), EDatabaseError);
}

TEST_F(DataSetTest, BookmarksReturnToTheRow) {
    q.Open();
    q.SetRecNo(3);
    Bookmark b = q.GetBookmark();
    q.First();
    Bookmark first = q.GetBookmark();
    EXPECT_TRUE(q.BookmarkValid(b));
    EXPECT_EQ(q.CompareBookmarks(first, b), -1);
    EXPECT_EQ(q.CompareBookmarks(b, first), 1);
    EXPECT_EQ(q.CompareBookmarks(b, b), 0);
    q.GotoBookmark(b);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Caio");
    q.Delete();
    EXPECT_FALSE(q.BookmarkValid(b));
    EXPECT_THROW(q.GotoBookmark(b), EDatabaseError);
    EXPECT_FALSE(q.BookmarkValid(0));
}

TEST_F(DataSetTest, BookmarkSurvivesCloseAndReopenByPosition) {
    q.Open();
    q.SetRecNo(4);
    Bookmark b = q.GetBookmark();
    q.Close();
    rows.pop_back();
    rows.insert(rows.begin(), {0, "Zero", 0.0, Variant()});
    q.Open();
    ASSERT_TRUE(q.BookmarkValid(b));
    q.GotoBookmark(b);
    EXPECT_EQ(q.RecNo(), 4);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Caio");
    q.Close();
    rows.resize(2);
    q.Open();
    EXPECT_FALSE(q.BookmarkValid(b));  // the list got shorter
}

TEST_F(DataSetTest, RefreshKeepsPositionAndBookmarks) {
    q.Open();
    q.SetRecNo(2);
    Bookmark b = q.GetBookmark();
    rows[1][1] = "Beatriz";
    q.Refresh();
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Beatriz");
    EXPECT_TRUE(q.BookmarkValid(b));
}

struct FilterCase {
    const char* filter;
    bool caseInsensitive;
    std::vector<int> ids;
};

class FilterTest : public DataSetTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTest, ExpressionSelectsRows) {
    const FilterCase& c = GetParam();
    q.Open();
    q.SetFilterOptions({.caseInsensitive = c.caseInsensitive});
    q.SetFilter(c.filter);
    q.SetFiltered(true);
    EXPECT_EQ(Ids(), c.ids);
    EXPECT_EQ(q.RecordCount(), static_cast<int>(c.ids.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Expressions, FilterTest,
    ::testing::Values(FilterCase{"NOME = 'Caio'", false, {3}}, FilterCase{"ID > 1 AND VALOR >= 30", false, {3, 4}},
                      FilterCase{"ID = 1 OR [NOME] = 'bia'", false, {1, 2}},
                      FilterCase{"NOT (ID < 3)", false, {3, 4}}, FilterCase{"VALOR IS NULL", false, {2}},
                      FilterCase{"DATA IS NOT NULL AND ID <> 4", false, {1, 2}},
                      FilterCase{"NOME = 'B*'", false, {4}}, FilterCase{"NOME = 'b*'", true, {2, 4}},
                      FilterCase{"NOME = 'bia'", true, {2}}, FilterCase{"VALOR > 10.5", false, {3, 4}}));

TEST_F(DataSetTest, BadFilterIsRefusedAndOldFilterKept) {
    q.Open();
    q.SetFilter("ID = 2");
    q.SetFiltered(true);
    EXPECT_THROW(q.SetFilter("ID = = 2"), EDatabaseError);
    EXPECT_EQ(q.Filter(), "ID = 2");
    EXPECT_EQ(Ids(), (std::vector<int>{2}));
}

TEST_F(DataSetTest, OnFilterRecordCombinesWithTheExpression) {
    q.OnFilterRecord = [](DataSet& ds, bool& accept) { accept = ds.FieldByName("ID").AsInteger() % 2 == 0; };
    q.SetFiltered(true);
    q.Open();
    EXPECT_EQ(Ids(), (std::vector<int>{2, 4}));
    q.SetFilter("VALOR > 0");
    EXPECT_EQ(Ids(), (std::vector<int>{4}));
    q.SetFiltered(false);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4}));
}

// A control bound to one field, as the window layer binds them.
class RecordingLink : public DataLink {
public:
    std::vector<std::string> log;
    void ActiveChanged() override { log.push_back(Active() ? "active" : "inactive"); }
    void RecordChanged(Field* f) override { log.push_back(f ? "record " + f->FieldName() : "record"); }
    void DataSetChanged() override { log.push_back("changed"); }
    void DataSetScrolled(int d) override { log.push_back("scrolled " + std::to_string(d)); }
    void EditingChanged() override { log.push_back(Editing() ? "editing" : "browsing"); }
    void UpdateData() override {
        log.push_back("update");
        if (pending.size()) GetDataSet()->FieldByName("NOME").SetText(pending);
        pending.clear();
    }
    std::string pending;
};

TEST_F(DataSetTest, DataLinksHearStateScrollChangesAndWriteBeforePost) {
    DataSource ds(&q);
    RecordingLink link;
    link.SetDataSource(&ds);
    std::vector<std::string> sourceLog;
    ds.OnStateChange = [&](DataSource& s) { sourceLog.push_back("state " + std::to_string(static_cast<int>(s.State()))); };
    ds.OnDataChange = [&](DataSource&, Field* f) { sourceLog.push_back(f ? "data " + f->FieldName() : "data"); };
    q.Open();
    q.Next();
    EXPECT_TRUE(link.Edit());  // AutoEdit puts the dataset in edit
    link.pending = "digitado";
    q.Post();  // the control hands its text over first
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "digitado");
    q.Close();
    EXPECT_EQ(link.log, (std::vector<std::string>{"active", "scrolled 1", "editing", "record", "update",
                                                  "record NOME", "browsing", "changed", "inactive"}));
    EXPECT_EQ(sourceLog, (std::vector<std::string>{"state 1", "data", "state 2", "data", "data NOME", "state 1",
                                                   "data", "state 0"}));
    ds.SetAutoEdit(false);
    q.Open();
    EXPECT_FALSE(link.Edit());
    EXPECT_EQ(q.State(), DataSetState::Browse);
    link.log.clear();
    ds.SetEnabled(false);  // a disabled source silences its links
    q.Next();
    EXPECT_EQ(link.log, (std::vector<std::string>{"inactive"}));
    EXPECT_EQ(ds.State(), DataSetState::Inactive);
}

TEST_F(DataSetTest, DisabledControlsHearOneChangeAtTheEnd) {
    DataSource ds(&q);
    RecordingLink link;
    link.SetDataSource(&ds);
    q.Open();
    link.log.clear();
    q.DisableControls();
    q.DisableControls();
    EXPECT_TRUE(q.ControlsDisabled());
    for (q.First(); !q.Eof(); q.Next()) {
    }
    q.EnableControls();
    EXPECT_TRUE(link.log.empty());
    q.EnableControls();
    EXPECT_FALSE(q.ControlsDisabled());
    EXPECT_EQ(link.log, (std::vector<std::string>{"changed"}));
}

TEST_F(DataSetTest, DestroyingTheDataSetDetachesSourcesAndLinks) {
    RecordingLink link;
    DataSource ds;
    {
        Query temp;
        temp.SetDatabaseName("Data_Base");
        temp.SQL().Add("SELECT ID FROM T");
        ds.SetDataSet(&temp);
        link.SetDataSource(&ds);
        temp.Open();
    }
    EXPECT_EQ(ds.GetDataSet(), nullptr);
    EXPECT_FALSE(link.Active());
    EXPECT_EQ(link.log.back(), "inactive");
}

TEST_F(DataSetTest, WithoutUpdateObjectOrCacheTheQueryIsReadOnly) {
    q.SetCachedUpdates(false);
    q.Open();
    try {
        q.Edit();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Q_Teste: Cannot modify a read-only dataset");
    }
    EXPECT_THROW(q.Delete(), EDatabaseError);
    EXPECT_THROW(q.Append(), EDatabaseError);
}

TEST_F(DataSetTest, RequiredFieldRefusesPost) {
    q.Open();
    q.Append();
    q.FieldByName("ID").SetRequired(true);
    q.FieldByName("ID").SetDisplayLabel("Código");
    try {
        q.Post();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Q_Teste: Field 'Código' must have a value");
    }
    EXPECT_EQ(q.State(), DataSetState::Insert);
}

TEST_F(DataSetTest, ChangedSqlReopensWithTheNewText) {
    q.Open();
    q.SQL().Clear();
    q.SQL().Add("SELECT ID, NOME, VALOR, DATA FROM T WHERE 1 = 1");
    q.Open();
    EXPECT_EQ(fx.connection.log.back().sql, "SELECT ID, NOME, VALOR, DATA FROM T WHERE 1 = 1\r\n");
    EXPECT_EQ(fx.connection.log.size(), 2u);
    EXPECT_THROW(q.ExecSQL(), EDatabaseError);  // still open
}

TEST_F(DataSetTest, OpeningAStatementWithoutRowsFails) {
    q.SQL().Clear();
    q.SQL().Add("UPDATE T SET A = 1");
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_FALSE(q.Active());
    EXPECT_TRUE(fx.database.DataSets().empty());
}

}  // namespace
}  // namespace db
