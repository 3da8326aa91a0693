// Transactions, server routines, package variables and session settings.
#include <filesystem>

#include "platform/core/DateTime.h"
#include "platform/db/engine/tests/EngineFixture.h"

namespace db::engine::testing {
namespace {

RoutineParam Param(const std::string& name) {
    RoutineParam p;
    p.name = name;
    return p;
}
RoutineParam Param(const std::string& name, core::Variant def) {
    RoutineParam p = Param(name);
    p.hasDefault = true;
    p.defaultValue = std::move(def);
    return p;
}
Routine Fn(const std::string& name, std::vector<RoutineParam> params, std::function<core::Variant(CallContext&)> body,
           FieldType result = FieldType::Unknown) {
    Routine r;
    r.name = name;
    r.params = std::move(params);
    r.body = std::move(body);
    r.resultType = result;
    return r;
}

class SessionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Run("CREATE TABLE ORVEX.LOG_ORVEX (ID NUMBER(9) PRIMARY KEY, TEXTO VARCHAR2(100))");
        Catalog& cat = server->GetCatalog();
        cat.Register(Fn("ORVEX.PKG_ORVEX.GET_EMPRESA", {}, [](CallContext&) { return core::Variant(3); }));
        cat.Register(Fn("ORVEX.PKG_TESTE.SOMA", {Param("A"), Param("B", core::Variant(10))},
                        [](CallContext& c) { return core::Variant(c.args[0].AsFloat() + c.args[1].AsFloat()); }));
        cat.Register(Fn("ORVEX.PKG_TESTE.ANO", {Param("D")},
                        [](CallContext& c) { return core::Variant(c.args[0].AsDateTime().Year()); }));
        cat.Register(Fn("ORVEX.PKG_TESTE.HOJE", {}, [](CallContext&) { return core::Variant(core::DateTime::FromDate(2024, 5, 6)); },
                        FieldType::DateTime));
        // writes through the caller's session, as package procedures do
        cat.Register(Fn("ORVEX.PKG_TESTE.GRAVA", {Param("ID")}, [](CallContext& c) {
            BindList b{{"ID", c.args[0]}};
            c.session.Execute("INSERT INTO ORVEX.LOG_ORVEX (ID, TEXTO) VALUES (:ID, 'rotina')", b);
            return c.args[0];
        }));
        cat.RegisterVariable("ORVEX.PKG_ORVEX.V_EMPRESA", core::Variant(0));
        session = server->OpenSession("ORVEX", 1);  // sees the package variables
    }
    int64_t Count() { return Scalar("SELECT COUNT(*) FROM ORVEX.LOG_ORVEX").AsInteger(); }
    std::vector<int64_t> Ids() {
        std::vector<int64_t> out;
        for (const auto& r : Run("SELECT ID FROM ORVEX.LOG_ORVEX ORDER BY ID").rows) out.push_back(r[0].AsInteger());
        return out;
    }
};

TEST_F(SessionTest, PackageRoutinesByDottedName) {
    EXPECT_EQ(Scalar("select ORVEX.PKG_ORVEX.Get_Empresa EMPRESA from dual").AsInteger(), 3);
    EXPECT_EQ(Scalar("SELECT PKG_ORVEX.GET_EMPRESA() FROM DUAL").AsInteger(), 3);
    EXPECT_EQ(Scalar("SELECT ORVEX.PKG_TESTE.SOMA(1) FROM DUAL").AsFloat(), 11);
    EXPECT_EQ(Scalar("SELECT ORVEX.PKG_TESTE.SOMA(1, 2) + 1 FROM DUAL").AsFloat(), 4);
    EXPECT_EQ(Scalar("SELECT ORVEX.PKG_TESTE.SOMA(B => 5, A => 1) FROM DUAL").AsFloat(), 6);
    EXPECT_EQ(Scalar("SELECT ORVEX.PKG_TESTE.ANO(TO_DATE('01/01/2023','DD/MM/YYYY')) FROM DUAL").AsInteger(), 2023);
    ResultSet rs = Run("SELECT ORVEX.PKG_TESTE.HOJE H FROM DUAL");
    EXPECT_EQ(rs.columns[0].type, FieldType::DateTime);
    EXPECT_EQ(rs.rows[0][0], core::Variant(core::DateTime::FromDate(2024, 5, 6)));
    EXPECT_EQ(Scalar("SELECT TO_CHAR(ORVEX.PKG_TESTE.HOJE + 1, 'DD/MM') FROM DUAL").AsString(), "07/05");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DUAL WHERE ORVEX.PKG_ORVEX.GET_EMPRESA = 3").AsInteger(), 1);
    EXPECT_EQ(ErrorCode("SELECT ORVEX.PKG_TESTE.SOMA(1, 2, 3) FROM DUAL"), 6553);
    EXPECT_EQ(ErrorCode("SELECT ORVEX.PKG_TESTE.SOMA() FROM DUAL"), 6553);
    EXPECT_EQ(Run("CALL ORVEX.PKG_TESTE.GRAVA(5)").isQuery, false);
    EXPECT_EQ(Count(), 1);
}

