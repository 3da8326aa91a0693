#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/db/engine/Server.h"

namespace db::engine {
namespace {

const char* const kAuditBlock =
    "begin\n"
    " begin\n"
    "  insert into ORVEX.LOG_ORVEX (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
    "    values (USER, sysdate, :form, :action, :log ); \n"
    "  commit;\n"
    " EXCEPTION WHEN others THEN\n"
    "   null;\n"
    " end;\n"
    "end;\n";

BindParam In(std::string name, core::Variant value) {
    return BindParam{std::move(name), std::move(value), FieldType::Unknown, ParamDirection::Input};
}

class PlsqlRun : public ::testing::Test {
protected:
    void SetUp() override {
        Server::Options options;
        options.memoryName = std::string("plsql_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        options.schemas = {"ORVEX", "ORVEX_PEC"};
        server_ = std::make_unique<Server>(options);
        session_ = server_->OpenSession();
        Exec("CREATE TABLE ORVEX_PEC.ITEM (ID NUMBER(10) NOT NULL, NOME VARCHAR2(20), VALOR NUMBER(15,2), "
             "CONSTRAINT PK_ITEM PRIMARY KEY (ID))");
    }

    ResultSet Exec(const std::string& sql) {
        BindList none;
        return session_->Execute(sql, none);
    }
    ResultSet Exec(const std::string& sql, BindList& binds) { return session_->Execute(sql, binds); }

    void CreateLogTable() {
        Exec("CREATE TABLE ORVEX.LOG_ORVEX (USUARIO VARCHAR2(30), DATA DATE, FORM VARCHAR2(100), "
             "ACTION VARCHAR2(20), OBSERVACAO VARCHAR2(4000))");
    }

    int64_t Count(const std::string& table) {
        return Exec("SELECT COUNT(*) FROM " + table).rows.at(0).at(0).AsInteger();
    }

    static core::Variant Bind(const BindList& binds, const std::string& name) {
        for (const auto& b : binds)
            if (b.name == name) return b.value;
        ADD_FAILURE() << "bind " << name << " missing";
        return {};
    }

    // Runs a block and returns the error it raised (code 0 when none).
    core::DatabaseError Fails(const std::string& block, BindList& binds) {
        try {
            Exec(block, binds);
        } catch (const core::DatabaseError& e) {
            return e;
        }
        return core::DatabaseError(0, "");
    }

    Catalog& Cat() { return server_->GetCatalog(); }

    std::unique_ptr<Server> server_;
    std::unique_ptr<Session> session_;
};

// ---- the audit block --------------------------------------------------------------------

TEST_F(PlsqlRun, AuditBlockWritesTheRowAndCommitsTheCallersWork) {
    CreateLogTable();
    session_->StartTransaction();
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID, NOME) VALUES (1, 'pendente')");
    BindList binds{In("form", "F_Nota_Faturada"), In("action", "insert"), In("log", "Nota 10")};
    Exec(kAuditBlock, binds);
    session_->Rollback();

    auto rs = Exec("SELECT USUARIO, FORM, ACTION, OBSERVACAO, DATA FROM ORVEX.LOG_ORVEX");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsString(), "ORVEX");
    EXPECT_EQ(rs.rows[0][1].AsString(), "F_Nota_Faturada");
    EXPECT_EQ(rs.rows[0][2].AsString(), "insert");
    EXPECT_EQ(rs.rows[0][3].AsString(), "Nota 10");
    EXPECT_FALSE(rs.rows[0][4].IsNull());
    // the block's COMMIT took the caller's pending row with it
    EXPECT_EQ(Count("ORVEX_PEC.ITEM"), 1);
}

TEST_F(PlsqlRun, AuditBlockSwallowsAMissingTableAndCommitsNothing) {
    session_->StartTransaction();
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID, NOME) VALUES (1, 'pendente')");
    BindList binds{In("form", "F_X"), In("action", "delete"), In("log", "")};
    EXPECT_NO_THROW(Exec(kAuditBlock, binds));
    EXPECT_TRUE(session_->InTransaction());
    session_->Rollback();
    EXPECT_EQ(Count("ORVEX_PEC.ITEM"), 0);
}

