// The PostgreSQL storage next to bare libpq, side by side on one server: a point lookup on a
// prepared statement (target: within 3x), opening and walking 100,000 rows (target: within 2x),
// and eight writers at once against one (target: at least four times the rows per second).
// The server is the one ORVEX_BENCH_PG names (a libpq connection string); without one reachable
// every benchmark is skipped with the reason.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/Errors.h"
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
