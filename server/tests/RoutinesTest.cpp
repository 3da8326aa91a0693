#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "server/Routines.h"
#include "server/testing/FreshServer.h"

namespace routines_test {

using server::testing::FreshServer;

core::Variant Scalar(db::Connection& c, const std::string& sql, db::BindList binds = {}) {
    auto rs = c.Execute(sql, binds);
    EXPECT_EQ(rs.rows.size(), 1u) << sql;
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

TEST(PkgOrvex, CompanyIsKeptPerSession) {
    auto t = FreshServer(server::kClerkUser, 1);
    auto other = t.Connect(server::kClerkUser, 2);
    EXPECT_EQ(Scalar(*t.session, "select ORVEX.PKG_ORVEX.Get_Empresa EMPRESA from dual"), core::Variant(1));
    EXPECT_EQ(Scalar(*other, "select ORVEX.PKG_ORVEX.Get_Empresa EMPRESA from dual"), core::Variant(2));

    db::BindList binds{{"empresa", 2.0}};
    t.session->Execute("BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:empresa); END;", binds);
    auto value = Scalar(*t.session, "select ORVEX.PKG_ORVEX.GET_EMPRESA EMPRESA from dual");
    EXPECT_EQ(value, core::Variant(2));
    // A fresh login has no company until it sets one.
    auto bare = t.server->Connect(server::kClerkUser.name, server::kClerkUser.password);
    EXPECT_TRUE(Scalar(*bare, "select ORVEX.PKG_ORVEX.GET_EMPRESA EMPRESA from dual").IsNull());
}

TEST(PkgOrvex, CompanyGivenAsTextIsConvertedOrRefused) {
    auto t = FreshServer();
    db::BindList ok{{"e", "2"}};
    t.session->Execute("BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:e); END;", ok);
    EXPECT_EQ(Scalar(*t.session, "select ORVEX.PKG_ORVEX.GET_EMPRESA from dual"), core::Variant(2));
    db::BindList bad{{"e", "dois"}};
    try {
        t.session->Execute("BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:e); END;", bad);
        FAIL() << "a company that is not a number was accepted";
    } catch (const core::DatabaseError& e) {
        EXPECT_EQ(e.Code(), 1722);
    }
    EXPECT_EQ(Scalar(*t.session, "select ORVEX.PKG_ORVEX.GET_EMPRESA from dual"), core::Variant(2));
}

TEST(PkgOrvex, RightsFollowTheSessionUser) {
    const char* kRights =
        "SELECT NVL(orvex.pkg_orvex.get_NO_INSERT,0) NO_INSERT, NVL(orvex.pkg_orvex.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(orvex.pkg_orvex.get_NO_DELETE,0) NO_DELETE from DUAL";
    struct Case {
        server::DemoUser user;
        int64_t expected;
    };
    auto t = FreshServer();
    for (const Case& c : {Case{server::kClerkUser, 0}, Case{server::kReadOnlyUser, 1}, Case{server::kOwnerUser, 0}}) {
        SCOPED_TRACE(c.user.name);
        auto s = t.Connect(c.user);
        auto rs = s->Execute(kRights);
        ASSERT_EQ(rs.rows.size(), 1u);
        ASSERT_EQ(rs.columns.size(), 3u);
        EXPECT_EQ(rs.columns[0].name, "NO_INSERT");
        for (const auto& v : rs.rows[0]) EXPECT_EQ(v.AsInteger(), c.expected);
    }
    // The owner has no rights set at all: Null, which the callers read as allowed.
    auto owner = t.Connect(server::kOwnerUser);
    EXPECT_TRUE(Scalar(*owner, "select orvex.pkg_orvex.get_NO_UPDATE from dual").IsNull());
    // A denial written to the table takes effect on the next read.
    t.session->Execute("UPDATE ORVEX.USUARIO SET NO_DELETE = 1 WHERE USERNAME = 'FATURISTA'");
    EXPECT_EQ(Scalar(*t.session, "select orvex.pkg_orvex.get_NO_DELETE from dual").AsInteger(), 1);
    EXPECT_EQ(Scalar(*t.session, "select NVL(orvex.pkg_orvex.get_NO_INSERT,0) from dual").AsInteger(), 0);
}

TEST(PkgOrvex, PermissaoEmpresaByUser) {
    auto t = FreshServer();
    auto readOnly = t.Connect(server::kReadOnlyUser, 2);
    const char* kSql = "select ORVEX.PERMISSAO_EMPRESA(:c) from dual";
    EXPECT_EQ(Scalar(*t.session, kSql, {{"c", 1}}).AsInteger(), 1);
    EXPECT_EQ(Scalar(*t.session, kSql, {{"c", 2}}).AsInteger(), 1);
    EXPECT_EQ(Scalar(*t.session, kSql, {{"c", 3}}).AsInteger(), 0);
    EXPECT_EQ(Scalar(*readOnly, kSql, {{"c", 1}}).AsInteger(), 0);
    EXPECT_EQ(Scalar(*readOnly, kSql, {{"c", 2}}).AsInteger(), 1);
    EXPECT_EQ(Scalar(*readOnly, kSql, {{"c", core::Variant()}}).AsInteger(), 0);
    // As the pick lists use it.
    auto rs = readOnly->Execute(
        "SELECT CODIGO_EMPRESA FROM ORVEX_FIS.EMPRESA WHERE ORVEX.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsInteger(), 2);
}

TEST(PkgOrvex, SetUsuarioIsKeptForTheSession) {
    auto t = FreshServer();
    EXPECT_EQ(Scalar(*t.session, "select ORVEX.PKG_ORVEX.GET_USUARIO from dual"), core::Variant("FATURISTA"));
    t.session->Execute("BEGIN ORVEX.PKG_ORVEX.SET_USUARIO(USER); END;");
    EXPECT_EQ(Scalar(*t.session, "select ORVEX.PKG_ORVEX.GET_USUARIO from dual"), core::Variant("FATURISTA"));
    db::BindList binds{{"u", "OUTRO"}};
    t.session->Execute("BEGIN ORVEX.PKG_ORVEX.SET_USUARIO(:u); END;", binds);
    EXPECT_EQ(Scalar(*t.session, "select ORVEX.PKG_ORVEX.GET_USUARIO from dual"), core::Variant("OUTRO"));
}

TEST(PkgErro, StripErrorPrefixes) {
    struct Case {
        const char* raw;
        const char* message;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"ORA-00942: table or view does not exist", "table or view does not exist", {942}},
        {"ORA-20001: Saldo insuficiente\nORA-06512: at \"ORVEX_FIN.PKG_TITULO\", line 12\nORA-06512: at line 1",
         "Saldo insuficiente", {20001}},
        {"ORA-20100: ORA-00001: unique constraint (ORVEX.PK_X) violated", "unique constraint (ORVEX.PK_X) violated",
         {20100, 1}},
        {"ORA-06550: line 1, column 7:\nPLS-00201: identifier 'X' must be declared\nORA-06550: line 1, column 7:",
         "line 1, column 7:\nPLS-00201: identifier 'X' must be declared", {6550}},
        {"Tipo de dado inválido!", "Tipo de dado inválido!", {}},
        {"Erro: ORA-00942: table or view does not exist", "Erro: ORA-00942: table or view does not exist", {}},
        {"ORA-1234: short code", "ORA-1234: short code", {}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        std::vector<int> codes;
        EXPECT_EQ(server::StripErrorPrefixes(c.raw, &codes), c.message);
        EXPECT_EQ(codes, c.codes);
    }
}

TEST(PkgErro, MensagemErroTranslatesKnownCodes) {
    auto t = FreshServer();
    t.session->Execute(
        "INSERT INTO ORVEX.MENSAGEM_ERRO (CODIGO, MENSAGEM) VALUES (20001, 'nunca usada para erros de aplicação')");
    struct Case {
        const char* raw;
        const char* shown;
    };
    const Case cases[] = {
        {"ORA-00942: table or view does not exist", "Tabela ou visão não encontrada no banco de dados."},
        {"ORA-00001: unique constraint (ORVEX_PEC.PK_ACERTO) violated",
         "Registro já cadastrado: não é permitido gravar valores repetidos."},
        // The innermost code with a text wins over the wrapper's.
        {"ORA-06512: ORA-01400: cannot insert NULL into (\"ORVEX\".\"X\".\"Y\")", "Campo obrigatório não informado."},
        // Application errors keep their own text.
        {"ORA-20001: O acerto já está fechado!\nORA-06512: at line 3", "O acerto já está fechado!"},
        {"ORA-00904: \"XYZ\": invalid identifier", "\"XYZ\": invalid identifier"},
        {"Access violation at address 0", "Access violation at address 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(Scalar(*t.session, "select orvex.pkg_erro.mensagem_erro(:1) mensagem from dual", {{"1", c.raw}}),
                  core::Variant(c.shown));
    }
    EXPECT_TRUE(Scalar(*t.session, "select orvex.pkg_erro.mensagem_erro(:1) from dual", {{"1", core::Variant()}})
                    .IsNull());
}

TEST(PkgErro, MensagemErroWithoutTheTableStripsOnly) {
    auto t = FreshServer(server::kOwnerUser);
    t.session->Execute("DROP TABLE ORVEX.MENSAGEM_ERRO");
    EXPECT_EQ(Scalar(*t.session, "select orvex.pkg_erro.mensagem_erro(:1) from dual",
                     {{"1", "ORA-00942: table or view does not exist"}}),
              core::Variant("table or view does not exist"));
}

TEST(PkgErro, MensagemPkgTranslatesOrGivesNull) {
    auto t = FreshServer();
    t.session->Execute(
        "INSERT INTO ORVEX.MENSAGEM_PACOTE (MENSAGEM_ORIGINAL, MENSAGEM) VALUES ('TITULO_BAIXADO', "
        "'O título já foi baixado.')");
    const char* kSql = "select orvex.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual";
    EXPECT_EQ(Scalar(*t.session, kSql, {{"mensagem", "TITULO_BAIXADO"}}), core::Variant("O título já foi baixado."));
    EXPECT_EQ(Scalar(*t.session, kSql, {{"mensagem", "ORA-20005: TITULO_BAIXADO\nORA-06512: at line 1"}}),
              core::Variant("O título já foi baixado."));
    EXPECT_TRUE(Scalar(*t.session, kSql, {{"mensagem", "Mensagem sem tradução"}}).IsNull());
    EXPECT_TRUE(Scalar(*t.session, kSql, {{"mensagem", core::Variant()}}).IsNull());
}

TEST(PkgRpl, ReplicationModeIsASessionFlag) {
    auto t = FreshServer();
    auto other = t.Connect(server::kClerkUser);
    const char* kFlag = "select ORVEX.PKG_RPL.REPLICATION_MODE from dual";
    EXPECT_EQ(Scalar(*t.session, kFlag).AsInteger(), 0);
    t.session->Execute("begin ORVEX.PKG_RPL.enable_replication_mode; end;");
    EXPECT_EQ(Scalar(*t.session, kFlag).AsInteger(), 1);
    EXPECT_EQ(Scalar(*other, kFlag).AsInteger(), 0);
    // The wrap the windows use: on, a write, off.
    t.session->Execute(
        "begin ORVEX.PKG_RPL.enable_replication_mode; "
        "UPDATE ORVEX.CONFIG_ORVEX SET ATIVA_LOG_AUDITORIA = 1; "
        "ORVEX.PKG_RPL.disable_replication_mode; end;");
    EXPECT_EQ(Scalar(*t.session, kFlag).AsInteger(), 0);
    EXPECT_EQ(Scalar(*other, "SELECT ATIVA_LOG_AUDITORIA FROM ORVEX.CONFIG_ORVEX").AsInteger(), 1);
}

TEST(SetNlsParameters, DatesAndNumbersInBrazilianForm) {
    auto t = FreshServer();
    t.session->Execute("ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY-MM-DD'");
    t.session->Execute("ALTER SESSION SET NLS_NUMERIC_CHARACTERS = '.,'");
    t.session->Execute("BEGIN ORVEX.SET_NLS_PARAMETERS; END;");
    EXPECT_EQ(t.session->State().nlsDateFormat, "DD/MM/YYYY");
    EXPECT_EQ(t.session->State().nlsNumericChars, ",.");
    EXPECT_EQ(Scalar(*t.session, "SELECT TO_CHAR(TO_DATE('05/03/2024'), 'YYYY-MM-DD') FROM DUAL"),
              core::Variant("2024-03-05"));
    EXPECT_EQ(Scalar(*t.session, "SELECT TO_CHAR(1.5) FROM DUAL"), core::Variant("1,5"));
}


TEST(PkgInconsistenciaContabil, PendingRowsSurviveTheRollbackUntilRecordedOrCleared) {
    auto t = FreshServer();
    auto& s = *t.session;
    const char* kRegistra =
        "BEGIN ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA(:e, :d, :c, :es, :doc, :de); END;";
    const auto day = core::DateTime::FromDate(2024, 3, 5);
    s.StartTransaction();
    s.Execute("UPDATE ORVEX.CONFIG_ORVEX SET ATIVA_LOG_AUDITORIA = 7");
    db::BindList first{{"e", 1}, {"d", day}, {"c", "NE-123"}, {"es", "NFE"}, {"doc", "123"},
                       {"de", "Conta contábil não encontrada"}};
    s.Execute(kRegistra, first);
    db::BindList second{{"e", 2}, {"d", core::Variant()}, {"c", "TP-9"}, {"es", "TITULO"}, {"doc", core::Variant()},
                        {"de", "Centro de custo inativo"}};
    s.Execute(kRegistra, second);
    s.Rollback();  // the failed posting is undone
    EXPECT_EQ(Scalar(s, "SELECT ATIVA_LOG_AUDITORIA FROM ORVEX.CONFIG_ORVEX").AsInteger(), 0);

    // As the error handler runs it.
    s.Execute("BEGIN  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    auto rs = s.Execute(
        "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
        "FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO ORDER BY CODIGO_EMPRESA");
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[0][0].AsInteger(), 1);
    EXPECT_EQ(rs.rows[0][1].AsDateTime(), day);
    EXPECT_EQ(rs.rows[0][2], core::Variant("NE-123"));
    EXPECT_EQ(rs.rows[0][5], core::Variant("Conta contábil não encontrada"));
    EXPECT_TRUE(rs.rows[1][1].IsNull());
    EXPECT_TRUE(rs.rows[1][4].IsNull());
    // Recording again adds nothing: the pending list was moved.
    s.Execute("BEGIN ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;");
    EXPECT_EQ(Scalar(s, "SELECT COUNT(*) FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO").AsInteger(), 2);

    s.Execute(kRegistra, first);
    s.Execute(
        "BEGIN  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
        "DELETE ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    s.Execute("BEGIN ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;");
    EXPECT_EQ(Scalar(s, "SELECT COUNT(*) FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO").AsInteger(), 0);
}

}  // namespace
