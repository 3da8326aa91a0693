#include <gtest/gtest.h>

#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/db/tests/FakeConnection.h"

namespace db {
namespace {

using core::Variant;
using testing::Executed;

class CachedUpdatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx.connection.onExecute = [this](const std::string& sql, BindList&) {
            if (sql.rfind("SELECT", 0) == 0)
                return testing::Rows({{"ID", FieldType::Integer}, {"NOME", FieldType::String, 30}}, rows);
            if (failOn && sql.find(failOn) != std::string::npos) throw core::DatabaseError(1, "ORA-00001: unique constraint violated");
            ResultSet r;
            r.rowsAffected = affected;
            return r;
        };
        q.SetName("Q_Item");
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("SELECT ID, NOME FROM T");
        q.SetCachedUpdates(true);
        upd.ModifySQL().Add("UPDATE T SET ID = :ID, NOME = :NOME WHERE ID = :OLD_ID");
        upd.InsertSQL().Add("INSERT INTO T (ID, NOME) VALUES (:ID, :NOME)");
        upd.DeleteSQL().Add("DELETE FROM T WHERE ID = :OLD_ID");
        q.SetUpdateObject(&upd);
        q.Open();
    }
    std::vector<Executed> Writes() { return fx.connection.Writes(); }
    void EditRow(int id, const char* nome) {
        ASSERT_TRUE(q.Locate("ID", id));
        q.Edit();
        q.FieldByName("NOME").SetAsString(nome);
        q.Post();
    }
    void AppendRow(int id, const char* nome) {
        q.Append();
        q.FieldByName("ID").SetAsInteger(id);
        q.FieldByName("NOME").SetAsString(nome);
        q.Post();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName("NOME").AsString());
        return out;
    }

    std::vector<std::vector<Variant>> rows{{1, "um"}, {2, "dois"}, {3, "tres"}};
    const char* failOn = nullptr;
    int64_t affected = 1;
    testing::FakeDatabase fx;
    UpdateSql upd;
    Query q;
};

TEST_F(CachedUpdatesTest, PostKeepsRowsInTheCacheUntilApplied) {
    EditRow(2, "DOIS");
    AppendRow(4, "quatro");
    ASSERT_TRUE(q.Locate("ID", 1));
    q.Delete();
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(q.RecordCount(), 3);
    ASSERT_TRUE(q.Locate("ID", 2));
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Modified);
    EXPECT_EQ(q.FieldByName("NOME").OldValue(), Variant("dois"));
    ASSERT_TRUE(q.Locate("ID", 4));
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Inserted);
    EXPECT_TRUE(q.FieldByName("NOME").OldValue().IsNull());
}

TEST_F(CachedUpdatesTest, ApplyWritesEveryKindWithOldValuesThenCommitClears) {
    EditRow(2, "DOIS");
    ASSERT_TRUE(q.Locate("ID", 3));
    q.Edit();
    q.FieldByName("ID").SetAsInteger(30);  // key change: OLD_ID is the fetched key
    q.Post();
    EditRow(30, "trinta");  // a second edit keeps the first old values
    ASSERT_TRUE(q.Locate("ID", 1));
    q.Delete();
    AppendRow(4, "quatro");
    q.ApplyUpdates();
    std::vector<Executed> w = Writes();
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0].sql, "DELETE FROM T WHERE ID = :1\r\n");
    EXPECT_EQ(w[0].values, (std::vector<Variant>{1}));
    EXPECT_EQ(w[1].values, (std::vector<Variant>{2, "DOIS", 2}));
    EXPECT_EQ(w[2].values, (std::vector<Variant>{30, "trinta", 3}));
    EXPECT_EQ(w[3].sql, "INSERT INTO T (ID, NOME) VALUES (:1, :2)\r\n");
    EXPECT_EQ(w[3].values, (std::vector<Variant>{4, "quatro"}));
    EXPECT_TRUE(q.UpdatesPending());  // until committed
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(Names(), (std::vector<std::string>{"DOIS", "trinta", "quatro"}));
    ASSERT_TRUE(q.Locate("ID", 30));
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Unmodified);
    EXPECT_EQ(q.FieldByName("ID").OldValue(), Variant(30));
}

