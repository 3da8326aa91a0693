#include <gtest/gtest.h>

#include <thread>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/tests/FakeConnection.h"

namespace db {
namespace {

using testing::FakeConnection;

ResultSet OneRow(const std::string&, BindList&) {
    return testing::Rows({{"X", FieldType::Integer}}, {{1}});
}

TEST(AliasTest, QueriesResolveTheAliasOfTheCurrentScopeInAnyCase) {
    FakeConnection hostA, hostB;
    hostA.onExecute = OneRow;
    hostB.onExecute = OneRow;
    AliasTable moduleA, moduleB;
    Database dbA, dbB;
    moduleA.Register("Data_Base", dbA);
    moduleB.Register("Data_Base", dbB);
    dbA.SetHandle(&hostA);
    dbB.SetHandle(&hostB);

    Query q;
    q.SetDatabaseName("DATA_BASE");
    q.SQL().Add("SELECT 1 X FROM DUAL");
    {
        AliasScope scope(moduleA);
        q.Open();
        EXPECT_EQ(&q.GetDatabase(), &dbA);
        q.Close();
        {
            AliasScope inner(moduleB);
            q.Open();
            q.Close();
        }
        EXPECT_EQ(&AliasTable::Current(), &moduleA);  // nesting restores the outer table
    }
    EXPECT_EQ(hostA.log.size(), 1u);
    EXPECT_EQ(hostB.log.size(), 1u);
    EXPECT_EQ(&AliasTable::Current(), &AliasTable::Default());
    try {
        q.Open();  // the default table has no such alias
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Database 'DATA_BASE' not found");
    }
}

TEST(AliasTest, ScopeIsPerThread) {
    AliasTable module;
    AliasScope scope(module);
    AliasTable* seen = nullptr;
    std::thread([&] { seen = &AliasTable::Current(); }).join();
    EXPECT_EQ(seen, &AliasTable::Default());
    EXPECT_EQ(&AliasTable::Current(), &module);
}

TEST(AliasTest, NamingADatabaseRegistersItAndDestroyingUnregisters) {
    AliasTable module;
    AliasScope scope(module);
    {
        Database db;
        db.SetDatabaseName("Data_Base");
        EXPECT_EQ(module.Find("data_base"), &db);
        db.SetDatabaseName("Outro");
        EXPECT_EQ(module.Find("Data_Base"), nullptr);
        EXPECT_EQ(module.Find("OUTRO"), &db);
    }
    EXPECT_EQ(module.Find("Outro"), nullptr);
}

TEST(AliasTest, TableDestroyedBeforeTheDatabase) {
    Database db;
    {
        AliasTable module;
        AliasScope scope(module);
        db.SetDatabaseName("X");
        EXPECT_EQ(module.Find("X"), &db);
    }
    // Renaming (and later destroying) the database touches only live tables.
    db.SetDatabaseName("ALIAS_AFTER_TABLE");
    EXPECT_EQ(AliasTable::Default().Find("alias_after_table"), &db);
}

class DatabaseTest : public ::testing::Test {
protected:
    void TearDown() override { RegisterDriver(nullptr); }
};

TEST_F(DatabaseTest, HandleBindingDoesNotRunAfterConnect) {
    FakeConnection host;
    Database db;
    int afterConnect = 0;
    db.AfterConnect = [&](Database&) { ++afterConnect; };
    db.SetHandle(&host);
    EXPECT_TRUE(db.Connected());
    EXPECT_EQ(db.Handle(), &host);
    EXPECT_EQ(&db.GetConnection(), &host);
    EXPECT_EQ(afterConnect, 0);
    db.SetHandle(nullptr);
    EXPECT_FALSE(db.Connected());
    EXPECT_EQ(afterConnect, 0);
}

TEST_F(DatabaseTest, OwnConnectionComesFromTheDriverWithTheParamsAndRunsAfterConnect) {
    core::StringList seenParams;
    FakeConnection* opened = nullptr;
    RegisterDriver([&](const core::StringList& params) {
        seenParams = params;
        auto c = std::make_unique<FakeConnection>();
        opened = c.get();
        return c;
    });
    Database db;
    db.Params().Add("USER NAME=ORVEX");
    db.Params().Add("DEFAULT COMPANY=3");
    std::vector<std::string> log;
    db.BeforeConnect = [&](Database&) { log.push_back("before"); };
    db.AfterConnect = [&](Database& d) {
        log.push_back("after " + d.Params().Values("DEFAULT COMPANY"));
        d.GetConnection().Execute("BEGIN ORVEX.SET_NLS_PARAMETERS; END;");
    };
    db.Open();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after 3"}));
    EXPECT_EQ(seenParams.Values("user name"), "ORVEX");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->log.size(), 1u);
    db.Open();  // already connected: nothing again
    EXPECT_EQ(log.size(), 2u);
    db.Close();
    EXPECT_FALSE(db.Connected());
}

TEST_F(DatabaseTest, WithoutDriverOpeningFails) {
    RegisterDriver(nullptr);
    Database db;
    EXPECT_THROW(db.Open(), core::DatabaseError);
    EXPECT_FALSE(db.Connected());
}

TEST_F(DatabaseTest, TransactionsGoToTheConnection) {
    testing::FakeDatabase fx;
    Database& db = fx.database;
    EXPECT_FALSE(db.InTransaction());
    db.StartTransaction();
    EXPECT_TRUE(db.InTransaction());
    EXPECT_TRUE(fx.connection.inTransaction);
    db.Commit();
    EXPECT_EQ(fx.connection.commits, 1);
    db.StartTransaction();
    db.Rollback();
    EXPECT_EQ(fx.connection.rollbacks, 1);
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(DatabaseTest, CloseDataSetsAndRebindingCloseTheQueries) {
    testing::FakeDatabase fx;
    fx.connection.onExecute = OneRow;
    Query a, b;
    for (Query* q : {&a, &b}) {
        q->SetDatabaseName("Data_Base");
        q->SQL().Add("SELECT 1 X FROM DUAL");
        q->Open();
    }
    EXPECT_EQ(fx.database.DataSetCount(), 2);
    a.Close();
    EXPECT_EQ(fx.database.DataSetCount(), 1);
    fx.database.CloseDataSets();
    EXPECT_FALSE(b.Active());
    a.Open();
    FakeConnection other;
    fx.database.SetHandle(&other);  // a new handle closes what ran on the old one
    EXPECT_FALSE(a.Active());
    EXPECT_EQ(fx.database.Handle(), &other);
}

TEST_F(DatabaseTest, DestroyingTheDatabaseClosesItsQueries) {
    FakeConnection host;
    host.onExecute = OneRow;
    AliasTable module;
    AliasScope scope(module);
    Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT 1 X FROM DUAL");
    {
        Database db;
        db.SetDatabaseName("Data_Base");
        db.SetHandle(&host);
        q.Open();
    }
    EXPECT_FALSE(q.Active());
}

}  // namespace
}  // namespace db