// ---- transactions -----------------------------------------------------------------------

TEST_F(PlsqlRun, CommitInsideABlockSurvivesTheClientsRollback) {
    session_->StartTransaction();
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (1)");
    Exec("BEGIN INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (2); COMMIT; INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (3); END;");
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (4)");
    session_->Rollback();
    auto rs = Exec("SELECT ID FROM ORVEX_PEC.ITEM ORDER BY ID");
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[0][0].AsInteger(), 1);
    EXPECT_EQ(rs.rows[1][0].AsInteger(), 2);
}

TEST_F(PlsqlRun, RollbackInsideABlockUndoesTheSessionsPendingWork) {
    session_->StartTransaction();
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (1)");
    Exec("BEGIN INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (2); ROLLBACK; INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (3); END;");
    session_->Commit();
    auto rs = Exec("SELECT ID FROM ORVEX_PEC.ITEM");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsInteger(), 3);
}

TEST_F(PlsqlRun, AnUnhandledErrorUndoesOnlyTheBlocksOwnWork) {
    session_->StartTransaction();
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (1)");
    BindList none;
    auto e = Fails("BEGIN INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (2);\n"
                   "  RAISE_APPLICATION_ERROR(-20001, 'falhou'); END;",
                   none);
    EXPECT_EQ(e.Code(), 20001);
    EXPECT_TRUE(session_->InTransaction());
    session_->Commit();
    auto rs = Exec("SELECT ID FROM ORVEX_PEC.ITEM");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsInteger(), 1);
}

TEST_F(PlsqlRun, WithoutAClientTransactionABlockIsOneStatement) {
    BindList none;
    auto e = Fails("BEGIN INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (1); INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (1); END;",
                   none);
    EXPECT_EQ(e.Code(), 1);
    EXPECT_EQ(Count("ORVEX_PEC.ITEM"), 0);
    Exec("BEGIN INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (1); INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (2); END;");
    EXPECT_FALSE(session_->InTransaction());
    session_->Rollback();
    EXPECT_EQ(Count("ORVEX_PEC.ITEM"), 2);
}

TEST_F(PlsqlRun, WorkBeforeAnInnerCommitStaysWhenTheBlockFailsLater) {
    BindList none;
    auto e = Fails("BEGIN INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (1); COMMIT;\n"
                   "  INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (2); INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (2); END;",
                   none);
    EXPECT_EQ(e.Code(), 1);
    auto rs = Exec("SELECT ID FROM ORVEX_PEC.ITEM");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsInteger(), 1);
}

// ---- server routines and package variables ----------------------------------------------

