// orvex-host init --postgresql against the private test cluster.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "host/testing/RunHost.h"
#include "platform/db/engine/Storage.h"

namespace {

namespace fs = std::filesystem;

const std::string kCluster = ORVEX_PG_CONNINFO;

class HostInitPg : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root_ = fs::temp_directory_path() / ("orvex_init_pg_" + std::to_string(::getpid()) + "_" + test);
        fs::remove_all(root_);
        fs::create_directories(root_);
        data_ = (root_ / "data").string();
        // a database of its own per test: init looks at the whole database
        database_ = "init_" + test.substr(test.rfind('/') + 1);
        for (char& c : database_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        admin_ = db::engine::OpenPostgresStorage(kCluster, "", 10000);
        admin_->Exec("DROP DATABASE IF EXISTS \"" + database_ + "\"");
        admin_->Exec("CREATE DATABASE \"" + database_ + "\"");
    }
    void TearDown() override {
        admin_->Exec("DROP DATABASE IF EXISTS \"" + database_ + "\" WITH (FORCE)");
        fs::remove_all(root_);
    }
    std::string Conninfo() const { return kCluster + " dbname=" + database_; }
    host::testing::HostRun Init(const std::string& conninfo) {
        return host::testing::RunHost(ORVEX_HOST_BIN, {"init", data_, "--postgresql", conninfo}, root_);
    }
    // The schemas of the test's database other than PostgreSQL's own.
    std::string Schemas() {
        auto db = db::engine::OpenPostgresStorage(Conninfo(), "", 10000);
        auto st = db->Prepare("SELECT coalesce(string_agg(nspname, ',' ORDER BY nspname), '') FROM pg_namespace "
                              "WHERE nspname NOT LIKE 'pg\\_%' AND nspname NOT IN ('information_schema', 'public')");
        return st->Step() ? st->Column(0).AsString() : "?";
    }

    fs::path root_;
    std::string data_, database_;
    std::unique_ptr<db::engine::StorageConnection> admin_;
};

TEST_F(HostInitPg, EmptyDatabaseGetsTheInstallationAndEveryCommandFindsIt) {
    const auto r = Init(Conninfo() + " password=Segr3do_77");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "created the demo database in " + data_ + "\n");
    EXPECT_EQ((r.out + r.err).find("Segr3do_77"), std::string::npos);
    EXPECT_EQ(Schemas(),
              "INAC,ORVEX,ORVEX_AGR,ORVEX_COOP,ORVEX_FIN,ORVEX_FIS,ORVEX_FRO,ORVEX_GER,ORVEX_MAT,ORVEX_NFE,ORVEX_PCP,"
              "ORVEX_PDV,ORVEX_PEC,ORVEX_RH,ORVEX_VEN,SYS,ora");

    // the password apart from the connection, in the owner's file only
    const std::string conf = host::testing::ReadFile(fs::path(data_) / "server.conf");
    EXPECT_NE(conf.find("\nengine=postgresql\n"), std::string::npos) << conf;
    EXPECT_NE(conf.find("\npostgresql_password=Segr3do_77\n"), std::string::npos);
    const size_t line = conf.find("postgresql_connection=");
    ASSERT_NE(line, std::string::npos);
    EXPECT_EQ(conf.substr(line, conf.find('\n', line) - line).find("Segr3do_77"), std::string::npos);
    EXPECT_EQ(fs::status(fs::path(data_) / "server.conf").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(fs::path(data_) / "orvex.db")) << "no SQLite database beside it";

    // the other commands read the engine from the folder: the clerk's rows, routines inside SQL,
    // the dictionary and the privileges as on SQLite
    const auto sql = [&](const std::vector<std::string>& args) {
        std::vector<std::string> all = {"sql", data_};
        all.insert(all.end(), args.begin(), args.end());
        return host::testing::RunHost(ORVEX_HOST_BIN, all, root_);
    };
    auto q = sql({"SELECT USERNAME FROM ALL_USERS ORDER BY USERNAME"});
    EXPECT_EQ(q.out, "USERNAME\nCONSULTA\nEDOCNFSE\nFATURISTA\nORVEX\n") << q.err;
    q = sql({"SELECT SEQUENCIAL_TITULO_RECEBER, VALOR_ABERTO FROM ORVEX_FIN.V_TITULO_RECEBER_ABERTO "
             "WHERE SEQUENCIAL_TITULO_RECEBER = 3302"});
    EXPECT_EQ(q.out, "SEQUENCIAL_TITULO_RECEBER\tVALOR_ABERTO\n3302\t5000\n") << q.err;
    q = sql({"--user", "CONSULTA", "--password", "consulta", "DELETE FROM ORVEX.USUARIO_EMPRESA"});
    EXPECT_EQ(q.err, "orvex-host: ORA-01031: insufficient privileges\n");
    q = sql({"SELECT PASSWORD_HASH FROM SYS.USERS"});
    EXPECT_EQ(q.err, "orvex-host: ORA-00942: table or view does not exist\n");

    // the modules' round trip: buyparams saves through a script, bankdesk sends a payment run
    const std::vector<std::pair<std::string, std::string>> modules = {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}};
    const auto saved = host::testing::RunHost(
        ORVEX_HOST_BIN,
        {"run", data_, "buyparams", "Ex_F_ParametrosCompraGado", "--script",
         ORVEX_SOURCE_DIR "/purchase/parameters/tests/scripts/AlteraDescricaoFunrural.script"},
        root_, modules);
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    q = sql({"SELECT DESCRICAO_FUNRURAL FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = 2"});
    EXPECT_EQ(q.out, "DESCRICAO_FUNRURAL\nDesconto na nota\n") << q.err;
    const auto sent = host::testing::RunHost(ORVEX_HOST_BIN, {"remessa", data_, "safra", "2"}, root_, modules);
    ASSERT_EQ(sent.exitCode, 0) << sent.err;
    const std::string file = sent.out.substr(sent.out.rfind('\n', sent.out.size() - 2) + 1);
    EXPECT_EQ(host::testing::ReadFile(file.substr(0, file.size() - 1)).find("\r\n"), 400u) << sent.out;
    q = sql({"SELECT SITUACAO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2"});
    EXPECT_EQ(q.out, "SITUACAO\nE\n") << "the run is marked as sent";

    // a second installation into the same database is refused
    const auto again = host::testing::RunHost(ORVEX_HOST_BIN, {"init", data_ + "2", "--postgresql", Conninfo()}, root_);
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err.rfind("orvex-host: the PostgreSQL database already holds the schemas INAC, ORVEX, ", 0), 0u)
        << again.err;
}

