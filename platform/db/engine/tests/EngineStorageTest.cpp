// The storage seam on SQLite, and how PostgreSQL's error reports become ORA errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/db/engine/Storage.h"
#include "platform/db/engine/tests/StorageChecks.h"

namespace db::engine {
namespace {

using testing::CodeOf;

std::string MemoryUri(const std::string& tag) {
    static int counter = 0;
    return "file:storage_" + tag + "_" + std::to_string(getpid()) + "_" + std::to_string(++counter) +
           "?mode=memory&cache=shared";
}

std::vector<int64_t> Keys(StorageConnection& c) {
    std::vector<int64_t> out;
    auto st = c.Prepare("SELECT K FROM T ORDER BY K");
    while (st->Step()) out.push_back(st->Column(0).AsInteger());
    return out;
}

void Insert(StorageConnection& c, int64_t key) {
    auto st = c.Prepare("INSERT INTO T (K) VALUES (?1)");
    st->Bind(1, core::Variant(key));
    EXPECT_FALSE(st->Step());
    EXPECT_EQ(st->RowsAffected(), 1);
}

TEST(EngineStorageSqlite, CommitKeepsRollbackDropsAndSavepointsUndoTheirPart) {
    auto c = OpenSqliteStorage(MemoryUri("tx"), 1000);
    c->Exec("CREATE TABLE T (K INTEGER PRIMARY KEY)");
    testing::CommitRollbackAndSavepoint(*c, [&](int64_t k) { Insert(*c, k); });
    EXPECT_EQ(Keys(*c), (std::vector<int64_t>{1, 3, 5}));
}

TEST(EngineStorageSqlite, ValuesComeBackAsBound) {
    auto c = OpenSqliteStorage(MemoryUri("values"), 1000);
    auto st = c->Prepare("SELECT ?1, ?2, ?3, ?4, ?5, ?6");
    ASSERT_EQ(st->ParameterCount(), 6);
    testing::BindSample(*st);
    ASSERT_TRUE(st->Step());
    testing::ExpectSample(*st);
    EXPECT_FALSE(st->Step());
}

TEST(EngineStorageSqlite, ResetRunsTheStatementAgainWithNewValues) {
    auto c = OpenSqliteStorage(MemoryUri("reset"), 1000);
    c->Exec("CREATE TABLE T (K INTEGER PRIMARY KEY)");
    auto st = c->Prepare("INSERT INTO T (K) VALUES (?1)");
    for (int64_t k : {7, 8}) {
        st->Bind(1, core::Variant(k));
        st->Step();
        st->Reset();
    }
    EXPECT_EQ(Keys(*c), (std::vector<int64_t>{7, 8}));
}

TEST(EngineStorageSqlite, WriterHeldByAnotherConnectionGivesOra54AfterTheWait) {
    const std::string uri = "file:" + ::testing::TempDir() + "storage_busy_" + std::to_string(getpid()) + ".db";
    auto a = OpenSqliteStorage(uri, 1000);
    a->Exec("PRAGMA journal_mode=WAL; CREATE TABLE IF NOT EXISTS T (K INTEGER PRIMARY KEY)");
    auto b = OpenSqliteStorage(uri + "?mode=rw", 50);
    a->Begin();
    std::string message;
    EXPECT_EQ(CodeOf([&] { b->Begin(); }, &message), 54);
    EXPECT_NE(message.find("ORA-00054: resource busy"), std::string::npos) << message;
    a->Rollback();
    EXPECT_EQ(CodeOf([&] { b->Begin(); }), 0) << "free again once the first one ends";
    b->Rollback();
    a.reset();
    b.reset();
    ::unlink(uri.substr(5).c_str());
}

TEST(EngineStorageSqlite, FailedStatementIsAnOraError) {
    auto c = OpenSqliteStorage(MemoryUri("fail"), 1000);
    EXPECT_EQ(CodeOf([&] { c->Exec("SELEC 1"); }), 600);
    EXPECT_EQ(CodeOf([&] { c->Prepare("SELECT * FROM NO_SUCH_TABLE"); }), 600);
    EXPECT_NE(SqliteHandle(*c), nullptr);
}

TEST(EngineStorageSqlite, UnopenableFileIsOra1034) {
    EXPECT_EQ(CodeOf([] { OpenSqliteStorage("/proc/no/such/folder/orvex.db", 100); }), 1034);
}

// ---------------------------------------------------------------------- PostgreSQL reports

struct PgErrorCase {
    const char* name;
    PostgresError report;
    int code;
    const char* message;
};
void PrintTo(const PgErrorCase& c, std::ostream* os) { *os << c.name; }

class EnginePostgresErrors : public ::testing::TestWithParam<PgErrorCase> {};

TEST_P(EnginePostgresErrors, BecomeTheOraErrorTheModulesExpect) {
    const PgErrorCase& c = GetParam();
    std::string message;
    EXPECT_EQ(CodeOf([&] { RaisePostgresError(c.report); }, &message), c.code);
    EXPECT_EQ(message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, EnginePostgresErrors,
    ::testing::Values(
        PgErrorCase{"UniqueViolation", {"23505", "duplicate key", "ORVEX_PEC", "ACERTO", "", "PK_ACERTO"}, 1,
                    "ORA-00001: unique constraint (ORVEX_PEC.PK_ACERTO) violated"},
        PgErrorCase{"NotNull", {"23502", "null value", "ORVEX_FIN", "TITULO", "VALOR", ""}, 1400,
                    "ORA-01400: cannot insert NULL into (\"ORVEX_FIN\".\"TITULO\".\"VALOR\")"},
        PgErrorCase{"LockNotAvailable", {"55P03", "could not obtain lock", "", "", "", ""}, 54,
                    "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired"},
        PgErrorCase{"Deadlock", {"40P01", "deadlock detected", "", "", "", ""}, 60,
                    "ORA-00060: deadlock detected while waiting for resource"},
        PgErrorCase{"LostConnection", {"", "server closed the connection unexpectedly", "", "", "", "", true}, 3113,
                    "ORA-03113: end-of-file on communication channel"},
        PgErrorCase{"LostConnectionWinsOverItsCode", {"57P01", "terminating connection", "", "", "", "", true}, 3113,
                    "ORA-03113: end-of-file on communication channel"},
        PgErrorCase{"CheckConstraint", {"23514", "violates check", "ORVEX", "T", "", "CK_T"}, 2290,
                    "ORA-02290: check constraint (ORVEX.CK_T) violated"},
        PgErrorCase{"MissingTable", {"42P01", "relation does not exist", "", "", "", ""}, 942,
                    "ORA-00942: table or view does not exist"},
        PgErrorCase{"AnyOtherKeepsItsCode", {"22012", "division by zero", "", "", "", ""}, 600,
                    "ORA-00600: internal error code, arguments: [postgresql], [22012], [division by zero]"}),
    [](const ::testing::TestParamInfo<PgErrorCase>& info) { return std::string(info.param.name); });

struct ConninfoCase {
    const char* name;
    const char* conninfo;
    bool valid;
};
void PrintTo(const ConninfoCase& c, std::ostream* os) { *os << c.name; }

class EnginePostgresConninfo : public ::testing::TestWithParam<ConninfoCase> {};

TEST_P(EnginePostgresConninfo, IsCheckedBeforeConnecting) {
    const std::string why = CheckPostgresConninfo(GetParam().conninfo);
    EXPECT_EQ(why.empty(), GetParam().valid) << why;
    EXPECT_EQ(why.find('\n'), std::string::npos) << "one line";
}

INSTANTIATE_TEST_SUITE_P(
    Strings, EnginePostgresConninfo,
    ::testing::Values(ConninfoCase{"KeywordValues", "host=db1 dbname=orvex user=orvex", true},
                      ConninfoCase{"Uri", "postgresql://orvex@db1:5433/orvex", true},
                      ConninfoCase{"SocketFolder", "host=/var/run/postgresql dbname=orvex", true},
                      ConninfoCase{"Empty", "", false}, ConninfoCase{"Blank", "   ", false},
                      ConninfoCase{"UnknownKeyword", "host=db1 colour=blue", false},
                      ConninfoCase{"MissingEquals", "host=db1 dbname", false},
                      ConninfoCase{"UnclosedQuote", "host='db1 dbname=orvex", false}),
    [](const ::testing::TestParamInfo<ConninfoCase>& info) { return std::string(info.param.name); });

TEST(EnginePostgresConninfoSecret, ReasonNeverQuotesThePassword) {
    for (const char* bad : {"host=db1 password=Segr3do_77 junk", "postgresql://orvex:Segr3do_77@db1/orvex?colour=blue",
                            "password='Segr3do_77"}) {
        const std::string why = CheckPostgresConninfo(bad);
        EXPECT_FALSE(why.empty()) << bad;
        EXPECT_EQ(why.find("Segr3do_77"), std::string::npos) << why;
    }
}

TEST(EnginePostgresConninfoSecret, UnreachableServerFailsWithoutShowingThePassword) {
    std::string message;
    const int code = CodeOf(
        [] { OpenPostgresStorage("host=/nonexistent-orvex-socket-folder dbname=x connect_timeout=2", "Segr3do_77", 0); },
        &message);
    EXPECT_EQ(code, 12541);
    EXPECT_EQ(message.find("Segr3do_77"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

}  // namespace
}  // namespace db::engine
