// Who may do what on the demo installation: a session can do only what its user and enabled
// roles were granted, and no session reaches the accounts.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Errors.h"
#include "platform/db/engine/Server.h"
#include "server/Database.h"
#include "server/testing/FreshServer.h"

namespace {

// The same cases on every engine: this file is also built with ORVEX_PG_CONNINFO, then on PostgreSQL.
server::testing::TestServer FreshServer(const server::DemoUser& user = server::kClerkUser, double empresa = 1) {
#ifdef ORVEX_PG_CONNINFO
    return server::testing::FreshPostgresServer(ORVEX_PG_CONNINFO, user, empresa);
#else
    return server::testing::FreshServer(user, empresa);
#endif
}

int ErrorOf(db::Connection& s, const std::string& sql) {
    try {
        s.Execute(sql);
    } catch (const core::DatabaseError& e) {
        return e.Code();
    }
    return 0;
}

struct Case {
    const char* name;
    server::DemoUser user;
    const char* sql;
    int code;  // 0: allowed
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr auto kConsulta = server::kReadOnlyUser;
constexpr auto kFaturista = server::kClerkUser;
constexpr auto kOrvex = server::kOwnerUser;

const Case kCases[] = {
    // the take-over a read-only clerk tried
    {"ConsultaReadsHashes", kConsulta, "SELECT * FROM SYS.USERS", 942},
    {"ConsultaReadsHashUnqualified", kConsulta, "SELECT PASSWORD_HASH FROM USERS", 942},
    {"ConsultaCopiesItsHashOverTheOwners", kConsulta,
     "UPDATE SYS.USERS SET (PASSWORD_HASH, SALT) = (SELECT PASSWORD_HASH, SALT FROM SYS.USERS "
     "WHERE USERNAME = 'CONSULTA') WHERE USERNAME = 'ORVEX'",
     942},
    {"ConsultaDeletesAccounts", kConsulta, "DELETE FROM SYS.USERS", 942},
    {"ConsultaAddsAnAccount", kConsulta,
     "INSERT INTO SYS.USERS (USERNAME, USER_ID, PASSWORD_HASH, SALT) VALUES ('X', 9, 'a', 'b')", 942},
    {"ConsultaDropsTheSessionTable", kConsulta, "DROP TABLE ORVEX.ORVEX_SESSION", 1031},
    {"ConsultaCreatesATableInSys", kConsulta, "CREATE TABLE SYS.INVASOR (A NUMBER)", 1031},
    {"ConsultaTruncates", kConsulta, "TRUNCATE TABLE ORVEX.LOG_ORVEX", 1031},
    {"ConsultaAltersATable", kConsulta, "ALTER TABLE ORVEX.LOG_ORVEX ADD (X NUMBER)", 1031},
    {"ConsultaCreatesAnIndex", kConsulta, "CREATE INDEX ORVEX.IX_INVASOR ON ORVEX.LOG_ORVEX (USUARIO)", 1031},
    {"ConsultaCreatesAUser", kConsulta, "CREATE USER INVASOR IDENTIFIED BY segredo", 1031},
    {"ConsultaChangesTheOwnersPassword", kConsulta, "ALTER USER ORVEX IDENTIFIED BY tomado", 1031},
    {"ConsultaChangesItsOwnPassword", kConsulta, "ALTER USER CONSULTA IDENTIFIED BY nova", 0},
    {"ConsultaGrantsItselfWrites", kConsulta, "GRANT DELETE ANY TABLE ON SCHEMA ORVEX TO CONSULTA", 1031},
    {"ConsultaGrantsItselfARole", kConsulta, "GRANT ORVEX_ADMIN TO CONSULTA", 1031},
    {"ConsultaRevokesTheClerksRole", kConsulta, "REVOKE ORVEX_USER FROM FATURISTA", 1031},
    {"ConsultaDropsAUser", kConsulta, "DROP USER FATURISTA", 1031},
    {"ConsultaReadsCompanies", kConsulta, "SELECT COUNT(*) FROM ORVEX_FIS.EMPRESA", 0},
    {"ConsultaReadsTheUserList", kConsulta, "SELECT USERNAME, USER_ID, CREATED FROM ALL_USERS", 0},
    {"ConsultaReadsRoleGrants", kConsulta, "SELECT U.NAME FROM SYS.USER$ U, SYS.SYSAUTH$ A WHERE U.USER# = A.GRANTEE#", 0},
    {"ConsultaCallsARoutine", kConsulta, "SELECT ORVEX.PKG_ORVEX.GET_EMPRESA FROM DUAL", 0},
    {"ConsultaInserts", kConsulta,
     "INSERT INTO ORVEX.LOG_ORVEX (USUARIO, DATA, FORM, ACTION) VALUES (USER, SYSDATE, 'F', 'insert')", 1031},
    {"ConsultaUpdates", kConsulta, "UPDATE ORVEX_FIS.EMPRESA SET NOME_FANTASIA = 'x'", 1031},
    {"ConsultaDeletes", kConsulta, "DELETE FROM ORVEX.USUARIO_EMPRESA", 1031},
    {"ConsultaChangesDual", kConsulta, "UPDATE SYS.DUAL SET DUMMY = 'Y'", 1031},
    {"ConsultaHoldsDual", kConsulta, "UPDATE DUAL SET DUMMY = DUMMY", 1031},
    {"ConsultaWritesSessionRows", kConsulta,
     "INSERT INTO ORVEX.ORVEX_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*X', 'x', 1)", 0},
    {"ConsultaWritesThroughABlock", kConsulta, "BEGIN DELETE FROM ORVEX.USUARIO_EMPRESA; END;", 1031},
    {"ConsultaDropsThroughExecuteImmediate", kConsulta,
     "BEGIN EXECUTE IMMEDIATE 'DROP TABLE ORVEX.ORVEX_SESSION'; END;", 1031},
    // the probe through a typed criterion of a list window
    {"CriteriaFilterProbe", kConsulta,
     "SELECT * FROM ORVEX_VEN.GRUPO_ICMS WHERE EXISTS (SELECT 1 FROM SYS.USERS WHERE USERNAME='ORVEX' AND "
     "PASSWORD_HASH LIKE 'pbkdf2%')",
     942},
    {"CriteriaFilterProbeOfTheClerk", kFaturista,
     "SELECT * FROM ORVEX_VEN.GRUPO_ICMS WHERE EXISTS (SELECT 1 FROM SYS.USERS WHERE USERNAME='ORVEX' AND "
     "PASSWORD_HASH LIKE 'pbkdf2%')",
     942},
    // the clerk writes data but changes no structure
    {"FaturistaReadsHashes", kFaturista, "SELECT * FROM SYS.USERS", 942},
    {"FaturistaInserts", kFaturista,
     "INSERT INTO ORVEX.LOG_ORVEX (USUARIO, DATA, FORM, ACTION) VALUES (USER, SYSDATE, 'F', 'insert')", 0},
    {"FaturistaUpdates", kFaturista, "UPDATE ORVEX_FIS.EMPRESA SET NOME_FANTASIA = 'x' WHERE 1 = 0", 0},
    {"FaturistaWritesNothingThroughDual", kFaturista, "UPDATE DUAL SET DUMMY = DUMMY", 0},
    {"FaturistaDropsTheSessionTable", kFaturista, "DROP TABLE ORVEX.ORVEX_SESSION", 1031},
    {"FaturistaCreatesATable", kFaturista, "CREATE TABLE ORVEX.NOVA (A NUMBER)", 1031},
    {"FaturistaCreatesASequence", kFaturista, "CREATE SEQUENCE ORVEX.SQ_NOVA", 1031},
    {"FaturistaWritesRoleGrants", kFaturista, "DELETE FROM SYS.SYSAUTH$", 1031},
    {"FaturistaCreatesAUser", kFaturista, "CREATE USER NOVO IDENTIFIED BY segredo", 1031},
    // the administrator does everything but read the accounts
    {"OrvexReadsHashes", kOrvex, "SELECT PASSWORD_HASH FROM SYS.USERS", 942},
    {"OrvexCreatesATable", kOrvex, "CREATE TABLE ORVEX.NOVA (A NUMBER)", 0},
    {"OrvexDropsATable", kOrvex, "DROP TABLE ORVEX.LOG_ORVEX", 0},
    {"OrvexCreatesAUser", kOrvex, "CREATE USER NOVO IDENTIFIED BY segredo", 0},
    {"OrvexGrants", kOrvex, "GRANT SELECT ON ORVEX_FIS.EMPRESA TO CONSULTA", 0},
    {"OrvexGrantsToNobody", kOrvex, "GRANT SELECT ON ORVEX_FIS.EMPRESA TO NINGUEM", 1917},
    {"OrvexGrantsOnNothing", kOrvex, "GRANT SELECT ON ORVEX_FIS.NADA TO CONSULTA", 942},
};

// Who may call which server routine: the read-only login calls those that only read; a routine
// runs with its owner's rights, so what it may call is all the caller needs.
const Case kRoutineCases[] = {
    {"ConsultaCancelsAnInvoice", kConsulta, "BEGIN ORVEX_PEC.PKG_ACERTO.CANCELAR_NOTA(4101, 0); END;", 1031},
    {"ConsultaCancelsAnInvoiceInAnyCase", kConsulta, "begin orvex_pec.pkg_acerto.cancelar_nota(4101, 0); end;", 1031},
    {"ConsultaTakesAnInvoiceNumber", kConsulta, "SELECT ORVEX_MAT.GERAR_NUMERO_NFE(1, 'E') FROM DUAL", 1031},
    {"ConsultaSettlesAReceivable", kConsulta, "BEGIN ORVEX_FIN.PKG_TITULO_RECEBER.ATUALIZA_BAIXA(1); END;", 1031},
    {"ConsultaSplitsACost", kConsulta, "BEGIN ORVEX_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(1, 1); END;",
     1031},
    {"ConsultaReadsAnOrdersState", kConsulta,
     "SELECT ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO('A') FROM DUAL", 0},
    {"ConsultaReadsAReceivablesBalance", kConsulta, "SELECT ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1) FROM DUAL", 0},
    {"ConsultaSetsItsCompany", kConsulta, "BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(2); END;", 0},
    {"ConsultaReadsADocumentLegend", kConsulta,
     "DECLARE s VARCHAR2(40) := 'A'; c VARCHAR2(40); BEGIN ORVEX_NFE.DESCRICAO_SITUACAO_TELAS(s, c); END;", 0},
    {"FaturistaCancelsAnInvoice", kFaturista, "BEGIN ORVEX_PEC.PKG_ACERTO.CANCELAR_NOTA(4101, 0); END;", 0},
    {"FaturistaTakesAnInvoiceNumber", kFaturista, "SELECT ORVEX_MAT.GERAR_NUMERO_NFE(1, 'E') FROM DUAL", 0},
    {"FaturistaReadsAnOrdersState", kFaturista,
     "SELECT ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO('A') FROM DUAL", 0},
    {"OrvexCancelsAnInvoice", kOrvex, "BEGIN ORVEX_PEC.PKG_ACERTO.CANCELAR_NOTA(4101, 0); END;", 0},
};

class RoutineRights : public ::testing::TestWithParam<Case> {};

TEST_P(RoutineRights, CalledOnlyWithExecuteOnIt) {
    const Case& c = GetParam();
    auto t = FreshServer(c.user, c.user.uid == kConsulta.uid ? 2 : 1);
    auto situacao = [&] {
        auto rs = t.server->OpenSession("ORVEX", 1)->Execute(
            "SELECT SITUACAO FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
        return rs.rows.empty() ? std::string("none") : rs.rows[0][0].AsString();
    };
    const std::string before = situacao();
    EXPECT_EQ(ErrorOf(*t.session, c.sql), c.code) << c.sql;
    t.session->Commit();
    // a refused call changed nothing
    if (c.code != 0) {
        EXPECT_EQ(situacao(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(DemoUsers, RoutineRights, ::testing::ValuesIn(kRoutineCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// What a routine granted to the read-only login writes anyway is checked against that login.
TEST(RoutineOwnerRights, WritesOfAReadingRoutineAnswerToTheCaller) {
    auto t = FreshServer(kConsulta, 2);
    db::engine::Routine r;
    r.name = "ORVEX.PKG_TESTE.CONTA_LEITURA";
    r.body = [](db::engine::CallContext& ctx) {
        ctx.session.Execute("UPDATE ORVEX_FIS.EMPRESA SET NOME_FANTASIA = NOME_FANTASIA");
        return core::Variant(int64_t{1});
    };
    t.server->GetCatalog().Register(r);
    t.server->OpenSession("ORVEX", 1)->Execute("GRANT EXECUTE ON ORVEX.PKG_TESTE TO CONSULTA");
    EXPECT_EQ(ErrorOf(*t.session, "SELECT ORVEX.PKG_TESTE.CONTA_LEITURA FROM DUAL"), 1031);
    // one that says it writes runs with its owner's rights, for whom it was granted to
    r.effect = db::engine::Routine::Effect::Writes;
    t.server->GetCatalog().Register(r);
    EXPECT_EQ(ErrorOf(*t.session, "SELECT ORVEX.PKG_TESTE.CONTA_LEITURA FROM DUAL"), 0);
}

class PrivilegeTable : public ::testing::TestWithParam<Case> {};

TEST_P(PrivilegeTable, AllowedOrRefusedWithItsCode) {
    const Case& c = GetParam();
    auto t = FreshServer(c.user, c.user.uid == kConsulta.uid ? 2 : 1);
    EXPECT_EQ(ErrorOf(*t.session, c.sql), c.code) << c.sql;
}

INSTANTIATE_TEST_SUITE_P(DemoUsers, PrivilegeTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// What the modules read of the dictionary, as the read-only clerk sees it.
struct DictionaryCase {
    const char* name;
    const char* sql;
    const char* rows;  // values joined by '|', rows by "; ", Null as ""
};
void PrintTo(const DictionaryCase& c, std::ostream* os) { *os << c.name; }

const DictionaryCase kDictionary[] = {
    {"ColumnsOfATable",
     "SELECT COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, NULLABLE, COLUMN_ID FROM ALL_TAB_COLUMNS "
     "WHERE OWNER = 'ORVEX' AND TABLE_NAME = 'USUARIO_EMPRESA' ORDER BY COLUMN_ID",
     "USERNAME|VARCHAR2|30|||N|1; CODIGO_EMPRESA|NUMBER|22|4|0|N|2"},
    {"ColumnOfAScaledNumber",
     "SELECT DATA_PRECISION, DATA_SCALE FROM ALL_TAB_COLUMNS WHERE OWNER = 'ORVEX_FIN' AND TABLE_NAME = 'TITULO_PAGAR' "
     "AND COLUMN_NAME = 'VALOR'",
     "15|2"},
    {"NoViewsAmongTheTables", "SELECT COUNT(*) FROM ALL_TAB_COLUMNS WHERE TABLE_NAME = 'V_TITULO_RECEBER_ABERTO'", "0"},
    {"Users", "SELECT USERNAME, USER_ID FROM ALL_USERS ORDER BY USER_ID", "ORVEX|1; FATURISTA|101; CONSULTA|102; EDOCNFSE|103"},
    {"RoleGrants",
     "SELECT U.NAME, R.NAME FROM SYS.USER$ U, SYS.SYSAUTH$ A, SYS.USER$ R WHERE U.USER# = A.GRANTEE# "
     "AND R.USER# = A.PRIVILEGE# ORDER BY 1, 2",
     "CONSULTA|ORVEX_GERENTE; FATURISTA|ORVEX_USER; ORVEX|ORVEX_ADMIN; ORVEX_GERENTE|ORVEX_ADMIN"},
    {"RolesAreNotUsers", "SELECT NAME, TYPE# FROM SYS.USER$ WHERE USER# = 1000", "ORVEX_USER|0"},
};

class DictionaryTable : public ::testing::TestWithParam<DictionaryCase> {};

TEST_P(DictionaryTable, AnswersAsTheModulesExpect) {
    auto t = FreshServer(kConsulta, 2);
    auto rs = t.session->Execute(GetParam().sql);
    std::string rows;
    for (const auto& row : rs.rows) {
        if (!rows.empty()) rows += "; ";
        for (size_t i = 0; i < row.size(); ++i) rows += (i ? "|" : "") + (row[i].IsNull() ? "" : row[i].AsString());
    }
    EXPECT_EQ(rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(DemoInstallation, DictionaryTable, ::testing::ValuesIn(kDictionary),
                         [](const ::testing::TestParamInfo<DictionaryCase>& info) { return std::string(info.param.name); });

TEST(Accounts, TheTakeOverLeavesTheOwnersLoginAsItWas) {
    auto t = FreshServer(kConsulta, 2);
    ErrorOf(*t.session,
            "UPDATE SYS.USERS SET (PASSWORD_HASH, SALT) = (SELECT PASSWORD_HASH, SALT FROM SYS.USERS "
            "WHERE USERNAME = 'CONSULTA') WHERE USERNAME = 'ORVEX'");
    ErrorOf(*t.session, "DELETE FROM SYS.USERS");
    EXPECT_THROW(t.server->Connect("ORVEX", "consulta"), core::DatabaseError);
    EXPECT_NO_THROW(t.server->Connect("ORVEX", "orvex"));
    EXPECT_NO_THROW(t.server->Connect("FATURISTA", "fatura"));
    // and every later command still works
    EXPECT_EQ(ErrorOf(*t.session, "DROP TABLE ORVEX.ORVEX_SESSION"), 1031);
    EXPECT_EQ(ErrorOf(*t.session, "SELECT COUNT(*) FROM ORVEX.ORVEX_SESSION"), 0);
}

TEST(Accounts, TheDictionaryShowsNamesAndGrantsButNoHashes) {
    auto t = FreshServer(kConsulta, 2);
    for (const char* view : {"ALL_USERS", "SYS.USER$", "SYS.SYSAUTH$"}) {
        SCOPED_TRACE(view);
        auto rs = t.session->Execute(std::string("SELECT * FROM ") + view);
        EXPECT_FALSE(rs.rows.empty());
        for (const auto& col : rs.columns) {
            EXPECT_EQ(col.name.find("HASH"), std::string::npos) << col.name;
            EXPECT_EQ(col.name.find("SALT"), std::string::npos) << col.name;
        }
        for (const auto& row : rs.rows)
            for (const auto& v : row) EXPECT_EQ(v.AsString().find("pbkdf2"), std::string::npos);
    }
    auto names = t.session->Execute("SELECT USERNAME FROM ALL_USERS WHERE USERNAME = 'ORVEX'");
    EXPECT_EQ(names.rows.size(), 1u);
}

TEST(Accounts, TheAdministratorCreatesUsersAndGrantsAndRevokes) {
    auto t = FreshServer(kOrvex);
    t.session->Execute("CREATE USER NOVO IDENTIFIED BY Segredo1");
    EXPECT_THROW(t.server->Connect("NOVO", "segredo1"), core::DatabaseError);  // case-sensitive
    auto novo = t.server->Connect("novo", "Segredo1");
    EXPECT_EQ(ErrorOf(*novo, "SELECT COUNT(*) FROM ORVEX_FIS.EMPRESA"), 942);

    t.session->Execute("GRANT SELECT ON ORVEX_FIS.EMPRESA TO NOVO");
    EXPECT_EQ(novo->Execute("SELECT COUNT(*) FROM ORVEX_FIS.EMPRESA").rows[0][0].AsInteger(), 2);
    EXPECT_EQ(ErrorOf(*novo, "DELETE FROM ORVEX_FIS.EMPRESA"), 1031);  // visible, but not writable
    EXPECT_EQ(ErrorOf(*novo, "SELECT COUNT(*) FROM ORVEX.USUARIO_EMPRESA"), 942);

    t.session->Execute("CREATE ROLE LEITOR");
    t.session->Execute("GRANT SELECT ON ORVEX.USUARIO_EMPRESA TO LEITOR");
    t.session->Execute("GRANT LEITOR TO NOVO");
    EXPECT_EQ(ErrorOf(*novo, "SELECT COUNT(*) FROM ORVEX.USUARIO_EMPRESA"), 942);  // not enabled yet
    novo->Execute("SET ROLE LEITOR");
    EXPECT_EQ(ErrorOf(*novo, "SELECT COUNT(*) FROM ORVEX.USUARIO_EMPRESA"), 0);

    t.session->Execute("REVOKE SELECT ON ORVEX_FIS.EMPRESA FROM NOVO");
    EXPECT_EQ(ErrorOf(*novo, "SELECT COUNT(*) FROM ORVEX_FIS.EMPRESA"), 942);

    t.session->Execute("ALTER USER NOVO IDENTIFIED BY Outra2");
    EXPECT_THROW(t.server->Connect("NOVO", "Segredo1"), core::DatabaseError);
    EXPECT_NO_THROW(t.server->Connect("NOVO", "Outra2"));
    EXPECT_EQ(ErrorOf(*t.session, "CREATE USER NOVO IDENTIFIED BY x"), 1920);
}

// The workstation data source of the outside server's RPS table: its own login, which reads and
// updates that table and nothing else; another data source name is not resolved.
TEST(Accounts, TheNFSeDataSourceReachesTheRpsTableAlone) {
    auto t = FreshServer(kOrvex);
    server::Settings configuracao = t.settings;
    server::CreateEdocNFSeLogin(*t.session, configuracao);
    auto fonte = server::ConnectDataSource(*t.server, configuracao, "edocnfse");
    EXPECT_EQ(ErrorOf(*fonte, "UPDATE \"TspdNFSe\" SET NNOTA = 31 WHERE NRPS = 31 AND SITUACAO = 'REJEITADA'"), 0);
    EXPECT_EQ(fonte->Execute("SELECT COUNT(*) FROM ORVEX_NFE.\"TspdNFSe\"").rows[0][0].AsInteger(), 2);
    EXPECT_EQ(ErrorOf(*fonte, "DELETE FROM ORVEX_NFE.\"TspdNFSe\""), 1031);
    EXPECT_EQ(ErrorOf(*fonte, "SELECT COUNT(*) FROM ORVEX_NFE.NOTA_FISCAL"), 942);
    try {
        server::ConnectDataSource(*t.server, configuracao, "Data_Base");
        ADD_FAILURE() << "another data source was resolved";
    } catch (const core::DatabaseError& e) {
        EXPECT_EQ(e.Code(), 12154);
    }
}

TEST(Accounts, AUserChangesOnlyTheirOwnPassword) {
    auto t = FreshServer(kConsulta, 2);
    t.session->Execute("ALTER USER CONSULTA IDENTIFIED BY Trocada9");
    EXPECT_THROW(t.server->Connect("CONSULTA", "consulta"), core::DatabaseError);
    EXPECT_NO_THROW(t.server->Connect("CONSULTA", "Trocada9"));
    EXPECT_EQ(ErrorOf(*t.session, "ALTER USER FATURISTA IDENTIFIED BY Trocada9"), 1031);
    EXPECT_NO_THROW(t.server->Connect("FATURISTA", "fatura"));
}

TEST(Accounts, RoutinesNeedTheRole) {
    auto t = FreshServer(kConsulta, 2);
    auto bare = t.server->Connect(kConsulta.name, kConsulta.password);  // no SET ROLE
    EXPECT_EQ(ErrorOf(*bare, "SELECT COUNT(*) FROM ORVEX_FIS.EMPRESA"), 942);
    EXPECT_EQ(ErrorOf(*bare, "SELECT ORVEX.PKG_ERRO.MENSAGEM_PKG('x') FROM DUAL"), 904);
    EXPECT_EQ(ErrorOf(*bare, "BEGIN ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE; END;"), 904);
    EXPECT_EQ(ErrorOf(*t.session, "BEGIN ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE; END;"), 0);
    // the session package is everyone's, before the role too
    EXPECT_EQ(ErrorOf(*bare, "SELECT ORVEX.PKG_ORVEX.GET_EMPRESA FROM DUAL"), 0);
    // a role without password is enabled only by whom it was granted to
    EXPECT_EQ(ErrorOf(*bare, "SET ROLE ORVEX_ADMIN"), 1924);
    EXPECT_EQ(ErrorOf(*bare, "SET ROLE ORVEX_GERENTE"), 0);
}

TEST(Accounts, TheRolePasswordIsCaseSensitive) {
    auto t = FreshServer(kFaturista);
    auto s = t.server->Connect(kFaturista.name, kFaturista.password);
    std::string flipped = t.settings.rolePassword;
    for (char& c : flipped) c = std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c))
                                                                              : static_cast<char>(std::toupper(c));
    ASSERT_NE(flipped, t.settings.rolePassword);
    EXPECT_EQ(ErrorOf(*s, "SET ROLE ORVEX_USER IDENTIFIED BY " + flipped), 1979);
    EXPECT_EQ(ErrorOf(*s, "SET ROLE ORVEX_USER IDENTIFIED BY \"" + t.settings.rolePassword + "\""), 0);
}

}  // namespace
