// Oracle expressions evaluated through SELECT ... FROM DUAL.
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/db/engine/tests/EngineFixture.h"

namespace db::engine::testing {
namespace {

struct TextCase {
    const char* expr;
    const char* expected;  // nullptr: SQL NULL
};

class TextExpressions : public EngineTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextExpressions, GiveOracleText) {
    const TextCase& c = GetParam();
    core::Variant v = Scalar(std::string("SELECT ") + c.expr + " FROM DUAL");
    if (!c.expected) {
        EXPECT_TRUE(v.IsNull()) << c.expr << " gave " << v.ToDebugString();
    } else {
        ASSERT_TRUE(v.IsString()) << c.expr << " gave " << v.ToDebugString();
        EXPECT_EQ(v.StringRef(), c.expected) << c.expr;
    }
}

INSTANTIATE_TEST_SUITE_P(
    FormatModels, TextExpressions,
    ::testing::Values(
        TextCase{"TO_CHAR(1,'00000000')", " 00000001"},
        TextCase{"TO_CHAR(123,'FM00000000')", "00000123"},
        TextCase{"TO_CHAR(5,'09')", " 05"},
        TextCase{"TO_CHAR(-12.5,'999D99')", " -12,50"},
        TextCase{"TO_CHAR(1234.5,'FM9G999G990D00')", "1.234,50"},
        TextCase{"TO_CHAR(0.5,'FM9990D000')", "0,500"},
        TextCase{"TO_CHAR(1234.5,'L9G999D99')", " R$1.234,50"},
        TextCase{"TO_CHAR(1234567,'FM999G999')", "########"},
        TextCase{"TO_CHAR(1234.5,'FM9999.99')", "1234.5"},
        TextCase{"TO_CHAR(42,'FM999999999999000000000000000000')", "000000000000000042"},
        TextCase{"TO_CHAR(1.5)", "1,5"},
        TextCase{"TO_CHAR(0.25)", ",25"},
        TextCase{"TO_CHAR(TO_DATE('05/03/2024 14:07:09','DD/MM/YYYY HH24:MI:SS'),'DD/MM/YYYY HH24:MI:SS')", "05/03/2024 14:07:09"},
        TextCase{"TO_CHAR(TO_DATE('05/03/2024 14:07','DD/MM/YYYY HH24:MI'),'HH24:MI')", "14:07"},
        TextCase{"TO_CHAR(TO_DATE('05/03/2024 14:07','DD/MM/YYYY HH24:MI'),'HH:MI AM')", "02:07 PM"},
        TextCase{"TO_CHAR(TO_DATE('05/03/2024','DD/MM/YYYY'),'Month')", "Março    "},
        TextCase{"TO_CHAR(TO_DATE('05/03/2024','DD/MM/YYYY'),'FMMonth')", "Março"},
        TextCase{"TO_CHAR(TO_DATE('05/03/2024','DD/MM/YYYY'),'MONTH','NLS_DATE_LANGUAGE=PORTUGUESE')", "MARÇO    "},
        TextCase{"TO_CHAR(TO_DATE('05/03/2024','DD/MM/YYYY'),'Month','NLS_DATE_LANGUAGE=AMERICAN')", "March    "},
        TextCase{"TO_CHAR(TO_DATE('05/03/2024','DD/MM/YYYY'),'DY MON YY')", "TER MAR 24"},
        TextCase{"TO_CHAR(TO_DATE('05/03/2024','DD/MM/YYYY'),'FMDD \"de\" month \"de\" YYYY')", "5 de março de 2024"},
        TextCase{"TO_CHAR(TO_DATE('31-12-1999','DD-MM-YYYY'))", "31/12/1999"},
        TextCase{"TO_CHAR(TO_DATE('01/02/49','DD/MM/RR'),'YYYY')", "2049"},
        TextCase{"TO_CHAR(TO_DATE('01/02/50','DD/MM/RR'),'YYYY')", "1950"},
        TextCase{"TO_CHAR(TO_DATE('31/01/2024','DD/MM/YYYY') + 1.5,'DD/MM/YYYY HH24:MI')", "01/02/2024 12:00"},
        // the bank files' digit formats, and one spelt in lower case
        TextCase{"TO_CHAR(TO_DATE('05/03/2024 07:09','DD/MM/YYYY HH24:MI'),'YYYYMMDD')", "20240305"},
        TextCase{"TO_CHAR(TO_DATE('05/03/2024 07:09','DD/MM/YYYY HH24:MI'),'DDMMYYYY')", "05032024"},
        TextCase{"TO_CHAR(TO_DATE('05/03/2024 17:39','DD/MM/YYYY HH24:MI'),'HH24MI')", "1739"},
        TextCase{"TO_CHAR(TO_DATE('05/03/2024 07:09','DD/MM/YYYY HH24:MI'),'HH24MI')", "0709"},
        TextCase{"TO_CHAR(TO_DATE('05/03/2024','DD/MM/YYYY'),'DD/MM/YYYY')", "05/03/2024"},
        TextCase{"TO_CHAR(TO_DATE('09/11/0099','DD/MM/YYYY'),'YYYYMMDD')", "00991109"},
        TextCase{"TO_CHAR(TO_DATE('05/03/2024','DD/MM/YYYY'),'yyyymmdd')", "20240305"}));

INSTANTIATE_TEST_SUITE_P(
    TextFunctions, TextExpressions,
    ::testing::Values(
        TextCase{"SUBSTR('ABCDEF',0,2)", "AB"}, TextCase{"SUBSTR('ABCDEF',1,2)", "AB"},
        TextCase{"SUBSTR('ABCDEF',-3)", "DEF"}, TextCase{"SUBSTR('ABCDEF',3,2)", "CD"},
        TextCase{"SUBSTR('ABC',5)", nullptr}, TextCase{"SUBSTR('Ação',2,2)", "çã"},
        TextCase{"'A' || NULL || 'B'", "AB"}, TextCase{"NULL || NULL", nullptr},
        TextCase{"'X' || 1.5", "X1,5"}, TextCase{"'D:' || TO_DATE('02/01/2024','DD/MM/YYYY')", "D:02/01/2024"},
        TextCase{"UPPER('ação')", "AÇÃO"}, TextCase{"LOWER('AÇÃO')", "ação"},
        TextCase{"INITCAP('joão DA silva')", "João Da Silva"},
        TextCase{"LPAD('7',3,'0')", "007"}, TextCase{"RPAD('AB',4,'*')", "AB**"}, TextCase{"LPAD('ABCDE',3)", "ABC"},
        TextCase{"LPAD(12,5)", "   12"},
        // widths count characters, a pad of several repeats from its start
        TextCase{"RPAD('AB',7,'xyz')", "ABxyzxy"}, TextCase{"LPAD('AB',7,'xyz')", "xyzxyAB"},
        TextCase{"LPAD('ção',5,'*')", "**ção"}, TextCase{"RPAD('AB',4,'ç')", "ABçç"}, TextCase{"RPAD('Ação',2)", "Aç"},
        TextCase{"SUBSTR('ABCDEF',-4,2)", "CD"}, TextCase{"SUBSTR(12345,2,3)", "234"}, TextCase{"SUBSTR('ABC',2,0)", nullptr},
        TextCase{"TRIM('  x  ')", "x"}, TextCase{"LTRIM('xxA','x')", "A"}, TextCase{"RTRIM('A  ')", "A"},
        TextCase{"TRIM(LEADING '0' FROM '0070')", "70"}, TextCase{"TRIM(TRAILING '0' FROM '0070')", "007"},
        TextCase{"TRIM('   ')", nullptr},
        TextCase{"REPLACE('A.B.C','.')", "ABC"}, TextCase{"REPLACE('A.B','.','-')", "A-B"},
        TextCase{"REPLACE('12.345.678/0001-90','.','')", "12345678/0001-90"}, TextCase{"REPLACE('AB','X','Y')", "AB"},
        TextCase{"REPLACE('aaaa','aa','b')", "bb"}, TextCase{"REPLACE('ação','ç','c')", "acão"},
        TextCase{"REPLACE('AB',NULL,'Y')", "AB"}, TextCase{"REPLACE('.A.','.',NULL)", "A"},
        TextCase{"REPLACE('..','.')", nullptr}, TextCase{"REPLACE(NULL,'.','-')", nullptr},
        TextCase{"REPLACE(1.5,',','.')", "1.5"}, TextCase{"REPLACE(12345,'3','-')", "12-45"},
        TextCase{"REPLACE(REPLACE(REPLACE('12.345.678/0001-90','-',''),'.',''),'/','')", "12345678000190"},
        TextCase{"REPLACE(REPLACE('-','-'),'','x')", nullptr}, TextCase{"REPLACE((REPLACE('a-b','-')),'b','ção')", "ação"},
        TextCase{"TRANSLATE('12.345-6','.-','  ')", "12 345 6"}, TextCase{"TRANSLATE('abc','ab','x')", "xc"},
        TextCase{"CHR(65) || CHR(231)", "Aç"},
        TextCase{"NVL(NULL,'X')", "X"}, TextCase{"NVL('A','X')", "A"}, TextCase{"NVL2(1,'S','N')", "S"},
        TextCase{"COALESCE(NULL,NULL,'Z')", "Z"}, TextCase{"NULLIF('A','A')", nullptr},
        TextCase{"DECODE(1,1,'A','B')", "A"}, TextCase{"DECODE(NULL,NULL,'match','no')", "match"},
        TextCase{"DECODE('05',0,'zero','x')", "x"}, TextCase{"DECODE(3,1,'um',2,'dois')", nullptr},
        TextCase{"DECODE('1',1,'num','txt')", "num"},
        TextCase{"CASE WHEN 1 = 1 THEN 'Y' ELSE 'N' END", "Y"}, TextCase{"CASE 2 WHEN 1 THEN 'a' WHEN 2 THEN 'b' END", "b"},
        TextCase{"GREATEST('b','a','c')", "c"}, TextCase{"LEAST('b','a')", "a"},
        TextCase{"REGEXP_REPLACE('a1b2','[0-9]','')", "ab"}, TextCase{"REGEXP_SUBSTR('abc123','[0-9]+')", "123"},
        TextCase{"''", nullptr}, TextCase{"USER", "ORVEX"}));

struct NumberCase {
    const char* expr;
    double expected;
};

class NumberExpressions : public EngineTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberExpressions, GiveOracleNumbers) {
    const NumberCase& c = GetParam();
    core::Variant v = Scalar(std::string("SELECT ") + c.expr + " FROM DUAL");
    ASSERT_TRUE(v.IsNumeric()) << c.expr << " gave " << v.ToDebugString();
    EXPECT_NEAR(v.AsFloat(), c.expected, 1e-9) << c.expr;
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberExpressions,
    ::testing::Values(
        NumberCase{"ROUND(2.5)", 3}, NumberCase{"ROUND(-2.5)", -3}, NumberCase{"ROUND(1.005,2)", 1.01},
        NumberCase{"ROUND(2.675,2)", 2.68}, NumberCase{"ROUND(1234.5678,-2)", 1200}, NumberCase{"TRUNC(-2.7)", -2},
        NumberCase{"TRUNC(1.239,2)", 1.23}, NumberCase{"7/2", 3.5}, NumberCase{"MOD(7,3)", 1}, NumberCase{"MOD(-7,3)", -1},
        NumberCase{"MOD(5,0)", 5}, NumberCase{"POWER(2,10)", 1024}, NumberCase{"SQRT(16)", 4}, NumberCase{"SIGN(-5)", -1},
        NumberCase{"ABS(-3)", 3}, NumberCase{"CEIL(1.1)", 2}, NumberCase{"FLOOR(-1.1)", -2},
        NumberCase{"TO_NUMBER('1,5')", 1.5}, NumberCase{"TO_NUMBER('1.234,56','9G999D99')", 1234.56},
        NumberCase{"'2' + 3", 5}, NumberCase{"'1,5' * 2", 3}, NumberCase{"CAST('12' AS NUMBER)", 12},
        NumberCase{"LENGTH('Março')", 5},
        NumberCase{"INSTR('ABCABC','B',1,2)", 5}, NumberCase{"INSTR('ABCABC','B',-1)", 5}, NumberCase{"INSTR('ABC','Z')", 0},
        NumberCase{"ASCII('A')", 65}, NumberCase{"GREATEST(1,5,3)", 5}, NumberCase{"LEAST(4,2,9)", 2},
        NumberCase{"DECODE(2,1,10,'20')", 20}, NumberCase{"NVL(NULL,0) + 1", 1},
        NumberCase{"EXTRACT(YEAR FROM TO_DATE('05/03/2024','DD/MM/YYYY'))", 2024},
        NumberCase{"TO_DATE('15/03/2024','DD/MM/YYYY') - TO_DATE('10/03/2024','DD/MM/YYYY')", 5},
        NumberCase{"MONTHS_BETWEEN(TO_DATE('31/03/2024','DD/MM/YYYY'),TO_DATE('29/02/2024','DD/MM/YYYY'))", 1},
        NumberCase{"MONTHS_BETWEEN(TO_DATE('15/04/2024','DD/MM/YYYY'),TO_DATE('15/01/2024','DD/MM/YYYY'))", 3},
        NumberCase{"CASE WHEN REGEXP_LIKE('abc123','^[a-z]+[0-9]+$') THEN 1 ELSE 0 END", 1},
        NumberCase{"CASE WHEN 'abc' LIKE 'A%' THEN 1 ELSE 0 END", 0},
        NumberCase{"CASE WHEN 'a_c' LIKE 'a\\_%' ESCAPE '\\' THEN 1 ELSE 0 END", 1},
        NumberCase{"CASE WHEN '' IS NULL THEN 1 ELSE 0 END", 1}, NumberCase{"UID", 1}));

