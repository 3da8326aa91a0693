// Statements at the edges: what real programs send works, what is too big or wrong fails with
// an Oracle error, never with a crash or an internal error.
#include <functional>
#include <string>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/tests/EngineFixture.h"

namespace db::engine::testing {
namespace {

std::string Repeat(const std::string& piece, int n, const std::string& sep = "") {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? sep : "") + piece;
    return out;
}

std::string Nested(int n, const std::string& open, const std::string& inner, const std::string& close) {
    return Repeat(open, n) + inner + Repeat(close, n);
}

struct LimitCase {
    const char* name;
    std::function<std::string()> sql;
    int code;              // 0: runs
    const char* expected;  // first column of the first row when it runs
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class Limits : public EngineTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(Limits, RunOrFailWithAnOracleError) {
    const LimitCase& c = GetParam();
    const std::string sql = c.sql();
    try {
        ResultSet rs = session->Execute(sql);
        EXPECT_EQ(c.code, 0) << "succeeded";
        ASSERT_FALSE(rs.rows.empty());
        EXPECT_EQ(rs.rows[0][0].AsString(), c.expected);
    } catch (const core::DatabaseError& e) {
        EXPECT_EQ(e.Code(), c.code) << e.Message();
        EXPECT_EQ(e.Message().find("ORA-00600"), std::string::npos) << e.Message();
    }
}

const LimitCase kCases[] = {
    {"SumOf500Terms", [] { return "SELECT " + Repeat("1", 500, " + ") + " FROM DUAL"; }, 0, "500"},
    {"SumOf500Columns",
     [] { return "SELECT " + Repeat("X", 500, " + ") + " FROM (SELECT 2 X FROM DUAL)"; }, 0, "1000"},
    {"ProductAndDifferenceChains",
     [] { return "SELECT 100 - " + Repeat("1", 300, " - ") + " + 2 * " + Repeat("1", 300, " * ") + " FROM DUAL"; }, 0,
     "-198"},
    {"ConcatenationOf500Values",
     [] { return "SELECT LENGTH(" + Repeat("'ab'", 500, " || ") + ") FROM DUAL"; }, 0, "1000"},
    {"TwoHundredParentheses", [] { return "SELECT " + Nested(200, "(", "4", ")") + " FROM DUAL"; }, 0, "4"},
    {"OrderByColumnPosition",
     [] { return "SELECT X FROM (SELECT 2 X FROM DUAL UNION ALL SELECT 1 FROM DUAL) ORDER BY 1"; }, 0, "1"},
    {"OrderByPositionDescending",
     [] { return "SELECT X, 'a' FROM (SELECT 2 X FROM DUAL UNION ALL SELECT 5 FROM DUAL) ORDER BY 1 DESC"; }, 0,
     "5"},
    {"ThirtyNestedSubqueries",
     [] { return "SELECT " + Nested(30, "(SELECT ", "7", " FROM DUAL)") + " FROM DUAL"; }, 0, "7"},
    {"ThirtyNestedFromSubqueries",
     [] { return "SELECT X FROM " + Nested(30, "(SELECT X FROM ", "(SELECT 8 X FROM DUAL)", ")"); }, 0, "8"},
    {"ThirtyNestedSubqueriesOverTheirOwnRows",
     [] {
         return "SELECT " + Nested(30, "(SELECT X + ", "0", " FROM (SELECT 1 X FROM DUAL))") + " FROM DUAL";
     },
     0, "30"},
    {"SixtyNestedNvl", [] { return "SELECT " + Nested(60, "NVL(NULL, ", "'fim'", ")") + " FROM DUAL"; }, 0, "fim"},
    {"SixtyNestedNvlFirstWins",
     [] { return "SELECT " + Nested(60, "NVL(", "NULL", ", 5)") + " FROM DUAL"; }, 0, "5"},
    {"SixtyNestedNvlOverColumns",
     [] {
         return "SELECT " + Nested(60, "NVL(A, ", "B", ")") + " FROM (SELECT NULL A, 3 B FROM DUAL)";
     },
     0, "3"},
    {"ThirtyNestedSubqueriesBesideAWithName",
     [] {
         return "WITH A AS (SELECT 3 V FROM DUAL) SELECT V + " + Nested(30, "(SELECT ", "1", " FROM DUAL)") + " FROM A";
     },
     0, "4"},
    {"ScalarSubqueryOfTwoRows",
     [] { return "SELECT (SELECT 1 FROM DUAL UNION ALL SELECT 2 FROM DUAL) FROM DUAL"; }, 1427, ""},
    {"ScalarSubqueryInWhereOfTwoRows",
     [] {
         return "SELECT 1 FROM DUAL WHERE 1 = (SELECT X FROM (SELECT 1 X FROM DUAL UNION ALL SELECT 1 FROM DUAL))";
     },
     1427, ""},
    {"CorrelatedScalarSubqueryOfTwoRows",
     [] {
         return "SELECT (SELECT T.X FROM DUAL UNION ALL SELECT T.X + 1 FROM DUAL) FROM (SELECT 1 X FROM DUAL) T";
     },
     1427, ""},
    {"CorrelatedScalarSubqueryOfOneRowEach",
     [] {
         return "SELECT SUM((SELECT T.X * 10 FROM DUAL)) FROM (SELECT 1 X FROM DUAL UNION ALL SELECT 2 FROM DUAL) T";
     },
     0, "30"},
    {"ScalarSubqueryOfOuterColumnsOnlyOverTwoRows",
     [] {
         return "SELECT (SELECT T.X FROM (SELECT 1 Y FROM DUAL UNION ALL SELECT 2 FROM DUAL)) "
                "FROM (SELECT 5 X FROM DUAL) T";
     },
     1427, ""},
    {"ScalarSubqueryOfOuterColumnsOnlyKeepsTheOuterRows",
     [] {
         return "SELECT SUM((SELECT T.X * 10 FROM (SELECT 1 Y FROM DUAL))) + COUNT(*) "
                "FROM (SELECT 1 X FROM DUAL UNION ALL SELECT 2 FROM DUAL) T";
     },
     0, "32"},
    {"ScalarSubqueryOfOneRow",
     [] { return "SELECT (SELECT 1 FROM DUAL UNION ALL SELECT 2 FROM DUAL MINUS SELECT 2 FROM DUAL) FROM DUAL"; }, 0,
     "1"},
    {"ScalarSubqueryOfNoRowIsNull",
     [] { return "SELECT NVL((SELECT 1 FROM DUAL WHERE 1 = 0), 9) FROM DUAL"; }, 0, "9"},
    {"ProductOverflow", [] { return "SELECT 1e100 * 1e100 * 1e100 * 1e100 FROM DUAL"; }, 1426, ""},
    {"PowerOverflow", [] { return "SELECT POWER(10, 400) FROM DUAL"; }, 1426, ""},
    {"SumOverflow", [] { return "SELECT 9e307 + 9e307 FROM DUAL"; }, 1426, ""},
    {"ExpOverflow", [] { return "SELECT EXP(1000) FROM DUAL"; }, 1426, ""},
    {"LargeProductFits", [] { return "SELECT 1e60 * 1e60 / 1e119 FROM DUAL"; }, 0, "10"},
    {"DateYearAbove9999", [] { return "SELECT TO_DATE('01/01/10000', 'DD/MM/YYYY') FROM DUAL"; }, 1841, ""},
    {"DatePlusDaysBeyond9999",
     [] { return "SELECT TO_CHAR(TO_DATE('31/12/9999', 'DD/MM/YYYY') + 1, 'YYYY') FROM DUAL"; }, 1841, ""},
    {"AddMonthsBeyond9999",
     [] { return "SELECT TO_CHAR(ADD_MONTHS(TO_DATE('01/12/9999', 'DD/MM/YYYY'), 1), 'YYYY') FROM DUAL"; }, 1841,
     ""},
    {"DateMinusDaysBelow4712BC",
     [] { return "SELECT TO_CHAR(TO_DATE('01/01/0001', 'DD/MM/YYYY') - 2000000, 'YYYY') FROM DUAL"; }, 1841, ""},
    {"LastDayOfYear9999Fits",
     [] { return "SELECT TO_CHAR(TO_DATE('31/12/9999', 'DD/MM/YYYY'), 'DD/MM/YYYY') FROM DUAL"; }, 0,
     "31/12/9999"},
    {"VariableNumberBeyondPrecision",
     [] { return "DECLARE v NUMBER(3); BEGIN v := 1000; END;"; }, 6502, ""},
    {"VariableNumberWithScaleBeyondPrecision",
     [] { return "DECLARE v NUMBER(4,2); BEGIN v := 123.4; END;"; }, 6502, ""},
    {"VariableNumberDefaultBeyondPrecision",
     [] { return "DECLARE v NUMBER(2) := 100; BEGIN NULL; END;"; }, 6502, ""},
    {"VariableNumberSelectedIntoBeyondPrecision",
     [] { return "DECLARE v NUMBER(2); BEGIN SELECT 250 INTO v FROM DUAL; END;"; }, 6502, ""},
    // blocks return no rows: reaching the innermost one is shown by its error
    {"HundredNestedBlocks",
     [] {
         return "DECLARE n NUMBER := 0; BEGIN " +
                Nested(100, "BEGIN n := n + 1; ", "IF n = 100 THEN RAISE_APPLICATION_ERROR(-20001, 'fundo'); END IF;",
                       " END;") +
                " END;";
     },
     20001, ""},
    {"HundredNestedBlocksWithDeclarations",
     [] { return Nested(100, "DECLARE x NUMBER := 1; BEGIN ", "RAISE_APPLICATION_ERROR(-20002, 'fundo');", " END;"); },
     20002, ""},
    // each level reads the outer row, so none can be lifted out of its parent
    {"FortyNestedCorrelatedSubqueries",
     [] { return "SELECT " + Nested(40, "(SELECT T.X + ", "0", " FROM DUAL)") + " FROM (SELECT 1 X FROM DUAL) T"; },
     6500, ""},
    {"TenNestedCorrelatedSubqueries",
     [] { return "SELECT " + Nested(10, "(SELECT T.X + ", "0", " FROM DUAL)") + " FROM (SELECT 1 X FROM DUAL) T"; }, 0,
     "10"},
    {"TenThousandParentheses", [] { return "SELECT " + Nested(10000, "(", "1", ")") + " FROM DUAL"; }, 6500, ""},
    {"TenThousandNots", [] { return "SELECT 1 FROM DUAL WHERE " + Repeat("NOT ", 10000) + "1 = 1"; }, 6500, ""},
    {"TenThousandMinusSigns", [] { return "SELECT " + Repeat("- ", 10000) + "1 FROM DUAL"; }, 6500, ""},
    {"HundredThousandTerms", [] { return "SELECT " + Repeat("1", 100000, " + ") + " FROM DUAL"; }, 6500, ""},
    {"ThousandNestedSubqueries",
     [] { return "SELECT " + Nested(1000, "(SELECT ", "1", " FROM DUAL)") + " FROM DUAL"; }, 6500, ""},
    {"ThousandNestedFromSubqueries",
     [] { return "SELECT * FROM " + Nested(1000, "(SELECT * FROM ", "DUAL", ")"); }, 6500, ""},
    {"DatabaseLink", [] { return "SELECT * FROM DUAL@REMOTO"; }, 2019, ""},
    {"VariableTextTooLong",
     [] { return "DECLARE v VARCHAR2(3); BEGIN v := 'abcd'; END;"; }, 6502, ""},
    {"VariableSizeBeyondAnyNumber",
     [] { return "DECLARE v NUMBER(666666666666); BEGIN NULL; END;"; }, 6550, ""},
    {"ExceptionCodeBeyondAnyNumber",
     [] { return "DECLARE e EXCEPTION; PRAGMA EXCEPTION_INIT(e, -99999999999); BEGIN NULL; END;"; }, 6550, ""},
    {"ThousandNestedBlocks", [] { return Nested(1000, "BEGIN ", "NULL;", " END;"); }, 6550, ""},
    {"ThousandNestedIfs", [] { return "BEGIN " + Nested(1000, "IF 1 = 1 THEN ", "NULL;", " END IF;") + " END;"; },
     6550, ""},
};

INSTANTIATE_TEST_SUITE_P(Statements, Limits, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// A block that runs itself through EXECUTE IMMEDIATE stops at the recursion limit.
TEST_F(EngineTest, RecursiveExecuteImmediateStopsAtFiftyLevels) {
    int calls = 0;
    Routine r;
    r.name = "ORVEX.PKG_TESTE.RECURSA";
    r.isFunction = false;
    r.body = [&calls](CallContext& ctx) {
        ++calls;
        ctx.session.Execute("BEGIN EXECUTE IMMEDIATE 'BEGIN ORVEX.PKG_TESTE.RECURSA; END;'; END;");
        return core::Variant();
    };
    server->GetCatalog().Register(r);
    try {
        Run("BEGIN ORVEX.PKG_TESTE.RECURSA; END;");
        FAIL() << "recursion did not stop";
    } catch (const core::DatabaseError& e) {
        EXPECT_EQ(e.Code(), 36) << e.Message();
        EXPECT_NE(e.Message().find("ORA-00036: maximum number of recursive SQL levels (50) exceeded"), std::string::npos)
            << e.Message();
    }
    EXPECT_GE(calls, 24);
    EXPECT_LE(calls, 50);
    // the session is usable afterwards
    EXPECT_EQ(Scalar("SELECT 1 FROM DUAL").AsInteger(), 1);
}

}  // namespace
}  // namespace db::engine::testing
