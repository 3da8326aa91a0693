#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>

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

// Two clerks on one row: each session's window reads, edits and saves its own copy.
class TwoClerksTest : public EngineTest {
protected:
    static constexpr const char* kModify =
        "UPDATE ORVEX_PEC.LOTE SET DESCRICAO = :DESCRICAO, PESO = NVL(:PESO, 0), DATA = TRUNC(:DATA), "
        "ID_LOTE = :ID_LOTE WHERE ID_LOTE = :OLD_ID_LOTE";
    // the window reads through expressions of its own: a rounded weight, a null weight as zero
    static constexpr const char* kSelect =
        "SELECT ID_LOTE, DESCRICAO, ROUND(NVL(PESO, 0), 2) PESO, DATA, OBS FROM ORVEX_PEC.LOTE WHERE ID_LOTE = :ID";
    struct Clerk {
        explicit Clerk(const std::string& alias) {
            upd.ModifySQL().Add(kModify);
            q.SetDatabaseName(alias);
            q.SQL().Add(kSelect);
            q.SetCachedUpdates(true);
            q.SetUpdateObject(&upd);
        }
        void Open(int id) {
            q.Close();
            q.ParamByName("ID").SetAsInteger(id);
            q.Open();
        }
        void Type(const char* field, const Variant& v) {
            q.Edit();
            q.FieldByName(field).SetValue(v);
            q.Post();
        }
        void Save(Database& db) {
            db.StartTransaction();
            try {
                q.ApplyUpdates();
            } catch (...) {
                db.Rollback();
                throw;
            }
            db.Commit();
            q.CommitUpdates();
        }
        UpdateSql upd;
        Query q;
    };
    void SetUp() override {
        EngineTest::SetUp();
        session->Execute("INSERT INTO ORVEX_PEC.LOTE VALUES (3, 'tres', 7.123456789, NULL, NULL)");
        session->Execute("INSERT INTO ORVEX_PEC.LOTE VALUES (4, 'quatro', NULL, NULL, NULL)");
        other = server->OpenSession();
        otherDatabase.SetDatabaseName("Outra_Base");
        otherDatabase.SetHandle(other.get());
    }
    Variant Stored(int id, const char* column) {
        auto rs = session->Execute("SELECT " + std::string(column) + " FROM ORVEX_PEC.LOTE WHERE ID_LOTE = " +
                                   std::to_string(id));
        return rs.rows.empty() ? Variant() : rs.rows[0][0];
    }
    std::unique_ptr<engine::Session> other;
    Database otherDatabase;
    Clerk first{"Data_Base"}, second{"Outra_Base"};
};

// The second clerk read the row before the first one's change reached it: its save is refused,
// whatever column the first one changed, and it writes nothing; reopened, it saves.
TEST_F(TwoClerksTest, SaveOfARowAnotherSessionChangedSinceReadIsRefused) {
    struct Case {
        int id;
        const char* field;  // what the first clerk types
        Variant value;
    };
    const Case cases[] = {
        {1, "DESCRICAO", Variant("outra")},
        {1, "PESO", Variant(11.25)},
        {3, "PESO", Variant(7.5)},
        {4, "PESO", Variant(3.0)},  // stored null, read as zero
        {2, "DATA", Variant(core::DateTime::FromDate(2024, 3, 1))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " of " + std::to_string(c.id));
        first.Open(c.id);
        second.Open(c.id);
        first.Type(c.field, c.value);
        first.Save(database);
        const Variant kept = Stored(c.id, c.field);
        const Variant typed("segunda " + std::string(c.field));
        second.Type("DESCRICAO", typed);
        try {
            second.Save(otherDatabase);
            ADD_FAILURE() << "the second save overwrote the first";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "O registro de ORVEX_PEC.LOTE (ID_LOTE = " + std::to_string(c.id) +
                          ") foi alterado por outro usuário depois de aberto. Feche e abra-o novamente.");
        }
        EXPECT_TRUE(second.q.UpdatesPending());
        EXPECT_NE(Stored(c.id, "DESCRICAO"), typed);
        EXPECT_EQ(Stored(c.id, c.field), kept);
        second.q.CancelUpdates();
        second.Open(c.id);
        second.Type("DESCRICAO", typed);
        EXPECT_NO_THROW(second.Save(otherDatabase));
        EXPECT_EQ(Stored(c.id, "DESCRICAO"), typed);
        if (c.field != std::string("DESCRICAO")) {
            EXPECT_EQ(Stored(c.id, c.field), kept);
        }
    }
}

