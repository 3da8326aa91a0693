// The embedded server on PostgreSQL (Oracle dialect in, rows out) and its storage next to bare
// libpq, side by side on one server: a point lookup on a prepared statement (target: the server
// within 3x of libpq), opening and walking 100,000 rows (target: within 2x), and eight writers at
// once against one (target: at least four times the rows per second).
// The server is the one ORVEX_BENCH_PG names (a libpq connection string); without one reachable
// every benchmark is skipped with the reason.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/Errors.h"
#include "platform/db/engine/Server.h"
#include "platform/db/engine/Storage.h"

namespace {

using db::engine::OpenPostgresStorage;
using db::engine::StorageConnection;

constexpr int kRows = 100000;

std::string Conninfo() {
    const char* env = std::getenv("ORVEX_BENCH_PG");
    return env && *env ? env : "dbname=postgres";
}

std::unique_ptr<StorageConnection> Open() { return OpenPostgresStorage(Conninfo(), "", 30000); }

// The table every benchmark reads, made once per run; empty text when ready, else why not.
const std::string& Prepared() {
    static std::string why;
    static std::once_flag once;
    std::call_once(once, [] {
        try {
            auto c = Open();
            c->Exec("DROP SCHEMA IF EXISTS \"ORVEX_BENCH\" CASCADE; CREATE SCHEMA \"ORVEX_BENCH\"; "
                    "CREATE TABLE \"ORVEX_BENCH\".\"ACERTO\" (\"ID\" numeric PRIMARY KEY, \"NOME\" text, "
                    "\"VALOR\" numeric, \"DATA\" double precision); "
                    "CREATE TABLE \"ORVEX_BENCH\".\"LANCAMENTO\" (\"ID\" bigserial PRIMARY KEY, \"WORKER\" numeric, "
                    "\"VALOR\" numeric)");
            c->Exec("INSERT INTO \"ORVEX_BENCH\".\"ACERTO\" SELECT g, 'Acerto ' || g, g * 1.25, 45000 + g % 365 "
                    "FROM generate_series(1, " + std::to_string(kRows) + ") g; ANALYZE \"ORVEX_BENCH\".\"ACERTO\"");
        } catch (const std::exception& e) {
            why = std::string("no PostgreSQL reachable through ORVEX_BENCH_PG: ") + e.what();
        }
    });
    return why;
}

bool Ready(benchmark::State& state) {
    if (Prepared().empty()) return true;
    state.SkipWithError(Prepared().c_str());
    return false;
}

PGconn* OpenLibpq() {
    PGconn* conn = PQconnectdb(Conninfo().c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        PQfinish(conn);
        throw core::DatabaseError(12541, "libpq could not connect");
    }
    return conn;
}

const char* const kLookup = "SELECT \"ID\", \"NOME\", \"VALOR\" FROM \"ORVEX_BENCH\".\"ACERTO\" WHERE \"ID\" = $1";
const char* const kWalk = "SELECT \"ID\", \"NOME\", \"VALOR\", \"DATA\" FROM \"ORVEX_BENCH\".\"ACERTO\" ORDER BY \"ID\"";

void BM_PointLookupStorage(benchmark::State& state) {
    if (!Ready(state)) return;
    auto c = Open();
    auto st = c->Prepare(kLookup);
    int64_t key = 0;
    for (auto _ : state) {
        st->Reset();
        st->Bind(1, core::Variant(static_cast<int64_t>(key++ % kRows + 1)));
        st->Step();
        benchmark::DoNotOptimize(st->Column(0));
        benchmark::DoNotOptimize(st->Column(1));
        benchmark::DoNotOptimize(st->Column(2));
    }
    st.reset();
}
BENCHMARK(BM_PointLookupStorage);

void BM_PointLookupLibpq(benchmark::State& state) {
    if (!Ready(state)) return;
    PGconn* conn = OpenLibpq();
    PQclear(PQprepare(conn, "lookup", kLookup, 0, nullptr));
    int64_t key = 0;
    for (auto _ : state) {
        const std::string k = std::to_string(key++ % kRows + 1);
        const char* values[] = {k.c_str()};
        PGresult* r = PQexecPrepared(conn, "lookup", 1, values, nullptr, nullptr, 0);
        for (int col = 0; col < 3; ++col) benchmark::DoNotOptimize(PQgetvalue(r, 0, col));
        PQclear(r);
    }
    PQfinish(conn);
}
BENCHMARK(BM_PointLookupLibpq);

void BM_Walk100kStorage(benchmark::State& state) {
    if (!Ready(state)) return;
    auto c = Open();
    for (auto _ : state) {
        auto st = c->Prepare(kWalk);
        int64_t rows = 0;
        while (st->Step()) {
            for (int col = 0; col < 4; ++col) benchmark::DoNotOptimize(st->Column(col));
            ++rows;
        }
        if (rows != kRows) state.SkipWithError("not every row walked");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Walk100kStorage)->Unit(benchmark::kMillisecond);

void BM_Walk100kLibpq(benchmark::State& state) {
    if (!Ready(state)) return;
    PGconn* conn = OpenLibpq();
    for (auto _ : state) {
        PQclear(PQprepare(conn, "walk", kWalk, 0, nullptr));
        PGresult* r = PQexecPrepared(conn, "walk", 0, nullptr, nullptr, nullptr, 0);
        const int rows = PQntuples(r);
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < 4; ++col) benchmark::DoNotOptimize(PQgetvalue(r, row, col));
        PQclear(r);
        PQclear(PQexec(conn, "DEALLOCATE walk"));
        if (rows != kRows) state.SkipWithError("not every row walked");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    PQfinish(conn);
}
BENCHMARK(BM_Walk100kLibpq)->Unit(benchmark::kMillisecond);

// The server on the benchmark's database, shared by the benchmarks' sessions.
db::engine::Server& OrvexServer() {
    static std::unique_ptr<db::engine::Server> server = [] {
        db::engine::Server::Options o;
        o.engine = db::engine::StorageEngine::Postgres;
        o.conninfo = Conninfo();
        o.schemas = {"ORVEX_BENCH"};
        return std::make_unique<db::engine::Server>(o);
    }();
    return *server;
}

std::unique_ptr<db::engine::Session> ServerSession() {
    static std::mutex opening;
    std::lock_guard<std::mutex> lock(opening);
    return OrvexServer().OpenSession("ORVEX_BENCH", 1);
}

void BM_PointLookupServer(benchmark::State& state) {
    if (!Ready(state)) return;
    auto s = ServerSession();
    int64_t key = 0;
    for (auto _ : state) {
        db::BindList binds{{"ID", core::Variant(static_cast<int64_t>(key++ % kRows + 1))}};
        db::ResultSet rs = s->Execute("SELECT ID, NOME, VALOR FROM ACERTO WHERE ID = :ID", binds);
        if (rs.rows.size() != 1) state.SkipWithError("the row was not found");
        benchmark::DoNotOptimize(rs.rows);
    }
}
BENCHMARK(BM_PointLookupServer);

void BM_Walk100kServer(benchmark::State& state) {
    if (!Ready(state)) return;
    auto s = ServerSession();
    for (auto _ : state) {
        db::ResultSet rs = s->Execute("SELECT ID, NOME, VALOR, DATA FROM ACERTO ORDER BY ID");
        int64_t rows = 0;
        for (const auto& row : rs.rows) {
            for (const auto& v : row) benchmark::DoNotOptimize(v);
            ++rows;
        }
        if (rows != kRows) state.SkipWithError("not every row walked");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Walk100kServer)->Unit(benchmark::kMillisecond);

// Clerks saving at once, each committing one row at a time through a session of its own.
void BM_WritersServer(benchmark::State& state) {
    if (!Ready(state)) return;
    auto s = ServerSession();
    int64_t n = 0;
    for (auto _ : state) {
        db::BindList binds{{"W", core::Variant(static_cast<int64_t>(state.thread_index()))},
                           {"V", core::Variant(static_cast<double>(++n) * 0.5)}};
        s->Execute("INSERT INTO LANCAMENTO (WORKER, VALOR) VALUES (:W, :V)", binds);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WritersServer)->Threads(1)->Threads(8)->UseRealTime();

// Each writer commits one row at a time on its own connection, as a clerk's desktop does.
void BM_Writers(benchmark::State& state) {
    if (!Ready(state)) return;
    auto c = Open();
    auto st = c->Prepare("INSERT INTO \"ORVEX_BENCH\".\"LANCAMENTO\" (\"WORKER\", \"VALOR\") VALUES ($1, $2)");
    int64_t n = 0;
    for (auto _ : state) {
        st->Reset();
        st->Bind(1, core::Variant(static_cast<int64_t>(state.thread_index())));
        st->Bind(2, core::Variant(static_cast<double>(++n) * 0.5));
        st->Step();
    }
    st.reset();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Writers)->Threads(1)->Threads(8)->UseRealTime();

// The same writers on bare libpq: what the server and the machine allow.
void BM_WritersLibpq(benchmark::State& state) {
    if (!Ready(state)) return;
    PGconn* conn = OpenLibpq();
    PQclear(PQprepare(conn, "write", "INSERT INTO \"ORVEX_BENCH\".\"LANCAMENTO\" (\"WORKER\", \"VALOR\") VALUES ($1, $2)", 0,
                      nullptr));
    const std::string worker = std::to_string(state.thread_index());
    int64_t n = 0;
    for (auto _ : state) {
        const std::string value = std::to_string(static_cast<double>(++n) * 0.5);
        const char* values[] = {worker.c_str(), value.c_str()};
        PQclear(PQexecPrepared(conn, "write", 2, values, nullptr, nullptr, 0));
    }
    state.SetItemsProcessed(state.iterations());
    PQfinish(conn);
}
BENCHMARK(BM_WritersLibpq)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