TEST_F(CachedUpdatesTest, ApplyPostsTheRowBeingEdited) {
    ASSERT_TRUE(q.Locate("ID", 2));
    q.Edit();
    q.FieldByName("NOME").SetAsString("x");
    q.ApplyUpdates();
    EXPECT_EQ(q.State(), DataSetState::Browse);
    ASSERT_EQ(Writes().size(), 1u);
}

TEST_F(CachedUpdatesTest, FailedApplyLeavesTheCacheForARetry) {
    EditRow(1, "UM");
    AppendRow(4, "quatro");
    failOn = "INSERT";
    EXPECT_THROW(q.ApplyUpdates(), core::DatabaseError);
    q.CommitUpdates();  // nothing was applied for good: nothing is cleared
    EXPECT_TRUE(q.UpdatesPending());
    ASSERT_TRUE(q.Locate("ID", 1));
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Modified);
    EXPECT_EQ(q.FieldByName("NOME").OldValue(), Variant("um"));
    failOn = nullptr;
    fx.connection.log.clear();
    q.ApplyUpdates();  // after the caller's rollback, both rows are written again
    EXPECT_EQ(Writes().size(), 2u);
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
}

// A handler applied and committed the cache inside a transaction that was then rolled back:
// the new row must be inserted again and the changed one written with its old key.
TEST_F(CachedUpdatesTest, RolledBackCommitLeavesTheRowsPendingAgain) {
    ASSERT_TRUE(q.Locate("ID", 2));
    q.Edit();
    q.FieldByName("ID").SetAsInteger(20);
    q.Post();
    AppendRow(4, "quatro");
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    q.RestoreCommittedUpdates();
    ASSERT_TRUE(q.Locate("ID", 4));
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Inserted);
    ASSERT_TRUE(q.Locate("ID", 20));
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Modified);
    fx.connection.log.clear();
    q.ApplyUpdates();
    std::vector<Executed> w = Writes();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].values, (std::vector<Variant>{20, "dois", 2}));
    EXPECT_EQ(w[1].values, (std::vector<Variant>{4, "quatro"}));
    q.CommitUpdates();
    // once something else was posted, an earlier commit is no longer undone
    EditRow(1, "UM");
    q.RestoreCommittedUpdates();
    ASSERT_TRUE(q.Locate("ID", 4));
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Unmodified);
}

TEST_F(CachedUpdatesTest, WriteTouchingNoRowFails) {
    EditRow(1, "UM");
    affected = 0;
    try {
        q.ApplyUpdates();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Update failed");
    }
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(CachedUpdatesTest, DeletingARowAnotherSessionDeletedSaysItIsGone) {
    ASSERT_TRUE(q.Locate("ID", 2));
    q.Delete();
    affected = 0;
    try {
        q.ApplyUpdates();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "O registro não existe mais: foi excluído em outra sessão.");
    }
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(CachedUpdatesTest, CommitWithoutApplyKeepsRowsPending) {
    EditRow(1, "UM");
    q.CommitUpdates();
    EXPECT_TRUE(q.UpdatesPending());
    q.ApplyUpdates();
    EXPECT_EQ(Writes().size(), 1u);
}

TEST_F(CachedUpdatesTest, CancelUpdatesRestoresEverything) {
    EditRow(2, "DOIS");
    AppendRow(4, "quatro");
    ASSERT_TRUE(q.Locate("ID", 1));
    q.Delete();
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(Names(), (std::vector<std::string>{"um", "dois", "tres"}));
}

TEST_F(CachedUpdatesTest, RevertRecordUndoesOnlyTheCurrentRow) {
    EditRow(1, "UM");
    EditRow(2, "DOIS");
    q.RevertRecord();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "dois");
    AppendRow(4, "quatro");
    q.RevertRecord();
    EXPECT_EQ(Names(), (std::vector<std::string>{"UM", "dois", "tres"}));
    q.ApplyUpdates();
    EXPECT_EQ(Writes().size(), 1u);
}

TEST_F(CachedUpdatesTest, InsertedThenDeletedRowWritesNothing) {
    AppendRow(4, "quatro");
    q.Delete();
    EXPECT_FALSE(q.UpdatesPending());
    q.ApplyUpdates();
    EXPECT_TRUE(Writes().empty());
}

