// Cost of the Oracle layer over SQLite: a point lookup through Session::Execute next to the
// same lookup on a prepared raw SQLite statement (target: at most 1.3x), a walk of 100,000 rows
// both ways (target: at most 1.5x), each pair also run in turn in one benchmark (…Paired, whose
// counter is the ratio), and the translation of a 200-line statement without the
// cache (target: under 1 ms).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <time.h>

#include <memory>
#include <string>

#include "platform/db/engine/Server.h"

namespace {

using db::engine::Server;
using db::engine::Session;

constexpr int kRows = 10000;

struct Fixture {
    Fixture() {
        Server::Options o;
        o.memoryName = "engine_bench";
        o.schemas = {"ORVEX", "ORVEX_PEC", "ORVEX_FIN"};
        server = std::make_unique<Server>(o);
        session = server->OpenSession();
        session->Execute(
            "CREATE TABLE ORVEX_PEC.ACERTO (ID_ACERTO NUMBER(10) PRIMARY KEY, CODIGO_EMPRESA NUMBER(4), "
            "NOME VARCHAR2(60), VALOR NUMBER(15,2), DATA DATE, SITUACAO CHAR(1), ID_ENTIDADE NUMBER(10))");
        session->Execute("CREATE TABLE ORVEX_FIN.TITULO (ID NUMBER(10) PRIMARY KEY, ID_ACERTO NUMBER(10), VALOR NUMBER(15,2), "
                         "DATA_VENCIMENTO DATE, CODIGO_ESPECIE VARCHAR2(10))");
        session->Execute("CREATE TABLE ORVEX.ENTIDADE (ID_ENTIDADE NUMBER(10) PRIMARY KEY, NOME VARCHAR2(60), CGC VARCHAR2(20), "
                         "CODIGO_CIDADE NUMBER(6))");
        session->StartTransaction();
        for (int i = 1; i <= kRows; ++i) {
            db::BindList b{{"ID", i}, {"NOME", "Acerto " + std::to_string(i)}, {"VALOR", i * 1.25}};
            session->Execute("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, CODIGO_EMPRESA, NOME, VALOR, DATA, SITUACAO) "
                             "VALUES (:ID, 1, :NOME, :VALOR, SYSDATE, 'A')",
                             b);
        }
        session->Commit();
        sqlite3_open_v2("file:engine_bench?mode=memory&cache=shared", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr);
        // the engine keeps ORVEX_PEC.ACERTO as the SQLite table "ORVEX_PEC$ACERTO"
        sqlite3_prepare_v2(raw, "SELECT ID_ACERTO, NOME, VALOR FROM \"ORVEX_PEC$ACERTO\" WHERE ID_ACERTO = ?1", -1, &rawLookup,
                           nullptr);
    }
    ~Fixture() {
        sqlite3_finalize(rawLookup);
        sqlite3_close_v2(raw);
    }
    std::unique_ptr<Server> server;
    std::unique_ptr<Session> session;
    sqlite3* raw = nullptr;
    sqlite3_stmt* rawLookup = nullptr;
};

Fixture& F() {
    static Fixture f;
    return f;
}

// One lookup of each kind; the key moves on through the table.
void RawLookup(Fixture& f, int& key) {
    sqlite3_reset(f.rawLookup);
    sqlite3_bind_int(f.rawLookup, 1, key);
    double sum = 0;
    while (sqlite3_step(f.rawLookup) == SQLITE_ROW) {
        sum += sqlite3_column_double(f.rawLookup, 2);
        benchmark::DoNotOptimize(sqlite3_column_text(f.rawLookup, 1));
        sum += static_cast<double>(sqlite3_column_int64(f.rawLookup, 0));
    }
    benchmark::DoNotOptimize(sum);
    key = key % kRows + 1;
}

void SessionLookup(Fixture& f, int& key, db::BindList& binds) {
    binds[0].value = key;
    db::ResultSet rs = f.session->Execute("SELECT ID_ACERTO, NOME, VALOR FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :1", binds);
    benchmark::DoNotOptimize(rs.rows.data());
    key = key % kRows + 1;
}

void BM_PointLookupRawSqlite(benchmark::State& state) {
    Fixture& f = F();
    int key = 1;
    for (auto _ : state) RawLookup(f, key);
}
BENCHMARK(BM_PointLookupRawSqlite);

void BM_PointLookupSession(benchmark::State& state) {
    Fixture& f = F();
    int key = 1;
    db::BindList binds{{"1", 0}};
    for (auto _ : state) SessionLookup(f, key, binds);
}
BENCHMARK(BM_PointLookupSession);

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The two in turn, a slice of each at a time, so that a loaded machine whose speed drifts slows
// both alike; the counter is the CPU time of the session's slices over the raw ones'.
template <class Raw, class Ours>
void Paired(benchmark::State& state, int slice, Raw raw, Ours ours) {
    double rawSeconds = 0, ourSeconds = 0;
    for (auto _ : state) {
        const double a = ThreadCpuSeconds();
        for (int i = 0; i < slice; ++i) raw();
        const double b = ThreadCpuSeconds();
        for (int i = 0; i < slice; ++i) ours();
        const double c = ThreadCpuSeconds();
        rawSeconds += b - a;
        ourSeconds += c - b;
    }
    state.counters["session_over_raw"] = rawSeconds > 0 ? ourSeconds / rawSeconds : 0;
}

void BM_PointLookupPaired(benchmark::State& state) {
    Fixture& f = F();
    int rawKey = 1, ourKey = 1;
    db::BindList binds{{"1", 0}};
    Paired(state, 1000, [&] { RawLookup(f, rawKey); }, [&] { SessionLookup(f, ourKey, binds); });
}
BENCHMARK(BM_PointLookupPaired)->Unit(benchmark::kMillisecond);

// 100,000 rows of four columns (number, text, NUMBER(15,2), date) for the walks.
constexpr int kWalkRows = 100000;

struct WalkFixture {
    WalkFixture() {
        Session& s = *F().session;
        s.Execute("CREATE TABLE ORVEX_FIN.MOVIMENTO (ID NUMBER(10) PRIMARY KEY, HISTORICO VARCHAR2(60), "
                  "VALOR NUMBER(15,2), DATA DATE)");
        s.StartTransaction();
        for (int i = 1; i <= kWalkRows; ++i) {
            db::BindList b{{"ID", i}, {"H", "Movimento " + std::to_string(i)}, {"V", i * 0.25}};
            s.Execute("INSERT INTO ORVEX_FIN.MOVIMENTO (ID, HISTORICO, VALOR, DATA) VALUES (:ID, :H, :V, SYSDATE)", b);
        }
        s.Commit();
        sqlite3_prepare_v2(F().raw, "SELECT ID, HISTORICO, VALOR, DATA FROM \"ORVEX_FIN$MOVIMENTO\"", -1, &rawWalk, nullptr);
    }
    ~WalkFixture() { sqlite3_finalize(rawWalk); }
    sqlite3_stmt* rawWalk = nullptr;
};

WalkFixture& W() {
    static WalkFixture w;
    return w;
}

bool RawWalk(WalkFixture& w) {
    sqlite3_reset(w.rawWalk);
    double sum = 0;
    int rows = 0;
    while (sqlite3_step(w.rawWalk) == SQLITE_ROW) {
        sum += static_cast<double>(sqlite3_column_int64(w.rawWalk, 0)) + sqlite3_column_double(w.rawWalk, 2) +
               sqlite3_column_double(w.rawWalk, 3);
        benchmark::DoNotOptimize(sqlite3_column_text(w.rawWalk, 1));
        ++rows;
    }
    benchmark::DoNotOptimize(sum);
    return rows == kWalkRows;
}

bool SessionWalk() {
    db::ResultSet rs = F().session->Execute("SELECT ID, HISTORICO, VALOR, DATA FROM ORVEX_FIN.MOVIMENTO");
    double sum = 0;
    for (const auto& r : rs.rows) {
        sum += r[0].AsFloat() + r[2].AsFloat() + r[3].AsFloat();
        benchmark::DoNotOptimize(r[1].StringRef().data());
    }
    benchmark::DoNotOptimize(sum);
    return rs.rows.size() == static_cast<size_t>(kWalkRows);
}

void BM_Walk100kRawSqlite(benchmark::State& state) {
    WalkFixture& w = W();
    for (auto _ : state)
        if (!RawWalk(w)) state.SkipWithError("the walk did not meet every row");
}
BENCHMARK(BM_Walk100kRawSqlite)->Unit(benchmark::kMillisecond);

void BM_Walk100kSession(benchmark::State& state) {
    W();
    for (auto _ : state)
        if (!SessionWalk()) state.SkipWithError("the walk did not meet every row");
}
BENCHMARK(BM_Walk100kSession)->Unit(benchmark::kMillisecond);

void BM_Walk100kPaired(benchmark::State& state) {
    WalkFixture& w = W();
    bool whole = true;
    Paired(state, 1, [&] { whole = RawWalk(w) && whole; }, [&] { whole = SessionWalk() && whole; });
    if (!whole) state.SkipWithError("a walk did not meet every row");
}
BENCHMARK(BM_Walk100kPaired)->Unit(benchmark::kMillisecond);

// About 200 lines in the style of the modules' list queries.
std::string LongStatement() {
    std::string sql = "SELECT /*PRG# 3321*/\n";
    for (int i = 0; i < 47; ++i) {
        sql += "  DECODE(A.SITUACAO, 'A', 'Aberto', 'F', 'Fechado', 'Outro') SIT_" + std::to_string(i) + ",\n";
        sql += "  NVL(T.VALOR, 0) * " + std::to_string(i + 1) + " + ROUND(A.VALOR / 3, 2) VAL_" + std::to_string(i) + ",\n";
        sql += "  TO_CHAR(A.DATA, 'DD/MM/YYYY') || ' - ' || SUBSTR(E.NOME, 1, 20) TXT_" + std::to_string(i) + ",\n";
    }
    sql += "  A.ID_ACERTO\n";
    sql += "  FROM ORVEX_PEC.ACERTO A,\n       ORVEX_FIN.TITULO T,\n       ORVEX.ENTIDADE E\n";
    sql += " WHERE T.ID_ACERTO (+) = A.ID_ACERTO\n   AND E.ID_ENTIDADE (+) = A.ID_ENTIDADE\n";
    sql += "   /* Clausula WHERE */\n";
    for (int i = 0; i < 50; ++i)
        sql += "   AND (A.CODIGO_EMPRESA = :EMPRESA OR :EMPRESA = 0 OR A.ID_ACERTO IN (SELECT X.ID FROM ORVEX_FIN.TITULO X WHERE X.VALOR > " +
               std::to_string(i) + "))\n";
    sql += " /* Clausula ORDER BY */\n ORDER BY A.ID_ACERTO DESC";
    return sql;
}

void BM_TranslateLongStatementCold(benchmark::State& state) {
    Fixture& f = F();
    const std::string sql = LongStatement();
    int lines = 0;
    for (char c : sql) lines += c == '\n';
    for (auto _ : state) {
        std::string out = f.session->Translate(sql);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["lines"] = lines + 1;
}
BENCHMARK(BM_TranslateLongStatementCold)->Unit(benchmark::kMicrosecond);

}  // namespace
