// Database links: NAME@LINK objects live in a second database reached with the same user.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/db/engine/Server.h"

namespace db::engine {
namespace {

BindParam LinkIn(std::string name, core::Variant value) {
    return BindParam{std::move(name), std::move(value), FieldType::Unknown, ParamDirection::Input};
}

class EngineLink : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        const std::string tag = std::to_string(getpid()) + "_" + std::to_string(++counter);
        Server::Options central;
        central.memoryName = "link_central_" + tag;
        central.schemas = {"ORVEX", "ORVEX_VEN"};
        central_ = std::make_unique<Server>(central);
        Server::Options local = central;
        local.memoryName = "link_local_" + tag;
        local.links["MASTER"].memoryName = central.memoryName;
        local_ = std::make_unique<Server>(local);
        there_ = central_->OpenSession();
        here_ = local_->OpenSession();
        for (Session* s : {there_.get(), here_.get()}) {
            s->Execute("CREATE TABLE ORVEX_VEN.CAIXA (ID NUMBER(10) NOT NULL, PEDIDO NUMBER(10), PESO NUMBER(10,1), "
                       "CONSTRAINT PK_CAIXA PRIMARY KEY (ID))");
            s->Execute("CREATE SEQUENCE ORVEX_VEN.SQ_CAIXA START WITH 1");
        }
        there_->Execute("INSERT INTO ORVEX_VEN.CAIXA (ID, PEDIDO, PESO) VALUES (1, 900, 20.5)");
        there_->Execute("INSERT INTO ORVEX_VEN.CAIXA (ID, PEDIDO, PESO) VALUES (2, 900, 19)");
        here_->Execute("INSERT INTO ORVEX_VEN.CAIXA (ID, PEDIDO, PESO) VALUES (1, 100, 7)");
        here_->Execute("CREATE TABLE ORVEX_VEN.PEDIDO (NUMERO NUMBER(10), CLIENTE VARCHAR2(20))");
        here_->Execute("INSERT INTO ORVEX_VEN.PEDIDO (NUMERO, CLIENTE) VALUES (900, 'Frigo Sul')");
        there_->Execute("CREATE SEQUENCE ORVEX_VEN.SQ_SO_LA START WITH 50");
    }
    void TearDown() override {
        here_.reset();
        there_.reset();
        local_.reset();
        central_.reset();
    }

    int64_t Number(Session& s, const std::string& sql, BindList binds = {}) {
        ResultSet rs = s.Execute(sql, binds);
        EXPECT_EQ(rs.rows.size(), 1u) << sql;
        return rs.rows.empty() ? -1 : rs.rows[0][0].AsInteger();
    }
    int Code(const std::string& sql) {
        try {
            here_->Execute(sql);
        } catch (const core::DatabaseError& e) {
            return e.Code();
        }
        return 0;
    }
    // A procedure that writes a box with a package switch: where it writes shows where it ran.
    void RegisterBoxProcedure() {
        Routine r;
        r.name = "ORVEX_VEN.PKG_CAIXA.INCLUI";
        r.isFunction = false;
        RoutineParam id;
        id.name = "P_ID";
        r.params = {id};
        r.body = [](CallContext& c) {
            BindList binds{LinkIn("ID", c.args[0]), LinkIn("MODO", c.state.variables["ORVEX_VEN.PKG_CAIXA.MODO"])};
            c.session.Execute("INSERT INTO ORVEX_VEN.CAIXA (ID, PEDIDO, PESO) VALUES (:ID, NVL(:MODO, 0), 1)", binds);
            return core::Variant();
        };
        local_->GetCatalog().Register(r);
        Routine on;
        on.name = "ORVEX_VEN.PKG_CAIXA.LIGA";
        on.isFunction = false;
        on.body = [](CallContext& c) {
            c.state.variables["ORVEX_VEN.PKG_CAIXA.MODO"] = core::Variant(1);
            return core::Variant();
        };
        local_->GetCatalog().Register(on);
    }

    std::unique_ptr<Server> central_, local_;
    std::unique_ptr<Session> there_, here_;
};

TEST_F(EngineLink, TablesOfTheLinkAreTheOtherDatabases) {
    EXPECT_EQ(Number(*here_, "SELECT COUNT(*) FROM ORVEX_VEN.CAIXA@MASTER"), 2);
    EXPECT_EQ(Number(*here_, "SELECT SUM(PESO) * 10 FROM ORVEX_VEN.caixa@master c WHERE c.PEDIDO = 900"), 395);
    EXPECT_EQ(Number(*here_, "SELECT COUNT(*) FROM ORVEX_VEN.CAIXA"), 1);
    // a link without a schema searches the schemas there as here
    EXPECT_EQ(Number(*here_, "SELECT COUNT(*) FROM CAIXA@MASTER"), 2);
}