TEST_F(CachedUpdatesTest, SwappedStatementIsUsedAndCanBePutBack) {
    core::StringList kept = upd.ModifySQL();
    upd.ModifySQL().Clear();
    upd.ModifySQL().Add("UPDATE DUAL SET DUMMY = DUMMY");
    EditRow(1, "UM");
    q.ApplyUpdates();
    q.CommitUpdates();
    upd.SetSQL(UpdateKind::Modify, kept);
    EditRow(2, "DOIS");
    q.ApplyUpdates();
    std::vector<Executed> w = Writes();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].sql, "UPDATE DUAL SET DUMMY = DUMMY\r\n");
    EXPECT_EQ(w[1].sql, "UPDATE T SET ID = :1, NOME = :2 WHERE ID = :3\r\n");
}

TEST_F(CachedUpdatesTest, SwappedUpdateObject) {
    UpdateSql other;
    other.ModifySQL().Add("UPDATE OUTRA SET NOME = :NOME WHERE ID = :OLD_ID");
    q.SetUpdateObject(&other);
    EXPECT_EQ(upd.GetDataSet(), nullptr);
    EXPECT_EQ(other.GetDataSet(), &q);
    EditRow(3, "TRES");
    q.ApplyUpdates();
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(Writes()[0].sql, "UPDATE OUTRA SET NOME = :1 WHERE ID = :2\r\n");
    EXPECT_EQ(Writes()[0].values, (std::vector<Variant>{"TRES", 3}));
}

TEST_F(CachedUpdatesTest, CommentOnlyStatementsKeepRowsInTheCacheOnly) {
    UpdateSql cacheOnly;
    cacheOnly.ModifySQL().Add("/* inserido para permitir alterar */");
    cacheOnly.InsertSQL().Add("/* inserido para permitir inserir */");
    q.SetUpdateObject(&cacheOnly);  // the delete statement is empty
    EditRow(1, "UM");
    AppendRow(9, "nove");
    ASSERT_TRUE(q.Locate("ID", 2));
    q.Delete();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_TRUE(fx.connection.Writes().empty());
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(Names(), (std::vector<std::string>{"UM", "tres", "nove"}));
}

TEST_F(CachedUpdatesTest, OnUpdateRecordReplacesTheUpdateObject) {
    std::vector<std::string> seen;
    q.OnUpdateRecord = [&](DataSet& ds, UpdateKind kind, UpdateAction& action) {
        seen.push_back(std::to_string(static_cast<int>(kind)) + ":" + ds.FieldByName("NOME").AsString() + "/" +
                       ds.FieldByName("NOME").OldValue().AsString());
        if (kind == UpdateKind::Insert) upd.Apply(kind);
        action = UpdateAction::Applied;
    };
    EditRow(1, "UM");
    AppendRow(4, "quatro");
    q.ApplyUpdates();
    EXPECT_EQ(seen, (std::vector<std::string>{"0:UM/um", "1:quatro/"}));
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "quatro");  // the cursor's row is back
}

TEST_F(CachedUpdatesTest, OnUpdateRecordLeavingFailIsAnError) {
    q.OnUpdateRecord = [](DataSet&, UpdateKind, UpdateAction&) {};
    EditRow(1, "UM");
    EXPECT_THROW(q.ApplyUpdates(), EDatabaseError);
    EXPECT_TRUE(q.UpdatesPending());
}

struct ErrorCase {
    UpdateAction action;
    bool throws;
    int statementsSent;
    bool pendingAfterCommit;
};

