#include <gtest/gtest.h>

#include <string>

#include "platform/core/Errors.h"
#include "platform/db/engine/Plsql.h"
#include "platform/db/engine/PlsqlParser.h"

namespace db::engine::plsql {
namespace {

std::string TextOf(const Program& p, const Expr& e) { return p.source.substr(e.begin, e.end - e.begin); }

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

TEST(PlsqlParser, AuditBlockHasNestedBlockWithHandler) {
    auto p = Parse(kAuditBlock);
    ASSERT_EQ(p->root.body.size(), 1u);
    const Stmt& inner = p->root.body[0];
    ASSERT_EQ(inner.kind, Stmt::Kind::Block);
    const Block& b = *inner.block;
    ASSERT_EQ(b.body.size(), 2u);
    EXPECT_EQ(b.body[0].kind, Stmt::Kind::Sql);
    EXPECT_EQ(TextOf(*p, b.body[0].expr),
              "insert into ORVEX.LOG_ORVEX (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
              "    values (USER, sysdate, :form, :action, :log )");
    EXPECT_EQ(b.body[1].kind, Stmt::Kind::Commit);
    ASSERT_EQ(b.handlers.size(), 1u);
    EXPECT_EQ(b.handlers[0].names, std::vector<std::string>{"OTHERS"});
    ASSERT_EQ(b.handlers[0].body.size(), 1u);
    EXPECT_EQ(b.handlers[0].body[0].kind, Stmt::Kind::Null);
    EXPECT_TRUE(p->root.handlers.empty());
}

TEST(PlsqlParser, CallsWithAndWithoutParenthesesAndNamedArguments) {
    auto p = Parse(
        "BEGIN ORVEX.PKG_RPL.enable_replication_mode;\n"
        "  ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(:p, P_TIPO => 'T', p_id => v_id);\n"
        "  ORVEX.SET_NLS_PARAMETERS();\n"
        "END;");
    const auto& body = p->root.body;
    ASSERT_EQ(body.size(), 3u);
    EXPECT_EQ(body[0].kind, Stmt::Kind::Call);
    EXPECT_EQ(body[0].name, (std::vector<std::string>{"ORVEX", "PKG_RPL", "ENABLE_REPLICATION_MODE"}));
    EXPECT_FALSE(body[0].parens);
    ASSERT_EQ(body[1].args.size(), 3u);
    EXPECT_EQ(body[1].args[0].name, "");
    EXPECT_EQ(TextOf(*p, body[1].args[0].value), ":p");
    EXPECT_EQ(body[1].args[1].name, "P_TIPO");
    EXPECT_EQ(TextOf(*p, body[1].args[1].value), "'T'");
    EXPECT_EQ(body[1].args[2].name, "P_ID");
    EXPECT_TRUE(body[2].parens);
    EXPECT_TRUE(body[2].args.empty());
}

TEST(PlsqlParser, AssignmentTargets) {
    auto p = Parse(
        "Begin\nORVEX_PEC.PKG_LOTE_ABATE_PRECO.g_gerar_registros := 1;\n:res := nvl(x, 0) + 1; rec.campo := 'a'; End;");
    const auto& body = p->root.body;
    ASSERT_EQ(body.size(), 3u);
    EXPECT_EQ(body[0].kind, Stmt::Kind::Assign);
    EXPECT_EQ(body[0].target.path,
              (std::vector<std::string>{"ORVEX_PEC", "PKG_LOTE_ABATE_PRECO", "G_GERAR_REGISTROS"}));
    EXPECT_EQ(body[1].target.kind, Target::Kind::Bind);
    EXPECT_EQ(body[1].target.bind, "res");
    EXPECT_EQ(TextOf(*p, body[1].expr), "nvl(x, 0) + 1");
    EXPECT_EQ(body[2].target.path, (std::vector<std::string>{"REC", "CAMPO"}));
}

TEST(PlsqlParser, SelectIntoSplitsTheIntoClause) {
    auto p = Parse("BEGIN SELECT a, NVL(b, 0) INTO v_a, :b FROM t WHERE c = (SELECT 1 FROM dual); END;");
    const Stmt& s = p->root.body.at(0);
    ASSERT_EQ(s.kind, Stmt::Kind::SelectInto);
    EXPECT_EQ(TextOf(*p, s.expr), "SELECT a, NVL(b, 0)");
    EXPECT_EQ(TextOf(*p, s.high), "FROM t WHERE c = (SELECT 1 FROM dual)");
    ASSERT_EQ(s.into.size(), 2u);
    EXPECT_EQ(s.into[0].path, std::vector<std::string>{"V_A"});
    EXPECT_EQ(s.into[1].bind, "b");
}

TEST(PlsqlParser, DeclarationsWithTypesAndDefaults) {
    auto p = Parse(
        "DECLARE\n"
        "  v_n NUMBER := 1.5;\n"
        "  v_i NUMBER(5);\n"
        "  v_s VARCHAR2(10 CHAR) DEFAULT 'x';\n"
        "  v_d DATE;\n"
        "  v_b BOOLEAN := TRUE;\n"
        "  v_p PLS_INTEGER;\n"
        "  v_c ORVEX.LOG_ORVEX.FORM%TYPE;\n"
        "  c_k CONSTANT INTEGER := 3;\n"
        "  e_falha EXCEPTION;\n"
        "  PRAGMA EXCEPTION_INIT(e_falha, -20001);\n"
        "  CURSOR c_t IS SELECT 1 FROM dual;\n"
        "BEGIN NULL; END;");
    const auto& d = p->root.decls;
    ASSERT_EQ(d.size(), 11u);
    EXPECT_EQ(d[0].type.kind, TypeKind::Number);
    EXPECT_EQ(TextOf(*p, d[0].init), "1.5");
    EXPECT_EQ(d[1].type.kind, TypeKind::Integer);
    EXPECT_EQ(d[2].type.kind, TypeKind::Varchar);
    EXPECT_EQ(d[2].type.size, 10);
    EXPECT_EQ(TextOf(*p, d[2].init), "'x'");
    EXPECT_EQ(d[3].type.kind, TypeKind::Date);
    EXPECT_EQ(d[4].type.kind, TypeKind::Boolean);
    EXPECT_EQ(d[5].type.kind, TypeKind::Integer);
    EXPECT_EQ(d[6].type.kind, TypeKind::ColumnType);
    EXPECT_EQ(d[6].type.typeOf, "ORVEX.LOG_ORVEX.FORM");
    EXPECT_TRUE(d[7].constant);
    EXPECT_EQ(d[8].kind, Declaration::Kind::Exception);
    EXPECT_EQ(d[9].kind, Declaration::Kind::ExceptionInit);
    EXPECT_EQ(d[9].code, -20001);
    EXPECT_EQ(d[10].kind, Declaration::Kind::Cursor);
    EXPECT_EQ(TextOf(*p, d[10].init), "SELECT 1 FROM dual");
}

TEST(PlsqlParser, ControlStructures) {
    auto p = Parse(
        "begin\n"
        "  if a > (case when b then 1 else 2 end) then x := 1; elsif a < 0 then x := 2; else x := 3; end if;\n"
        "  for i in reverse 1..n loop exit when i = 2; end loop;\n"
        "  for r in (select id from t) loop proc(r.id); end loop;\n"
        "  while x < 10 loop x := x + 1; end loop;\n"
        "  <<outer>> loop exit outer; end loop;\n"
        "  raise; raise no_data_found;\n"
        "  execute immediate 'delete t where id = :1' using x;\n"
        "end;");
    const auto& b = p->root.body;
    ASSERT_EQ(b.size(), 8u);
    ASSERT_EQ(b[0].kind, Stmt::Kind::If);
    ASSERT_EQ(b[0].branches.size(), 2u);
    EXPECT_EQ(TextOf(*p, b[0].branches[0].first), "a > (case when b then 1 else 2 end)");
    EXPECT_TRUE(b[0].hasElse);
    EXPECT_EQ(b[1].kind, Stmt::Kind::ForRange);
    EXPECT_TRUE(b[1].reverse);
    EXPECT_EQ(TextOf(*p, b[1].low), "1");
    EXPECT_EQ(TextOf(*p, b[1].high), "n");
    EXPECT_EQ(b[1].body.at(0).kind, Stmt::Kind::Exit);
    EXPECT_EQ(b[2].kind, Stmt::Kind::ForQuery);
    EXPECT_EQ(TextOf(*p, b[2].low), "select id from t");
    EXPECT_EQ(b[3].kind, Stmt::Kind::While);
    EXPECT_EQ(b[4].kind, Stmt::Kind::Loop);
    EXPECT_EQ(b[4].label, "OUTER");
    EXPECT_EQ(b[4].body.at(0).exitLabel, "OUTER");
    EXPECT_EQ(b[5].kind, Stmt::Kind::Raise);
    EXPECT_TRUE(b[5].name.empty());
    EXPECT_EQ(b[6].name, std::vector<std::string>{"NO_DATA_FOUND"});
    EXPECT_EQ(b[7].kind, Stmt::Kind::ExecuteImmediate);
    EXPECT_EQ(b[7].args.size(), 1u);
}

TEST(PlsqlParser, ExceptionHandlersWithAlternatives) {
    auto p = Parse("begin null; exception when no_data_found or too_many_rows then null; when others then raise; end;");
    ASSERT_EQ(p->root.handlers.size(), 2u);
    EXPECT_EQ(p->root.handlers[0].names, (std::vector<std::string>{"NO_DATA_FOUND", "TOO_MANY_ROWS"}));
    EXPECT_EQ(p->root.handlers[1].names, std::vector<std::string>{"OTHERS"});
}

std::string Kinds(const StmtList& list) {
    std::string out;
    for (const auto& st : list) {
        switch (st.kind) {
        case Stmt::Kind::Call: out += 'C'; break;
        case Stmt::Kind::Sql: out += 'S'; break;
        case Stmt::Kind::Commit: out += 'K'; break;
        case Stmt::Kind::Assign: out += 'A'; break;
        default: out += '?'; break;
        }
    }
    return out;
}

TEST(PlsqlParser, BlocksTheModulesSend) {
    struct Case {
        const char* source;
        const char* kinds;  // C call, S SQL, K commit, A assignment
    };
    const Case cases[] = {
        {"BEGIN ORVEX.SET_NLS_PARAMETERS; END;", "C"},
        {"BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:empresa); END;", "C"},
        {"BEGIN  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;", "C"},
        {"BEGIN  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
         "ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO;END;",
         "CS"},
        {"Begin\nORVEX_PEC.PKG_LOTE_ABATE_PRECO.g_gerar_registros := 1;\nEnd;", "A"},
        {"Begin\n   ORVEX_PEC.pkg_ordem_compra_gado.gera_aprov_modificacao_oc(:id_ordem_compra_gado); commit;\nEnd;",
         "CK"},
        {"begin \norvex_mat.pkg_tributacao_entrada.calcula_outros_impostos(:sequencial_nota_entrada); \ncommit; \nend; ",
         "CK"},
        {"Begin \nINSERT INTO ORVEX_FIN.LOG_REMESSA_PAGFOR(SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) \n"
         " VALUES (:SEQUENCIAL, :CODIGO, :MENSAGEM); \n COMMIT; \nEnd; ",
         "SK"},
        {" BEGIN \n   ORVEX_PEC.PKG_X.processa(\n'12','I'\n);\nEND;", "C"},
        {"BEGIN LOCK TABLE ORVEX_MAT.NOTA_SAIDA IN ROW SHARE MODE; END;", "S"},
        {"BEGIN ORVEX.PKG_RPL.enable_replication_mode; UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DATA_ABATE = "
         ":DATA_ABATE, DATA_EMBARQUE = :DATA_EMBARQUE WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO; COMMIT; "
         "ORVEX.PKG_RPL.DISABLE_replication_mode; END;",
         "CSKC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        std::shared_ptr<const Program> p;
        ASSERT_NO_THROW(p = Parse(c.source));
        EXPECT_EQ(Kinds(p->root.body), c.kinds);
    }
}

struct BadBlock {
    const char* source;
    const char* expected;  // the start of the server's message
};

TEST(PlsqlParser, SyntaxErrorsReportLineColumnAndSymbol) {
    const BadBlock cases[] = {
        {"BEGIN\n  NULL;\nEND", "ORA-06550: line 3, column 4:\nPLS-00103: Encountered the symbol \"end-of-file\""},
        {"BEGIN\n  x := 1\nEND;", "ORA-06550: line 3, column 1:\nPLS-00103: Encountered the symbol \"END\""},
        {"BEGIN\n    if x then null; end;\nEND;", "ORA-06550: line 2, column 24:\nPLS-00103: Encountered the symbol \";\""},
        {"BEGIN END;", "ORA-06550: line 1, column 7:\nPLS-00103: Encountered the symbol \"END\""},
        {"BEGIN\n  SELECT 1 FROM dual;\nEND;", "ORA-06550: line 2, column 3:\nPLS-00428: an INTO clause is expected"},
        {"DECLARE v NUMBR; BEGIN NULL; END;", "ORA-06550: line 1, column 11:\nPLS-00103: Encountered the symbol \"NUMBR\""},
        {"BEGIN NULL; END; x", "ORA-06550: line 1, column 18:\nPLS-00103: Encountered the symbol \"X\""},
        {"BEGIN f(1,; END;", "ORA-06550: line 1, column 11:\nPLS-00103: Encountered the symbol \";\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        try {
            Parse(c.source);
            ADD_FAILURE() << "no error";
        } catch (const core::DatabaseError& e) {
            EXPECT_EQ(e.Code(), 6550);
            EXPECT_EQ(e.Message().rfind(c.expected, 0), 0u) << e.Message();
        }
    }
}

TEST(PlsqlParser, RecognisesBlocks) {
    EXPECT_TRUE(IsPlsqlBlock("BEGIN ORVEX.SET_NLS_PARAMETERS; END;"));
    EXPECT_TRUE(IsPlsqlBlock("  /* x */ declare v number; begin null; end;"));
    EXPECT_TRUE(IsPlsqlBlock("begin\n begin null; end;\nend;"));
    EXPECT_FALSE(IsPlsqlBlock("SELECT 'BEGIN' FROM DUAL"));
    EXPECT_FALSE(IsPlsqlBlock(""));
}

}  // namespace
}  // namespace db::engine::plsql
