// A statement run again reuses what its first run prepared: what it shows must still be what a
// first run would show.
#include <gtest/gtest.h>

#include "platform/db/engine/tests/EngineFixture.h"

namespace db::engine::testing {
namespace {

// The same text with binds of other types: one SQLite statement, columns of other types.
TEST_F(EngineTest, ARepeatedTextTypesItsColumnsByTheBindsOfEachRun) {
    struct Case {
        core::Variant bind;
        db::FieldType type;
        int size;
    };
    const Case cases[] = {
        {1.5, db::FieldType::Float, 0},
        {"texto", db::FieldType::String, 5},
        {2.5, db::FieldType::Float, 0},
        {core::Variant(), db::FieldType::String, 1},
    };
    for (const Case& c : cases) {
        const std::string shown = c.bind.ToDebugString();
        ResultSet rs = Run("SELECT :A X FROM DUAL", {{"A", c.bind}});
        ASSERT_EQ(rs.columns.size(), 1u);
        EXPECT_EQ(rs.columns[0].type, c.type) << shown;
        EXPECT_EQ(rs.columns[0].size, c.size) << shown;
        ASSERT_EQ(rs.rows.size(), 1u);
        EXPECT_EQ(rs.rows[0][0].ToDebugString(), shown);
    }
}

// Another session changes the table between two runs of the same query.
TEST_F(EngineTest, ARepeatedQueryShowsTheColumnsTheTableHasNow) {
    Run("CREATE TABLE ORVEX.CONTA (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(10))");
    Run("INSERT INTO ORVEX.CONTA VALUES (1, 'Caixa')");
    auto other = server->OpenSession("ORVEX", 1);
    const std::string query = "SELECT * FROM ORVEX.CONTA";
    ResultSet before = Run(query);
    ASSERT_EQ(before.columns.size(), 2u);
    EXPECT_EQ(before.columns[1].size, 10);

    other->Execute("ALTER TABLE ORVEX.CONTA MODIFY NOME VARCHAR2(40)");
    ResultSet wider = Run(query);
    ASSERT_EQ(wider.columns.size(), 2u);
    EXPECT_EQ(wider.columns[1].size, 40);

    other->Execute("ALTER TABLE ORVEX.CONTA ADD (SALDO NUMBER(15,2), ABERTURA DATE)");
    other->Execute("UPDATE ORVEX.CONTA SET SALDO = 10.25, ABERTURA = TO_DATE('02/01/2026', 'DD/MM/YYYY')");
    ResultSet added = Run(query);
    ASSERT_EQ(added.columns.size(), 4u);
    EXPECT_EQ(added.columns[2].name, "SALDO");
    EXPECT_EQ(added.columns[2].type, db::FieldType::Float);
    EXPECT_EQ(added.columns[3].type, db::FieldType::DateTime);
    ASSERT_EQ(added.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(added.rows[0][2].AsFloat(), 10.25);
    EXPECT_EQ(added.rows[0][3].Type(), core::VarType::DateTime);
    EXPECT_EQ(added.rows[0][1].AsString(), "Caixa");
}

}  // namespace
}  // namespace db::engine::testing