TEST_F(HostInitPg, DatabaseHoldingTheSchemasIsRefused) {
    {
        auto db = db::engine::OpenPostgresStorage(Conninfo(), "", 10000);
        db->Exec("CREATE SCHEMA \"ORVEX_PEC\"; CREATE SCHEMA orvex_fin; CREATE SCHEMA outro");
    }
    const auto r = Init(Conninfo());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err,
              "orvex-host: the PostgreSQL database already holds the schemas ORVEX_FIN, ORVEX_PEC; "
              "init needs one without them\n");
    EXPECT_FALSE(fs::exists(data_));
    EXPECT_EQ(Schemas(), "ORVEX_PEC,orvex_fin,outro") << "what was there stays as it was";
}

struct RefusalCase {
    const char* name;
    std::string conninfo;  // "{DB}": the test's database
    const char* error;     // the start of the one line on stderr
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class HostInitPgRefusal : public HostInitPg, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(HostInitPgRefusal, OneLineNothingMadeAndNoPasswordShown) {
    std::string conninfo = GetParam().conninfo;
    if (size_t p = conninfo.find("{DB}"); p != std::string::npos) conninfo.replace(p, 4, Conninfo());
    const auto r = Init(conninfo);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(r.err.rfind(std::string("orvex-host: ") + GetParam().error, 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    EXPECT_EQ((r.out + r.err).find("Segr3do_77"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(data_));
}

INSTANTIATE_TEST_SUITE_P(
    Connections, HostInitPgRefusal,
    ::testing::Values(
        RefusalCase{"UnknownKeyword", "{DB} password=Segr3do_77 colour=blue", "--postgresql: invalid connection string"},
        RefusalCase{"Unparsable", "host=x password='Segr3do_77", "--postgresql: invalid connection string"},
        RefusalCase{"Empty", "", "--postgresql needs a connection string"},
        RefusalCase{"NoServerThere", "host=/nonexistent-orvex-folder dbname=orvex password=Segr3do_77",
                    "cannot reach the PostgreSQL database: ORA-12541"},
        RefusalCase{"NoSuchDatabase", "{DB}_ausente password=Segr3do_77", "cannot reach the PostgreSQL database: ORA-12541"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(HostInitPg, FolderThatIsNotEmptyIsRefusedBeforeConnecting) {
    fs::create_directories(data_);
    std::ofstream(fs::path(data_) / "x") << "x";
    const auto r = Init("host=/nonexistent-orvex-folder dbname=orvex");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "orvex-host: '" + data_ + "' already exists and is not empty\n");
}

TEST_F(HostInitPg, MissingConnectionStringIsTheUsage) {
    const auto r = host::testing::RunHost(ORVEX_HOST_BIN, {"init", data_, "--postgresql"}, root_);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "orvex-host: usage: orvex-host init DATA_DIR [--postgresql CONNINFO]\n");
}

}  // namespace