TEST_F(PlsqlRun, ReplicationWrapRunsAroundTheUpdate) {
    std::vector<std::string> calls;
    Cat().RegisterVariable("ORVEX.PKG_RPL.REPLICATION_MODE", core::Variant(0));
    for (const char* name : {"ENABLE_REPLICATION_MODE", "DISABLE_REPLICATION_MODE"}) {
        Routine r;
        r.name = std::string("ORVEX.PKG_RPL.") + name;
        r.isFunction = false;
        const bool on = std::string(name).rfind("ENABLE", 0) == 0;
        r.body = [&calls, name, on](CallContext& c) {
            calls.push_back(name);
            c.state.variables["ORVEX.PKG_RPL.REPLICATION_MODE"] = core::Variant(on ? 1 : 0);
            return core::Variant();
        };
        Cat().Register(r);
    }
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID, VALOR) VALUES (7, 1)");
    BindList binds{In("VALOR", 12.5), In("ID", 7)};
    Exec("BEGIN\n"
         "  ORVEX.PKG_RPL.enable_replication_mode;\n"
         "  UPDATE ORVEX_PEC.ITEM SET VALOR = :VALOR WHERE ID = :ID;\n"
         "  :MODO := ORVEX.PKG_RPL.REPLICATION_MODE;\n"
         "  COMMIT;\n"
         "  ORVEX.PKG_RPL.DISABLE_replication_mode;\n"
         "END;",
         binds);
    EXPECT_EQ(calls, (std::vector<std::string>{"ENABLE_REPLICATION_MODE", "DISABLE_REPLICATION_MODE"}));
    EXPECT_EQ(Bind(binds, "MODO").AsInteger(), 1);
    EXPECT_DOUBLE_EQ(Exec("SELECT VALOR FROM ORVEX_PEC.ITEM WHERE ID = 7").rows.at(0).at(0).AsFloat(), 12.5);

    // the failing variant switches the mode off in its handler and raises the error again
    calls.clear();
    BindList dup;
    auto e = Fails("BEGIN\n"
                   "  ORVEX.PKG_RPL.enable_replication_mode;\n"
                   "  INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (7);\n"
                   "  ORVEX.PKG_RPL.disable_replication_mode;\n"
                   "EXCEPTION WHEN OTHERS THEN\n"
                   "  ORVEX.PKG_RPL.disable_replication_mode;\n"
                   "  RAISE;\n"
                   "END;",
                   dup);
    EXPECT_EQ(e.Code(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"ENABLE_REPLICATION_MODE", "DISABLE_REPLICATION_MODE"}));
    EXPECT_EQ(session_->State().variables["ORVEX.PKG_RPL.REPLICATION_MODE"].AsInteger(), 0);
}