// Saves that are no conflict: values read through expressions (rounded, null as zero), a column
// the save does not write changed elsewhere, the same copy saved again, the key changed, a save
// rolled back and applied again.
TEST_F(TwoClerksTest, SavesWithoutAnotherSessionsChangeGoThrough) {
    struct Case {
        int id;
        const char* what;
        const char* before;  // what another session writes first; null: nothing
        bool rollBackFirst;
        const char* own = nullptr;  // what this clerk's own session writes before typing
        bool ownWhileEditing = false;
    };
    const Case cases[] = {
        {1, "date and fraction read back", nullptr, false},
        {3, "fraction rounded by the read", nullptr, false},
        {4, "null read as zero", nullptr, false},
        {2, "column the save does not write", "UPDATE ORVEX_PEC.LOTE SET OBS = 'mudou' WHERE ID_LOTE = 2", false},
        {3, "save rolled back and applied again", nullptr, true},
        {1, "own statement before editing", nullptr, false, "UPDATE ORVEX_PEC.LOTE SET PESO = 99 WHERE ID_LOTE = 1"},
        {3, "own statement while editing", nullptr, false, "UPDATE ORVEX_PEC.LOTE SET PESO = 98, DESCRICAO = 'p' WHERE ID_LOTE = 3",
         true},
        {4, "own statement rolled back", nullptr, false, "UPDATE ORVEX_PEC.LOTE SET PESO = 97 WHERE ID_LOTE = 4", true},
    };
    auto own = [&](const char* sql, bool rollBack) {
        Query w;
        w.SetDatabaseName("Data_Base");
        w.SQL().Add(sql);
        if (rollBack) database.StartTransaction();
        w.ExecSQL();
        if (rollBack) database.Rollback();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        first.Open(c.id);
        ASSERT_FALSE(first.q.Eof());
        if (c.before) {
            other->Execute(c.before);
            other->Execute("COMMIT");
        }
        if (c.own && !c.ownWhileEditing) own(c.own, false);
        first.q.Edit();
        if (c.own && c.ownWhileEditing) own(c.own, c.id == 4);
        first.Type("DESCRICAO", Variant("x"));
        if (c.rollBackFirst) {
            database.StartTransaction();
            first.q.ApplyUpdates();
            first.q.CommitUpdates();
            database.Rollback();
            first.q.RestoreCommittedUpdates();
        }
        EXPECT_NO_THROW(first.Save(database));
        EXPECT_EQ(Stored(c.id, "DESCRICAO"), Variant("x"));
        // the same copy once more, now holding what this session wrote
        first.Type("DESCRICAO", Variant("y"));
        EXPECT_NO_THROW(first.Save(database));
        EXPECT_EQ(Stored(c.id, "DESCRICAO"), Variant("y"));
    }
    first.Open(1);
    first.Type("ID_LOTE", Variant(7));
    EXPECT_NO_THROW(first.Save(database));
    first.Type("DESCRICAO", Variant("sete"));
    EXPECT_NO_THROW(first.Save(database));
    EXPECT_EQ(Stored(7, "DESCRICAO"), Variant("sete"));
}

// Another session saves while this one, editing the row, writes elsewhere before its save:
// its own write does not make the other's change its own.
TEST_F(TwoClerksTest, ChangeOfAnotherSessionIsSeenAcrossThisOnesOwnWrites) {
    first.Open(1);
    first.q.Edit();
    first.q.FieldByName("DESCRICAO").SetAsString("deste");
    other->Execute("UPDATE ORVEX_PEC.LOTE SET PESO = 5 WHERE ID_LOTE = 1");
    Query w;
    w.SetDatabaseName("Data_Base");
    w.SQL().Add("UPDATE ORVEX_PEC.LOTE SET OBS = 'nota' WHERE ID_LOTE = 2");
    w.ExecSQL();
    first.q.Post();
    EXPECT_THROW(first.Save(database), EDatabaseError);
    EXPECT_EQ(Stored(1, "PESO"), Variant(5));
    EXPECT_EQ(Stored(1, "DESCRICAO"), Variant("um"));
}