TEST_F(SessionTest, PackageVariablesAreReadPerSession) {
    EXPECT_EQ(Scalar("SELECT ORVEX.PKG_ORVEX.V_EMPRESA FROM DUAL").AsInteger(), 0);
    session->State().variables["ORVEX.PKG_ORVEX.V_EMPRESA"] = 7;
    EXPECT_EQ(Scalar("SELECT PKG_ORVEX.V_EMPRESA + 1 FROM DUAL").AsInteger(), 8);
    auto other = server->OpenSession("ORVEX", 1);
    EXPECT_EQ(other->Execute("SELECT ORVEX.PKG_ORVEX.V_EMPRESA FROM DUAL").rows[0][0].AsInteger(), 0);
}

TEST_F(SessionTest, AutocommitWithoutAClientTransaction) {
    auto other = server->OpenSession("ORVEX", 1);
    Run("INSERT INTO ORVEX.LOG_ORVEX VALUES (1, 'a')");
    EXPECT_FALSE(session->InTransaction());
    EXPECT_EQ(other->Execute("SELECT COUNT(*) FROM ORVEX.LOG_ORVEX").rows[0][0].AsInteger(), 1);
    session->Rollback();
    EXPECT_EQ(Count(), 1);
}

TEST_F(SessionTest, ExplicitTransactionRollsBack) {
    session->StartTransaction();
    EXPECT_TRUE(session->InTransaction());
    Run("INSERT INTO ORVEX.LOG_ORVEX VALUES (1, 'a')");
    Run("INSERT INTO ORVEX.LOG_ORVEX VALUES (2, 'b')");
    EXPECT_EQ(Count(), 2);
    session->Rollback();
    EXPECT_FALSE(session->InTransaction());
    EXPECT_EQ(Count(), 0);
    session->StartTransaction();
    Run("INSERT INTO ORVEX.LOG_ORVEX VALUES (3, 'c')");
    session->Commit();
    EXPECT_EQ(Count(), 1);
}

TEST_F(SessionTest, CommitStatementCommitsTheSessionAndTheTransactionGoesOn) {
    session->StartTransaction();
    Run("INSERT INTO ORVEX.LOG_ORVEX VALUES (1, 'antes')");
    Run("COMMIT");
    EXPECT_TRUE(session->InTransaction());
    Run("INSERT INTO ORVEX.LOG_ORVEX VALUES (2, 'depois')");
    session->Rollback();
    EXPECT_EQ(Ids(), (std::vector<int64_t>{1}));
    session->StartTransaction();
    Run("INSERT INTO ORVEX.LOG_ORVEX VALUES (3, 'x')");
    session->ServerCommit();
    Run("INSERT INTO ORVEX.LOG_ORVEX VALUES (4, 'y')");
    Run("ROLLBACK");
    EXPECT_TRUE(session->InTransaction());
    session->Commit();
    EXPECT_EQ(Ids(), (std::vector<int64_t>{1, 3}));
}

