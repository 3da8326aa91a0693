#include <gtest/gtest.h>

#include "host/testing/DadosDemo.h"
#include "host/testing/RunHost.h"
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using host::testing::HostRun;
using host::testing::ReadFile;

HostRun RunHost(const std::vector<std::string>& args, const fs::path& scratch) {
    return host::testing::RunHost(ORVEX_HOST_BIN, args, scratch);
}

// A copy of the demo database for each test (creating one hashes passwords).
class HostCommands : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ::unsetenv("ORVEX_ROLE_PASSWORD");
        root_ = fs::temp_directory_path() / ("orvex_host_test_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        data_ = (root_ / "data").string();
    }
    void SetUp() override { host::testing::CopiaDadosDemo(ORVEX_HOST_BIN, ORVEX_DEMO_TEMPLATE, data_); }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    HostRun Sql(std::vector<std::string> args) {
        args.insert(args.begin(), {"sql", data_});
        return RunHost(args, root_);
    }

    static inline fs::path root_;
    static inline std::string data_;
};

// The demo template of a CTest run is made by init, which keeps what it printed beside it: that
// run is checked; without it (the executable run alone) init runs here.
TEST_F(HostCommands, InitCreatesTheDemoDatabase) {
    const fs::path modelo = ORVEX_DEMO_TEMPLATE;
    std::error_code ec;
    const bool daCorrida = fs::is_directory(modelo, ec) && fs::exists(modelo.string() + ".out", ec);
    std::string novo = modelo.string(), out, err, consultada = data_;
    if (daCorrida) {
        out = ReadFile(modelo.string() + ".out");
        err = ReadFile(modelo.string() + ".err");
    } else {
        novo = consultada = (root_ / "novo").string();
        const HostRun init = RunHost({"init", novo}, root_);
        ASSERT_EQ(init.exitCode, 0) << init.err;
        out = init.out;
        err = init.err;
    }
    EXPECT_EQ(out, "created the demo database in " + novo + "\n");
    EXPECT_TRUE(fs::exists(fs::path(novo) / "server.conf"));
    // The role password never reaches the terminal.
    auto conf = ReadFile(fs::path(novo) / "server.conf");
    auto pos = conf.find("role_password=");
    ASSERT_NE(pos, std::string::npos);
    auto password = conf.substr(pos + 14, 29);
    EXPECT_EQ(out.find(password), std::string::npos);
    EXPECT_EQ(err.find(password), std::string::npos);
    // and the new folder (the run's template is queried through this test's copy of it, since
    // other tests copy it meanwhile) answers as a demo database
    EXPECT_EQ(RunHost({"sql", consultada, "SELECT COUNT(*) N FROM ORVEX_FIS.EMPRESA"}, root_).out, "N\n2\n");
}

// What the dynamic loader maps for the commands that show no window and print nothing: neither the
// desktop front end (Qt) nor the print layer (pango, cairo) nor PostgreSQL's client library.
TEST_F(HostCommands, CommandsWithoutWindowsLoadNoDesktopPrintOrPostgresLibraries) {
    const std::vector<std::vector<std::string>> commands = {
        {"--help"},
        {"sql", data_, "SELECT 1 FROM DUAL"},
        {"remessa", data_, "--list"},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0] + (args.size() > 2 ? " " + args.back() : std::string()));
        const HostRun r = host::testing::RunHost(ORVEX_HOST_BIN, args, root_, {{"LD_DEBUG", "files"}});
        // the loader's trace is there: the host's own core layer is in it
        ASSERT_NE(r.err.find("liborvex_core.so"), std::string::npos) << r.err.substr(0, 300);
        for (const char* library : {"libQt6", "liborvex_ui_desktop", "liborvex_print", "libpango", "libcairo", "libpq"})
            EXPECT_EQ(r.err.find(library), std::string::npos) << library;
    }
}