TEST_F(PlsqlRun, PackageVariableAssignment) {
    Cat().RegisterVariable("ORVEX_PEC.PKG_LOTE_ABATE_PRECO.G_GERAR_REGISTROS", core::Variant(0));
    BindList binds;
    Exec("Begin\nORVEX_PEC.PKG_LOTE_ABATE_PRECO.g_gerar_registros := 1;\nEnd;", binds);
    EXPECT_EQ(session_->State().variables["ORVEX_PEC.PKG_LOTE_ABATE_PRECO.G_GERAR_REGISTROS"].AsInteger(), 1);
    Exec("BEGIN :v := PKG_LOTE_ABATE_PRECO.g_gerar_registros + 1; END;", binds);
    EXPECT_EQ(Bind(binds, "v").AsInteger(), 2);

    // another session keeps its own copy
    auto other = server_->OpenSession();
    BindList otherBinds;
    other->Execute("BEGIN :v := ORVEX_PEC.PKG_LOTE_ABATE_PRECO.G_GERAR_REGISTROS; END;", otherBinds);
    EXPECT_EQ(Bind(otherBinds, "v").AsInteger(), 0);

    auto e = Fails("BEGIN\n  ORVEX_PEC.PKG_NADA.g_x := 1;\nEND;", binds);
    EXPECT_EQ(e.Code(), 6550);
    EXPECT_NE(e.Message().find("line 2, column 3"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("PLS-00201: identifier 'ORVEX_PEC.PKG_NADA.G_X' must be declared"), std::string::npos)
        << e.Message();
}

RoutineParam Param(const char* name, bool out = false, std::optional<core::Variant> def = std::nullopt) {
    RoutineParam p;
    p.name = name;
    p.out = out;
    p.hasDefault = def.has_value();
    if (def) p.defaultValue = *def;
    return p;
}

class PlsqlCall : public PlsqlRun {
protected:
    void SetUp() override {
        PlsqlRun::SetUp();
        Routine r;
        r.name = "ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO";
        r.isFunction = false;
        r.params = {Param("P_SEQUENCIAL_PEDIDO"), Param("P_TIPO_DEVOLUCAO", false, "T"),
                    Param("P_ID_DEVOLUCAO_PEDIDO", true)};
        r.body = [this](CallContext& c) {
            received_ = c.args;
            c.args[2] = core::Variant(c.args[0].AsInteger() * 10);
            return core::Variant();
        };
        Cat().Register(r);
        Routine f;
        f.name = "ORVEX.PKG_ORVEX.SOMA";
        f.params = {Param("A"), Param("B", false, 100)};
        f.body = [](CallContext& c) { return core::Variant(c.args[0].AsInteger() + c.args[1].AsInteger()); };
        Cat().Register(f);
    }
    std::vector<core::Variant> received_;
};

TEST_F(PlsqlCall, NamedArgumentsDefaultsAndOutArguments) {
    struct Case {
        const char* block;
        int64_t pedido;
        const char* tipo;
    };
    const Case cases[] = {
        {"BEGIN ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(:ped, 'P', :id); END;", 3, "P"},
        {"BEGIN ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(p_id_devolucao_pedido => :id, "
         "P_SEQUENCIAL_PEDIDO => :ped); END;",
         3, "T"},
        {"DECLARE v_id NUMBER; BEGIN PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(:ped + 1, p_id_devolucao_pedido => v_id);"
         " :id := v_id; END;",
         4, "T"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        BindList binds{In("ped", 3)};
        Exec(c.block, binds);
        ASSERT_EQ(received_.size(), 3u);
        EXPECT_EQ(received_[0].AsInteger(), c.pedido);
        EXPECT_EQ(received_[1].AsString(), c.tipo);
        EXPECT_EQ(Bind(binds, "id").AsInteger(), c.pedido * 10);
    }
}

TEST_F(PlsqlCall, FunctionsInExpressionsWithNamedArguments) {
    BindList binds;
    Exec("BEGIN :a := ORVEX.PKG_ORVEX.SOMA(1); :b := PKG_ORVEX.SOMA(b => 2, a => 3); "
         ":c := ORVEX.PKG_ORVEX.SOMA(1, 2) * 2; END;",
         binds);
    EXPECT_EQ(Bind(binds, "a").AsInteger(), 101);
    EXPECT_EQ(Bind(binds, "b").AsInteger(), 5);
    EXPECT_EQ(Bind(binds, "c").AsInteger(), 6);
}

TEST_F(PlsqlCall, BadCallsAreCompileErrors) {
    struct Case {
        const char* block;
        const char* text;
    };
    const Case cases[] = {
        {"BEGIN ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(p_nada => 1, p_id_devolucao_pedido => :id); END;",
         "PLS-00306: wrong number or types of arguments in call to 'ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO'"},
        {"BEGIN ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(1); END;", "PLS-00306"},
        {"BEGIN ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(1, 'T', 5); END;",
         "PLS-00363: expression '5' cannot be used as an assignment target"},
        {"BEGIN ORVEX.PKG_NAO_EXISTE.FAZ(1); END;", "PLS-00201: identifier 'ORVEX.PKG_NAO_EXISTE.FAZ' must be declared"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        BindList binds;
        auto e = Fails(c.block, binds);
        EXPECT_EQ(e.Code(), 6550);
        EXPECT_NE(e.Message().find(c.text), std::string::npos) << e.Message();
    }
    EXPECT_TRUE(received_.empty());
}

TEST_F(PlsqlCall, CallShapesOfTheModules) {
    std::vector<std::string> calls;
    for (const char* name : {"ORVEX.SET_NLS_PARAMETERS", "ORVEX.PKG_ORVEX.SET_EMPRESA"}) {
        Routine r;
        r.name = name;
        r.isFunction = false;
        if (std::string(name).find("EMPRESA") != std::string::npos) r.params = {Param("P_EMPRESA")};
        r.body = [&calls, name](CallContext& c) {
            calls.push_back(std::string(name) + (c.args.empty() ? "" : "=" + c.args[0].AsString()));
            return core::Variant();
        };
        Cat().Register(r);
    }
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (1)");
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (2)");
    BindList binds{In("empresa", 3), In("soma", core::Variant())};
    Exec("BEGIN ORVEX.SET_NLS_PARAMETERS; END;", binds);
    Exec("BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:empresa); END;", binds);
    // a loop over rows calling a routine per row, as the modules' list blocks do
    Exec("DECLARE v_id NUMBER;\nBEGIN\n"
         "  FOR r IN (SELECT ID FROM ORVEX_PEC.ITEM ORDER BY ID) LOOP\n"
         "    ORVEX.PKG_ORVEX.SET_EMPRESA(r.id * 10);\n"
         "    ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(r.id, p_id_devolucao_pedido => v_id);\n"
         "    :soma := NVL(:soma, 0) + v_id;\n"
         "  END LOOP;\n"
         "END;",
         binds);
    EXPECT_EQ(calls, (std::vector<std::string>{"ORVEX.SET_NLS_PARAMETERS", "ORVEX.PKG_ORVEX.SET_EMPRESA=3",
                                               "ORVEX.PKG_ORVEX.SET_EMPRESA=10", "ORVEX.PKG_ORVEX.SET_EMPRESA=20"}));
    EXPECT_EQ(Bind(binds, "soma").AsInteger(), 30);
}

// ---- SELECT INTO and errors -------------------------------------------------------------

TEST_F(PlsqlRun, SelectIntoFetchesExactlyOneRow) {
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID, NOME, VALOR) VALUES (1, 'um', 10)");
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID, NOME, VALOR) VALUES (2, 'dois', 10)");
    struct Case {
        const char* where;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"ID = 1", 0, ""},
        {"ID = 3", 1403, "ORA-01403: no data found"},
        {"VALOR = 10", 1422, "ORA-01422: exact fetch returns more than requested number of rows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        BindList binds;
        auto e = Fails(std::string("DECLARE v_nome VARCHAR2(20); v_valor NUMBER;\nBEGIN\n"
                                   "  SELECT NOME, VALOR INTO v_nome, v_valor FROM ORVEX_PEC.ITEM WHERE ") +
                           c.where + ";\n  :nome := v_nome; :valor := v_valor;\nEND;",
                       binds);
        EXPECT_EQ(e.Code(), c.code);
        EXPECT_EQ(e.Message(), c.message);
        if (c.code == 0) {
            EXPECT_EQ(Bind(binds, "nome").AsString(), "um");
            EXPECT_EQ(Bind(binds, "valor").AsInteger(), 10);
        }
    }
}

TEST_F(PlsqlRun, HandlersMatchByNameAndExposeSqlcode) {
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID, VALOR) VALUES (1, 10)");
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID, VALOR) VALUES (2, 10)");
    struct Case {
        const char* body;
        const char* handled;
        int64_t sqlcode;
    };
    const Case cases[] = {
        {"SELECT ID INTO v FROM ORVEX_PEC.ITEM WHERE ID = 9;", "NO_DATA_FOUND", 100},
        {"SELECT ID INTO v FROM ORVEX_PEC.ITEM;", "TOO_MANY_ROWS", -1422},
        {"INSERT INTO ORVEX_PEC.ITEM (ID) VALUES (1);", "DUP_VAL_ON_INDEX", -1},
        {"RAISE_APPLICATION_ERROR(-20005, 'Pedido ' || 12 || ' bloqueado');", "OTHERS", -20005},
        {"v := 'abc';", "VALUE_ERROR", -6502},
        {"v := TO_NUMBER('abc');", "VALUE_ERROR", -6502},
        {"v := 1 / 0;", "ZERO_DIVIDE", -1476},
        {"RAISE meu_erro;", "MEU_ERRO", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        BindList binds;
        Exec(std::string("DECLARE v NUMBER; meu_erro EXCEPTION;\nBEGIN\n  BEGIN\n    ") + c.body +
                 "\n  EXCEPTION\n"
                 "    WHEN NO_DATA_FOUND THEN :h := 'NO_DATA_FOUND'; :c := SQLCODE;\n"
                 "    WHEN TOO_MANY_ROWS OR DUP_VAL_ON_INDEX THEN\n"
                 "      :h := CASE WHEN SQLCODE = -1 THEN 'DUP_VAL_ON_INDEX' ELSE 'TOO_MANY_ROWS' END; :c := SQLCODE;\n"
                 "    WHEN VALUE_ERROR THEN :h := 'VALUE_ERROR'; :c := SQLCODE;\n"
                 "    WHEN ZERO_DIVIDE THEN :h := 'ZERO_DIVIDE'; :c := SQLCODE;\n"
                 "    WHEN meu_erro THEN :h := 'MEU_ERRO'; :c := SQLCODE;\n"
                 "  END;\n"
                 "EXCEPTION WHEN OTHERS THEN :h := 'OTHERS'; :c := SQLCODE; :m := SQLERRM;\n"
                 "END;",
             binds);
        EXPECT_EQ(Bind(binds, "h").AsString(), c.handled);
        EXPECT_EQ(Bind(binds, "c").AsInteger(), c.sqlcode);
        if (c.sqlcode == -20005) {
            EXPECT_EQ(Bind(binds, "m").AsString(), "ORA-20005: Pedido 12 bloqueado");
        }
    }
}

