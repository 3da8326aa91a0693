// Cost of the dataset layer over raw SQLite on the same table of the embedded server.
//   Point lookup: db::Query "SELECT ... WHERE ID = :1" reopened per key vs a prepared raw statement.
//   Walk: opening and reading 25k/50k/100k rows through db::Query vs raw stepping; the
//   "bytes_per_row" counter is the heap the open query holds per row (mallinfo2).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/engine/Server.h"

namespace {

constexpr int kRows = 100000;
constexpr const char* kLookup = "SELECT ID, NOME, VALOR FROM ORVEX.BT WHERE ID = :1";
constexpr const char* kWalk = "SELECT ID, NOME, VALOR FROM ORVEX.BT WHERE ID <= :1 ORDER BY ID";

// Positional binds ":1".. ":n".
db::BindList Binds(int n) {
    db::BindList binds(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) binds[static_cast<size_t>(i)].name = std::to_string(i + 1);
    return binds;
}

struct Fixture {
    std::unique_ptr<db::engine::Server> server;
    std::unique_ptr<db::engine::Session> session;
    db::Database database;
    sqlite3* raw = nullptr;

    Fixture() {
        server = std::make_unique<db::engine::Server>(db::engine::Server::Options{"", "bench_db", {"ORVEX"}});
        session = server->OpenSession();
        session->Execute("CREATE TABLE ORVEX.BT (ID NUMBER(9) PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER(12,2))");
        session->StartTransaction();
        db::BindList binds = Binds(3);
        for (int i = 1; i <= kRows; ++i) {
            binds[0].value = i;
            binds[1].value = "Nome do registro " + std::to_string(i);
            binds[2].value = i * 1.25;
            session->Execute("INSERT INTO ORVEX.BT VALUES (:1, :2, :3)", binds);
        }
        session->Commit();
        database.SetDatabaseName("Data_Base");  // default alias table: no module scope in a benchmark
        database.SetHandle(session.get());
        if (sqlite3_open_v2("file:bench_db?mode=memory&cache=shared", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI,
                            nullptr) != SQLITE_OK)
            throw std::runtime_error("raw open failed");
    }
    ~Fixture() { sqlite3_close_v2(raw); }

    // The SQLite text the engine runs for a statement, so both sides run the same query.
    sqlite3_stmt* Prepare(const char* oracleSql) {
        std::string text = session->Translate(oracleSql);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(raw, text.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("raw prepare failed: ") + sqlite3_errmsg(raw));
        return stmt;
    }
};

Fixture& Get() {
    static Fixture f;
    return f;
}

int NextKey(int k) { return static_cast<int>((static_cast<int64_t>(k) * 7919) % kRows) + 1; }

void BM_QueryPointLookup(benchmark::State& state) {
    Get();
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add(kLookup);
    int key = 1;
    for (auto _ : state) {
        key = NextKey(key);
        q.Close();
        q.ParamByName("1").SetAsInteger(key);
        q.Open();
        benchmark::DoNotOptimize(q.Fields(1).AsString());
        benchmark::DoNotOptimize(q.Fields(2).AsFloat());
    }
}
BENCHMARK(BM_QueryPointLookup);

void BM_RawPointLookup(benchmark::State& state) {
    sqlite3_stmt* stmt = Get().Prepare(kLookup);
    int key = 1;
    for (auto _ : state) {
        key = NextKey(key);
        sqlite3_reset(stmt);
        sqlite3_bind_int(stmt, 1, key);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string nome(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
            benchmark::DoNotOptimize(nome);
            benchmark::DoNotOptimize(sqlite3_column_double(stmt, 2));
        }
    }
    sqlite3_finalize(stmt);
}
BENCHMARK(BM_RawPointLookup);

void BM_QueryWalk(benchmark::State& state) {
    Get();
    const int rows = static_cast<int>(state.range(0));
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add(kWalk);
    q.ParamByName("1").SetAsInteger(rows);
    double bytes = 0;
    for (auto _ : state) {
        q.Close();
        size_t before = mallinfo2().uordblks;
        q.Open();
        bytes = static_cast<double>(mallinfo2().uordblks - before);
        db::Field& nome = q.Fields(1);
        db::Field& valor = q.Fields(2);
        double sum = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            benchmark::DoNotOptimize(nome.AsString());
            sum += valor.AsFloat();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["bytes_per_row"] = bytes / rows;
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_QueryWalk)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The engine alone (statement run and rows materialised), to split the Query's cost.
void BM_SessionWalk(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Fixture& f = Get();
    for (auto _ : state) {
        db::BindList binds = Binds(1);
        binds[0].value = rows;
        db::ResultSet rs = f.session->Execute(kWalk, binds);
        double sum = 0;
        for (const auto& row : rs.rows) {
            benchmark::DoNotOptimize(row[1].AsString());
            sum += row[2].AsFloat();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_SessionWalk)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RawWalk(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    sqlite3_stmt* stmt = Get().Prepare(kWalk);
    for (auto _ : state) {
        sqlite3_reset(stmt);
        sqlite3_bind_int(stmt, 1, rows);
        double sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string nome(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
            benchmark::DoNotOptimize(nome);
            sum += sqlite3_column_double(stmt, 2);
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_RawWalk)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
