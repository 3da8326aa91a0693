// Sessions as an Oracle server keeps them: writers of other processes wait, sessions of one process
// never wait on each other, sequences stand outside transactions, columns keep their scale.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "platform/core/Errors.h"
#include "platform/db/engine/Server.h"
#include "platform/db/engine/tests/EngineFixture.h"

extern char** environ;

namespace db::engine::testing {
namespace {

using Clock = std::chrono::steady_clock;

int64_t MsSince(Clock::time_point t0) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
}

int CodeOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const core::DatabaseError& e) {
        return e.Code();
    }
    return 0;
}

// A data folder with one table and one sequence, removed at the end.
class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/engine_lock_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        auto s = Open()->OpenSession();
        s->Execute("CREATE TABLE ORVEX.ITEM (ID NUMBER(9), ORIGEM VARCHAR2(20))");
        s->Execute("CREATE SEQUENCE ORVEX.SQ_ITEM");
        s.reset();
        servers.clear();
    }
    void TearDown() override {
        servers.clear();
        std::filesystem::remove_all(dir);
    }
    Server::Options Options(int waitMs = 60000) const {
        Server::Options o;
        o.dataDir = dir;
        o.schemas = {"ORVEX"};
        o.lockWaitMs = waitMs;
        return o;
    }
    Server* Open(int waitMs = 60000) {
        servers.push_back(std::make_unique<Server>(Options(waitMs)));
        return servers.back().get();
    }
    // A connection of its own holding the write lock, as another process's open transaction does.
    sqlite3* HoldWriteLock() {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open((dir + "/orvex.db").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO \"ORVEX$ITEM\" VALUES (-1, 'outro');", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        return db;
    }
    int64_t Count(Session& s, const std::string& where = "1 = 1") {
        return s.Execute("SELECT COUNT(*) FROM ORVEX.ITEM WHERE " + where).rows[0][0].AsInteger();
    }

    std::string dir;
    std::vector<std::unique_ptr<Server>> servers;
};

// A read failing on a value in its rows leaves no statement open under the session: it goes on
// seeing what other programs commit, and the same query runs again.
TEST_F(DataFolder, AReadFailingOnAnOverflowLeavesTheSessionSeeingNewRows) {
    auto reader = Open()->OpenSession();
    auto writer = Open()->OpenSession();
    reader->Execute("INSERT INTO ORVEX.ITEM VALUES (1, '2')");
    reader->Execute("INSERT INTO ORVEX.ITEM VALUES (2, '1e300')");
    reader->Execute("INSERT INTO ORVEX.ITEM VALUES (3, '3')");
    const std::string query = "SELECT TO_NUMBER(ORIGEM) * 1e10 FROM ORVEX.ITEM ORDER BY ID";
    for (int run = 1; run <= 2; ++run) {
        try {
            reader->Execute(query);
            ADD_FAILURE() << "the overflow was not reported";
        } catch (const core::DatabaseError& e) {
            EXPECT_EQ(e.Code(), 1426) << e.Message();
        }
        writer->Execute("INSERT INTO ORVEX.ITEM VALUES (" + std::to_string(10 + run) + ", '4')");
        EXPECT_EQ(Count(*reader), 3 + run);
    }
    writer->Execute("DELETE FROM ORVEX.ITEM WHERE ID = 2");
    ResultSet rs = reader->Execute(query);
    ASSERT_EQ(rs.rows.size(), 4u);
    EXPECT_DOUBLE_EQ(rs.rows[0][0].AsFloat(), 2e10);
    EXPECT_DOUBLE_EQ(rs.rows[3][0].AsFloat(), 4e10);
}

