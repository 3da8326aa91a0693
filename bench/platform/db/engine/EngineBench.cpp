// Cost of the Oracle layer over SQLite: a point lookup through Session::Execute next to the
// same lookup on a prepared raw SQLite statement (target: at most 5x), and the translation of a
// 200-line statement without the cache (target: under 1 ms).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

void BM_PointLookupRawSqlite(benchmark::State& state) {
    Fixture& f = F();
    int key = 1;
    for (auto _ : state) {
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
}
BENCHMARK(BM_PointLookupRawSqlite);

void BM_PointLookupSession(benchmark::State& state) {
    Fixture& f = F();
    int key = 1;
    db::BindList binds{{"1", 0}};
    for (auto _ : state) {
        binds[0].value = key;
        db::ResultSet rs = f.session->Execute("SELECT ID_ACERTO, NOME, VALOR FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :1", binds);
        benchmark::DoNotOptimize(rs.rows.data());
        key = key % kRows + 1;
    }
}
BENCHMARK(BM_PointLookupSession);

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
