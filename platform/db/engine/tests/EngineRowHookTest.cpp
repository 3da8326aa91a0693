// Row hooks, the stand-in of triggers: what a write to the hooked table runs, and that a
// failing hook takes the write back.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/tests/EngineFixture.h"

namespace db::engine::testing {
namespace {

class RowHook : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Run("CREATE TABLE ORVEX_PEC.LINHA (ID NUMBER(10), VALOR NUMBER(15,2))");
        Run("CREATE TABLE ORVEX_FIN.ESPELHO (ID NUMBER(10), VALOR NUMBER(15,2))");
        Routine r;
        r.name = "ORVEX_PEC.PKG_T.ESPELHA";
        r.isFunction = false;
        // mirrors the lines; a line of a negative value is refused; writing the lines again
        // inside the hook must not run it over again
        r.body = [this](CallContext& ctx) {
            ++chamadas;
            BindList b;
            ctx.session.Execute("DELETE FROM ORVEX_FIN.ESPELHO", b);
            ctx.session.Execute("INSERT INTO ORVEX_FIN.ESPELHO SELECT ID, VALOR FROM ORVEX_PEC.LINHA", b);
            ctx.session.Execute("UPDATE ORVEX_PEC.LINHA SET VALOR = VALOR WHERE 1 = 0", b);
            auto rs = ctx.session.Execute("SELECT COUNT(*) FROM ORVEX_PEC.LINHA WHERE VALOR < 0", b);
            if (rs.rows[0][0].AsFloat() > 0) throw core::DatabaseError(20001, "valor negativo");
            return core::Variant();
        };
        server->GetCatalog().Register(r);
        server->GetCatalog().RegisterRowHook("orvex_pec.linha", "ORVEX_PEC.PKG_T.ESPELHA");
    }
    std::string Espelho() {
        std::string s;
        for (const auto& l : Run("SELECT ID, VALOR FROM ORVEX_FIN.ESPELHO ORDER BY ID").rows)
            s += l[0].AsString() + "=" + l[1].AsString() + " ";
        return s;
    }
    int chamadas = 0;
};

TEST_F(RowHook, EveryWriteOfTheTableRunsItOnce) {
    Run("INSERT INTO ORVEX_PEC.LINHA VALUES (1, 10)");
    Run("INSERT INTO ORVEX_PEC.LINHA VALUES (2, 20)");
    EXPECT_EQ(Espelho(), "1=10 2=20 ");
    Run("UPDATE ORVEX_PEC.LINHA SET VALOR = 15 WHERE ID = 1");
    EXPECT_EQ(Espelho(), "1=15 2=20 ");
    Run("DELETE FROM ORVEX_PEC.LINHA WHERE ID = 2");
    EXPECT_EQ(Espelho(), "1=15 ");
    EXPECT_EQ(chamadas, 4);
    Run("SELECT * FROM ORVEX_PEC.LINHA");
    Run("INSERT INTO ORVEX_FIN.ESPELHO VALUES (9, 9)");
    EXPECT_EQ(chamadas, 4);  // reads and other tables do not
}

TEST_F(RowHook, AFailingHookUndoesTheWriteOnly) {
    Run("INSERT INTO ORVEX_PEC.LINHA VALUES (1, 10)");
    EXPECT_NE(ErrorText("INSERT INTO ORVEX_PEC.LINHA VALUES (2, -5)").find("valor negativo"), std::string::npos);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ORVEX_PEC.LINHA").AsFloat(), 1);
    EXPECT_EQ(Espelho(), "1=10 ");
}

TEST_F(RowHook, InsideATransactionTheHookWritesGoWithIt) {
    Run("BEGIN INSERT INTO ORVEX_PEC.LINHA VALUES (1, 10); INSERT INTO ORVEX_PEC.LINHA VALUES (2, 20); END;");
    EXPECT_EQ(Espelho(), "1=10 2=20 ");
    EXPECT_NE(ErrorCode("BEGIN INSERT INTO ORVEX_PEC.LINHA VALUES (3, 30); INSERT INTO ORVEX_PEC.LINHA VALUES (4, -1); END;"),
              0);
    EXPECT_EQ(Espelho(), "1=10 2=20 ");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ORVEX_PEC.LINHA").AsFloat(), 2);
}

// A keyed hook learns which groups the written rows belong to: it is run once for each group
// a statement inserted, deleted or changed rows of, and never for the others.
class KeyedRowHook : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Run("CREATE TABLE ORVEX_FIN.PARCELA (ID NUMBER(10), GRUPO NUMBER(10), VALOR NUMBER(15,2))");
        Routine r;
        r.name = "ORVEX_FIN.PKG_T.GRUPO";
        r.isFunction = false;
        r.params = {RoutineParam{"P_GRUPO", false, false, {}}};
        r.body = [this](CallContext& ctx) {
            grupos += ctx.args[0].AsString() + " ";
            return core::Variant();
        };
        server->GetCatalog().Register(r);
        server->GetCatalog().RegisterRowHook("orvex_fin.parcela", "ORVEX_FIN.PKG_T.GRUPO", "grupo");
        Run("INSERT INTO ORVEX_FIN.PARCELA VALUES (1, 10, 5)");
        Run("INSERT INTO ORVEX_FIN.PARCELA VALUES (2, 20, 5)");
        Run("INSERT INTO ORVEX_FIN.PARCELA VALUES (3, 20, 7)");
        grupos.clear();
    }
    std::string Grupos(const std::string& sql) {
        grupos.clear();
        Run(sql);
        return grupos;
    }
    std::string grupos;
};

TEST_F(KeyedRowHook, RunsOnceForEveryGroupTheStatementWrote) {
    struct Caso {
        const char* sql;
        const char* grupos;
    };
    const Caso casos[] = {
        {"INSERT INTO ORVEX_FIN.PARCELA VALUES (4, 30, 1)", "30 "},
        {"DELETE FROM ORVEX_FIN.PARCELA WHERE ID = 1", "10 "},
        {"DELETE FROM ORVEX_FIN.PARCELA WHERE GRUPO = 20", "20 "},  // two rows, one group
        {"INSERT INTO ORVEX_FIN.PARCELA SELECT 5, 40, 1 FROM DUAL UNION ALL SELECT 6, 50, 1 FROM DUAL", "40 50 "},
        {"UPDATE ORVEX_FIN.PARCELA SET GRUPO = 60 WHERE ID = 4", "30 60 "},  // leaves one group for another
        {"UPDATE ORVEX_FIN.PARCELA SET VALOR = 9 WHERE ID = 5", "40 "},
        {"UPDATE ORVEX_FIN.PARCELA SET VALOR = VALOR WHERE ID = 5", ""},  // nothing changed
        {"DELETE FROM ORVEX_FIN.PARCELA WHERE 1 = 0", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(Grupos(c.sql), c.grupos) << c.sql;
}

}  // namespace
}  // namespace db::engine::testing
