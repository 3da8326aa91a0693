#include <gtest/gtest.h>

#include "platform/db/Query.h"
#include "platform/db/tests/FakeConnection.h"

namespace db {
namespace {

using core::Variant;

// Orders (master) and their items (detail) on a fake server.
class MasterDetailTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx.connection.onExecute = [](const std::string& sql, BindList& binds) {
            if (sql.find("FROM PEDIDO") != std::string::npos)
                return testing::Rows({{"ID_PEDIDO", FieldType::Integer}, {"EMPRESA", FieldType::Integer}},
                                     {{10, 1}, {20, 1}, {30, 2}});
            std::vector<std::vector<Variant>> rows;
            int64_t pedido = binds.at(0).value.IsNull() ? -1 : binds.at(0).value.AsInteger();
            for (int i = 1; i <= pedido / 10; ++i) rows.push_back({pedido, i});
            return testing::Rows({{"ID_PEDIDO", FieldType::Integer}, {"ITEM", FieldType::Integer}}, rows);
        };
        master.SetDatabaseName("Data_Base");
        master.SQL().Add("SELECT ID_PEDIDO, EMPRESA FROM PEDIDO");
        master.SetCachedUpdates(true);
        source.SetDataSet(&master);
        detail.SetDatabaseName("Data_Base");
        detail.SQL().Add("SELECT ID_PEDIDO, ITEM FROM ITEM WHERE ID_PEDIDO = :ID_PEDIDO");
        detail.SetDataSource(&source);
        detail.AfterOpen = [this](DataSet&) { ++detailOpens; };
    }
    testing::FakeDatabase fx;
    Query master, detail;
    DataSource source;
    int detailOpens = 0;
};

TEST_F(MasterDetailTest, DetailFollowsTheMastersRow) {
    master.Open();
    detail.Open();
    EXPECT_EQ(detail.RecordCount(), 1);
    master.Next();
    EXPECT_EQ(detail.RecordCount(), 2);
    EXPECT_EQ(detail.FieldByName("ID_PEDIDO").AsInteger(), 20);
    EXPECT_TRUE(master.Locate("ID_PEDIDO", 30));
    EXPECT_EQ(detail.RecordCount(), 3);
    EXPECT_FALSE(detail.ParamByName("ID_PEDIDO").Bound());  // keeps following
    EXPECT_EQ(detailOpens, 3);
}

TEST_F(MasterDetailTest, ClosedDetailStaysClosedAndExplicitValueWins) {
    master.Open();
    master.Next();
    EXPECT_FALSE(detail.Active());
    detail.ParamByName("ID_PEDIDO").SetAsInteger(30);
    detail.Open();
    EXPECT_EQ(detail.RecordCount(), 3);
    master.First();
    EXPECT_EQ(detail.RecordCount(), 3);  // reopened, but the bound value stays
}

TEST_F(MasterDetailTest, DisabledMasterControlsDeferTheReopen) {
    master.Open();
    detail.Open();
    detailOpens = 0;
    master.DisableControls();
    for (master.First(); !master.Eof(); master.Next()) {
    }
    EXPECT_EQ(detailOpens, 0);
    master.EnableControls();
    EXPECT_EQ(detailOpens, 1);
    EXPECT_EQ(detail.FieldByName("ID_PEDIDO").AsInteger(), 30);
}

TEST_F(MasterDetailTest, NewMasterRowEmptiesTheDetail) {
    master.Open();
    detail.Open();
    master.Append();
    EXPECT_TRUE(detail.IsEmpty());
    EXPECT_TRUE(detail.ParamByName("ID_PEDIDO").IsNull());
}

TEST_F(MasterDetailTest, ASourceOverItselfIsRefused) {
    DataSource own(&detail);
    EXPECT_THROW(detail.SetDataSource(&own), EDatabaseError);
}

}  // namespace
}  // namespace db
