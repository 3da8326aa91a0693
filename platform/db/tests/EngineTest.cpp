#include <gtest/gtest.h>

#include <atomic>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/db/UpdateSql.h"
#include "platform/db/engine/Server.h"

namespace db {
namespace {

using core::Variant;

// The dataset layer over the embedded server, as modules use it.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        server = std::make_unique<engine::Server>(
            engine::Server::Options{"", "dbtest" + std::to_string(++counter), {"ORVEX", "ORVEX_PEC"}});
        session = server->OpenSession();
        session->Execute(
            "CREATE TABLE ORVEX_PEC.LOTE (ID_LOTE NUMBER(9) PRIMARY KEY, DESCRICAO VARCHAR2(30), "
            "PESO NUMBER(12,3), DATA DATE, OBS CLOB)");
        session->Execute("INSERT INTO ORVEX_PEC.LOTE VALUES (1, 'um', 10.5, TO_DATE('01/02/2024','DD/MM/YYYY'), NULL)");
        session->Execute("INSERT INTO ORVEX_PEC.LOTE VALUES (2, 'dois', 20, NULL, 'texto')");
        database.SetDatabaseName("Data_Base");
        database.SetHandle(session.get());
        q.SetDatabaseName("Data_Base");
    }
    std::vector<std::vector<Variant>> Table() {
        Query t;
        t.SetDatabaseName("Data_Base");
        t.SQL().Add("SELECT ID_LOTE, DESCRICAO FROM ORVEX_PEC.LOTE ORDER BY ID_LOTE");
        t.Open();
        std::vector<std::vector<Variant>> out;
        for (; !t.Eof(); t.Next()) out.push_back({t.Fields(0).Value(), t.Fields(1).Value()});
        return out;
    }

    std::unique_ptr<engine::Server> server;
    std::unique_ptr<engine::Session> session;
    AliasTable aliases;
    AliasScope scope{aliases};
    Database database;
    Query q;
};

TEST_F(EngineTest, FieldTypesFollowTheColumns) {
    q.SQL().Add("SELECT ID_LOTE, DESCRICAO, PESO, DATA, OBS, 'abc' LITERAL FROM ORVEX_PEC.LOTE WHERE ID_LOTE = :ID");
    q.ParamByName("ID").SetAsInteger(1);
    q.Open();
    ASSERT_EQ(q.FieldCount(), 6);
    EXPECT_STREQ(q.FieldByName("ID_LOTE").ClassName(), "TIntegerField");
    EXPECT_STREQ(q.FieldByName("DESCRICAO").ClassName(), "TStringField");
    EXPECT_EQ(q.FieldByName("DESCRICAO").Size(), 30);
    EXPECT_STREQ(q.FieldByName("PESO").ClassName(), "TFloatField");
    EXPECT_STREQ(q.FieldByName("DATA").ClassName(), "TDateTimeField");
    EXPECT_STREQ(q.FieldByName("OBS").ClassName(), "TMemoField");
    EXPECT_STREQ(q.FieldByName("LITERAL").ClassName(), "TStringField");
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("PESO").AsString(), "10,5");
    EXPECT_EQ(q.FieldByName("DATA").AsString(), "01/02/2024");
}

TEST_F(EngineTest, CachedUpdatesReachTheTableOnlyWhenApplied) {
    UpdateSql upd;
    upd.ModifySQL().Add("UPDATE ORVEX_PEC.LOTE SET ID_LOTE = :ID_LOTE, DESCRICAO = :DESCRICAO WHERE ID_LOTE = :OLD_ID_LOTE");
    upd.InsertSQL().Add("INSERT INTO ORVEX_PEC.LOTE (ID_LOTE, DESCRICAO) VALUES (:ID_LOTE, :DESCRICAO)");
    upd.DeleteSQL().Add("DELETE ORVEX_PEC.LOTE WHERE ID_LOTE = :OLD_ID_LOTE");
    q.SQL().Add("SELECT ID_LOTE, DESCRICAO FROM ORVEX_PEC.LOTE ORDER BY ID_LOTE");
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&upd);
    q.Open();
    q.Edit();
    q.FieldByName("ID_LOTE").SetAsInteger(10);  // the key itself changes: OLD_ finds the row
    q.FieldByName("DESCRICAO").SetAsString("dez");
    q.Post();
    q.Next();
    q.Delete();
    q.Append();
    q.FieldByName("ID_LOTE").SetAsInteger(3);
    q.FieldByName("DESCRICAO").SetAsString("três");
    q.Post();
    EXPECT_EQ(Table().size(), 2u);  // nothing written yet
    EXPECT_EQ(Table()[0][1], Variant("um"));

    database.StartTransaction();
    q.ApplyUpdates();
    database.Commit();
    q.CommitUpdates();
    EXPECT_EQ(Table(), (std::vector<std::vector<Variant>>{{3, "três"}, {10, "dez"}}));
}

