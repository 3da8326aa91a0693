// The PostgreSQL storage against the private test cluster (started by CTest before these run).
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <cstdio>
#include <functional>
#include <set>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/db/engine/Storage.h"
#include "platform/db/engine/tests/StorageChecks.h"

extern char** environ;

namespace db::engine {
namespace {

const std::string kConninfo = ORVEX_PG_CONNINFO;

using testing::CodeOf;

std::unique_ptr<StorageConnection> Open(int lockWaitMs = 30000) { return OpenPostgresStorage(kConninfo, "", lockWaitMs); }

core::Variant Scalar(StorageConnection& c, const std::string& sql) {
    auto st = c.Prepare(sql);
    return st->Step() ? st->Column(0) : core::Variant();
}

// Each test works in a schema named after it, so tests may run side by side.
class PgStorage : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        schema = std::string("PG_") + info->name();
        std::replace(schema.begin(), schema.end(), '/', '_');
        admin = Open();
        admin->Exec("DROP SCHEMA IF EXISTS " + Q(schema) + " CASCADE");
        admin->Exec("CREATE SCHEMA " + Q(schema));
    }
    void TearDown() override {
        if (admin) admin->Exec("DROP SCHEMA IF EXISTS " + Q(schema) + " CASCADE");
    }
    static std::string Q(const std::string& name) { return "\"" + name + "\""; }
    std::string Table(const std::string& name = "T") const { return Q(schema) + "." + Q(name); }
    void MakeTable() {
        admin->Exec("CREATE TABLE " + Table() + " (\"K\" bigint CONSTRAINT \"PK_T\" PRIMARY KEY, \"WORKER\" bigint, "
                    "\"V\" numeric NOT NULL DEFAULT 0)");
    }
    std::vector<int64_t> Keys(StorageConnection& c) {
        std::vector<int64_t> out;
        auto st = c.Prepare("SELECT \"K\" FROM " + Table() + " ORDER BY 1");
        while (st->Step()) out.push_back(st->Column(0).AsInteger());
        return out;
    }
    void Insert(StorageConnection& c, int64_t key) {
        auto st = c.Prepare("INSERT INTO " + Table() + " (\"K\") VALUES ($1)");
        st->Bind(1, core::Variant(key));
        st->Step();
    }

    std::string schema;
    std::unique_ptr<StorageConnection> admin;
};

TEST_F(PgStorage, CommitKeepsRollbackDropsAndSavepointsUndoTheirPart) {
    MakeTable();
    auto c = Open();
    auto other = Open();
    testing::CommitRollbackAndSavepoint(*c, [&](int64_t k) {
        Insert(*c, k);
        if (k == 1) {
            EXPECT_EQ(Keys(*other), std::vector<int64_t>{}) << "nobody sees uncommitted rows";
        }
    });
    EXPECT_EQ(Keys(*other), (std::vector<int64_t>{1, 3, 5}));
}

TEST_F(PgStorage, FailedStatementInsideASavepointLeavesTheTransactionUsable) {
    MakeTable();
    auto c = Open();
    c->Begin();
    Insert(*c, 1);
    c->Savepoint("s");
    EXPECT_EQ(CodeOf([&] { Insert(*c, 1); }), 1);
    c->RollbackToSavepoint("s");
    Insert(*c, 2);
    c->Commit();
    EXPECT_EQ(Keys(*admin), (std::vector<int64_t>{1, 2}));
}

TEST_F(PgStorage, CommitAfterAFailedStatementIsNoSuccess) {
    MakeTable();
    auto c = Open();
    c->Begin();
    Insert(*c, 1);
    Insert(*c, 2);
    EXPECT_EQ(CodeOf([&] { Insert(*c, 1); }), 1);
    std::string message;
    EXPECT_EQ(CodeOf([&] { c->Commit(); }, &message), 2091);
    EXPECT_EQ(message, "ORA-02091: transaction rolled back");
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(Keys(*admin), std::vector<int64_t>{}) << "nothing of it was kept";
    c->Begin();
    Insert(*c, 3);
    EXPECT_EQ(CodeOf([&] { c->Commit(); }), 0) << "the next transaction is a fresh one";
    EXPECT_EQ(Keys(*admin), std::vector<int64_t>{3});
}

