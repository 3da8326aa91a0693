#include <algorithm>
#include <gtest/gtest.h>

#include "platform/db/engine/Server.h"
#include "platform/db/engine/Storage.h"
#include "server/Database.h"
#include "server/Scripts.h"
#include "server/testing/FreshServer.h"

namespace {

struct FoldCase {
    const char* what;
    std::vector<std::string> in;
    std::vector<std::string> out;
};

TEST(Scripts, AddedColumnsFoldIntoTheirCreateTable) {
    const FoldCase cases[] = {
        {"a list and a single column, in order",
         {"CREATE TABLE A.T (X NUMBER(3))", "ALTER TABLE A.T ADD (Y VARCHAR2(5), Z DATE)", "ALTER TABLE A.T ADD W NUMBER(1) DEFAULT 0"},
         {"CREATE TABLE A.T (X NUMBER(3), Y VARCHAR2(5), Z DATE, W NUMBER(1) DEFAULT 0)"}},
        {"before the table's constraints",
         {"CREATE TABLE A.T (X NUMBER(3), CONSTRAINT PK_T PRIMARY KEY (X))", "ALTER TABLE A.T ADD (Y NUMBER(15,2))"},
         {"CREATE TABLE A.T (X NUMBER(3), Y NUMBER(15,2), CONSTRAINT PK_T PRIMARY KEY (X))"}},
        {"lower-case names and other tables between",
         {"create table a.t (x number)", "CREATE TABLE A.U (X NUMBER)", "alter table A.T add y number"},
         {"create table a.t (x number, y number)", "CREATE TABLE A.U (X NUMBER)"}},
        {"a row written before the column stops the folding",
         {"CREATE TABLE A.T (X NUMBER)", "INSERT INTO A.T VALUES (1)", "ALTER TABLE A.T ADD (Y NUMBER DEFAULT 2)"},
         {"CREATE TABLE A.T (X NUMBER)", "INSERT INTO A.T VALUES (1)", "ALTER TABLE A.T ADD (Y NUMBER DEFAULT 2)"}},
        {"a view of the table stops it, whatever schema names it",
         {"CREATE TABLE A.T (X NUMBER)", "ALTER TABLE A.T ADD (Y NUMBER)", "CREATE VIEW B.V AS SELECT * FROM T",
          "ALTER TABLE A.T ADD (Z NUMBER)"},
         {"CREATE TABLE A.T (X NUMBER, Y NUMBER)", "CREATE VIEW B.V AS SELECT * FROM T", "ALTER TABLE A.T ADD (Z NUMBER)"}},
        {"an index, a reference, a view and rows that name their columns leave the table open",
         {"CREATE TABLE A.T (X NUMBER)", "CREATE INDEX A.IX ON A.T (X)", "CREATE TABLE A.U (X NUMBER REFERENCES A.T (X))",
          "CREATE VIEW A.V AS SELECT X FROM A.T", "INSERT INTO A.T (X) VALUES (1)", "ALTER TABLE A.T ADD (Y NUMBER DEFAULT 2)"},
         {"CREATE TABLE A.T (X NUMBER, Y NUMBER DEFAULT 2)", "CREATE INDEX A.IX ON A.T (X)",
          "CREATE TABLE A.U (X NUMBER REFERENCES A.T (X))", "CREATE VIEW A.V AS SELECT X FROM A.T",
          "INSERT INTO A.T (X) VALUES (1)"}},
        {"a new table with a column of the table's name leaves it open; one copied from it stops it",
         {"CREATE TABLE A.T (X NUMBER)", "CREATE TABLE A.U (T VARCHAR2(20))", "ALTER TABLE A.T ADD (Y NUMBER)",
          "CREATE TABLE A.C AS SELECT X FROM A.T", "ALTER TABLE A.T ADD (Z NUMBER)"},
         {"CREATE TABLE A.T (X NUMBER, Y NUMBER)", "CREATE TABLE A.U (T VARCHAR2(20))",
          "CREATE TABLE A.C AS SELECT X FROM A.T", "ALTER TABLE A.T ADD (Z NUMBER)"}},
        {"a view's star on an alias stops its table alone; a count of rows reads no column",
         {"CREATE TABLE A.T (X NUMBER)", "CREATE TABLE A.U (X NUMBER)", "CREATE TABLE A.W (X NUMBER)",
          "CREATE VIEW A.V AS SELECT t.*, u.X UX, (SELECT COUNT(*) FROM A.W) N FROM A.T t, A.U u",
          "ALTER TABLE A.T ADD (Y NUMBER)", "ALTER TABLE A.U ADD (Y NUMBER)", "ALTER TABLE A.W ADD (Y NUMBER)"},
         {"CREATE TABLE A.T (X NUMBER)", "CREATE TABLE A.U (X NUMBER, Y NUMBER)", "CREATE TABLE A.W (X NUMBER, Y NUMBER)",
          "CREATE VIEW A.V AS SELECT t.*, u.X UX, (SELECT COUNT(*) FROM A.W) N FROM A.T t, A.U u",
          "ALTER TABLE A.T ADD (Y NUMBER)"}},
        {"a star on a table named as such, or through AS, stops it; a product stops every table",
         {"CREATE TABLE A.T (X NUMBER)", "CREATE TABLE A.U (X NUMBER)", "CREATE VIEW A.V AS SELECT T.* FROM A.T",
          "CREATE VIEW A.V2 AS SELECT k.* FROM A.U AS k", "ALTER TABLE A.T ADD (Y NUMBER)", "ALTER TABLE A.U ADD (Y NUMBER)",
          "CREATE TABLE A.P (X NUMBER)", "CREATE VIEW A.V3 AS SELECT X * 2 D FROM A.P", "ALTER TABLE A.P ADD (Y NUMBER)"},
         {"CREATE TABLE A.T (X NUMBER)", "CREATE TABLE A.U (X NUMBER)", "CREATE VIEW A.V AS SELECT T.* FROM A.T",
          "CREATE VIEW A.V2 AS SELECT k.* FROM A.U AS k", "ALTER TABLE A.T ADD (Y NUMBER)", "ALTER TABLE A.U ADD (Y NUMBER)",
          "CREATE TABLE A.P (X NUMBER)", "CREATE VIEW A.V3 AS SELECT X * 2 D FROM A.P", "ALTER TABLE A.P ADD (Y NUMBER)"}},
        {"rows copied with a '*' stop it",
         {"CREATE TABLE A.T (X NUMBER)", "INSERT INTO A.U (X) SELECT * FROM A.T", "ALTER TABLE A.T ADD (Y NUMBER)"},
         {"CREATE TABLE A.T (X NUMBER)", "INSERT INTO A.U (X) SELECT * FROM A.T", "ALTER TABLE A.T ADD (Y NUMBER)"}},
        {"keys, checks, references and mandatory columns stay, and the table takes nothing after them",
         {"CREATE TABLE A.T (X NUMBER)", "ALTER TABLE A.T ADD (K NUMBER, C NUMBER CONSTRAINT CK CHECK (C > 0))",
          "ALTER TABLE A.T ADD Y NUMBER"},
         {"CREATE TABLE A.T (X NUMBER)", "ALTER TABLE A.T ADD (K NUMBER, C NUMBER CONSTRAINT CK CHECK (C > 0))",
          "ALTER TABLE A.T ADD Y NUMBER"}},
        {"a mandatory column without a default stays",
         {"CREATE TABLE A.T (X NUMBER)", "ALTER TABLE A.T ADD (N NUMBER NOT NULL)"},
         {"CREATE TABLE A.T (X NUMBER)", "ALTER TABLE A.T ADD (N NUMBER NOT NULL)"}},
        {"DEFAULT NULL is no default for a mandatory column",
         {"CREATE TABLE A.T (X NUMBER)", "ALTER TABLE A.T ADD (N NUMBER DEFAULT NULL NOT NULL)"},
         {"CREATE TABLE A.T (X NUMBER)", "ALTER TABLE A.T ADD (N NUMBER DEFAULT NULL NOT NULL)"}},
        {"a mandatory column with a default moves",
         {"CREATE TABLE A.T (X NUMBER)", "ALTER TABLE A.T ADD (N NUMBER DEFAULT 1 NOT NULL)"},
         {"CREATE TABLE A.T (X NUMBER, N NUMBER DEFAULT 1 NOT NULL)"}},
        {"another schema's table of the same name keeps its ALTER",
         {"CREATE TABLE A.T (X NUMBER)", "ALTER TABLE B.T ADD (Y NUMBER)"},
         {"CREATE TABLE A.T (X NUMBER)", "ALTER TABLE B.T ADD (Y NUMBER)"}},
        {"temporary tables and copies by query take nothing",
         {"CREATE GLOBAL TEMPORARY TABLE A.G (X NUMBER) ON COMMIT PRESERVE ROWS", "ALTER TABLE A.G ADD (Y NUMBER)",
          "CREATE TABLE A.C (X) AS SELECT 1 FROM DUAL", "ALTER TABLE A.C ADD (Y NUMBER)"},
         {"CREATE GLOBAL TEMPORARY TABLE A.G (X NUMBER) ON COMMIT PRESERVE ROWS", "ALTER TABLE A.G ADD (Y NUMBER)",
          "CREATE TABLE A.C (X) AS SELECT 1 FROM DUAL", "ALTER TABLE A.C ADD (Y NUMBER)"}},
        {"other changes of the table stay where they are",
         {"CREATE TABLE A.T (X NUMBER)", "ALTER TABLE A.T MODIFY (X NUMBER(5))", "ALTER TABLE A.T ADD (Y NUMBER)"},
         {"CREATE TABLE A.T (X NUMBER)", "ALTER TABLE A.T MODIFY (X NUMBER(5))", "ALTER TABLE A.T ADD (Y NUMBER)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(server::FoldAddedColumns(c.in), c.out);
    }
}

// The schema scripts folded make the database they make as written: the same tables, views and
// indexes with the same definitions, SQLite's own text of them byte for byte; and so they do run
// in one transaction, as init runs them.
TEST(Scripts, FoldedSchemaMakesTheSameDatabase) {
    std::vector<std::string> statements;
    for (const auto& schema : server::Schemas())
        for (const auto* script : server::ScriptsOf("schema", schema))
            for (auto& st : server::SplitStatements(script->text)) statements.push_back(std::move(st));
    const auto folded = server::FoldAddedColumns(statements);
    EXPECT_LT(folded.size(), statements.size());
    auto definitions = [](const std::vector<std::string>& script, bool bulk = false) {
        db::engine::Server::Options options;
        options.memoryName = server::testing::UniqueMemoryName();
        options.schemas = server::Schemas();
        db::engine::Server srv(options);
        {
            auto session = srv.OpenSession();
            if (bulk) session->BeginBulk();
            server::RunStatements(*session, script);
            if (bulk) session->EndBulk();
        }
        auto raw = db::engine::OpenSqliteStorage("file:" + options.memoryName + "?mode=memory&cache=shared", 1000);
        auto st = raw->Prepare("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
        std::vector<std::string> rows, tables;
        while (st->Step()) {
            rows.push_back(st->Column(0).AsString() + "|" + st->Column(1).AsString() + "|" + st->Column(2).AsString() +
                           "|" + st->Column(3).AsString());
            if (st->Column(0).AsString() == "table") tables.push_back(st->Column(1).AsString());
        }
        // and the rows the schema scripts write, with the values their added columns take
        for (const auto& table : tables) {
            auto all = raw->Prepare("SELECT * FROM \"" + table + "\"");
            while (all->Step()) {
                std::string row = table;
                for (int c = 0; c < all->ColumnCount(); ++c) {
                    // a sequence's serial is drawn at random when it is made
                    if (all->ColumnName(c) == "SERIAL") continue;
                    row += "|" + (all->Column(c).IsNull() ? std::string("<null>") : all->Column(c).AsString());
                }
                rows.push_back(row);
            }
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    const auto expected = definitions(statements);
    EXPECT_GT(expected.size(), 500u);
    for (const bool bulk : {false, true}) {
        const auto got = definitions(folded, bulk);
        ASSERT_EQ(got.size(), expected.size()) << bulk;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << bulk;
    }
}

TEST(Scripts, SplitAtSemicolonsOutsideQuotesAndComments) {
    auto statements = server::SplitStatements(
        "-- heading; not a statement\n"
        "CREATE TABLE A (X VARCHAR2(10));\n"
        "/* a; b */ INSERT INTO A VALUES ('x;y');\n"
        "  ;  \n"
        "INSERT INTO A VALUES ('it''s; fine')  -- trailing; comment\n");
    ASSERT_EQ(statements.size(), 3u);
    EXPECT_EQ(statements[0], "CREATE TABLE A (X VARCHAR2(10))");
    EXPECT_EQ(statements[1], "INSERT INTO A VALUES ('x;y')");
    EXPECT_EQ(statements[2], "INSERT INTO A VALUES ('it''s; fine')");
    EXPECT_TRUE(server::SplitStatements("  -- nothing\n").empty());
}

TEST(Scripts, EverySchemaScriptNamesAKnownSchema) {
    const auto& schemas = server::Schemas();
    int schemaScripts = 0;
    for (const auto& script : server::EmbeddedScripts()) {
        if (script.kind != "schema") continue;
        ++schemaScripts;
        // ORVEX_VEN or ORVEX_VEN-<part>: a part runs after its schema's main script.
        const std::string schema(script.name.substr(0, script.name.find('-')));
        EXPECT_NE(std::find(schemas.begin(), schemas.end(), schema), schemas.end()) << script.name;
        const auto ofSchema = server::ScriptsOf("schema", schema);
        ASSERT_FALSE(ofSchema.empty());
        EXPECT_EQ(ofSchema.front()->name, schema) << "a part without its schema's main script";
        EXPECT_NE(std::find(ofSchema.begin(), ofSchema.end(), &script), ofSchema.end());
        // Every object a schema script creates lives in that schema.
        for (const auto& statement : server::SplitStatements(script.text)) {
            SCOPED_TRACE(statement.substr(0, 60));
            auto pos = statement.find(schema + ".");
            EXPECT_NE(pos, std::string::npos);
        }
    }
    EXPECT_NE(server::FindScript("schema", "ORVEX"), nullptr);
    EXPECT_NE(server::FindScript("data", "demo"), nullptr);
    for (const auto* script : server::ScriptsOf("schema", "ORVEX")) EXPECT_TRUE(script->name == "ORVEX" || script->name.substr(0, 6) == "ORVEX-");
    EXPECT_GT(schemaScripts, 0);
}

}  // namespace
