// Built-in functions reached through whole statements: aggregates and analytics over a few rows,
// the rarer scalar built-ins, calls with the wrong arguments, and the translation dump.
#include <dirent.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "platform/db/engine/tests/EngineFixture.h"

namespace db::engine::testing {
namespace {

// Rows 1, 2 and 4 as X; the ties 1, 1, 2 as T.
#define ROWS "(SELECT 1 X FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT 4 FROM DUAL)"
#define TIES "(SELECT 1 T FROM DUAL UNION ALL SELECT 1 FROM DUAL UNION ALL SELECT 2 FROM DUAL)"

struct NumberQuery {
    const char* name;
    const char* sql;
    double expected;
};

class BuiltinNumbers : public EngineTest, public ::testing::WithParamInterface<NumberQuery> {};

TEST_P(BuiltinNumbers, GiveOracleResults) {
    const NumberQuery& c = GetParam();
    core::Variant v = Scalar(c.sql);
    ASSERT_TRUE(v.IsNumeric()) << c.sql << " gave " << v.ToDebugString();
    EXPECT_NEAR(v.AsFloat(), c.expected, 1e-9) << c.sql;
}

INSTANTIATE_TEST_SUITE_P(
    Builtins, BuiltinNumbers,
    ::testing::Values(
        NumberQuery{"Avg", "SELECT AVG(X) FROM " ROWS, 7.0 / 3.0},
        NumberQuery{"Min", "SELECT MIN(X) FROM " ROWS, 1},
        NumberQuery{"Rank", "SELECT MAX(R) FROM (SELECT RANK() OVER (ORDER BY T) R FROM " TIES ")", 3},
        NumberQuery{"DenseRank", "SELECT MAX(R) FROM (SELECT DENSE_RANK() OVER (ORDER BY T) R FROM " TIES ")", 2},
        NumberQuery{"Ntile", "SELECT SUM(R) FROM (SELECT NTILE(2) OVER (ORDER BY X) R FROM " ROWS ")", 4},
        NumberQuery{"PercentRank", "SELECT SUM(R) FROM (SELECT PERCENT_RANK() OVER (ORDER BY X) R FROM " ROWS ")", 1.5},
        NumberQuery{"CumeDist", "SELECT SUM(R) FROM (SELECT CUME_DIST() OVER (ORDER BY X) R FROM " ROWS ")", 2},
        NumberQuery{"Lag", "SELECT SUM(V) FROM (SELECT LAG(X) OVER (ORDER BY X) V FROM " ROWS ")", 3},
        NumberQuery{"LagWithDefault", "SELECT SUM(V) FROM (SELECT LAG(X, 2, 10) OVER (ORDER BY X) V FROM " ROWS ")", 21},
        NumberQuery{"Lead", "SELECT SUM(V) FROM (SELECT LEAD(X) OVER (ORDER BY X) V FROM " ROWS ")", 6},
        NumberQuery{"FirstValue", "SELECT SUM(V) FROM (SELECT FIRST_VALUE(X) OVER (ORDER BY X DESC) V FROM " ROWS ")", 12},
        NumberQuery{"LastValue",
                    "SELECT SUM(V) FROM (SELECT LAST_VALUE(X) OVER (ORDER BY X ROWS BETWEEN UNBOUNDED PRECEDING AND "
                    "UNBOUNDED FOLLOWING) V FROM " ROWS ")",
                    4 * 3},
        NumberQuery{"SumOverPartition", "SELECT MAX(S) FROM (SELECT SUM(T) OVER (PARTITION BY T) S FROM " TIES ")", 2},
        NumberQuery{"LengthInBytes", "SELECT LENGTHB('abc') FROM DUAL", 3},
        NumberQuery{"NaturalLog", "SELECT LN(1) FROM DUAL", 0},
        NumberQuery{"LogOfBase", "SELECT LOG(10, 100) FROM DUAL", 2},
        NumberQuery{"Remainder", "SELECT REMAINDER(11, 4) FROM DUAL", -1},
        NumberQuery{"Vsize", "SELECT VSIZE('abc') FROM DUAL", 3},
        NumberQuery{"SysGuidIs32HexDigits", "SELECT LENGTH(SYS_GUID()) FROM DUAL", 32}),
    [](const ::testing::TestParamInfo<NumberQuery>& info) { return std::string(info.param.name); });

struct TextQuery {
    const char* name;
    const char* sql;
    const char* expected;
};

class BuiltinTexts : public EngineTest, public ::testing::WithParamInterface<TextQuery> {};

TEST_P(BuiltinTexts, GiveOracleResults) {
    const TextQuery& c = GetParam();
    core::Variant v = Scalar(c.sql);
    ASSERT_TRUE(v.IsString()) << c.sql << " gave " << v.ToDebugString();
    EXPECT_EQ(v.StringRef(), c.expected) << c.sql;
}

INSTANTIATE_TEST_SUITE_P(
    Builtins, BuiltinTexts,
    ::testing::Values(TextQuery{"SubstrInBytes", "SELECT SUBSTRB('ABCDEF', 2, 3) FROM DUAL", "BCD"},
                      TextQuery{"Concat", "SELECT CONCAT('AB', 'CD') FROM DUAL", "ABCD"},
                      TextQuery{"ConcatWithNull", "SELECT CONCAT('AB', NULL) FROM DUAL", "AB"},
                      TextQuery{"ConcatOfNumber", "SELECT CONCAT('N', 7) FROM DUAL", "N7"},
                      TextQuery{"WmConcatOfOneRow", "SELECT WM_CONCAT(DUMMY) FROM DUAL", "X"},
                      TextQuery{"LowerThenUpper", "SELECT UPPER(LOWER('AbC')) || LOWER('XY') FROM DUAL", "ABCxy"},
                      TextQuery{"LeftAndRightTrim", "SELECT LTRIM('..a..', '.') || '|' || RTRIM('..a..', '.') FROM DUAL",
                                "a..|..a"},
                      TextQuery{"LeftAndRightPad", "SELECT LPAD('a', 3, '-') || RPAD('b', 3, '+') FROM DUAL", "--ab++"}),
    [](const ::testing::TestParamInfo<TextQuery>& info) { return std::string(info.param.name); });

struct WrongCall {
    const char* name;
    const char* sql;
    int code;
};

class WrongBuiltinCalls : public EngineTest, public ::testing::WithParamInterface<WrongCall> {};

TEST_P(WrongBuiltinCalls, FailWithTheOracleError) {
    const WrongCall& c = GetParam();
    EXPECT_EQ(ErrorCode(c.sql), c.code) << c.sql;
}

// Before, a call without the argument it reads crashed the server.
INSTANTIATE_TEST_SUITE_P(
    Builtins, WrongBuiltinCalls,
    ::testing::Values(
        WrongCall{"CountOfNothing", "SELECT COUNT() FROM DUAL", 909},
        WrongCall{"CountOfTwo", "SELECT COUNT(1, 2) FROM DUAL", 909},
        WrongCall{"LagOfNothing", "SELECT LAG() OVER (ORDER BY X) FROM " ROWS, 909},
        WrongCall{"LeadOfNothing", "SELECT LEAD() OVER (ORDER BY X) FROM " ROWS, 909},
        WrongCall{"FirstValueOfNothing", "SELECT FIRST_VALUE() OVER (ORDER BY X) FROM " ROWS, 909},
        WrongCall{"LastValueOfNothing", "SELECT LAST_VALUE() OVER (ORDER BY X) FROM " ROWS, 909},
        WrongCall{"ListaggOfNothing", "SELECT LISTAGG() WITHIN GROUP (ORDER BY X) FROM " ROWS, 909},
        WrongCall{"WmConcatOfNothing", "SELECT WM_CONCAT() FROM DUAL", 909},
        WrongCall{"SumOfTwo", "SELECT SUM(1, 2) FROM DUAL", 909},
        WrongCall{"NvlOfThree", "SELECT NVL(1, 2, 3) FROM DUAL", 909},
        WrongCall{"CoalesceOfOne", "SELECT COALESCE(1) FROM DUAL", 938},
        WrongCall{"DecodeOfTwo", "SELECT DECODE(1, 2) FROM DUAL", 938},
        WrongCall{"ScalarBuiltinWithOver", "SELECT UPPER('a') OVER () FROM DUAL", 904},
        WrongCall{"MinOfTwoIsNoBuiltin", "SELECT MIN(1, 2) FROM DUAL", 904},
        WrongCall{"Stddev", "SELECT STDDEV(X) FROM " ROWS, 904}),
    [](const ::testing::TestParamInfo<WrongCall>& info) { return std::string(info.param.name); });

// The records of every *.sqldump file in a folder.
std::string ReadDumps(const std::string& dir) {
    std::string all;
    DIR* d = opendir(dir.c_str());
    if (!d) return all;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name.size() < 8 || name.substr(name.size() - 8) != ".sqldump") continue;
        std::ifstream in(dir + "/" + name);
        std::stringstream ss;
        ss << in.rdbuf();
        all += ss.str();
    }
    closedir(d);
    return all;
}