// A list of many rows keeps what it read from the moment it opened: another session's change
// made before this clerk's first edit of the row is caught as well, and a row nobody else
// touched saves. The same holds for a list small enough to be read row by row.
TEST_F(TwoClerksTest, ARowChangedElsewhereBeforeItsFirstEditIsRefusedInALongList) {
    for (int id = 10; id < 260; ++id)
        session->Execute("INSERT INTO ORVEX_PEC.LOTE VALUES (" + std::to_string(id) + ", 'lote', " + std::to_string(id) +
                         ", NULL, NULL)");
    struct Case {
        const char* list;
        int changed;  // the row the other session changes before the edit
    };
    const Case cases[] = {{"ID_LOTE >= :ID", 200}, {"ID_LOTE >= :ID", 10}, {"ID_LOTE >= :ID AND ID_LOTE < 30", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        second.q.Close();
        second.q.SQL().Clear();
        second.q.SQL().Add(std::string(kSelect).replace(std::string(kSelect).find("ID_LOTE = :ID"), 13, c.list) +
                           " ORDER BY ID_LOTE");
        second.q.ParamByName("ID").SetAsInteger(10);
        second.q.Open();
        other->Execute("UPDATE ORVEX_PEC.LOTE SET PESO = 1 WHERE ID_LOTE = " + std::to_string(c.changed));
        other->Execute("COMMIT");
        ASSERT_TRUE(second.q.Locate("ID_LOTE", Variant(c.changed)));
        second.Type("DESCRICAO", Variant("segunda"));
        EXPECT_THROW(second.Save(otherDatabase), EDatabaseError);
        EXPECT_EQ(Stored(c.changed, "DESCRICAO"), Variant("lote"));
        EXPECT_EQ(Stored(c.changed, "PESO"), Variant(1));
        second.q.CancelUpdates();
        ASSERT_TRUE(second.q.Locate("ID_LOTE", Variant(c.changed + 1)));
        second.Type("DESCRICAO", Variant("segunda"));
        EXPECT_NO_THROW(second.Save(otherDatabase));
        EXPECT_EQ(Stored(c.changed + 1, "DESCRICAO"), Variant("segunda"));
    }
}

TEST_F(TwoClerksTest, SaveOfARowAnotherSessionDeletedSaysItIsGone) {
    first.Open(2);
    other->Execute("DELETE FROM ORVEX_PEC.LOTE WHERE ID_LOTE = 2");
    other->Execute("COMMIT");
    first.Type("DESCRICAO", Variant("sumiu"));
    try {
        first.Save(database);
        ADD_FAILURE() << "a save of a deleted row went through";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "O registro de ORVEX_PEC.LOTE (ID_LOTE = 2) não existe mais: foi excluído em outra sessão.");
    }
    EXPECT_TRUE(first.q.UpdatesPending());
}

// A read hands the rows over and leaves the query closed; opening on a part of them shows
// that part with the statement's fields, whatever the table holds by then, and the next
// plain open runs the statement again.
TEST_F(EngineTest, OpenOnShowsTheRowsOfAnEarlierReadWithoutRunningTheStatement) {
    q.SQL().Add("SELECT ID_LOTE, DESCRICAO, PESO FROM ORVEX_PEC.LOTE WHERE ID_LOTE >= :ID ORDER BY ID_LOTE");
    q.ParamByName("ID").SetAsInteger(1);
    ResultSet lidos = q.Read();
    EXPECT_FALSE(q.Active());
    ASSERT_EQ(lidos.rows.size(), 2u);
    session->Execute("DELETE FROM ORVEX_PEC.LOTE");
    lidos.rows.erase(lidos.rows.begin());
    q.OpenOn(lidos);
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_STREQ(q.FieldByName("PESO").ClassName(), "TFloatField");
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "dois");
    EXPECT_DOUBLE_EQ(q.FieldByName("PESO").AsFloat(), 20);
    q.Close();
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
}