class UpdateErrorTest : public CachedUpdatesTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(UpdateErrorTest, HandlerDecides) {
    const ErrorCase& c = GetParam();
    int calls = 0;
    q.OnUpdateError = [&](DataSet&, const core::Exception& e, UpdateKind kind, UpdateAction& action) {
        ++calls;
        EXPECT_EQ(kind, UpdateKind::Insert);
        EXPECT_STREQ(e.what(), "ORA-00001: unique constraint violated");
        action = c.action;
        if (c.action == UpdateAction::Retry) failOn = nullptr;  // the second try succeeds
    };
    AppendRow(4, "quatro");
    EditRow(1, "UM");
    failOn = "INSERT";
    if (c.throws) {
        EXPECT_ANY_THROW(q.ApplyUpdates());
    } else {
        q.ApplyUpdates();
    }
    q.CommitUpdates();
    EXPECT_EQ(q.UpdatesPending(), c.pendingAfterCommit);
    EXPECT_EQ(static_cast<int>(Writes().size()), c.statementsSent);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Actions, UpdateErrorTest,
                         // The modify of row 1 runs first, then the failing insert of row 4.
                         ::testing::Values(ErrorCase{UpdateAction::Fail, true, 2, true},
                                           ErrorCase{UpdateAction::Abort, true, 2, true},
                                           ErrorCase{UpdateAction::Skip, false, 2, true},
                                           ErrorCase{UpdateAction::Retry, false, 3, false},
                                           ErrorCase{UpdateAction::Applied, false, 2, false}));

TEST_F(CachedUpdatesTest, WithoutCacheTheUpdateObjectWritesAtOnce) {
    q.Close();
    q.SetCachedUpdates(false);
    q.Open();
    EditRow(2, "DOIS");
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(Writes()[0].values, (std::vector<Variant>{2, "DOIS", 2}));
    EXPECT_FALSE(q.UpdatesPending());
    failOn = "DELETE";
    EXPECT_THROW(q.Delete(), core::DatabaseError);
    EXPECT_EQ(q.RecordCount(), 3);  // a refused delete keeps the row
    failOn = "INSERT";
    q.Append();
    q.FieldByName("ID").SetAsInteger(5);
    EXPECT_THROW(q.Post(), core::DatabaseError);
    EXPECT_EQ(q.State(), DataSetState::Insert);  // input kept
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 5);
}

TEST_F(CachedUpdatesTest, NoUpdateObjectMeansApplyFails) {
    q.SetUpdateObject(nullptr);
    EditRow(1, "UM");
    EXPECT_THROW(q.ApplyUpdates(), EDatabaseError);
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(CachedUpdatesTest, UpdateObjectOutlivedByItsDataSet) {
    {
        UpdateSql temp;
        q.SetUpdateObject(&temp);
    }
    EXPECT_EQ(q.UpdateObject(), nullptr);
}

}  // namespace
}  // namespace db

namespace db {
namespace {

// The record editors' save: transaction, post, apply, commit, clear the cache; on error
// roll back and go back to editing with the user's input.
class EditorSaveTest : public CachedUpdatesTest {
protected:
    void Grava() {
        Database& database = q.GetDatabase();
        if (!database.InTransaction()) database.StartTransaction();
        try {
            q.Post();
            q.ApplyUpdates();
            if (database.InTransaction()) database.Commit();
        } catch (...) {
            if (database.InTransaction()) database.Rollback();
            q.Edit();
            throw;
        }
        q.CommitUpdates();
    }
};

TEST_F(EditorSaveTest, FailedSaveReturnsToEditingWithTheInputAndSavesOnRetry) {
    ASSERT_TRUE(q.Locate("ID", 2));
    q.Edit();
    q.FieldByName("NOME").SetAsString("DOIS");
    failOn = "UPDATE";
    EXPECT_THROW(Grava(), core::DatabaseError);
    EXPECT_EQ(fx.connection.rollbacks, 1);
    EXPECT_EQ(q.State(), DataSetState::Edit);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "DOIS");
    EXPECT_EQ(q.FieldByName("NOME").OldValue(), Variant("dois"));
    failOn = nullptr;
    Grava();
    EXPECT_EQ(fx.connection.commits, 1);
    EXPECT_FALSE(q.UpdatesPending());
    std::vector<Executed> w = Writes();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[1].values, (std::vector<Variant>{2, "DOIS", 2}));
}

TEST_F(EditorSaveTest, FailedDeleteComesBackWithCancelUpdates) {
    ASSERT_TRUE(q.Locate("ID", 3));
    fx.database.StartTransaction();
    q.Delete();
    failOn = "DELETE";
    EXPECT_THROW(q.ApplyUpdates(), core::DatabaseError);
    fx.database.Rollback();
    q.CancelUpdates();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_TRUE(q.Locate("ID", 3));
    EXPECT_FALSE(q.UpdatesPending());
}

}  // namespace
}  // namespace db