TEST_F(EngineLink, JoinsLinkedAndLocalTables) {
    ResultSet rs = here_->Execute(
        "SELECT c.ID, p.CLIENTE FROM ORVEX_VEN.CAIXA@MASTER c JOIN ORVEX_VEN.PEDIDO p ON p.NUMERO = c.PEDIDO "
        "WHERE EXISTS (SELECT 1 FROM ORVEX_VEN.CAIXA l WHERE l.ID = c.ID) ORDER BY c.ID");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsInteger(), 1);
    EXPECT_EQ(rs.rows[0][1].AsString(), "Frigo Sul");
}

TEST_F(EngineLink, MovesARowAcrossAndEachDatabaseCommitsIt) {
    BindList binds{LinkIn("ID", 1)};
    here_->StartTransaction();
    here_->Execute("INSERT INTO ORVEX_VEN.CAIXA@MASTER (ID, PEDIDO, PESO) "
                   "SELECT ORVEX_VEN.SQ_SO_LA.NEXTVAL@MASTER, PEDIDO, PESO FROM ORVEX_VEN.CAIXA WHERE ID = :ID",
                   binds);
    here_->Execute("DELETE FROM ORVEX_VEN.CAIXA WHERE ID = :ID", binds);
    here_->Execute("UPDATE ORVEX_VEN.CAIXA@MASTER SET PESO = PESO + 1 WHERE ID = 2");
    here_->Commit();
    EXPECT_EQ(Number(*there_, "SELECT PEDIDO FROM ORVEX_VEN.CAIXA WHERE ID = 50"), 100);
    EXPECT_EQ(Number(*there_, "SELECT PESO FROM ORVEX_VEN.CAIXA WHERE ID = 2"), 20);
    EXPECT_EQ(Number(*here_, "SELECT COUNT(*) FROM ORVEX_VEN.CAIXA"), 0);
}

TEST_F(EngineLink, RollbackTakesBackTheWorkOnBoth) {
    here_->StartTransaction();
    here_->Execute("DELETE FROM ORVEX_VEN.CAIXA@MASTER");
    here_->Execute("DELETE FROM ORVEX_VEN.CAIXA");
    here_->Rollback();
    EXPECT_EQ(Number(*there_, "SELECT COUNT(*) FROM ORVEX_VEN.CAIXA"), 2);
    EXPECT_EQ(Number(*here_, "SELECT COUNT(*) FROM ORVEX_VEN.CAIXA"), 1);
}

// The link's database joins a connection when a statement first reaches it: inside a transaction
// already under way, and on a second connection that finds the statement translated by the first.
TEST_F(EngineLink, ALinkFirstReachedJoinsTheWorkUnderWay) {
    const std::string count = "SELECT COUNT(*) FROM ORVEX_VEN.CAIXA@MASTER";
    EXPECT_EQ(Number(*here_, count), 2);
    // here_ holds its connection: each of these has one of its own
    auto other = local_->OpenSession();
    auto writer = local_->OpenSession();
    EXPECT_EQ(Number(*other, count), 2);
    writer->StartTransaction();
    writer->Execute("DELETE FROM ORVEX_VEN.CAIXA");
    writer->Execute("DELETE FROM ORVEX_VEN.CAIXA@MASTER WHERE ID = 1");
    EXPECT_EQ(Number(*writer, count), 1);
    writer->Rollback();
    EXPECT_EQ(Number(*there_, "SELECT COUNT(*) FROM ORVEX_VEN.CAIXA"), 2);
    EXPECT_EQ(Number(*writer, "SELECT COUNT(*) FROM ORVEX_VEN.CAIXA"), 1);
}

