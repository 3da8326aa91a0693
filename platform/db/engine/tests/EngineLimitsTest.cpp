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