// A session's data mark over a database file stands while nothing is written, whatever is read
// or locked, and moves with its own write (committed or not) and with another session's commit.
TEST(EngineMarkTest, TheDataMarkMovesWithEveryWriteOfEitherSession) {
    const std::filesystem::path pasta =
        std::filesystem::temp_directory_path() / ("marca-" + std::to_string(::getpid()));
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    {
        engine::Server server(engine::Server::Options{pasta.string(), "marca", {"ORVEX", "ORVEX_PEC"}});
        auto session = server.OpenSession();
        auto other = server.OpenSession();
        session->Execute("CREATE TABLE ORVEX_PEC.LOTE (ID_LOTE NUMBER(9) PRIMARY KEY, PESO NUMBER(12,3))");
        session->Execute("INSERT INTO ORVEX_PEC.LOTE VALUES (1, 10)");
        session->Execute("INSERT INTO ORVEX_PEC.LOTE VALUES (2, 20)");
        session->Execute("COMMIT");
        struct Caso {
            const char* nome;
            std::function<void()> faz;
            bool muda;
        };
        const std::vector<Caso> casos{
            {"a read", [&] { session->Execute("SELECT * FROM ORVEX_PEC.LOTE"); }, false},
            {"a lock", [&] {
                 session->StartTransaction();
                 session->Execute("SELECT * FROM ORVEX_PEC.LOTE WHERE ID_LOTE = 1 FOR UPDATE NOWAIT");
                 session->Rollback();
             }, false},
            {"another session's read", [&] { other->Execute("SELECT * FROM ORVEX_PEC.LOTE"); }, false},
            {"its own write", [&] { session->Execute("UPDATE ORVEX_PEC.LOTE SET PESO = 11 WHERE ID_LOTE = 1"); }, true},
            {"its write undone", [&] {
                 session->StartTransaction();
                 session->Execute("UPDATE ORVEX_PEC.LOTE SET PESO = 12 WHERE ID_LOTE = 1");
                 session->Rollback();
             }, true},
            {"another session's commit", [&] {
                 other->Execute("UPDATE ORVEX_PEC.LOTE SET PESO = 13 WHERE ID_LOTE = 2");
                 other->Execute("COMMIT");
             }, true},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            const auto antes = session->Mark();
            ASSERT_TRUE(antes.has_value());
            c.faz();
            EXPECT_EQ(session->Mark() != antes, c.muda);
        }
    }
    std::filesystem::remove_all(pasta);
}

// The rows of an open are handed over as read and the query closes; not while a row holds a
// change of the cache, and the query then stays open with it.
TEST_F(TwoClerksTest, TakeReadHandsOverTheOpenRowsAsReadUnlessOneIsChanged) {
    first.q.ParamByName("ID").SetAsInteger(3);
    const ResultSet lido = first.q.Read();
    first.Open(3);
    auto tomado = first.q.TakeRead();
    ASSERT_TRUE(tomado.has_value());
    EXPECT_FALSE(first.q.Active());
    ASSERT_EQ(tomado->columns.size(), lido.columns.size());
    for (size_t c = 0; c < lido.columns.size(); ++c) EXPECT_EQ(tomado->columns[c].name, lido.columns[c].name);
    ASSERT_EQ(tomado->rows.size(), 1u);
    EXPECT_TRUE(tomado->rows == lido.rows);
    EXPECT_EQ(tomado->rows[0][2], Variant(7.12));

    first.Open(3);
    first.Type("DESCRICAO", Variant("mudou"));
    EXPECT_FALSE(first.q.TakeRead().has_value());
    ASSERT_TRUE(first.q.Active());
    EXPECT_EQ(first.q.FieldByName("DESCRICAO").AsString(), "mudou");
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