class TranslationDump : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        char tmpl[] = "/tmp/orvex_sqldump_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        unsetenv("ORVEX_SQL_DUMP");
        std::string cmd = "rm -rf '" + dir + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        EngineTest::TearDown();
    }
    std::string dir;
};

TEST_F(TranslationDump, RecordsEachStatementWithTheSqlItBecame) {
    Run("CREATE TABLE ORVEX.DUMPED (A NUMBER(5), B VARCHAR2(10))");
    const std::string query = "SELECT B, NVL(A, 0) FROM ORVEX.DUMPED WHERE A > :LIMIT";
    const std::string expected = session->Translate(query);
    setenv("ORVEX_SQL_DUMP", dir.c_str(), 1);
    Run(query, BindList{{"LIMIT", 3}});
    EXPECT_NE(ErrorCode("SELECT * FROM ORVEX.NOT_THERE"), 0);
    unsetenv("ORVEX_SQL_DUMP");
    Run("SELECT 'after' FROM DUAL");

    std::string dump = ReadDumps(dir);
    EXPECT_NE(dump.find("-- in\n" + query + "\n-- binds LIMIT:"), std::string::npos) << dump;
    EXPECT_NE(dump.find("-- out\n" + expected + "\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("-- in\nSELECT * FROM ORVEX.NOT_THERE\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("-- error ORA-00942"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("after"), std::string::npos) << "recorded after the switch was turned off";
}

// A statement that translates but fails when it runs is recorded with its ORA error; an account
// statement's text, which may hold a password, never is.
TEST_F(TranslationDump, RecordsAStatementFailingAsItRunsAndNoPassword) {
    setenv("ORVEX_SQL_DUMP", dir.c_str(), 1);
    const std::string failing = "SELECT TO_DATE('31/02/2024', 'DD/MM/YYYY') FROM DUAL";
    EXPECT_EQ(ErrorCode(failing), 1847);
    ErrorCode("CREATE USER DUMP_USER IDENTIFIED BY segredo123");
    unsetenv("ORVEX_SQL_DUMP");

    const std::string dump = ReadDumps(dir);
    EXPECT_NE(dump.find("-- in\n" + failing + "\n-- run error ORA-01847: "), std::string::npos) << dump;
    EXPECT_EQ(dump.find("segredo123"), std::string::npos) << dump;
}

TEST_F(TranslationDump, NothingIsWrittenWithoutTheSwitch) {
    unsetenv("ORVEX_SQL_DUMP");
    Run("SELECT 1 FROM DUAL");
    EXPECT_EQ(ReadDumps(dir), "");
}

}  // namespace
}  // namespace db::engine::testing
