// Counts and sums over a whole query (COUNT(...) OVER (), SUM(...) OVER ()) that the engine
// totals from the rows it reads: each must show what SQLite's own window gives, in the same row
// order, with the same column types.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Translator.h"
#include "platform/db/engine/tests/EngineFixture.h"

namespace db::engine::testing {
namespace {

class WholeSet : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Run("CREATE TABLE ORVEX.WS (ID NUMBER(5), GRP VARCHAR2(2), N NUMBER(19), D NUMBER(12,2), TXT VARCHAR2(10))");
        const char* rows[] = {
            "1, 'A', 7, 0.1, '12'",         "2, 'B', NULL, 0.2, 'abc'", "3, 'A', -3, 0.7, NULL",
            "4, 'B', 40, NULL, '1.5'",      "5, 'A', 1, 1234567.89, '3'", "6, 'B', NULL, 0.3, '4'",
            "7, 'A', 9007199254740993, 0.1, NULL",
        };
        for (const char* r : rows) Run(std::string("INSERT INTO ORVEX.WS VALUES (") + r + ")");
    }

    // The same statement with a ranking beside its list: SQLite then computes every window itself.
    static std::string BySqlite(const std::string& sql) {
        std::string own = sql;
        own.insert(own.find(" FROM "), ", ROW_NUMBER() OVER () RN__");
        return own;
    }

    void ExpectSameAsSqlite(const std::string& sql) {
        SCOPED_TRACE(sql);
        const ResultSet got = Run(sql), own = Run(BySqlite(sql));
        ASSERT_EQ(got.columns.size() + 1, own.columns.size());
        for (size_t c = 0; c < got.columns.size(); ++c) {
            EXPECT_EQ(got.columns[c].name, own.columns[c].name);
            EXPECT_EQ(got.columns[c].type, own.columns[c].type) << got.columns[c].name;
            EXPECT_EQ(got.columns[c].size, own.columns[c].size) << got.columns[c].name;
            EXPECT_EQ(got.columns[c].precision, own.columns[c].precision) << got.columns[c].name;
            EXPECT_EQ(got.columns[c].scale, own.columns[c].scale) << got.columns[c].name;
        }
        ASSERT_EQ(got.rows.size(), own.rows.size());
        for (size_t r = 0; r < got.rows.size(); ++r)
            for (size_t c = 0; c < got.columns.size(); ++c) {
                const core::Variant &a = got.rows[r][c], &b = own.rows[r][c];
                ASSERT_EQ(a.Type(), b.Type()) << "row " << r << " " << got.columns[c].name;
                if (a.Type() == core::VarType::Double) EXPECT_EQ(a.DoubleRef(), b.DoubleRef()) << "row " << r;
                else EXPECT_EQ(a.ToDebugString(), b.ToDebugString()) << "row " << r << " " << got.columns[c].name;
            }
    }
};

// The table as the translator sees it, to tell which statements the engine totals.
class OneTable : public SchemaSource {
public:
    OneTable() {
        def_.schema = "ORVEX";
        def_.name = "WS";
        def_.sqlRef = "ORVEX$WS";
        for (const auto& [name, decl] : {std::pair{"ID", "NUMBER(5)"}, {"GRP", "VARCHAR2(2)"}, {"N", "NUMBER(19)"},
                                         {"D", "NUMBER(12,2)"}, {"TXT", "VARCHAR2(10)"}})
            def_.columns.push_back(ColumnDef{name, decl, TypeFromDecl(decl), false});
    }
    const TableDef* FindTable(const std::string&, const std::string& name) override {
        return name == "WS" ? &def_ : nullptr;
    }
    bool IsSchema(const std::string& name) override { return name == "ORVEX"; }
    const std::vector<std::string>& Schemas() override { return schemas_; }
    std::string IndexSchema(const std::string&, const std::string&) override { return {}; }

private:
    TableDef def_;
    std::vector<std::string> schemas_{"ORVEX"};
};

bool Totalled(const std::string& sql) {
    OneTable schema;
    Catalog catalog;
    const Translation tr = Translate(sql, {}, schema, catalog);
    if (tr.wholeSet.empty()) return false;
    EXPECT_EQ(tr.wholeSetStatement.find(" OVER ("), std::string::npos) << tr.wholeSetStatement;
    return true;
}

const char* const kTotalled[] = {
    // a count and an integer sum
    "SELECT ID, COUNT(1) OVER () QTD, SUM(N) OVER () TOTAL FROM ORVEX.WS WHERE ID < 7",
    // an integer sum past 2^53 with a negative value on the way
    "SELECT ID, SUM(N) OVER () TOTAL FROM ORVEX.WS",
    // decimals added in row order, a null among them
    "SELECT ID, D, SUM(D) OVER () TOTAL, COUNT(D) OVER () QTD FROM ORVEX.WS",
    // whole values and doubles mixed: a double sum from the first value on
    "SELECT ID, SUM(CASE WHEN ID = 7 THEN N ELSE D END) OVER () TOTAL FROM ORVEX.WS",
    // texts summed as numbers where they read as one
    "SELECT ID, SUM(TO_NUMBER(DECODE(TXT, 'abc', NULL, TXT))) OVER () TOTAL FROM ORVEX.WS",
    // only nulls: no sum, a count of none
    "SELECT ID, COUNT(N) OVER () QTD, SUM(N) OVER () TOTAL FROM ORVEX.WS WHERE N IS NULL",
    // no rows at all
    "SELECT ID, COUNT(*) OVER () QTD, SUM(D) OVER () TOTAL FROM ORVEX.WS WHERE ID < 0",
    // over a derived table with its star, as the remittance's items are read
    "SELECT V.*, DECODE(SIGN(V.D), 1, V.D * 2, 0) DOBRO, COUNT(1) OVER () QTD, SUM(V.D) OVER () TOTAL "
    "FROM (SELECT ID, GRP, D FROM ORVEX.WS WHERE ID > 1) V",
    // an expression summed over the rows the condition keeps
    "SELECT ID, SUM(D * 2) OVER () TOTAL FROM ORVEX.WS WHERE GRP = 'A'",
    // a count of ordered rows, ties kept in the order the rows come
    "SELECT ID, GRP, COUNT(1) OVER () QTD FROM ORVEX.WS ORDER BY GRP DESC",
};