// A chain of REPLACE calls gives what each call, run on its own, gives the next: for texts that
// come out empty on the way, nulls, multibyte texts, numbers and long texts.
TEST_F(EngineTest, ReplaceChainsGiveWhatEachCallGivesTheNext) {
    const std::string longo = "'" + std::string(3000, '.') + "ç/" + std::string(990, '-') + "'";
    const std::vector<std::string> textos = {"NULL", "''", "'12.345.678/0001-90'", "'-./'", "'ação-ção.ç/'",
                                             "-12.50", "1234.5", "0.001", longo, "'a-b'", "TO_DATE('05/01/2024','DD/MM/YYYY')"};
    const std::vector<std::string> pares = {"'-', ''", "'.', NULL", "'/', 'ç'", "'ção', '-'", "'2', '22'",
                                            "NULL, 'x'", "'a-b', ''", "'.'", "',', '.'", "'0', 123"};
    for (const auto& texto : textos)
        for (size_t a = 0; a < pares.size(); ++a)
            for (size_t b = 0; b < pares.size(); b += 5) {
                const std::string& p = pares[a];
                const std::string& q = pares[b];
                const std::string& r = pares[(a + b) % pares.size()];
                const std::string encadeado = "REPLACE(REPLACE(REPLACE(" + texto + ", " + p + "), " + q + "), " + r + ")";
                const std::string passoAPasso = "REPLACE((SELECT REPLACE((SELECT REPLACE(" + texto + ", " + p +
                                                ") FROM DUAL), " + q + ") FROM DUAL), " + r + ")";
                const core::Variant v = Scalar("SELECT " + encadeado + " FROM DUAL");
                const core::Variant w = Scalar("SELECT " + passoAPasso + " FROM DUAL");
                EXPECT_TRUE(v == w) << encadeado.substr(0, 200) << ": " << v.ToDebugString().substr(0, 80) << " against "
                                    << w.ToDebugString().substr(0, 80);
            }
}

