#include <gtest/gtest.h>

#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/db/tests/FakeConnection.h"

namespace db {
namespace {

struct ParseCase {
    const char* sql;
    const char* text;                // as sent to the server
    std::vector<std::string> names;  // parameters found
};

class ParseSqlTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseSqlTest, FindsParametersAsTheEngineDid) {
    const ParseCase& c = GetParam();
    ParsedSql parsed = ParseSql(c.sql);
    EXPECT_EQ(parsed.text, c.text);
    EXPECT_EQ(parsed.names, c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseSqlTest,
    ::testing::Values(
        ParseCase{"SELECT * FROM T WHERE ID = :ID", "SELECT * FROM T WHERE ID = :1", {"ID"}},
        ParseCase{"SELECT F FROM T WHERE K = :1", "SELECT F FROM T WHERE K = :1", {"1"}},
        // A repeated name (in any case) is one parameter.
        ParseCase{"WHERE A = :Empresa OR B = :EMPRESA AND C = :x", "WHERE A = :1 OR B = :1 AND C = :2",
                  {"Empresa", "x"}},
        // "::" is a literal colon, as in a switched-off optional fragment.
        ParseCase{"/*A(R) AND E = ::EMPRESA A(R)*/ AND F = :F", "/*A(R) AND E = :EMPRESA A(R)*/ AND F = :1", {"F"}},
        // Quoted names may hold blanks and accents.
        ParseCase{"WHERE P = :\"Preço Médio\" AND Q = :Ação", "WHERE P = :1 AND Q = :2", {"Preço Médio", "Ação"}},
        // Nothing inside a string literal is a parameter; '' stays inside the literal.
        ParseCase{"SELECT TO_CHAR(D, 'HH24:MI'), 'it''s :NOT' FROM T WHERE X = :X",
                  "SELECT TO_CHAR(D, 'HH24:MI'), 'it''s :NOT' FROM T WHERE X = :1", {"X"}},
        // PL/SQL assignment is not a parameter.
        ParseCase{"BEGIN V := :P; END;", "BEGIN V := :1; END;", {"P"}},
        ParseCase{"SELECT 1 FROM DUAL", "SELECT 1 FROM DUAL", {}},
        ParseCase{"WHERE A=:A,B=:B)", "WHERE A=:1,B=:2)", {"A", "B"}}));

TEST(QueryParamsTest, ListIsRebuiltWhenTheTextChangesKeepingSameNamedValues) {
    Query q;
    q.SQL().Add("SELECT * FROM T WHERE A = :A AND B = :B");
    q.ParamByName("a").SetAsInteger(5);
    q.ParamByName("B").SetAsString("x");
    q.SQL().Clear();
    q.SQL().Add("SELECT * FROM T WHERE B = :b AND C = :C");
    ASSERT_EQ(q.ParamCount(), 2);
    EXPECT_EQ(q.GetParams()[0].Name(), "b");
    EXPECT_EQ(q.ParamByName("B").AsString(), "x");
    EXPECT_TRUE(q.ParamByName("C").IsNull());
    EXPECT_FALSE(q.ParamByName("C").Bound());
    EXPECT_EQ(q.GetParams().FindParam("A"), nullptr);
}

TEST(QueryParamsTest, UnknownParameterNamesTheQuery) {
    Query q;
    q.SetName("Q_Teste");
    q.SQL().Add("SELECT 1 FROM DUAL WHERE 1 = :UM");
    try {
        q.ParamByName("DOIS");
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Q_Teste: Parameter 'DOIS' not found");
    }
}

TEST(QueryParamsTest, SettersGiveTypeAndBinding) {
    Param p("X");
    EXPECT_FALSE(p.Bound());
    p.SetAsFloat(1.5);
    EXPECT_EQ(p.DataType(), FieldType::Float);
    EXPECT_TRUE(p.Bound());
    p.SetAsDateTime(core::DateTime(45000.5));
    EXPECT_EQ(p.DataType(), FieldType::DateTime);
    EXPECT_EQ(p.AsDateTime(), core::DateTime(45000.5));
    p.Clear();
    EXPECT_TRUE(p.IsNull());
    EXPECT_TRUE(p.Bound());  // an explicit Null is a value
}

TEST(QueryParamsTest, ExecSqlSendsRewrittenTextAndRefusesUnsetParameter) {
    testing::FakeDatabase fx;
    Query q;
    q.SetDatabaseName("data_base");
    q.SQL().Add("UPDATE T SET A = :A WHERE ID = :ID AND Z = '::'");
    q.ParamByName("A").SetAsString("novo");
    EXPECT_THROW(q.ExecSQL(), EDatabaseError);  // ID has no value
    EXPECT_TRUE(fx.connection.log.empty());
    q.ParamByName("ID").SetAsInteger(7);
    q.ExecSQL();
    ASSERT_EQ(fx.connection.log.size(), 1u);
    EXPECT_EQ(fx.connection.log[0].sql, "UPDATE T SET A = :1 WHERE ID = :2 AND Z = '::'\r\n");
    EXPECT_EQ(fx.connection.log[0].values, (std::vector<core::Variant>{"novo", 7}));
    EXPECT_EQ(q.RowsAffected(), 1);
}

}  // namespace
}  // namespace db