TEST_F(WholeSet, TotalsShowWhatSqlitesWindowGives) {
    for (const char* sql : kTotalled) {
        EXPECT_TRUE(Totalled(sql)) << sql;
        ExpectSameAsSqlite(sql);
    }
}

TEST_F(WholeSet, ABindInTheListIsBoundForTheTotals) {
    const std::string sql = "SELECT ID, SUM(D * :F) OVER () TOTAL, COUNT(1) OVER () QTD FROM ORVEX.WS WHERE GRP = :G";
    const ResultSet got = Run(sql, {{"F", 3}, {"G", "B"}});
    ASSERT_EQ(got.rows.size(), 3u);
    EXPECT_DOUBLE_EQ(got.rows[0][1].AsFloat(), 1.5);
    EXPECT_EQ(got.rows[2][2].AsInteger(), 3);
}

TEST_F(WholeSet, ARunAgainTotalsItsOwnRows) {
    const std::string sql = "SELECT ID, COUNT(1) OVER () QTD, SUM(N) OVER () TOTAL FROM ORVEX.WS WHERE GRP = :G";
    EXPECT_EQ(Run(sql, {{"G", "A"}}).rows[0][1].AsInteger(), 4);
    const ResultSet b = Run(sql, {{"G", "B"}});
    ASSERT_EQ(b.rows.size(), 3u);
    EXPECT_EQ(b.rows[0][1].AsInteger(), 3);
    EXPECT_EQ(b.rows[1][2].AsInteger(), 40);
}

// An integer sum out of range fails as SQLite's own window fails it, and the statement runs
// again afterwards.
TEST_F(WholeSet, AnIntegerSumOutOfRangeFailsAsSqlitesDoes) {
    Run("INSERT INTO ORVEX.WS VALUES (8, 'C', 9000000000000000000, 0, NULL)");
    Run("INSERT INTO ORVEX.WS VALUES (9, 'C', 9000000000000000000, 0, NULL)");
    const std::string sql = "SELECT ID, SUM(N) OVER () TOTAL FROM ORVEX.WS WHERE GRP = 'C'";
    ASSERT_TRUE(Totalled(sql));
    const std::string own = ErrorText(BySqlite(sql));
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(ErrorText(sql), own);
    EXPECT_EQ(ErrorText(sql), own);
    Run("DELETE FROM ORVEX.WS WHERE ID = 9");
    ExpectSameAsSqlite(sql);
}

// Where a total is not the whole set's as read, or something else reads it, SQLite computes it.
TEST_F(WholeSet, LeftToSqliteWhereItsRowsAreNotTheOnesRead) {
    const char* const kept[] = {
        "SELECT ID, SUM(D) OVER (PARTITION BY GRP) T FROM ORVEX.WS",
        "SELECT ID, SUM(D) OVER (ORDER BY ID) T FROM ORVEX.WS",
        // a sum of ordered rows: SQLite adds them before they are sorted
        "SELECT ID, SUM(D) OVER () T FROM ORVEX.WS ORDER BY ID DESC",
        "SELECT ID, COUNT(1) OVER () Q, ROW_NUMBER() OVER (ORDER BY ID) R FROM ORVEX.WS",
        "SELECT ID, COUNT(1) OVER () + 1 Q FROM ORVEX.WS",
        "SELECT DISTINCT GRP, COUNT(1) OVER () Q FROM ORVEX.WS",
        "SELECT GRP, COUNT(1) OVER () Q FROM ORVEX.WS GROUP BY GRP",
        "SELECT ID, COUNT(1) OVER () Q FROM ORVEX.WS WHERE ROWNUM <= 2",
        "SELECT ID, COUNT(1) OVER () Q FROM ORVEX.WS ORDER BY Q, ID",
        "SELECT ID, COUNT(DISTINCT GRP) OVER () Q FROM ORVEX.WS",
        "SELECT * FROM (SELECT ID, COUNT(1) OVER () Q FROM ORVEX.WS) WHERE ID > 2",
        "SELECT ID, (SELECT COUNT(1) OVER () FROM ORVEX.WS W WHERE W.ID = T.ID) Q FROM ORVEX.WS T",
    };
    for (const char* sql : kept) EXPECT_FALSE(Totalled(sql)) << sql;
    // nested: the count is over every row of the inner query, not over the rows kept outside
    const ResultSet nested = Run(kept[10]);
    ASSERT_EQ(nested.rows.size(), 5u);
    for (const auto& row : nested.rows) EXPECT_EQ(row[1].AsInteger(), 7);
}

}  // namespace
}  // namespace db::engine::testing