TEST_F(PgStorage, ValuesComeBackAsBound) {
    auto c = Open();
    auto st = c->Prepare("SELECT $1::bigint, $2::float8, $3::text, $4::text, $5::numeric, $6::bytea, $7::numeric, $8::numeric");
    ASSERT_EQ(st->ParameterCount(), 8);
    testing::BindSample(*st);
    st->Bind(7, core::Variant(int64_t{9007199254740993}));
    st->Bind(8, core::Variant(0.1));
    ASSERT_TRUE(st->Step());
    EXPECT_EQ(st->ColumnCount(), 8);
    testing::ExpectSample(*st);
    EXPECT_EQ(st->Column(6).Type(), core::VarType::Int64) << "a whole NUMERIC stays exact";
    EXPECT_EQ(st->Column(6).AsInteger(), 9007199254740993);
    EXPECT_EQ(st->Column(7).AsFloat(), 0.1) << "a double goes out and back unchanged";
    EXPECT_FALSE(st->Step());
}

TEST_F(PgStorage, PreparedStatementRunsAgainAfterReset) {
    MakeTable();
    auto c = Open();
    auto st = c->Prepare("INSERT INTO " + Table() + " (\"K\") VALUES ($1)");
    for (int64_t k : {7, 8}) {
        st->Bind(1, core::Variant(k));
        EXPECT_FALSE(st->Step());
        EXPECT_EQ(st->RowsAffected(), 1);
        st->Reset();
    }
    auto up = c->Prepare("UPDATE " + Table() + " SET \"V\" = 1");
    up->Step();
    EXPECT_EQ(up->RowsAffected(), 2);
    EXPECT_EQ(Keys(*c), (std::vector<int64_t>{7, 8}));
    EXPECT_EQ(CodeOf([&] { st->Bind(2, core::Variant(1)); }), 1006);
}