TEST_F(SessionTest, AFailedStatementLeavesNoPartialChange) {
    session->StartTransaction();
    Run("INSERT INTO ORVEX.LOG_ORVEX VALUES (1, 'a')");
    // the routine writes a row, then the same statement fails: its row goes, the earlier one stays
    EXPECT_EQ(ErrorCode("SELECT ORVEX.PKG_TESTE.GRAVA(2) + 1/0 FROM DUAL"), 1476);
    EXPECT_EQ(ErrorCode("INSERT INTO ORVEX.LOG_ORVEX SELECT 10, 'x' FROM DUAL UNION ALL SELECT 1, 'dup' FROM DUAL"), 1);
    EXPECT_EQ(Ids(), (std::vector<int64_t>{1}));
    session->Commit();
    EXPECT_EQ(Ids(), (std::vector<int64_t>{1}));
    // without a client transaction too
    EXPECT_EQ(ErrorCode("SELECT ORVEX.PKG_TESTE.GRAVA(3) / 0 FROM DUAL"), 1476);
    EXPECT_EQ(Ids(), (std::vector<int64_t>{1}));
}

TEST_F(SessionTest, SessionSettings) {
    Run("ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY-MM-DD'");
    EXPECT_EQ(Scalar("SELECT TO_CHAR(TO_DATE('2024-03-05')) FROM DUAL").AsString(), "2024-03-05");
    Run("ALTER SESSION SET NLS_NUMERIC_CHARACTERS = '.,'");
    EXPECT_EQ(Scalar("SELECT TO_CHAR(1.5) FROM DUAL").AsString(), "1.5");
    EXPECT_EQ(Scalar("SELECT TO_CHAR(1234.5,'FM9G999D00') FROM DUAL").AsString(), "1,234.50");
    EXPECT_EQ(Scalar("SELECT SESSIONTIMEZONE FROM DUAL").AsString(), "-03:00");
    Run("ALTER SESSION SET TIME_ZONE = '-04:00'");
    EXPECT_EQ(Scalar("SELECT SESSIONTIMEZONE FROM DUAL").AsString(), "-04:00");
    Run("ALTER SESSION SET NLS_DATE_LANGUAGE = AMERICAN");
    EXPECT_EQ(Scalar("SELECT TO_CHAR(TO_DATE('2024-03-05'),'FMMonth') FROM DUAL").AsString(), "March");
    Run("LOCK TABLE ORVEX.LOG_ORVEX IN EXCLUSIVE MODE");
    Run("COMMENT ON TABLE ORVEX.LOG_ORVEX IS 'x'");
    EXPECT_EQ(ErrorCode("LOCK TABLE ORVEX.NOPE IN EXCLUSIVE MODE"), 942);
}

TEST_F(SessionTest, RolesAndLogins) {
    server->SetRoleCheck([](const std::string& role, const std::string& pw) { return role == "ORVEX_USER" && pw == "SEGREDO1"; });
    Run("SET ROLE ORVEX_USER IDENTIFIED BY SEGREDO1");
    EXPECT_EQ(session->State().roles, (std::vector<std::string>{"ORVEX_USER"}));
    EXPECT_EQ(ErrorCode("SET ROLE ORVEX_USER IDENTIFIED BY ERRADA"), 1979);

    server->SetAuthenticator([](const std::string& user, const std::string& pw, SessionState& st) {
        if (user != "JOAO" || pw != "senha") return false;
        st.uid = 42;
        return true;
    });
    auto joao = server->Connect("joao", "senha");
    EXPECT_EQ(joao->UserName(), "JOAO");
    EXPECT_EQ(joao->Execute("SELECT USER, UID FROM DUAL").rows[0][1].AsInteger(), 42);
    try {
        server->Connect("joao", "errada");
        FAIL() << "login accepted";
    } catch (const core::DatabaseError& e) {
        EXPECT_EQ(e.Message(), "ORA-01017: invalid username/password; logon denied");
    }
}