TEST_F(DataFolder, WriterWaitsForAnotherProcessAndStartsWhenItCommits) {
    auto s = Open()->OpenSession();
    sqlite3* other = HoldWriteLock();
    std::thread committer([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    auto t0 = Clock::now();
    EXPECT_EQ(CodeOf([&] { s->Execute("INSERT INTO ORVEX.ITEM VALUES (1, 'espera')"); }), 0);
    EXPECT_GE(MsSince(t0), 250);
    committer.join();
    sqlite3_close(other);
    EXPECT_EQ(Count(*s), 2);
}

TEST_F(DataFolder, WaitEndsWithOra54AfterTheLockWait) {
    auto s = Open(200)->OpenSession();
    sqlite3* other = HoldWriteLock();
    auto t0 = Clock::now();
    try {
        s->Execute("UPDATE ORVEX.ITEM SET ORIGEM = 'x'");
        ADD_FAILURE() << "the update did not wait";
    } catch (const core::DatabaseError& e) {
        EXPECT_EQ(e.Message(),
                  "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired: another program kept "
                  "a transaction open on this database for over 0.2 s (lock_wait_seconds)");
    }
    EXPECT_GE(MsSince(t0), 180);
    EXPECT_LT(MsSince(t0), 2000);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

struct NoWaitCase {
    const char* name;
    const char* sql;
};

class NoWait : public DataFolder, public ::testing::WithParamInterface<NoWaitCase> {};

TEST_P(NoWait, FailsAtOnceWhileAnotherProcessWrites) {
    auto s = Open()->OpenSession();
    s->StartTransaction();
    sqlite3* other = HoldWriteLock();
    auto t0 = Clock::now();
    EXPECT_EQ(CodeOf([&] { s->Execute(GetParam().sql); }), 54);
    EXPECT_LT(MsSince(t0), 100);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // once the other is gone the same statement takes the lock and holds it until commit
    EXPECT_EQ(CodeOf([&] { s->Execute(GetParam().sql); }), 0);
    auto t1 = Clock::now();
    auto second = Open(100)->OpenSession();
    EXPECT_EQ(CodeOf([&] { second->Execute("INSERT INTO ORVEX.ITEM VALUES (2, 'outro')"); }), 54);
    EXPECT_GE(MsSince(t1), 90);
    s->Commit();
    EXPECT_EQ(CodeOf([&] { second->Execute("INSERT INTO ORVEX.ITEM VALUES (2, 'outro')"); }), 0);
}

INSTANTIATE_TEST_SUITE_P(Statements, NoWait,
                         ::testing::Values(NoWaitCase{"ForUpdate", "SELECT ID FROM ORVEX.ITEM WHERE ID = 1 FOR UPDATE NOWAIT"},
                                           NoWaitCase{"LockTable", "LOCK TABLE ORVEX.ITEM IN EXCLUSIVE MODE NOWAIT"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFolder, OpeningAServerAndASessionNeverWrites) {
    sqlite3* other = HoldWriteLock();
    auto t0 = Clock::now();
    auto s = Open(5000)->OpenSession();
    EXPECT_EQ(Count(*s), 0);
    EXPECT_EQ(s->Execute("BEGIN SELECT COUNT(*) INTO :n FROM ORVEX.ITEM; END;").rows.size(), 0u);
    EXPECT_EQ(s->Execute("SELECT ORVEX.SQ_ITEM.NEXTVAL FROM DUAL").rows[0][0].AsInteger(), 1);
    EXPECT_LT(MsSince(t0), 1000);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST_F(DataFolder, TwoProcessesInsertingAtOnceKeepEveryRowOnce) {
    auto writer = [this](const std::string& origem) {
        Server server(Options());
        auto s = server.OpenSession();
        for (int t = 0; t < 20; ++t) {
            s->StartTransaction();
            for (int i = 0; i < 10; ++i) {
                BindList b{{"O", origem}};
                s->Execute("INSERT INTO ORVEX.ITEM VALUES (ORVEX.SQ_ITEM.NEXTVAL, :O)", b);
            }
            s->Commit();
        }
    };
    // one server per thread: each keeps its own connections and locks, as a process does
    std::thread a([&] { writer("A"); });
    std::thread b([&] { writer("B"); });
    a.join();
    b.join();
    auto s = Open()->OpenSession();
    EXPECT_EQ(Count(*s, "ORIGEM = 'A'"), 200);
    EXPECT_EQ(Count(*s, "ORIGEM = 'B'"), 200);
    EXPECT_EQ(s->Execute("SELECT COUNT(DISTINCT ID) FROM ORVEX.ITEM").rows[0][0].AsInteger(), 400);
}

TEST_F(DataFolder, SequencesGoOnAfterRollbackAndAfterARestart) {
    std::set<int64_t> seen;
    {
        auto s = Open()->OpenSession();
        s->StartTransaction();
        seen.insert(s->Execute("SELECT ORVEX.SQ_ITEM.NEXTVAL FROM DUAL").rows[0][0].AsInteger());
        s->Execute("INSERT INTO ORVEX.ITEM VALUES (ORVEX.SQ_ITEM.NEXTVAL, 'desfeito')");
        seen.insert(s->Execute("SELECT ORVEX.SQ_ITEM.CURRVAL FROM DUAL").rows[0][0].AsInteger());
        s->Rollback();
        seen.insert(s->Execute("SELECT ORVEX.SQ_ITEM.NEXTVAL FROM DUAL").rows[0][0].AsInteger());
        auto other = servers.back()->OpenSession();
        seen.insert(other->Execute("SELECT ORVEX.SQ_ITEM.NEXTVAL FROM DUAL").rows[0][0].AsInteger());
        other.reset();
        s.reset();
        servers.clear();
    }
    EXPECT_EQ(seen, (std::set<int64_t>{1, 2, 3, 4}));
    auto s = Open()->OpenSession();
    EXPECT_EQ(s->Execute("SELECT ORVEX.SQ_ITEM.NEXTVAL FROM DUAL").rows[0][0].AsInteger(), 5);
    s->Execute("DROP SEQUENCE ORVEX.SQ_ITEM");
    s->Execute("CREATE SEQUENCE ORVEX.SQ_ITEM START WITH 1");
    EXPECT_EQ(s->Execute("SELECT ORVEX.SQ_ITEM.NEXTVAL FROM DUAL").rows[0][0].AsInteger(), 1);
}

// ---------------------------------------------------------------------- sessions of one process

struct Mode {
    const char* name;
    bool file;
};

class OneProcess : public DataFolder, public ::testing::WithParamInterface<Mode> {
protected:
    void SetUp() override {
        if (GetParam().file) {
            DataFolder::SetUp();
            server = Open();
        } else {
            static int counter = 0;
            Server::Options o;
            o.memoryName = "engine_one_process_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
            o.schemas = {"ORVEX"};
            servers.push_back(std::make_unique<Server>(o));
            server = servers.back().get();
            server->OpenSession()->Execute("CREATE TABLE ORVEX.ITEM (ID NUMBER(9), ORIGEM VARCHAR2(20))");
        }
        main = server->OpenSession();
        log = server->OpenSession();
    }
    void TearDown() override {
        main.reset();
        log.reset();
        if (GetParam().file) DataFolder::TearDown();
        else servers.clear();
    }
    Server* server = nullptr;
    std::unique_ptr<Session> main, log;
};

TEST_P(OneProcess, LogSessionCommitsWhileTheMainHoldsItsTransaction) {
    main->StartTransaction();
    main->Execute("INSERT INTO ORVEX.ITEM VALUES (1, 'principal')");
    main->Execute("UPDATE ORVEX.ITEM SET ID = 2 WHERE ORIGEM = 'principal'");
    log->StartTransaction();
    log->Execute("INSERT INTO ORVEX.ITEM VALUES (10, 'log')");
    EXPECT_EQ(Count(*log, "ORIGEM = 'principal'"), 0);  // not the main session's uncommitted row
    log->Commit();
    EXPECT_EQ(Count(*main, "ORIGEM = 'principal' AND ID = 2"), 1);  // its own row, back in place
    EXPECT_EQ(Count(*main, "ORIGEM = 'log'"), 1);
    main->Execute("INSERT INTO ORVEX.ITEM VALUES (3, 'principal')");
    main->Rollback();
    auto reader = server->OpenSession();
    EXPECT_EQ(Count(*reader, "ORIGEM = 'principal'"), 0);
    EXPECT_EQ(Count(*reader, "ORIGEM = 'log'"), 1);
}

TEST_P(OneProcess, LogCommitDoesNotCommitTheMainSessionsRows) {
    main->StartTransaction();
    main->Execute("INSERT INTO ORVEX.ITEM VALUES (1, 'principal')");
    // an autonomous step: a block that commits its own log row
    log->Execute("BEGIN INSERT INTO ORVEX.ITEM VALUES (10, 'log'); COMMIT; END;");
    auto reader = server->OpenSession();
    EXPECT_EQ(Count(*reader), 1);
    main->Commit();
    EXPECT_EQ(Count(*reader), 2);
}

TEST_P(OneProcess, MainChangesOverRowsTheLogCommittedAreLost) {
    main->Execute("INSERT INTO ORVEX.ITEM VALUES (1, 'base')");
    main->StartTransaction();
    main->Execute("DELETE FROM ORVEX.ITEM WHERE ID = 1");
    log->Execute("UPDATE ORVEX.ITEM SET ORIGEM = 'log' WHERE ID = 1");
    // Oracle would have made the log session wait for the row: in one thread that is a deadlock
    EXPECT_EQ(CodeOf([&] { Count(*main); }), 60);
    main->Rollback();
    EXPECT_EQ(Count(*main, "ORIGEM = 'log'"), 1);
}

TEST_P(OneProcess, TemporaryRowsArePrivateToTheirSession) {
    main->Execute("CREATE GLOBAL TEMPORARY TABLE ORVEX.TMP_P (N NUMBER) ON COMMIT PRESERVE ROWS");
    main->Execute("CREATE GLOBAL TEMPORARY TABLE ORVEX.TMP_D (N NUMBER) ON COMMIT DELETE ROWS");
    main->Execute("INSERT INTO ORVEX.TMP_P VALUES (1)");
    log->Execute("INSERT INTO ORVEX.TMP_P VALUES (2)");
    log->Execute("INSERT INTO ORVEX.TMP_P VALUES (3)");
    EXPECT_EQ(main->Execute("SELECT SUM(N) FROM ORVEX.TMP_P").rows[0][0].AsInteger(), 1);
    EXPECT_EQ(log->Execute("SELECT SUM(N) FROM ORVEX.TMP_P").rows[0][0].AsInteger(), 5);
    main->StartTransaction();
    main->Execute("INSERT INTO ORVEX.TMP_D VALUES (7)");
    EXPECT_EQ(main->Execute("SELECT COUNT(*) FROM ORVEX.TMP_D").rows[0][0].AsInteger(), 1);
    EXPECT_EQ(log->Execute("SELECT COUNT(*) FROM ORVEX.TMP_D").rows[0][0].AsInteger(), 0);
    main->Commit();
    EXPECT_EQ(main->Execute("SELECT COUNT(*) FROM ORVEX.TMP_D").rows[0][0].AsInteger(), 0);
    EXPECT_EQ(main->Execute("SELECT COUNT(*) FROM ORVEX.TMP_P").rows[0][0].AsInteger(), 1);
    log.reset();
    EXPECT_EQ(server->OpenSession()->Execute("SELECT COUNT(*) FROM ORVEX.TMP_P").rows[0][0].AsInteger(), 0);
}

// A session opened after another closed may work on the connection the other left: it finds none
// of the other's work, runs as itself, and its writes wait for and are recorded for it alone.
TEST_P(OneProcess, ASessionAfterAnotherClosedStartsAfresh) {
    main->Execute("CREATE GLOBAL TEMPORARY TABLE ORVEX.TMP_P (N NUMBER) ON COMMIT PRESERVE ROWS");
    log->Execute("INSERT INTO ORVEX.TMP_P VALUES (2)");
    log->StartTransaction();
    log->Execute("INSERT INTO ORVEX.ITEM VALUES (1, 'aberta')");
    log.reset();
    auto next = server->OpenSession("OUTRO", 7);
    EXPECT_EQ(next->Execute("SELECT COUNT(*) FROM ORVEX.TMP_P").rows[0][0].AsInteger(), 0);
    EXPECT_EQ(next->Execute("SELECT COUNT(*) FROM ORVEX.ITEM").rows[0][0].AsInteger(), 0);
    EXPECT_EQ(next->Execute("SELECT USER FROM DUAL").rows[0][0].AsString(), "OUTRO");
    EXPECT_FALSE(next->InTransaction());
    next->StartTransaction();
    next->Execute("INSERT INTO ORVEX.ITEM VALUES (2, 'seguinte')");
    next->Execute("INSERT INTO ORVEX.TMP_P VALUES (3)");
    // the main session reads while the new one holds its transaction, then the new one commits
    EXPECT_EQ(Count(*main), 0);
    next->Commit();
    EXPECT_EQ(Count(*main, "ORIGEM = 'seguinte'"), 1);
    EXPECT_EQ(next->Execute("SELECT SUM(N) FROM ORVEX.TMP_P").rows[0][0].AsInteger(), 3);
}

INSTANTIATE_TEST_SUITE_P(Servers, OneProcess, ::testing::Values(Mode{"DataFolder", true}, Mode{"InMemory", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------- a killed writer

// Run as a child process: commits ten rows, then writes without end in one transaction.
TEST(EngineChild, DISABLED_WriteUntilKilled) {
    const char* dir = std::getenv("ORVEX_TEST_DIR");
    if (!dir) GTEST_SKIP();
    Server::Options o;
    o.dataDir = dir;
    o.schemas = {"ORVEX"};
    Server server(o);
    auto s = server.OpenSession();
    s->Execute("BEGIN FOR I IN 1 .. 10 LOOP INSERT INTO ORVEX.ITEM VALUES (I, 'gravado'); END LOOP; END;");
    s->StartTransaction();
    for (int i = 0;; ++i) {
        s->Execute("INSERT INTO ORVEX.ITEM VALUES (ORVEX.SQ_ITEM.NEXTVAL, 'parcial')");
        if (i == 200) std::ofstream(std::string(dir) + "/writing");
    }
}

TEST_F(DataFolder, AKilledWriterLeavesNoPartialTransaction) {
    setenv("ORVEX_TEST_DIR", dir.c_str(), 1);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // the writer must run whatever shard of the suite this process is
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        char filter[] = "--gtest_filter=EngineChild.DISABLED_WriteUntilKilled";
        char disabled[] = "--gtest_also_run_disabled_tests";
        char* argv[] = {const_cast<char*>("/proc/self/exe"), filter, disabled, nullptr};
        execve("/proc/self/exe", argv, environ);
        _exit(127);
    }
    unsetenv("ORVEX_TEST_DIR");
    auto t0 = Clock::now();
    while (!std::filesystem::exists(dir + "/writing") && MsSince(t0) < 60000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
    auto s = Open()->OpenSession();
    EXPECT_EQ(Count(*s, "ORIGEM = 'gravado'"), 10);
    EXPECT_EQ(Count(*s, "ORIGEM = 'parcial'"), 0);
    EXPECT_EQ(CodeOf([&] { s->Execute("INSERT INTO ORVEX.ITEM VALUES (99, 'depois')"); }), 0);
}

// ---------------------------------------------------------------------- column scale

struct ScaleCase {
    const char* name;
    const char* decl;
    const char* value;  // an expression written into the column
    double expected;
    int ora = 0;        // or the error it gives
};

class ColumnScale : public EngineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ColumnScale, WrittenValuesKeepTheScaleAndFitThePrecision) {
    const ScaleCase& c = GetParam();
    Run(std::string("CREATE TABLE ORVEX.VALOR (V ") + c.decl + ", K NUMBER)");
    const std::string inserts[] = {std::string("INSERT INTO ORVEX.VALOR (V, K) VALUES (") + c.value + ", 1)",
                                   std::string("INSERT INTO ORVEX.VALOR (V, K) SELECT ") + c.value + ", 2 FROM DUAL"};
    for (const auto& sql : inserts) EXPECT_EQ(ErrorCode(sql), c.ora) << sql;
    Run("INSERT INTO ORVEX.VALOR (V, K) VALUES (NULL, 3)");
    EXPECT_EQ(ErrorCode(std::string("UPDATE ORVEX.VALOR SET V = ") + c.value + " WHERE K = 3"), c.ora);
    if (c.ora) {
        EXPECT_EQ(Scalar("SELECT COUNT(V) FROM ORVEX.VALOR"), core::Variant(int64_t{0}));
        return;
    }
    ResultSet rs = Run("SELECT V FROM ORVEX.VALOR ORDER BY K");
    ASSERT_EQ(rs.rows.size(), 3u);
    for (const auto& row : rs.rows) EXPECT_DOUBLE_EQ(row[0].AsFloat(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnScale,
    ::testing::Values(ScaleCase{"SumOfTenths", "NUMBER(15,2)", "0.1*3+120.005", 120.31},
                      ScaleCase{"HalfUp", "NUMBER(15,2)", "2.345", 2.35},
                      ScaleCase{"BelowHalf", "NUMBER(15,2)", "2.344", 2.34},
                      ScaleCase{"NegativeHalfAwayFromZero", "NUMBER(15,2)", "-2.345", -2.35},
                      ScaleCase{"TextWithDecimalComma", "NUMBER(15,2)", "'7,125'", 7.13},
                      ScaleCase{"FourDecimalsHalf", "NUMBER(15,4)", "1.23455", 1.2346},
                      ScaleCase{"FourDecimalsNegativeTiny", "NUMBER(15,4)", "-0.00005", -0.0001},
                      ScaleCase{"FourDecimalsKept", "NUMBER(15,4)", "-3.1416", -3.1416},
                      ScaleCase{"IntegerColumnRounds", "NUMBER(3)", "12.5", 13},
                      ScaleCase{"LargestThatFits", "NUMBER(5,2)", "999.994", 999.99},
                      ScaleCase{"RoundingPastThePrecision", "NUMBER(5,2)", "999.995", 0, 1438},
                      ScaleCase{"NegativeTooLarge", "NUMBER(5,2)", "-1000", 0, 1438},
                      ScaleCase{"IntegerTooLarge", "NUMBER(3)", "999.5", 0, 1438}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, ScaleErrorHasTheServersText) {
    Run("CREATE TABLE ORVEX.VALOR (V NUMBER(4,2))");
    EXPECT_EQ(ErrorText("INSERT INTO ORVEX.VALOR VALUES (100)"),
              "ORA-01438: value larger than specified precision allowed for this column");
}

// A run of DDL keeps the session's names current as it makes and drops tables and views, and
// still sees what another session or another program made meanwhile.
TEST_F(DataFolder, OwnDdlKeepsTheNamesItReadCurrent) {
    auto s = Open()->OpenSession();
    for (int i = 1; i <= 10; ++i) {
        s->Execute("CREATE TABLE ORVEX.T" + std::to_string(i) + " (A NUMBER)");
        s->Execute("INSERT INTO ORVEX.T" + std::to_string(i) + " VALUES (" + std::to_string(i) + ")");
    }
    auto one = [&](const std::string& sql) { return s->Execute(sql).rows.at(0).at(0).AsInteger(); };
    auto code = [&](const std::string& sql) {
        try {
            s->Execute(sql);
        } catch (const core::DatabaseError& e) {
            return e.Code();
        }
        return 0;
    };
    s->Execute("CREATE VIEW ORVEX.V1 AS SELECT A * 10 B FROM T1");
    EXPECT_EQ(one("SELECT B FROM V1"), 10);
    s->Execute("CREATE OR REPLACE VIEW ORVEX.V1 AS SELECT A * 100 B FROM T2");
    EXPECT_EQ(one("SELECT B FROM V1"), 200);
    s->Execute("DROP VIEW ORVEX.V1");
    EXPECT_EQ(code("SELECT B FROM V1"), 942);
    s->Execute("DROP TABLE ORVEX.T3");
    EXPECT_EQ(code("SELECT A FROM T3"), 942);
    s->Execute("CREATE TABLE ORVEX.T3 (C VARCHAR2(5))");
    s->Execute("INSERT INTO T3 VALUES ('novo')");
    EXPECT_EQ(s->Execute("SELECT C FROM T3").rows.at(0).at(0).AsString(), "novo");
    s->Execute("ALTER TABLE ORVEX.T4 RENAME TO T44");
    EXPECT_EQ(code("SELECT A FROM T4"), 942);
    servers.front()->OpenSession()->Execute("CREATE TABLE ORVEX.DE_OUTRA_SESSAO (A NUMBER)");
    EXPECT_EQ(code("SELECT A FROM DE_OUTRA_SESSAO"), 0);
    Open()->OpenSession()->Execute("CREATE TABLE ORVEX.DE_OUTRO_PROGRAMA (A NUMBER)");
    EXPECT_EQ(code("SELECT A FROM DE_OUTRO_PROGRAMA"), 0);
    s->Execute("CREATE TABLE ORVEX.T5B (A NUMBER)");
    EXPECT_EQ(code("SELECT A FROM T5B"), 0);
}

// A bulk's commits reach the file only at its end; a bulk left unended takes back all of it, and a
// second session of the process that would write meanwhile is refused rather than undo it.
TEST_F(DataFolder, ABulkIsOneTransactionUpToItsEnd) {
    auto s = Open()->OpenSession();
    auto outside = [&] { return Count(*Open()->OpenSession()); };
    s->BeginBulk();
    s->Execute("INSERT INTO ORVEX.ITEM VALUES (1, 'a')");
    s->Execute("CREATE TABLE ORVEX.OUTRA (A NUMBER)");  // DDL commits, as the session sees it
    s->Execute("INSERT INTO ORVEX.ITEM VALUES (2, 'b')");
    s->Execute("COMMIT");
    EXPECT_EQ(outside(), 0);
    EXPECT_EQ(Count(*s), 2);
    try {
        servers.front()->OpenSession()->Execute("INSERT INTO ORVEX.ITEM VALUES (3, 'c')");
        ADD_FAILURE() << "a second session wrote during the bulk";
    } catch (const core::DatabaseError& e) {
        EXPECT_EQ(e.Code(), 54);
    }
    EXPECT_EQ(Count(*s), 2);
    s->EndBulk();
    EXPECT_EQ(outside(), 2);
    s->BeginBulk();
    s->Execute("INSERT INTO ORVEX.ITEM VALUES (4, 'd')");
    s->Execute("COMMIT");
    s.reset();
    EXPECT_EQ(outside(), 2);
}

}  // namespace
}  // namespace db::engine::testing
