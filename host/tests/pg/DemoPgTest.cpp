// The demo installation of `init --postgresql` holds what `init` makes on SQLite: the same tables
// with as many rows and the same sums of their money columns.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "host/testing/DadosDemo.h"
#include "platform/core/Errors.h"
#include "platform/db/engine/Server.h"
#include "server/Database.h"

namespace {

namespace fs = std::filesystem;

// Per table ("OWNER.TABLE"): its row count, then each money column (NUMBER with decimals) and its sum.
using Demo = std::map<std::string, std::string>;

Demo Contents(const fs::path& dados) {
    auto server = server::OpenServer(dados.string());
    auto session = server->OpenSession(server::kOwnerUser.name, server::kOwnerUser.uid);
    std::map<std::string, std::string> sums;
    auto cols = session->Execute(
        "SELECT OWNER, TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_SCALE FROM ALL_TAB_COLUMNS ORDER BY OWNER, TABLE_NAME, COLUMN_ID");
    for (const auto& row : cols.rows) {
        const std::string table = row[0].AsString() + "." + row[1].AsString();
        std::string& sql = sums[table];
        if (sql.empty()) sql = "SELECT COUNT(*)";
        if (row[3].AsString() == "NUMBER" && !row[4].IsNull() && row[4].AsFloat() > 0)
            sql += ", '" + row[2].AsString() + "', ROUND(SUM(" + row[2].AsString() + "), " + row[4].AsString() + ")";
    }
    Demo demo;
    for (const auto& [table, sql] : sums) {
        std::string line;
        try {
            auto rs = session->Execute(sql + " FROM " + table);
            for (const auto& v : rs.rows.at(0)) line += (line.empty() ? "" : " ") + (v.IsNull() ? "-" : v.AsString());
        } catch (const core::DatabaseError& e) {
            line = e.what();  // as long as both engines refuse it alike
        }
        demo[table] = line;
    }
    return demo;
}

TEST(DemoPg, EveryTableHasTheRowsAndMoneyOfTheSqliteDemo) {
    const char* sqlite = std::getenv("ORVEX_DEMO_TEMPLATE");
    const char* pg = std::getenv("ORVEX_PG_DEMO_TEMPLATE");
    ASSERT_TRUE(sqlite && pg && fs::exists(sqlite) && fs::exists(pg)) << "the demo templates of both engines";
    const fs::path raiz = fs::temp_directory_path() / ("orvex_demo_pg_" + std::to_string(::getpid()));
    fs::remove_all(raiz);
    fs::create_directories(raiz);
    // copies: the templates are read by other tests meanwhile
    fs::copy(sqlite, raiz / "sqlite", fs::copy_options::recursive);
    host::testing::CopiaDadosDemoPostgres(pg, raiz / "pg");
    const Demo naSqlite = Contents(raiz / "sqlite");
    const Demo noPostgres = Contents(raiz / "pg");
    host::testing::RemoveBancoCopia(raiz / "pg");
    fs::remove_all(raiz);

    EXPECT_GT(naSqlite.size(), 300u) << "every schema's tables";
    EXPECT_NE(naSqlite.at("ORVEX_FIN.TITULO_PAGAR").substr(0, 2), "0 ") << "the demo has payable titles";
    for (const auto& [table, linha] : naSqlite) {
        auto it = noPostgres.find(table);
        if (it == noPostgres.end()) {
            ADD_FAILURE() << table << " is not on PostgreSQL";
            continue;
        }
        EXPECT_EQ(it->second, linha) << table;
    }
    for (const auto& [table, linha] : noPostgres)
        EXPECT_TRUE(naSqlite.count(table)) << table << " is only on PostgreSQL";
}

}  // namespace