TEST_F(HostCommands, QueryPrintsHeaderAndTabSeparatedRows) {
    auto r = Sql({"SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "CODIGO_EMPRESA\tRAZAO_SOCIAL\n"
              "1\tFrigorífico Serra Dourada Ltda\n"
              "2\tFrigorífico Serra Dourada Ltda - Filial Araguaína\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(HostCommands, ValueFormats) {
    auto r = Sql({"SELECT NULL N, 1.5 F, 100 I, 0.1 D, -2.25 NEG, 'texto  com espaços ' T, "
                  "TO_DATE('05/03/2024 14:07:09', 'DD/MM/YYYY HH24:MI:SS') DT, TO_DATE('31/12/1999') D2, "
                  "'' VAZIO, 1/4 Q FROM DUAL"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "N\tF\tI\tD\tNEG\tT\tDT\tD2\tVAZIO\tQ\n"
              "\t1.5\t100\t0.1\t-2.25\ttexto  com espaços \t2024-03-05 14:07:09\t1999-12-31 00:00:00\t\t0.25\n");
}

TEST_F(HostCommands, QuotedAliasesAndEmptyResults) {
    auto r = Sql({"SELECT RAZAO_SOCIAL \"Razão Social\", UF FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = 99"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Razão Social\tUF\n");
}

TEST_F(HostCommands, SessionIsPreparedAsTheHostDoes) {
    auto r = Sql({"SELECT USER U, ORVEX.PKG_ORVEX.GET_EMPRESA E, TO_CHAR(1.5) N, "
                  "TO_CHAR(TO_DATE('07/08/2025'), 'YYYY-MM-DD') D FROM DUAL"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "U\tE\tN\tD\nFATURISTA\t1\t1,5\t2025-08-07\n");
    // The read-only clerk starts in its default company.
    r = Sql({"--user", "consulta", "--password", "consulta",
             "SELECT USER U, ORVEX.PKG_ORVEX.GET_EMPRESA E, NVL(ORVEX.PKG_ORVEX.GET_NO_UPDATE, 0) R FROM DUAL"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "U\tE\tR\nCONSULTA\t2\t1\n");
}

// The password need not stand among the arguments, which every local user can read.
TEST_F(HostCommands, PasswordFromStandardInputOrTheEnvironment) {
    const fs::path input = root_ / "senha.txt";
    const struct {
        const char* name;
        std::vector<std::string> options;
        const char* stdinText;  // nullptr: nothing
        const char* envPassword;
        int exitCode;
        const char* out;
    } cases[] = {
        {"StandardInput", {"--user", "consulta", "--password", "-"}, "consulta\n", "", 0, "U\nCONSULTA\n"},
        {"StandardInputWithoutNewLine", {"--user", "consulta", "--password", "-"}, "consulta", "", 0, "U\nCONSULTA\n"},
        {"Environment", {"--user", "consulta"}, nullptr, "consulta", 0, "U\nCONSULTA\n"},
        {"OptionOverTheEnvironment", {"--user", "consulta", "--password", "consulta"}, nullptr, "errada", 0,
         "U\nCONSULTA\n"},
        {"WrongOnStandardInput", {"--user", "consulta", "--password", "-"}, "errada\n", "", 1, ""},
        {"NothingOnStandardInput", {"--user", "consulta", "--password", "-"}, "", "", 2, ""},
        {"NoPasswordAnywhere", {"--user", "consulta"}, nullptr, "", 2, ""},
        {"PasswordWithoutUser", {"--password", "consulta"}, nullptr, "", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"sql", data_};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back("SELECT USER U FROM DUAL");
        {
            std::ofstream f(input, std::ios::binary | std::ios::trunc);
            if (c.stdinText) f << c.stdinText;
        }
        const HostRun r = host::testing::RunHost(ORVEX_HOST_BIN, args, root_, {{"ORVEX_PASSWORD", c.envPassword}}, input);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

TEST_F(HostCommands, DmlDdlAndBlocksPersist) {
    // Tables are the schema owner's to create; the clerk writes their rows.
    auto r = Sql({"CREATE TABLE ORVEX.TESTE_HOST (ID NUMBER(4), NOME VARCHAR2(20))"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "orvex-host: ORA-01031: insufficient privileges\n");
    r = Sql({"--user", "orvex", "--password", "orvex", "CREATE TABLE ORVEX.TESTE_HOST (ID NUMBER(4), NOME VARCHAR2(20))"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "");
    r = Sql({"INSERT INTO ORVEX.TESTE_HOST (ID, NOME) VALUES (1, 'um')"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "1 row affected\n");
    r = Sql({"BEGIN INSERT INTO ORVEX.TESTE_HOST (ID, NOME) VALUES (2, 'dois'); "
             "INSERT INTO ORVEX.TESTE_HOST (ID, NOME) VALUES (3, 'três'); END;"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "");
    r = Sql({"UPDATE ORVEX.TESTE_HOST SET NOME = UPPER(NOME) WHERE ID >= 2"});
    EXPECT_EQ(r.err, "2 rows affected\n");
    r = Sql({"SELECT ID, NOME FROM ORVEX.TESTE_HOST ORDER BY ID"});
    EXPECT_EQ(r.out, "ID\tNOME\n1\tum\n2\tDOIS\n3\tTRÊS\n");
    r = Sql({"DELETE ORVEX.TESTE_HOST WHERE ID = 99"});
    EXPECT_EQ(r.err, "0 rows affected\n");
    EXPECT_EQ(Sql({"--user", "orvex", "--password", "orvex", "DROP TABLE ORVEX.TESTE_HOST"}).exitCode, 0);
}

TEST_F(HostCommands, ErrorsAreOneLineWithExitCodes) {
    auto missing = (root_ / "missing").string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"sql", data_, "SELECT * FROM ORVEX.NAO_EXISTE"}, 1, "orvex-host: ORA-00942: table or view does not exist\n"},
        {{"sql", data_, "--user", "faturista", "--password", "errada", "SELECT 1 FROM DUAL"},
         1,
         "orvex-host: ORA-01017: invalid username/password; logon denied\n"},
        {{"sql", data_, "--user", "ninguem", "--password", "fatura", "SELECT 1 FROM DUAL"},
         1,
         "orvex-host: ORA-01017: invalid username/password; logon denied\n"},
        {{"sql", missing, "SELECT 1 FROM DUAL"}, 1, "orvex-host: no such folder: '" + missing + "'\n"},
        {{"sql", data_, "--verbose", "SELECT 1 FROM DUAL"},
         2,
         "orvex-host: unknown option '--verbose'; usage: orvex-host sql DATA_DIR [--user U --password P] "
         "\"STATEMENT\"\n"},
        {{"sql", data_}, 2, "orvex-host: usage: orvex-host sql DATA_DIR [--user U --password P] \"STATEMENT\"\n"},
        {{"sql", data_, "--user", "consulta", "SELECT 1 FROM DUAL"},
         2,
         "orvex-host: --user needs its password (--password P, --password - for standard input, or ORVEX_PASSWORD); "
         "usage: orvex-host sql DATA_DIR [--user U --password P] "
         "\"STATEMENT\"\n"},
        {{"sql", data_, "SELECT 1 FROM DUAL", "SELECT 2 FROM DUAL"},
         2,
         "orvex-host: one statement at a time; usage: orvex-host sql DATA_DIR [--user U --password P] "
         "\"STATEMENT\"\n"},
        {{"sql", data_, "   "}, 2, "orvex-host: empty statement\n"},
        {{"frobnicate"}, 2, "orvex-host: unknown command 'frobnicate' (run without arguments for the list)\n"},
        {{"init"}, 2, "orvex-host: usage: orvex-host init DATA_DIR [--postgresql CONNINFO]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        auto r = RunHost(c.args, root_);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(fs::exists(missing));  // a wrong folder is not created
}

TEST_F(HostCommands, InvalidSqlGivesTheServerErrorOnOneLine) {
    for (const std::string& bad : {std::string("SELEC 1 FROM DUAL"), std::string("BEGIN x := ; END;")}) {
        SCOPED_TRACE(bad);
        auto r = Sql({bad});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        ASSERT_GT(r.err.size(), 20u);
        EXPECT_EQ(r.err.rfind("orvex-host: ORA-", 0), 0u) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

TEST_F(HostCommands, FailedStatementChangesNothing) {
    auto r = Sql({"INSERT INTO ORVEX_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Duplicada')"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("orvex-host: ORA-00001: unique constraint", 0), 0u) << r.err;
    r = Sql({"SELECT COUNT(*) N FROM ORVEX_FIS.EMPRESA"});
    EXPECT_EQ(r.out, "N\n2\n");
}

TEST_F(HostCommands, InitRefusesAnExistingFolder) {
    auto before = ReadFile(fs::path(data_) / "server.conf");
    auto r = RunHost({"init", data_}, root_);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "orvex-host: '" + data_ + "' already exists and is not empty\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadFile(fs::path(data_) / "server.conf"), before);
    EXPECT_EQ(Sql({"SELECT COUNT(*) N FROM ORVEX_FIS.EMPRESA"}).out, "N\n2\n");
}

// The approver's part: demo title 3306 is a manual title still being edited ("P") until it is
// sent for approval ("N"); 3313 stays pending.
TEST_F(HostCommands, AReceivableTitleAwaitingApprovalIsApprovedOrRefusedOnce) {
    Sql({"UPDATE ORVEX_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'N' WHERE SEQUENCIAL_TITULO_RECEBER IN (3306, 3304)"});
    auto lista = RunHost({"aprova", data_, "--list"}, root_);
    ASSERT_EQ(lista.exitCode, 0) << lista.err;
    EXPECT_EQ(lista.out, "TITLE\tNUMBER\tCOMPANY\tVALUE\tCREATED_BY\n3304\t4522-1\t1\t3150\tFATURISTA\n"
                         "3306\tAV-0031\t1\t840\tFATURISTA\n");

    auto aprovado = RunHost({"aprova", data_, "3306"}, root_);
    ASSERT_EQ(aprovado.exitCode, 0) << aprovado.err;
    EXPECT_EQ(aprovado.out, "title 3306 approved\n");
    auto recusado = RunHost({"aprova", data_, "3304", "--recusa"}, root_);
    ASSERT_EQ(recusado.exitCode, 0) << recusado.err;
    EXPECT_EQ(Sql({"SELECT SEQUENCIAL_TITULO_RECEBER T, SITUACAO_APROVACAO S, DECODE(USUARIO_APROVACAO, USER, 1, 0) U,"
                   " DECODE(TRUNC(DATA_APROVACAO), TRUNC(SYSDATE), 1, 0) D FROM ORVEX_FIN.TITULO_RECEBER"
                   " WHERE SEQUENCIAL_TITULO_RECEBER IN (3304, 3306, 3313) ORDER BY 1"})
                  .out,
              "T\tS\tU\tD\n3304\tR\t1\t1\n3306\tA\t1\t1\n3313\tP\t0\t0\n");

    struct Caso {
        std::vector<std::string> args;
        int codigo;
        std::string erro;
    };
    for (const Caso& c : std::vector<Caso>{
             {{"3306"}, 1, "receivable title 3306 is not awaiting approval (state A)"},
             {{"3304"}, 1, "receivable title 3304 is not awaiting approval (state R)"},
             {{"3313"}, 1, "receivable title 3313 is not awaiting approval (state P)"},
             {{"999999"}, 1, "no receivable title 999999"},
             {{"AV-0031"}, 2, "TITLE must be a number"},
             {{"--list", "--recusa"}, 2, "usage: orvex-host aprova"},
         }) {
        std::vector<std::string> args{"aprova", data_};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto r = RunHost(args, root_);
        EXPECT_EQ(r.exitCode, c.codigo) << c.args[0];
        EXPECT_NE(r.err.find(c.erro), std::string::npos) << r.err;
    }
    // nothing the refusals touched changed
    EXPECT_EQ(Sql({"SELECT COUNT(1) N FROM ORVEX_FIN.TITULO_RECEBER WHERE SITUACAO_APROVACAO = 'N'"}).out, "N\n0\n");
}

}  // namespace

namespace {

// Order 1002 of the demo is closed; its lot stands for one the schedule made, with no heads
// expected yet.
class RecebimentoGado : public HostCommands {
protected:
    void SetUp() override {
        HostCommands::SetUp();
        ASSERT_EQ(Sql({"UPDATE ORVEX_PEC.LOTE_ABATE SET QUANTIDADE_PREVISTA = NULL WHERE ID_LOTE_ABATE = 2202"}).exitCode, 0);
    }
    HostRun Recebe(std::vector<std::string> args) {
        args.insert(args.begin(), {"recebe", data_});
        return RunHost(args, root_);
    }
    std::string Linhas(const std::string& select) { return Sql({select}).out; }
};

TEST_F(RecebimentoGado, AClosedOrderReceivesItsCattleAndItsLotExpectsThem) {
    auto r = Recebe({"1002", "--placa", "QRS5T67", "--conferente", "Ana Paula", "--curral", "12", "--nota", "8801",
                     "--valor", "90000", "--icms", "12"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("received: order 1002"), std::string::npos) << r.out;
    EXPECT_EQ(Linhas("SELECT SITUACAO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1002"), "SITUACAO\nRE\n");
    EXPECT_EQ(Linhas("SELECT R.PLACA_CAMINHAO, R.CONFERENTE, R.PECUARISTA_PRINCIPAL, I.ID_ESPECIE_GADO, I.QUANTIDADE "
                     "FROM ORVEX_PEC.RECEBIMENTO_GADO R, ORVEX_PEC.ITEM_RECEBIMENTO_GADO I "
                     "WHERE R.ID_ORDEM_COMPRA_GADO = 1002 AND I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO "
                     "AND R.ID_ENTIDADE_PROPRIETARIO = 2202 AND R.ID_PROPRIEDADE_RURAL = 2202"),
              "PLACA_CAMINHAO\tCONFERENTE\tPECUARISTA_PRINCIPAL\tID_ESPECIE_GADO\tQUANTIDADE\nQRS5T67\tAna Paula\t0\t1\t30\n");
    // 12% of 90000
    EXPECT_EQ(Linhas("SELECT N.NUMERO_NOTA, N.VALOR_TOTAL, N.VALOR_ICMS, I.QUANTIDADE, I.VALOR, I.VALOR_ICMS "
                     "FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR N, ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR I "
                     "WHERE N.ID_ORDEM_COMPRA_GADO = 1002 AND I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR "
                     "AND N.ID_RECEBIMENTO_GADO = (SELECT ID_RECEBIMENTO_GADO FROM ORVEX_PEC.RECEBIMENTO_GADO "
                     "WHERE ID_ORDEM_COMPRA_GADO = 1002)"),
              "NUMERO_NOTA\tVALOR_TOTAL\tVALOR_ICMS\tQUANTIDADE\tVALOR\tVALOR_ICMS\n8801\t90000\t10800\t30\t90000\t10800\n");
    EXPECT_EQ(Linhas("SELECT L.QUANTIDADE_PREVISTA, C.NUMERO_CURRAL, C.QUANTIDADE FROM ORVEX_PEC.LOTE_ABATE L, "
                     "ORVEX_PEC.LOTE_ABATE_CURRAL C WHERE L.ID_LOTE_ABATE = 2202 AND C.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
              "QUANTIDADE_PREVISTA\tNUMERO_CURRAL\tQUANTIDADE\n30\t12\t30\n");
}

// The lot expects what was penned for it, not what the schedule guessed.
TEST_F(RecebimentoGado, TheLotExpectsTheHeadsPennedForIt) {
    ASSERT_EQ(Sql({"UPDATE ORVEX_PEC.LOTE_ABATE SET QUANTIDADE_PREVISTA = 35 WHERE ID_LOTE_ABATE = 2202"}).exitCode, 0);
    auto r = Recebe({"1002"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Linhas("SELECT QUANTIDADE_PREVISTA FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2202"),
              "QUANTIDADE_PREVISTA\n30\n");
}

TEST_F(RecebimentoGado, WhereReceivingOrdersAreUsedTheReceivingComesUnderOneLinkedToTheOrder) {
    ASSERT_EQ(Sql({"UPDATE ORVEX.CONFIG_ORVEX SET UTILIZA_ORDEM_RECEBIMENTO = 1"}).exitCode, 0);
    auto r = Recebe({"1002", "--placa", "QRS5T67"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Linhas("SELECT COUNT(*) N FROM ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_PEC.ORDEM_COMPRA_GADO R, "
                     "ORVEX_PEC.RECEBIMENTO_GADO G WHERE O.ID_ORDEM_COMPRA_GADO = 1002 AND O.SITUACAO = 'RE' "
                     "AND R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_RECEBIMENTO AND R.TIPO_REGISTRO = 'R' "
                     "AND G.ID_ORDEM_COMPRA_GADO = 1002 AND G.ID_ORDEM_COMPRA_ORIGEM = R.ID_ORDEM_COMPRA_GADO"),
              "N\n1\n");
    EXPECT_EQ(Linhas("SELECT COUNT(*) N FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ORDEM_COMPRA_GADO = 1002"), "N\n0\n");
}

TEST_F(RecebimentoGado, WhatCannotBeReceivedIsRefusedAndNothingIsWritten) {
    struct Caso {
        std::vector<std::string> args;
        int codigo;
        const char* erro;
    };
    const Caso casos[] = {
        {{"1001"}, 1, "purchase order 1001 is not closed (situation PE)"},
        {{"1003"}, 1, "purchase order 1003 is not closed (situation RE)"},
        {{"2210"}, 1, "purchase order 2210 not found"},
        {{"9999"}, 1, "purchase order 9999 not found"},
        {{"1002", "--nota", "8801"}, 2, "--nota and --valor go together"},
        {{"1002", "--nota", "8801", "--valor", "100", "--icms", "101"}, 2, "bad value '101' for --icms"},
        {{"1002", "--placa", "ABCDEFGHIJK"}, 2, "--placa takes up to 10 characters"},
        {{"x1002"}, 2, "bad order 'x1002'"},
    };
    for (const auto& c : casos) {
        auto r = Recebe(c.args);
        EXPECT_EQ(r.exitCode, c.codigo) << c.erro;
        EXPECT_NE(r.err.find(c.erro), std::string::npos) << r.err;
    }
    EXPECT_EQ(Linhas("SELECT COUNT(*) N FROM ORVEX_PEC.RECEBIMENTO_GADO WHERE ID_RECEBIMENTO_GADO >= 10001"), "N\n0\n");
    EXPECT_EQ(Linhas("SELECT SITUACAO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1002"), "SITUACAO\nFE\n");
}

}  // namespace
