#include <gtest/gtest.h>

#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/tests/FakeConnection.h"

namespace db {
namespace {

using core::Variant;

class MemTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.SetName("CDS");
        t.GetFieldDefs().Add("Cep", FieldType::String, 9);
        t.GetFieldDefs().Add("Uf", FieldType::String, 2);
        t.GetFieldDefs().Add("Valor", FieldType::Float);
        t.CreateDataSet();
    }
    std::vector<std::string> Ceps() {
        std::vector<std::string> out;
        for (t.First(); !t.Eof(); t.Next()) out.push_back(t.FieldByName("Cep").AsString());
        return out;
    }
    MemTable t;
};

TEST_F(MemTableTest, HoldsRowsWithoutAServer) {
    EXPECT_STREQ(t.ClassName(), "TClientDataSet");
    EXPECT_TRUE(t.IsEmpty());
    t.AppendRecord({"74000-000", "GO", 1.5});
    t.Append();
    t.FieldByName("Cep").SetAsString("01000-000");
    t.FieldByName("Uf").SetAsString("SP");
    t.Post();
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(Ceps(), (std::vector<std::string>{"74000-000", "01000-000"}));
    ASSERT_TRUE(t.Locate("Uf", "go", {.caseInsensitive = true}));
    t.Edit();
    t.FieldByName("Valor").SetAsFloat(2);
    t.Post();
    EXPECT_EQ(t.Lookup("Cep", "74000-000", "Valor"), Variant(2.0));
    t.Delete();
    EXPECT_EQ(Ceps(), (std::vector<std::string>{"01000-000"}));
    t.EmptyDataSet();
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(t.State(), DataSetState::Browse);
}

TEST_F(MemTableTest, IndexFieldNamesKeepsRowsSorted) {
    t.AppendRecord({"3", "SP", 1.0});
    t.AppendRecord({"1", "GO", 2.0});
    t.AppendRecord({"2", "SP", Variant()});
    t.SetIndexFieldNames("Uf;Valor");
    EXPECT_EQ(Ceps(), (std::vector<std::string>{"1", "2", "3"}));
    t.AppendRecord({"0", "AC", 9.0});  // a posted row takes its place in the order
    EXPECT_EQ(t.FieldByName("Cep").AsString(), "0");
    EXPECT_EQ(t.RecNo(), 1);
    t.SetIndexFieldNames("");
    t.SetIndexFieldNames("Cep");
    EXPECT_EQ(Ceps(), (std::vector<std::string>{"0", "1", "2", "3"}));
}

TEST_F(MemTableTest, RecreatingEmptiesAndCloseForgets) {
    t.AppendRecord({"1", "GO", 1.0});
    t.Close();
    t.Open();
    EXPECT_TRUE(t.IsEmpty());
}

TEST_F(MemTableTest, CopyFromTakesStructureAndVisibleRows) {
    testing::FakeDatabase fx;
    fx.connection.onExecute = [](const std::string&, BindList&) {
        return testing::Rows({{"ID", FieldType::Integer}, {"NOME", FieldType::String, 10}},
                             {{1, "a"}, {2, "b"}, {3, "c"}});
    };
    Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT ID, NOME FROM T");
    q.Open();
    q.SetFilter("ID <> 2");
    q.SetFiltered(true);
    t.CopyFrom(q);
    ASSERT_EQ(t.FieldCount(), 2);
    EXPECT_STREQ(t.FieldByName("ID").ClassName(), "TIntegerField");
    EXPECT_EQ(t.FieldByName("NOME").Size(), 10);
    EXPECT_EQ(t.RecordCount(), 2);
    t.Last();
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "c");
}

TEST(MemTablePersistentTest, PersistentFieldsAreTheStructureWithoutFieldDefs) {
    MemTable t;
    t.AddField("CODIGO", FieldType::Integer);
    Field& desc = t.AddField("DESCRICAO", FieldType::String, 40);
    t.CreateDataSet();
    t.AppendRecord({7, "sete"});
    EXPECT_EQ(desc.AsString(), "sete");
    EXPECT_EQ(t.FieldByName("CODIGO").AsInteger(), 7);
    MemTable none;
    EXPECT_THROW(none.CreateDataSet(), EDatabaseError);
}

}  // namespace
}  // namespace db

namespace db {
namespace {

TEST(LookupFieldTest, ShowsTheResultOfTheKeyedRow) {
    MemTable ufs;
    ufs.GetFieldDefs().Add("SIGLA", FieldType::String, 2);
    ufs.GetFieldDefs().Add("NOME", FieldType::String, 30);
    ufs.CreateDataSet();
    ufs.AppendRecord({"GO", "Goiás"});
    ufs.AppendRecord({"SP", "São Paulo"});

    MemTable cidades;
    cidades.GetFieldDefs().Add("CIDADE", FieldType::String, 30);
    cidades.GetFieldDefs().Add("UF", FieldType::String, 2);
    Field& estado = cidades.AddField("ESTADO", FieldType::String, 30, FieldKind::Lookup);
    estado.SetLookupDataSet(&ufs);
    estado.SetKeyFields("UF");
    estado.SetLookupKeyFields("SIGLA");
    estado.SetLookupResultField("NOME");
    cidades.CreateDataSet();
    cidades.AppendRecord({"Goiânia", "GO"});
    EXPECT_EQ(estado.AsString(), "Goiás");
    cidades.Edit();
    cidades.FieldByName("UF").SetAsString("SP");
    EXPECT_EQ(estado.AsString(), "São Paulo");  // follows the key while editing
    cidades.FieldByName("UF").SetAsString("XX");
    EXPECT_TRUE(estado.IsNull());
    cidades.Cancel();
    EXPECT_EQ(estado.AsString(), "Goiás");
}

}  // namespace
}  // namespace db