TEST_F(PlsqlRun, RaiseApplicationErrorBecomesTheServersError) {
    BindList binds{In("id", 12)};
    auto e = Fails("BEGIN RAISE_APPLICATION_ERROR(-20001, 'Título ' || :id || ' já liquidado!'); END;", binds);
    EXPECT_EQ(e.Code(), 20001);
    EXPECT_EQ(e.Message(), "ORA-20001: Título 12 já liquidado!");
    e = Fails("BEGIN RAISE_APPLICATION_ERROR(-1, 'x'); END;", binds);
    EXPECT_EQ(e.Code(), 21000);
    // an unmatched handler lets the error through unchanged
    e = Fails("BEGIN RAISE_APPLICATION_ERROR(-20002, 'y'); EXCEPTION WHEN NO_DATA_FOUND THEN NULL; END;", binds);
    EXPECT_EQ(e.Code(), 20002);
    EXPECT_EQ(e.Message(), "ORA-20002: y");
}

TEST_F(PlsqlRun, ErrorsTravelOutwardThroughNestedBlocks) {
    struct Case {
        const char* block;
        int code;         // of the error leaving the whole block, 0 when none
        const char* seen; // what the outer handler recorded
    };
    const Case cases[] = {
        // a handler that raises again hands the same error to the enclosing block
        {"BEGIN BEGIN RAISE NO_DATA_FOUND; EXCEPTION WHEN OTHERS THEN :h := 'inner'; RAISE; END;\n"
         "EXCEPTION WHEN NO_DATA_FOUND THEN :h := :h || '+outer'; END;",
         0, "inner+outer"},
        // an error inside a handler is not caught by the handlers of the same block
        {"BEGIN BEGIN RAISE ZERO_DIVIDE; EXCEPTION WHEN ZERO_DIVIDE THEN RAISE VALUE_ERROR;\n"
         "  WHEN VALUE_ERROR THEN :h := 'same'; END;\n"
         "EXCEPTION WHEN VALUE_ERROR THEN :h := 'outer'; END;",
         0, "outer"},
        // a failing declaration is seen by the enclosing block, not by its own handlers
        {"BEGIN DECLARE v NUMBER := 'x'; BEGIN NULL; EXCEPTION WHEN OTHERS THEN :h := 'own'; END;\n"
         "EXCEPTION WHEN OTHERS THEN :h := 'outer'; END;",
         0, "outer"},
        {"BEGIN BEGIN RAISE TOO_MANY_ROWS; EXCEPTION WHEN NO_DATA_FOUND THEN :h := 'no'; END; END;", 1422, ""},
        {"BEGIN RAISE; END;", 6550, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        BindList binds{In("h", core::Variant())};
        auto e = Fails(c.block, binds);
        EXPECT_EQ(e.Code(), c.code) << e.Message();
        EXPECT_EQ(Bind(binds, "h").AsString(), c.seen);
    }
}

// ---- variables, expressions, control flow -----------------------------------------------

TEST_F(PlsqlRun, ExpressionsUseTheEnginesFunctions) {
    BindList binds{In("a", core::Variant()), In("d", core::DateTime::FromDate(2024, 2, 10))};
    Exec("DECLARE v_s VARCHAR2(30) := 'abc'; v_n NUMBER := 2.5; v_d DATE;\n"
         "BEGIN\n"
         "  :s := UPPER(v_s) || NVL(:a, '-') || LPAD(TO_CHAR(v_n * 2), 3, '0');\n"
         "  v_d := LAST_DAY(:d);\n"
         "  :fim := TO_CHAR(v_d, 'DD/MM/YYYY');\n"
         "  :dec := DECODE(v_s, 'abc', 1, 2);\n"
         "END;",
         binds);
    EXPECT_EQ(Bind(binds, "s").AsString(), "ABC-005");
    EXPECT_EQ(Bind(binds, "fim").AsString(), "29/02/2024");
    EXPECT_EQ(Bind(binds, "dec").AsInteger(), 1);
}

TEST_F(PlsqlRun, DeclaredTypesConvertAndCheckOnAssignment) {
    BindList binds;
    Exec("DECLARE v_i INTEGER := 2.5; v_n NUMBER := '1,25'; v_c ORVEX_PEC.ITEM.NOME%TYPE := 12; v_b BOOLEAN := 1 > 2;\n"
         "BEGIN :i := v_i; :n := v_n; :c := v_c; IF NOT v_b THEN :b := 'falso'; END IF; END;",
         binds);
    EXPECT_EQ(Bind(binds, "i").AsInteger(), 3);
    EXPECT_DOUBLE_EQ(Bind(binds, "n").AsFloat(), 1.25);
    EXPECT_EQ(Bind(binds, "c").AsString(), "12");
    EXPECT_EQ(Bind(binds, "b").AsString(), "falso");

    auto e = Fails("DECLARE v VARCHAR2(3); BEGIN v := 'abcd'; END;", binds);
    EXPECT_EQ(e.Code(), 6502);
    EXPECT_EQ(e.Message(), "ORA-06502: PL/SQL: numeric or value error: character string buffer too small");
    e = Fails("DECLARE v ORVEX_PEC.ITEM.NOME%TYPE; BEGIN v := RPAD('x', 21, 'x'); END;", binds);
    EXPECT_EQ(e.Code(), 6502);
    e = Fails("DECLARE v NUMBER NOT NULL := 1; BEGIN v := NULL; END;", binds);
    EXPECT_EQ(e.Code(), 6502);
    e = Fails("DECLARE c CONSTANT NUMBER := 1; BEGIN c := 2; END;", binds);
    EXPECT_EQ(e.Code(), 6550);
    EXPECT_NE(e.Message().find("PLS-00363: expression 'C' cannot be used as an assignment target"), std::string::npos);
}

TEST_F(PlsqlRun, LoopsAndConditions) {
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID, NOME, VALOR) VALUES (1, 'a', 5)");
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID, NOME, VALOR) VALUES (2, 'b', 7)");
    BindList binds;
    Exec("DECLARE s NUMBER := 0; n INTEGER := 0; k INTEGER := 0; t VARCHAR2(100);\n"
         "BEGIN\n"
         "  FOR i IN 1..4 LOOP s := s + i; END LOOP;\n"
         "  FOR i IN REVERSE 1..3 LOOP t := t || i; END LOOP;\n"
         "  WHILE n < 10 LOOP n := n + 3; END LOOP;\n"
         "  LOOP n := n - 1; EXIT WHEN n <= 5; END LOOP;\n"
         "  FOR i IN 1..3 LOOP CONTINUE WHEN i = 2; t := t || i; END LOOP;\n"
         "  <<fora>> FOR i IN 1..3 LOOP FOR j IN 1..3 LOOP EXIT fora WHEN j = 2; k := k + 1; END LOOP; END LOOP;\n"
         "  FOR r IN (SELECT ID, NOME, VALOR * 2 DOBRO FROM ORVEX_PEC.ITEM ORDER BY ID) LOOP\n"
         "    t := t || '|' || r.nome || r.DOBRO;\n"
         "    UPDATE ORVEX_PEC.ITEM SET VALOR = r.dobro WHERE ID = r.id;\n"
         "  END LOOP;\n"
         "  IF s > 100 THEN :cls := 'grande'; ELSIF s > 5 THEN :cls := 'medio'; ELSE :cls := 'pequeno'; END IF;\n"
         "  :s := s; :n := n; :t := t; :k := k;\n"
         "END;",
         binds);
    EXPECT_EQ(Bind(binds, "s").AsInteger(), 10);
    EXPECT_EQ(Bind(binds, "n").AsInteger(), 5);
    EXPECT_EQ(Bind(binds, "t").AsString(), "32113|a10|b14");
    EXPECT_EQ(Bind(binds, "cls").AsString(), "medio");
    EXPECT_EQ(Bind(binds, "k").AsInteger(), 1);
    EXPECT_EQ(Exec("SELECT SUM(VALOR) FROM ORVEX_PEC.ITEM").rows.at(0).at(0).AsInteger(), 24);
}