TEST_F(PgStorage, WalkedQueryRunsOnlyOnceUntilReset) {
    admin->Exec("CREATE SEQUENCE " + Table("S"));
    auto c = Open();
    auto st = c->Prepare("SELECT nextval('" + Table("S") + "'), g FROM generate_series(1, 3) g");
    std::vector<int64_t> walked;
    while (st->Step()) walked.push_back(st->Column(1).AsInteger());
    EXPECT_EQ(walked, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_FALSE(st->Step()) << "a walked statement stays at its end";
    EXPECT_TRUE(st->Column(0).IsNull()) << "no row is there to read";
    st->Reset();
    ASSERT_TRUE(st->Step());
    EXPECT_EQ(st->Column(0).AsInteger(), 4) << "the statement ran twice, not three times";
}

TEST_F(PgStorage, RowsAffectedOutlivesTheWalk) {
    MakeTable();
    auto c = Open();
    for (int64_t k : {1, 2, 3}) Insert(*c, k);
    auto del = c->Prepare("DELETE FROM " + Table() + " WHERE \"K\" > 1 RETURNING \"K\"");
    int rows = 0;
    while (del->Step()) ++rows;
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(del->RowsAffected(), 2);
    del->Reset();
    EXPECT_EQ(del->RowsAffected(), 0) << "a reset statement has not run";
}

struct NumberTextCase {
    const char* name;
    const char* expression;
    core::VarType type;
    double value;
};
void PrintTo(const NumberTextCase& c, std::ostream* os) { *os << c.name; }

class PgStorageNumbers : public PgStorage, public ::testing::WithParamInterface<NumberTextCase> {};

TEST_P(PgStorageNumbers, ComeBackAsTheirValue) {
    auto c = Open();
    const core::Variant v = Scalar(*c, std::string("SELECT ") + GetParam().expression);
    ASSERT_EQ(v.Type(), GetParam().type);
    if (std::isnan(GetParam().value)) EXPECT_TRUE(std::isnan(v.AsFloat()));
    else EXPECT_EQ(v.AsFloat(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PgStorageNumbers,
    ::testing::Values(NumberTextCase{"NegativeWhole", "-42::numeric", core::VarType::Int64, -42},
                      NumberTextCase{"WholeWiderThan64Bits", "123456789012345678901234::numeric", core::VarType::Double,
                                     1.23456789012345678901234e23},
                      NumberTextCase{"WholeWithZeroFraction", "7.00::numeric", core::VarType::Double, 7},
                      NumberTextCase{"NegativeFraction", "-0.1::numeric", core::VarType::Double, -0.1},
                      NumberTextCase{"NumericNotANumber", "'NaN'::numeric", core::VarType::Double, std::nan("")},
                      NumberTextCase{"DoubleWithExponent", "1.5e300::float8", core::VarType::Double, 1.5e300},
                      NumberTextCase{"DoubleInfinity", "'-Infinity'::float8", core::VarType::Double,
                                     -std::numeric_limits<double>::infinity()},
                      NumberTextCase{"DoubleShortestText", "0.1::float8 + 0.2::float8", core::VarType::Double, 0.1 + 0.2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------- errors of the server

struct ServerErrorCase {
    const char* name;
    // on T (K primary key PK_T, NOME not null, QTD checked by CK_QTD) holding K=1; {S}: the schema
    const char* statement;
    int code;
    const char* message;
};
void PrintTo(const ServerErrorCase& c, std::ostream* os) { *os << c.name; }

class PgStorageErrors : public PgStorage, public ::testing::WithParamInterface<ServerErrorCase> {};

TEST_P(PgStorageErrors, BecomeOraErrors) {
    admin->Exec("CREATE TABLE " + Table() + " (\"K\" bigint CONSTRAINT \"PK_T\" PRIMARY KEY, \"NOME\" text NOT NULL, "
                "\"QTD\" numeric CONSTRAINT \"CK_QTD\" CHECK (\"QTD\" >= 0))");
    admin->Exec("INSERT INTO " + Table() + " VALUES (1, 'boi', 1)");
    auto named = [&](std::string text) {
        for (size_t p = text.find("{S}"); p != std::string::npos; p = text.find("{S}", p)) text.replace(p, 3, schema);
        return text;
    };
    const std::string sql = named(GetParam().statement), expected = named(GetParam().message);
    auto c = Open();
    std::string message;
    EXPECT_EQ(CodeOf([&] { c->Exec(sql); }, &message), GetParam().code) << message;
    EXPECT_EQ(message, expected);
    EXPECT_EQ(CodeOf([&] { c->Exec("SELECT 1"); }), 0) << "the session goes on";
}

INSTANTIATE_TEST_SUITE_P(
    Statements, PgStorageErrors,
    ::testing::Values(
        ServerErrorCase{"UniqueViolation", "INSERT INTO \"{S}\".\"T\" VALUES (1, 'vaca', 2)", 1,
                        "ORA-00001: unique constraint ({S}.PK_T) violated"},
        ServerErrorCase{"NotNullOnInsert", "INSERT INTO \"{S}\".\"T\" (\"K\") VALUES (2)", 1400,
                        "ORA-01400: cannot insert NULL into (\"{S}\".\"T\".\"NOME\")"},
        ServerErrorCase{"CheckConstraint", "UPDATE \"{S}\".\"T\" SET \"QTD\" = -1", 2290,
                        "ORA-02290: check constraint ({S}.CK_QTD) violated"},
        ServerErrorCase{"MissingTable", "SELECT * FROM \"{S}\".\"NADA\"", 942, "ORA-00942: table or view does not exist"},
        ServerErrorCase{"SyntaxError", "SELECT FROM WHERE", 933, "ORA-00933: SQL command not properly ended"}),
    [](const ::testing::TestParamInfo<ServerErrorCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------- sessions side by side

// Whether some session waits for a row lock (seen from a third connection).
bool SomeoneWaitsForALock(StorageConnection& observer) {
    return Scalar(observer, "SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'").AsInteger() > 0;
}

TEST_F(PgStorage, WriterOfTheSameRowWaitsForTheFirstToCommit) {
    MakeTable();
    Insert(*admin, 1);
    auto a = Open();
    a->Begin();
    a->Exec("UPDATE " + Table() + " SET \"V\" = \"V\" + 1 WHERE \"K\" = 1");
    std::atomic<int> code{-1};
    std::thread writer([&] {
        auto b = Open(30000);
        code = CodeOf([&] { b->Exec("UPDATE " + Table() + " SET \"V\" = \"V\" + 10 WHERE \"K\" = 1"); });
    });
    auto observer = Open();
    while (!SomeoneWaitsForALock(*observer) && code == -1) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(code, -1) << "the second writer must wait, not fail";
    a->Commit();
    writer.join();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Scalar(*observer, "SELECT \"V\" FROM " + Table()).AsInteger(), 11) << "both changes, one after the other";
}

TEST_F(PgStorage, WriterOfTheSameRowGetsOra54WhenTheWaitRunsOut) {
    MakeTable();
    Insert(*admin, 1);
    auto a = Open();
    a->Begin();
    a->Exec("UPDATE " + Table() + " SET \"V\" = 1 WHERE \"K\" = 1");
    auto b = Open(200);
    std::string message;
    EXPECT_EQ(CodeOf([&] { b->Exec("UPDATE " + Table() + " SET \"V\" = 2 WHERE \"K\" = 1"); }, &message), 54);
    EXPECT_EQ(message, "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
    a->Rollback();
}

TEST_F(PgStorage, NowaitFailsAtOnceEvenWithALongWait) {
    MakeTable();
    Insert(*admin, 1);
    auto a = Open();
    a->Begin();
    a->Exec("SELECT * FROM " + Table() + " WHERE \"K\" = 1 FOR UPDATE");
    // with a wait far beyond the test's time limit, only NOWAIT can end this in time
    auto b = Open(3600000);
    EXPECT_EQ(CodeOf([&] { b->Exec("SELECT * FROM " + Table() + " WHERE \"K\" = 1 FOR UPDATE NOWAIT"); }), 54);
    b->SetLockWait(0);
    EXPECT_EQ(CodeOf([&] { b->Exec("UPDATE " + Table() + " SET \"V\" = 2 WHERE \"K\" = 1"); }), 54)
        << "a lock wait of 0 is NOWAIT, not PostgreSQL's wait for ever";
    a->Rollback();
}

TEST_F(PgStorage, WritersOfDifferentRowsNeverWait) {
    MakeTable();
    Insert(*admin, 1);
    Insert(*admin, 2);
    auto a = Open();
    a->Begin();
    a->Exec("UPDATE " + Table() + " SET \"V\" = 1 WHERE \"K\" = 1");
    auto b = Open(0);
    b->Begin();
    EXPECT_EQ(CodeOf([&] { b->Exec("UPDATE " + Table() + " SET \"V\" = 2 WHERE \"K\" = 2"); }), 0);
    b->Commit();
    a->Commit();
}

// ---------------------------------------------------------------------- other processes

struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;
};

Child Spawn(const std::vector<std::string>& args) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Child child;
    EXPECT_EQ(posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    child.out = ::fdopen(fds[0], "r");
    return child;
}

int ExitCode(Child& child) {
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    if (child.out) std::fclose(child.out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(PgStorage, KilledClientLeavesNoPartialTransaction) {
    MakeTable();
    Child holder = Spawn({ORVEX_PG_CLIENT, "hold", kConninfo, schema, "1"});
    char line[32] = {};
    ASSERT_NE(std::fgets(line, sizeof line, holder.out), nullptr);
    ASSERT_STREQ(line, "ready\n");
    ::kill(holder.pid, SIGKILL);
    EXPECT_EQ(ExitCode(holder), 128 + SIGKILL);
    // the same key: while the dead client's insert were alive, this would wait and end in ORA-00054
    auto c = Open(20000);
    c->Begin();
    EXPECT_EQ(CodeOf([&] { Insert(*c, 1); }), 0);
    c->Commit();
    EXPECT_EQ(Keys(*admin), std::vector<int64_t>{1});
    EXPECT_EQ(Scalar(*admin, "SELECT \"WORKER\" FROM " + Table()).IsNull(), true) << "the row is ours, not the client's";
}

TEST_F(PgStorage, EightProcessesWritingAtOnceKeepEveryRowOnce) {
    MakeTable();
    constexpr int kWorkers = 8, kRows = 60;
    std::vector<Child> children;
    for (int w = 1; w <= kWorkers; ++w)
        children.push_back(Spawn({ORVEX_PG_CLIENT, "write", kConninfo, schema, std::to_string(w), std::to_string(kRows)}));
    for (auto& child : children) EXPECT_EQ(ExitCode(child), 0);
    std::set<int64_t> expected;
    for (int64_t w = 1; w <= kWorkers; ++w)
        for (int64_t i = 0; i < kRows; ++i) expected.insert(w * 100000 + i);
    const std::vector<int64_t> keys = Keys(*admin);
    EXPECT_EQ(keys.size(), expected.size());
    EXPECT_EQ(std::set<int64_t>(keys.begin(), keys.end()), expected);
    EXPECT_EQ(Scalar(*admin, "SELECT count(DISTINCT \"WORKER\") FROM " + Table()).AsInteger(), kWorkers);
}

TEST_F(PgStorage, LostConnectionGivesOra3113ThenFailsAtOnce) {
    MakeTable();
    auto c = Open();
    c->Begin();
    Insert(*c, 1);
    const int64_t pid = Scalar(*c, "SELECT pg_backend_pid()").AsInteger();
    Scalar(*admin, "SELECT pg_terminate_backend(" + std::to_string(pid) + ")");
    std::string message;
    EXPECT_EQ(CodeOf([&] { c->Exec("SELECT 1"); }, &message), 3113);
    EXPECT_EQ(message, "ORA-03113: end-of-file on communication channel");
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(CodeOf([&] { c->Commit(); }), 3114) << "nothing is committed on a lost connection";
    EXPECT_EQ(CodeOf([&] { c->Prepare("SELECT 1"); }), 3114);
    EXPECT_EQ(Keys(*admin), std::vector<int64_t>{});
}

}  // namespace
}  // namespace db::engine