TEST_F(EngineTest, DummyModifyStatementRefreshesTheRowInMemoryOnly) {
    UpdateSql upd;
    upd.ModifySQL().Add("UPDATE DUAL SET DUMMY = DUMMY");
    q.SQL().Add("SELECT ID_LOTE, DESCRICAO FROM ORVEX_PEC.LOTE ORDER BY ID_LOTE");
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&upd);
    q.Open();
    q.Edit();
    q.FieldByName("DESCRICAO").SetAsString("só na memória");
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "só na memória");
    EXPECT_EQ(Table()[0][1], Variant("um"));
}

TEST_F(EngineTest, FailedApplyRollsBackAndRetries) {
    UpdateSql upd;
    upd.InsertSQL().Add("INSERT INTO ORVEX_PEC.LOTE (ID_LOTE, DESCRICAO) VALUES (:ID_LOTE, :DESCRICAO)");
    q.SQL().Add("SELECT ID_LOTE, DESCRICAO FROM ORVEX_PEC.LOTE");
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&upd);
    q.Open();
    q.Append();
    q.FieldByName("ID_LOTE").SetAsInteger(5);
    q.Post();
    q.Append();
    q.FieldByName("ID_LOTE").SetAsInteger(1);  // duplicate key
    q.Post();
    database.StartTransaction();
    EXPECT_THROW(q.ApplyUpdates(), core::DatabaseError);
    database.Rollback();
    EXPECT_EQ(Table().size(), 2u);  // the first insert went with the rollback
    q.Edit();
    q.FieldByName("ID_LOTE").SetAsInteger(6);
    q.Post();
    database.StartTransaction();
    q.ApplyUpdates();
    database.Commit();
    q.CommitUpdates();
    EXPECT_EQ(Table().size(), 4u);
}

TEST_F(EngineTest, ParametersWithQuotedNamesAndDoubleColons) {
    q.SQL().Add("SELECT DESCRICAO FROM ORVEX_PEC.LOTE WHERE ID_LOTE = :\"Código do Lote\"");
    q.SQL().Add("/*EXTRA(R) AND ID_LOTE = ::ID EXTRA(R)*/");
    q.ParamByName("código do lote").SetAsInteger(2);
    q.Open();
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "dois");
}

TEST_F(EngineTest, MasterDetailOverTheServer) {
    session->Execute("CREATE TABLE ORVEX_PEC.PESAGEM (ID_LOTE NUMBER(9), PESO NUMBER(12,3))");
    session->Execute("INSERT INTO ORVEX_PEC.PESAGEM VALUES (1, 100)");
    session->Execute("INSERT INTO ORVEX_PEC.PESAGEM VALUES (2, 200)");
    session->Execute("INSERT INTO ORVEX_PEC.PESAGEM VALUES (2, 250)");
    q.SQL().Add("SELECT ID_LOTE FROM ORVEX_PEC.LOTE ORDER BY ID_LOTE");
    DataSource ds(&q);
    Query detail;
    detail.SetDatabaseName("Data_Base");
    detail.SQL().Add("SELECT SUM(PESO) TOTAL, COUNT(*) N FROM ORVEX_PEC.PESAGEM WHERE ID_LOTE = :ID_LOTE");
    detail.SetDataSource(&ds);
    q.Open();
    detail.Open();
    EXPECT_EQ(detail.FieldByName("TOTAL").AsFloat(), 100.0);
    q.Next();
    EXPECT_EQ(detail.FieldByName("TOTAL").AsFloat(), 450.0);
    EXPECT_EQ(detail.FieldByName("N").AsInteger(), 2);
}

TEST_F(EngineTest, StoredProcReadsOutParameters) {
    engine::Routine r;
    r.name = "ORVEX.PKG_TESTE.DOBRA";
    r.isFunction = false;
    r.params = {{"P_VALOR", false, false, {}}, {"P_RESULTADO", true, false, {}}};
    r.body = [](engine::CallContext& c) {
        c.args[1] = Variant(c.args[0].AsFloat() * 2);
        return Variant();
    };
    server->GetCatalog().Register(r);
    StoredProc sp;
    sp.SetDatabaseName("Data_Base");
    sp.SetStoredProcName("ORVEX.PKG_TESTE.DOBRA");
    sp.GetParams().CreateParam(FieldType::Float, "P_VALOR", ParamDirection::Input);
    sp.GetParams().CreateParam(FieldType::Float, "P_RESULTADO", ParamDirection::Output);
    sp.ParamByName("P_VALOR").SetAsFloat(21);
    sp.ExecProc();
    EXPECT_EQ(sp.ParamByName("P_RESULTADO").AsFloat(), 42.0);
}

TEST_F(EngineTest, BlockOutputBindsComeBackIntoQueryParams) {
    q.SQL().Add("BEGIN SELECT COUNT(*) INTO :N FROM ORVEX_PEC.LOTE; END;");
    q.ParamByName("N").SetParamType(ParamDirection::Output);
    q.ExecSQL();
    EXPECT_EQ(q.ParamByName("N").AsInteger(), 2);
}

}  // namespace
}  // namespace db