TEST_F(PlsqlRun, VariablesBecomeBindsButColumnsStayColumns) {
    Exec("INSERT INTO ORVEX_PEC.ITEM (ID, NOME, VALOR) VALUES (1, 'a', 5)");
    BindList binds;
    // ID, NOME and VALOR are variables and columns: in VALUES they are the variables, where the
    // table is in scope they are its columns, as the server resolves them
    Exec("DECLARE id NUMBER := 2; nome VARCHAR2(20) := 'novo'; valor NUMBER := 9; v_mais NUMBER := 1;\n"
         "BEGIN\n"
         "  INSERT INTO ORVEX_PEC.ITEM (ID, NOME, VALOR) VALUES (id, nome, valor);\n"
         "  UPDATE ORVEX_PEC.ITEM SET VALOR = valor + v_mais, NOME = 'x' WHERE ID = 1;\n"
         "  :linhas := SQL%ROWCOUNT;\n"
         "  DELETE ORVEX_PEC.ITEM WHERE ID = 99;\n"
         "  IF SQL%NOTFOUND THEN :nada := 1; END IF;\n"
         "END;",
         binds);
    EXPECT_EQ(Bind(binds, "linhas").AsInteger(), 1);
    EXPECT_EQ(Bind(binds, "nada").AsInteger(), 1);
    auto rs = Exec("SELECT ID, NOME, VALOR FROM ORVEX_PEC.ITEM ORDER BY ID");
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[0][1].AsString(), "x");
    EXPECT_EQ(rs.rows[0][2].AsInteger(), 6);
    EXPECT_EQ(rs.rows[1][1].AsString(), "novo");
    EXPECT_EQ(rs.rows[1][2].AsInteger(), 9);
}

TEST_F(PlsqlRun, ExecuteImmediateWithUsing) {
    BindList binds;
    Exec("BEGIN EXECUTE IMMEDIATE 'INSERT INTO ORVEX_PEC.ITEM (ID, NOME) VALUES (:1, :2)' USING 5, 'cinco';\n"
         "  EXECUTE IMMEDIATE 'SELECT NOME FROM ORVEX_PEC.ITEM WHERE ID = :x' INTO :nome USING 5; END;",
         binds);
    EXPECT_EQ(Bind(binds, "nome").AsString(), "cinco");
}

}  // namespace
}  // namespace db::engine