TEST_F(EngineTest, LengthOfEmptyTextIsNull) { EXPECT_TRUE(Scalar("SELECT LENGTH('') FROM DUAL").IsNull()); }

struct DateCase {
    const char* expr;
    const char* expected;  // DD/MM/YYYY HH24:MI:SS
};

class DateExpressions : public EngineTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateExpressions, GiveDates) {
    const DateCase& c = GetParam();
    ResultSet rs = Run(std::string("SELECT ") + c.expr + " D FROM DUAL");
    ASSERT_EQ(rs.columns.size(), 1u);
    EXPECT_EQ(rs.columns[0].type, FieldType::DateTime) << c.expr;
    ASSERT_EQ(rs.rows[0][0].Type(), core::VarType::DateTime) << c.expr << " gave " << rs.rows[0][0].ToDebugString();
    core::Variant text = Scalar(std::string("SELECT TO_CHAR(") + c.expr + ", 'DD/MM/YYYY HH24:MI:SS') FROM DUAL");
    EXPECT_EQ(text.AsString(), c.expected) << c.expr;
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateExpressions,
    ::testing::Values(
        DateCase{"ADD_MONTHS(TO_DATE('31/01/2024','DD/MM/YYYY'),1)", "29/02/2024 00:00:00"},
        DateCase{"ADD_MONTHS(TO_DATE('29/02/2024','DD/MM/YYYY'),1)", "31/03/2024 00:00:00"},
        DateCase{"ADD_MONTHS(TO_DATE('15/01/2024 10:30','DD/MM/YYYY HH24:MI'),-2)", "15/11/2023 10:30:00"},
        DateCase{"LAST_DAY(TO_DATE('10/02/2023','DD/MM/YYYY'))", "28/02/2023 00:00:00"},
        DateCase{"NEXT_DAY(TO_DATE('05/03/2024','DD/MM/YYYY'),'SEXTA')", "08/03/2024 00:00:00"},
        DateCase{"TRUNC(TO_DATE('15/03/2024 13:00','DD/MM/YYYY HH24:MI'))", "15/03/2024 00:00:00"},
        DateCase{"TRUNC(TO_DATE('15/03/2024 13:00','DD/MM/YYYY HH24:MI'),'MM')", "01/03/2024 00:00:00"},
        DateCase{"TRUNC(TO_DATE('15/03/2024','DD/MM/YYYY'),'YYYY')", "01/01/2024 00:00:00"},
        DateCase{"ROUND(TO_DATE('15/03/2024 13:00','DD/MM/YYYY HH24:MI'))", "16/03/2024 00:00:00"},
        DateCase{"ROUND(TO_DATE('16/03/2024','DD/MM/YYYY'),'MM')", "01/04/2024 00:00:00"},
        DateCase{"TO_DATE('05/03/2024','DD/MM/YYYY') + 1", "06/03/2024 00:00:00"},
        DateCase{"TO_DATE('05/03/2024','DD/MM/YYYY') - 0.5", "04/03/2024 12:00:00"},
        DateCase{"TO_DATE('5-3-2024','DD/MM/YYYY')", "05/03/2024 00:00:00"},
        DateCase{"TO_DATE('05/03/2024')", "05/03/2024 00:00:00"},
        DateCase{"TO_DATE('05/mar/2024','DD/MON/YYYY')", "05/03/2024 00:00:00"},
        DateCase{"GREATEST(TO_DATE('05/03/2024','DD/MM/YYYY'), TO_DATE('01/04/2024','DD/MM/YYYY'))", "01/04/2024 00:00:00"},
        DateCase{"DATE '2024-03-05'", "05/03/2024 00:00:00"}));