TEST_F(EngineLink, SequencesOfTheLinkCountThere) {
    EXPECT_EQ(Number(*here_, "SELECT ORVEX_VEN.SQ_CAIXA.NEXTVAL FROM DUAL"), 1);
    EXPECT_EQ(Number(*here_, "SELECT ORVEX_VEN.SQ_CAIXA.NEXTVAL@MASTER FROM DUAL"), 1);
    EXPECT_EQ(Number(*here_, "SELECT SQ_CAIXA.nextval@MASTER FROM DUAL"), 2);
    // the central database's own sessions never draw a number the link handed out
    EXPECT_GT(Number(*there_, "SELECT ORVEX_VEN.SQ_CAIXA.NEXTVAL FROM DUAL"), 2);
    EXPECT_EQ(Number(*here_, "SELECT ORVEX_VEN.SQ_CAIXA.NEXTVAL FROM DUAL"), 2);
    // a sequence only the link has
    EXPECT_EQ(Code("SELECT ORVEX_VEN.SQ_SO_LA.NEXTVAL FROM DUAL"), 2289);
}

TEST_F(EngineLink, RoutinesCalledThroughTheLinkRunThere) {
    RegisterBoxProcedure();
    BindList binds{LinkIn("ID", 77)};
    here_->Execute("BEGIN\n"
                   "  ORVEX_VEN.PKG_CAIXA.LIGA@MASTER;\n"
                   "  ORVEX_VEN.PKG_CAIXA.INCLUI@master(:ID);\n"
                   "  ORVEX_VEN.PKG_CAIXA.INCLUI(:ID + 1);\n"
                   "END;",
                   binds);
    // the switch set at the link is the link's: the local call did not see it
    EXPECT_EQ(Number(*there_, "SELECT PEDIDO FROM ORVEX_VEN.CAIXA WHERE ID = 77"), 1);
    EXPECT_EQ(Number(*here_, "SELECT PEDIDO FROM ORVEX_VEN.CAIXA WHERE ID = 78"), 0);
    EXPECT_EQ(Number(*here_, "SELECT COUNT(*) FROM ORVEX_VEN.CAIXA WHERE ID = 77"), 0);
    // and after the call, statements are this database's again
    EXPECT_EQ(Number(*here_, "SELECT COUNT(*) FROM ORVEX_VEN.CAIXA"), 2);
}

TEST_F(EngineLink, AnErrorInsideTheLinkedRoutineLeavesTheContext) {
    Routine r;
    r.name = "ORVEX_VEN.PKG_CAIXA.FALHA";
    r.isFunction = false;
    r.body = [](CallContext& c) -> core::Variant {
        c.session.Execute("INSERT INTO ORVEX_VEN.CAIXA (ID) VALUES (1)");  // taken at the link
        return {};
    };
    local_->GetCatalog().Register(r);
    try {
        here_->Execute("BEGIN ORVEX_VEN.PKG_CAIXA.FALHA@MASTER; END;");
        FAIL() << "the duplicate key at the link should fail";
    } catch (const core::DatabaseError& e) {
        EXPECT_EQ(e.Code(), 1);
    }
    EXPECT_EQ(Number(*here_, "SELECT PEDIDO FROM ORVEX_VEN.CAIXA WHERE ID = 1"), 100);
}

struct LinkRefusal {
    const char* name;
    const char* sql;
};

class EngineLinkRefusal : public EngineLink, public ::testing::WithParamInterface<LinkRefusal> {};

TEST_P(EngineLinkRefusal, AnUnknownLinkIsORA02019) {
    try {
        here_->Execute(GetParam().sql);
        FAIL() << GetParam().sql;
    } catch (const core::DatabaseError& e) {
        EXPECT_EQ(e.Code(), 2019);
        EXPECT_EQ(e.Message(), "ORA-02019: connection description for remote database not found");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Statements, EngineLinkRefusal,
    ::testing::Values(LinkRefusal{"Select", "SELECT * FROM ORVEX_VEN.CAIXA@REMOTO"},
                      LinkRefusal{"Join", "SELECT 1 FROM ORVEX_VEN.CAIXA c JOIN ORVEX_VEN.PEDIDO@REMOTO p ON 1 = 1"},
                      LinkRefusal{"Insert", "INSERT INTO ORVEX_VEN.CAIXA@REMOTO (ID) VALUES (5)"},
                      LinkRefusal{"Update", "UPDATE ORVEX_VEN.CAIXA@REMOTO SET PESO = 1"},
                      LinkRefusal{"Delete", "DELETE FROM ORVEX_VEN.CAIXA@REMOTO"},
                      LinkRefusal{"Sequence", "SELECT ORVEX_VEN.SQ_CAIXA.NEXTVAL@REMOTO FROM DUAL"},
                      LinkRefusal{"Routine", "BEGIN ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE@REMOTO; END;"}),
    [](const ::testing::TestParamInfo<LinkRefusal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace db::engine