TEST_F(SessionTest, SessionsShareTheDatabaseAndSeeEachOthersDdl) {
    auto other = server->OpenSession("JOAO", 2);
    EXPECT_EQ(other->Execute("SELECT COUNT(*) FROM ORVEX.LOG_ORVEX").rows[0][0].AsInteger(), 0);
    Run("ALTER TABLE ORVEX.LOG_ORVEX ADD EXTRA NUMBER(5)");
    ResultSet rs = other->Execute("SELECT * FROM ORVEX.LOG_ORVEX");
    EXPECT_EQ(rs.columns.size(), 3u);
    EXPECT_EQ(rs.columns[2].type, FieldType::Integer);
}

// A data folder of the test's own, removed after it.
struct DataFolder {
    std::string dir;
    Server::Options o;
    DataFolder() {
        char tmpl[] = "/tmp/engine_data_XXXXXX";
        if (mkdtemp(tmpl)) dir = tmpl;
        o.dataDir = dir + "/data";
        o.schemas = {"ORVEX", "ORVEX_PEC"};
    }
    ~DataFolder() {
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
};

TEST(FileServer, KeepsSchemasSequencesAndViewsInTheDataFolder) {
    DataFolder folder;
    ASSERT_FALSE(folder.dir.empty());
    const Server::Options& o = folder.o;
    {
        Server server(o);
        auto s = server.OpenSession();
        s->Execute("CREATE TABLE ORVEX_PEC.LOTE (ID NUMBER(9), DATA DATE)");
        s->Execute("CREATE SEQUENCE ORVEX_PEC.SQ_LOTE");
        s->Execute("CREATE VIEW ORVEX.V_LOTE AS SELECT ID, DATA FROM ORVEX_PEC.LOTE");
        s->Execute("INSERT INTO ORVEX_PEC.LOTE VALUES (ORVEX_PEC.SQ_LOTE.NEXTVAL, '02/01/2024')");
    }
    {
        Server server(o);
        auto s = server.OpenSession();
        ResultSet rs = s->Execute("SELECT ID, DATA FROM ORVEX.V_LOTE");
        ASSERT_EQ(rs.rows.size(), 1u);
        EXPECT_EQ(rs.rows[0][0].AsInteger(), 1);
        EXPECT_EQ(rs.columns[1].type, FieldType::DateTime);
        EXPECT_EQ(s->Execute("SELECT ORVEX_PEC.SQ_LOTE.NEXTVAL FROM DUAL").rows[0][0].AsInteger(), 2);
    }
}

// Another program's new table and view are found by a session that already looked names up.
TEST(FileServer, TablesMadeByAnotherProgramAreFoundMeanwhile) {
    DataFolder folder;
    ASSERT_FALSE(folder.dir.empty());
    Server here(folder.o), there(folder.o);
    auto s = here.OpenSession();
    // enough names looked up for the session to hold the catalogue's names whole
    for (int i = 0; i < 12; ++i) s->Execute("CREATE TABLE ORVEX_PEC.LOTE" + std::to_string(i) + " (ID NUMBER(9))");
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(s->Execute("SELECT COUNT(*) FROM LOTE" + std::to_string(i)).rows[0][0].AsInteger(), 0);
    auto other = there.OpenSession();
    other->Execute("CREATE TABLE ORVEX_PEC.CURRAL (ID NUMBER(9))");
    other->Execute("INSERT INTO ORVEX_PEC.CURRAL VALUES (7)");
    other->Execute("CREATE VIEW ORVEX.V_CURRAL AS SELECT ID FROM ORVEX_PEC.CURRAL");
    other->Commit();
    EXPECT_EQ(s->Execute("SELECT ID FROM CURRAL").rows.at(0)[0].AsInteger(), 7);
    EXPECT_EQ(s->Execute("SELECT ID FROM ORVEX.V_CURRAL").rows.at(0)[0].AsInteger(), 7);
    try {
        s->Execute("SELECT ID FROM ORVEX_PEC.BAIA");
        ADD_FAILURE() << "a table that is nowhere was found";
    } catch (const core::DatabaseError& e) {
        EXPECT_EQ(e.Code(), 942);
    }
}

}  // namespace
}  // namespace db::engine::testing