TEST_F(EngineTest, SysdateComesFromTheClock) {
    core::ScopedClock clock(core::DateTime::FromDateTime(2024, 3, 5, 10, 20, 30));
    core::Variant v = Scalar("SELECT SYSDATE FROM DUAL");
    ASSERT_EQ(v.Type(), core::VarType::DateTime);
    EXPECT_EQ(Scalar("SELECT TO_CHAR(SYSDATE,'DD/MM/YYYY HH24:MI:SS') FROM DUAL").AsString(), "05/03/2024 10:20:30");
    EXPECT_EQ(Scalar("SELECT TO_CHAR(SYSDATE, 'YY') FROM DUAL").AsString(), "24");
    EXPECT_EQ(Scalar("SELECT TO_CHAR(TRUNC(SYSDATE) + 2) FROM DUAL").AsString(), "07/03/2024");
}

struct ErrorCase {
    const char* sql;
    int code;
};

class ErrorCodes : public EngineTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorCodes, ComeBackAsDatabaseErrors) {
    const ErrorCase& c = GetParam();
    EXPECT_EQ(ErrorCode(c.sql), c.code) << c.sql;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ErrorCodes,
    ::testing::Values(
        ErrorCase{"SELECT * FROM NOPE", 942}, ErrorCase{"SELECT * FROM ORVEX.NOPE", 942},
        ErrorCase{"SELECT NOPE FROM DUAL", 904}, ErrorCase{"SELECT X.DUMMY FROM DUAL D", 904},
        ErrorCase{"SELECT 1/0 FROM DUAL", 1476}, ErrorCase{"SELECT TO_NUMBER('abc') FROM DUAL", 1722},
        ErrorCase{"SELECT 'x' + 1 FROM DUAL", 1722},
        ErrorCase{"SELECT TO_DATE('32/01/2024','DD/MM/YYYY') FROM DUAL", 1847},
        ErrorCase{"SELECT TO_DATE('01/13/2024','DD/MM/YYYY') FROM DUAL", 1843},
        ErrorCase{"SELECT TO_DATE('ab/01/2024','DD/MM/YYYY') FROM DUAL", 1858},
        ErrorCase{"SELECT TO_DATE('01-01-2024x','DD-MM-YYYY') FROM DUAL", 1830},
        ErrorCase{"SELECT TO_DATE('05x03/2024','DD/MM/YYYY') FROM DUAL", 1861},
        ErrorCase{"SELECT TO_DATE('01/01/2024','DD/MM/YYYY XX') FROM DUAL", 1821},
        ErrorCase{"SELECT 1 FROM DUAL WHERE", 936}, ErrorCase{"SELECT 1 FROM DUAL)", 933},
        ErrorCase{"SELECT (1 FROM DUAL", 907}, ErrorCase{"SELECT 1 DUAL", 923},
        ErrorCase{"FOO BAR", 900}, ErrorCase{"SELECT NOSEQ.NEXTVAL FROM DUAL", 2289},
        ErrorCase{"SELECT :X FROM DUAL", 1008}, ErrorCase{"SELECT 'abc FROM DUAL", 1756},
        ErrorCase{"SELECT NOPKG.NOFUNC(1) FROM DUAL", 904}, ErrorCase{"SELECT SUBSTR('A') FROM DUAL", 909},
        ErrorCase{"SELECT 1 FROM DUAL UNION SELECT 1, 2 FROM DUAL", 1789}));

TEST_F(EngineTest, ErrorTextsFollowOracle) {
    EXPECT_EQ(ErrorText("SELECT * FROM NOPE"), "ORA-00942: table or view does not exist");
    EXPECT_EQ(ErrorText("SELECT NOPE FROM DUAL"), "ORA-00904: \"NOPE\": invalid identifier");
    EXPECT_EQ(ErrorText("SELECT 1/0 FROM DUAL"), "ORA-01476: divisor is equal to zero");
    EXPECT_EQ(ErrorText("SELECT :A FROM DUAL"), "ORA-01008: not all variables bound");
}

}  // namespace
}  // namespace db::engine::testing
