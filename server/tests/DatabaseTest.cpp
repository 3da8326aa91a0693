#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <iterator>
#include <set>
#include <tuple>

#include "platform/core/Errors.h"
#include "platform/db/engine/Server.h"
#include "server/Accounts.h"
#include "server/Database.h"
#include "server/Settings.h"
#include "server/testing/FreshServer.h"

namespace database_test {

namespace fs = std::filesystem;
using server::testing::FreshServer;

TEST(DemoData, CompaniesUsersAndConfiguration) {
    auto t = FreshServer();
    auto& s = *t.session;
    auto companies = s.Execute("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, UF FROM ORVEX_FIS.EMPRESA ORDER BY CODIGO_EMPRESA");
    ASSERT_EQ(companies.rows.size(), 2u);
    EXPECT_EQ(companies.rows[0][0].AsInteger(), 1);
    EXPECT_EQ(companies.rows[0][1], core::Variant("Frigorífico Serra Dourada Ltda"));
    EXPECT_EQ(companies.rows[1][0].AsInteger(), 2);
    EXPECT_EQ(companies.rows[1][2], core::Variant("TO"));

    EXPECT_EQ(s.Execute("SELECT ATIVA_LOG_AUDITORIA FROM ORVEX.CONFIG_ORVEX").rows.size(), 1u);
    EXPECT_EQ(s.Execute("select UPPER(min(name)) NAME from ORVEX.parameters").rows[0][0],
              core::Variant("FRIGORÍFICO SERRA DOURADA"));
    auto users = s.Execute("SELECT USERNAME, USER_ID FROM ALL_USERS WHERE USER_ID > 0 ORDER BY USER_ID");
    std::vector<std::string> names;
    for (const auto& row : users.rows) names.push_back(row[0].AsString());
    EXPECT_EQ(names, (std::vector<std::string>{"ORVEX", "FATURISTA", "CONSULTA", "EDOCNFSE"}));
    // The tables the framework's routines reach exist and are empty or filled as expected.
    for (const char* table : {"ORVEX.ORVEX_SESSION", "ORVEX.LOG_ORVEX", "ORVEX.CLAUSULA_IN"})
        EXPECT_EQ(s.Execute(std::string("SELECT COUNT(*) FROM ") + table).rows[0][0].AsInteger(), 0) << table;
}

// The host's hand-over rows: a login's rows are its own, even committed, and another session's
// clearing of its own leaves them be.
TEST(DemoData, SessionRowsBelongToTheirSession) {
    auto t = FreshServer(server::kReadOnlyUser, 2);
    auto clerk = t.Connect(server::kClerkUser);
    t.session->Execute("INSERT INTO ORVEX.ORVEX_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*USER NAME', 'CONSULTA', 1)");
    t.session->Commit();
    clerk->Execute("INSERT INTO ORVEX.ORVEX_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*USER NAME', 'FATURISTA', 1)");
    auto count = [](db::Connection& s, const char* sql) { return s.Execute(sql).rows[0][0].AsInteger(); };
    EXPECT_EQ(count(*clerk, "SELECT COUNT(*) FROM ORVEX.ORVEX_SESSION WHERE C_VALUE = 'CONSULTA'"), 0);
    EXPECT_EQ(clerk->Execute("UPDATE ORVEX.ORVEX_SESSION SET C_VALUE = 'x' WHERE C_VALUE = 'CONSULTA'").rowsAffected, 0);
    clerk->Execute("DELETE ORVEX.ORVEX_SESSION WHERE NAME LIKE '*BDE*%'");
    clerk->Commit();
    EXPECT_EQ(count(*t.session, "SELECT COUNT(*) FROM ORVEX.ORVEX_SESSION WHERE C_VALUE = 'CONSULTA'"), 1);
    EXPECT_EQ(count(*t.session, "SELECT COUNT(*) FROM ORVEX.ORVEX_SESSION WHERE C_VALUE = 'FATURISTA'"), 0);
    // and a new session starts with none
    EXPECT_EQ(count(*t.Connect(server::kReadOnlyUser, 2), "SELECT COUNT(*) FROM ORVEX.ORVEX_SESSION"), 0);
}

TEST(DemoData, InListRowsArePrivateToTheirSession) {
    auto t = FreshServer(server::kClerkUser, 1);
    auto other = t.Connect(server::kClerkUser);
    t.session->Execute("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 10)");
    other->Execute("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 20)");
    for (auto* s : {t.session.get(), other.get()}) {
        auto rs = s->Execute("SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1");
        ASSERT_EQ(rs.rows.size(), 1u);
        EXPECT_EQ(rs.rows[0][0].AsInteger(), s == t.session.get() ? 10 : 20);
    }
    // a commit keeps them
    t.session->Execute("COMMIT");
    EXPECT_EQ(t.session->Execute("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN").rows[0][0].AsInteger(), 1);
}

TEST(DemoData, SessionPreparedAsAHostDoes) {
    auto t = FreshServer(server::kReadOnlyUser, 2);
    auto& st = t.session->State();
    EXPECT_EQ(st.user, "CONSULTA");
    EXPECT_EQ(st.nlsDateFormat, "DD/MM/YYYY");
    ASSERT_EQ(st.roles.size(), 1u);
    EXPECT_EQ(t.session->Execute("SELECT ORVEX.PKG_ORVEX.GET_EMPRESA FROM DUAL").rows[0][0], core::Variant(2));
}

TEST(DemoData, TestServersAreIndependent) {
    auto a = FreshServer();
    auto b = FreshServer();
    a.session->Execute("DELETE ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2");
    EXPECT_EQ(a.session->Execute("SELECT COUNT(*) FROM ORVEX_FIS.EMPRESA").rows[0][0].AsInteger(), 1);
    EXPECT_EQ(b.session->Execute("SELECT COUNT(*) FROM ORVEX_FIS.EMPRESA").rows[0][0].AsInteger(), 2);
}

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("orvex_server_test_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        ::unsetenv("ORVEX_ROLE_PASSWORD");
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(DataFolder, CreateThenReopenKeepsTheData) {
    auto dir = (root_ / "data").string();
    std::string rolePassword;
    {
        auto srv = server::CreateDatabase(dir);
        auto s = srv->Connect("faturista", "fatura");
        s->Execute("INSERT INTO ORVEX.LOG_ORVEX (USUARIO, DATA, FORM, ACTION, OBSERVACAO) "
                   "VALUES (USER, SYSDATE, 'F_Teste', 'insert', 'gravado')");
    }

    auto settings = server::LoadSettings(dir);
    EXPECT_EQ(settings.rolePassword.size(), 29u);
    EXPECT_NE(settings.rolePassword, server::DefaultSettings().rolePassword);  // each installation its own
    struct stat st {};
    ASSERT_EQ(::stat((fs::path(dir) / "server.conf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    auto srv = server::OpenServer(dir);
    // every demo login as strong as a login made later, each with a salt of its own
    auto users = srv->OpenSession("SYS", 0)->Execute("SELECT USERNAME, PASSWORD_HASH, SALT FROM SYS.USERS ORDER BY USER_ID");
    // and, last, the login of the NFS-e data source, with the password its settings name
    ASSERT_EQ(users.rows.size(), server::DemoUsers().size() + 1);
    EXPECT_EQ(users.rows.back()[0].AsString(), settings.edocNFSeUser);
    EXPECT_EQ(server::HashPassword(settings.edocNFSePassword, users.rows.back()[2].AsString(), 100000),
              users.rows.back()[1].AsString());
    std::set<std::string> salts{users.rows.back()[2].AsString()};
    for (size_t i = 0; i < server::DemoUsers().size(); ++i) {
        const server::DemoUser& demo = server::DemoUsers()[i];
        SCOPED_TRACE(demo.name);
        EXPECT_EQ(users.rows[i][0].AsString(), demo.name);
        EXPECT_EQ(server::HashPassword(demo.password, users.rows[i][2].AsString(), 100000), users.rows[i][1].AsString());
        salts.insert(users.rows[i][2].AsString());
    }
    EXPECT_EQ(salts.size(), users.rows.size());
    auto s = srv->Connect("FATURISTA", "fatura");
    server::PrepareSession(*s, settings);
    auto rs = s->Execute("SELECT USUARIO, OBSERVACAO FROM ORVEX.LOG_ORVEX");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0], core::Variant("FATURISTA"));
    EXPECT_EQ(rs.rows[0][1], core::Variant("gravado"));
}

TEST_F(DataFolder, CreateRefusesANonEmptyFolderAndTouchesNothing) {
    auto dir = root_ / "busy";
    fs::create_directories(dir);
    std::ofstream(dir / "notes.txt") << "keep me";
    try {
        server::CreateDatabase(dir.string());
        FAIL() << "created over a non-empty folder";
    } catch (const core::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "'" + dir.string() + "' already exists and is not empty");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    auto file = root_ / "plain.txt";
    std::ofstream(file) << "x";
    EXPECT_THROW(server::CreateDatabase(file.string()), core::Exception);

    // An existing empty folder is used.
    auto empty = root_ / "empty";
    fs::create_directories(empty);
    EXPECT_NE(server::CreateDatabase(empty.string()), nullptr);
}

TEST_F(DataFolder, OpenRefusesFoldersWithoutADatabase) {
    auto missing = (root_ / "nowhere").string();
    try {
        server::OpenServer(missing);
        FAIL();
    } catch (const core::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "no such folder: '" + missing + "'");
    }
    auto empty = (root_ / "empty").string();
    fs::create_directories(empty);
    try {
        server::OpenServer(empty);
        FAIL();
    } catch (const core::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "'" + empty + "' holds no Orvex database");
    }
    EXPECT_TRUE(fs::is_empty(empty));  // opening did not create schema files
}

TEST_F(DataFolder, TheServerAcceptsOnlyTheRolePasswordOfItsInstallation) {
    auto dir = (root_ / "data").string();
    server::CreateDatabase(dir);
    auto settings = server::LoadSettings(dir);
    // The environment says what a client sends, never what the server accepts.
    ::setenv("ORVEX_ROLE_PASSWORD", "ENVPASSWORD123", 1);
    EXPECT_EQ(server::LoadSettings(dir).rolePassword, settings.rolePassword);
    auto srv = server::OpenServer(dir);
    auto s = srv->Connect("FATURISTA", "fatura");
    try {
        server::PrepareSession(*s, settings);
        FAIL() << "a role password from the environment was accepted";
    } catch (const core::DatabaseError& e) {
        EXPECT_EQ(e.Code(), 1979);
    }
    ::unsetenv("ORVEX_ROLE_PASSWORD");
    EXPECT_NO_THROW(server::PrepareSession(*s, settings));

    // A password that cannot travel unquoted is refused before it is sent.
    for (const char* bad : {"1ABC", "ABC DEF", "ABC'--"}) {
        SCOPED_TRACE(bad);
        ::setenv("ORVEX_ROLE_PASSWORD", bad, 1);
        EXPECT_THROW(server::ClientRolePassword(settings), core::Exception);
    }
    ::unsetenv("ORVEX_ROLE_PASSWORD");

    // No built-in password: a settings file without one is refused.
    std::ofstream(fs::path(dir) / "server.conf", std::ios::trunc) << "# nothing\n";
    EXPECT_THROW(server::LoadSettings(dir), core::Exception);
}

TEST_F(DataFolder, FailedCreationLeavesNothingBehind) {
    std::ofstream(root_ / "plain.txt") << "x";
    auto under = root_ / "plain.txt" / "data";
    EXPECT_THROW(server::CreateDatabase(under.string()), core::Exception);
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

mode_t ModeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

TEST_F(DataFolder, EverythingIsOwnerOnlyRightAfterInit) {
    const mode_t old = ::umask(0);  // the modes must not depend on the caller's umask
    auto dir = root_ / "data";
    auto srv = server::CreateDatabase(dir.string());
    auto s = srv->Connect("FATURISTA", "fatura");
    s->Execute("INSERT INTO ORVEX.LOG_ORVEX (USUARIO, DATA, FORM, ACTION) VALUES (USER, SYSDATE, 'F', 'x')");
    ::umask(old);
    EXPECT_EQ(ModeOf(dir), 0700u);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(ModeOf(entry.path()) & 0077, 0u);
        ++files;
    }
    EXPECT_GE(files, 3);  // server.conf, orvex.db and its journal
    EXPECT_EQ(ModeOf(dir / "server.conf"), 0600u);
    EXPECT_EQ(ModeOf(dir / "orvex.db"), 0600u);
    EXPECT_EQ(ModeOf(dir / "orvex.db-wal"), 0600u);
}

TEST_F(DataFolder, InitMakesTheCentralDatabaseTheLinkMasterReaches) {
    auto dir = root_ / "data";
    {
        auto srv = server::CreateDatabase(dir.string());
        auto s = srv->Connect("FATURISTA", "fatura");
        server::PrepareSession(*s, server::LoadSettings(dir.string()));
        // the demo is there too, as the same user sees it here
        EXPECT_EQ(s->Execute("SELECT COUNT(*) FROM ORVEX_FIS.EMPRESA@MASTER").rows.at(0).at(0).AsInteger(),
                  s->Execute("SELECT COUNT(*) FROM ORVEX_FIS.EMPRESA").rows.at(0).at(0).AsInteger());
        s->Execute("INSERT INTO ORVEX.LOG_ORVEX@MASTER (USUARIO, DATA, FORM, ACTION) VALUES (USER, SYSDATE, 'Central', 'x')");
    }
    EXPECT_EQ(server::LoadSettings(dir.string()).links, (std::map<std::string, std::string>{{"MASTER", "master"}}));
    auto central = server::OpenServer((dir / "master").string());
    auto there = central->OpenSession(server::kOwnerUser.name, server::kOwnerUser.uid);
    EXPECT_EQ(there->Execute("SELECT USUARIO FROM ORVEX.LOG_ORVEX WHERE FORM = 'Central'").rows.at(0).at(0).AsString(),
              "FATURISTA");
    auto srv = server::OpenServer(dir.string());
    auto here = srv->OpenSession(server::kOwnerUser.name, server::kOwnerUser.uid);
    EXPECT_EQ(here->Execute("SELECT COUNT(*) FROM ORVEX.LOG_ORVEX WHERE FORM = 'Central'").rows.at(0).at(0).AsInteger(), 0);
}

TEST_F(DataFolder, AnInterruptedInitLeavesNoHalfBuiltFolder) {
    // Killed at several moments of the build: DATA_DIR is either absent or complete, and a
    // second init then works.
    for (int delayMs : {0, 30, 100, 300, 1000}) {
        SCOPED_TRACE(delayMs);
        auto dir = root_ / ("data" + std::to_string(delayMs));
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                server::CreateDatabase(dir.string());
            } catch (...) {
            }
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(delayMs) * 1000);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (fs::exists(dir)) {
            EXPECT_NO_THROW(server::OpenServer(dir.string())->Connect("FATURISTA", "fatura"));
        } else {
            EXPECT_NO_THROW(server::CreateDatabase(dir.string()));
            EXPECT_NO_THROW(server::OpenServer(dir.string())->Connect("FATURISTA", "fatura"));
        }
    }
}

TEST_F(DataFolder, InitWritesAFreshCryptKeyOfItsOwn) {
    auto a = (root_ / "a").string(), b = (root_ / "b").string();
    server::CreateDatabase(a);
    server::CreateDatabase(b);
    const std::string ka = server::LoadSettings(a).cryptKey, kb = server::LoadSettings(b).cryptKey;
    EXPECT_EQ(ka.size(), 47u);
    EXPECT_EQ(kb.size(), 47u);
    EXPECT_NE(ka, kb) << "each installation its own key";
    std::ifstream in(fs::path(a) / "server.conf");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\ncrypt_key=" + ka + "\n"), std::string::npos) << "written as one line";

    // a folder made before the key existed still opens, without a key
    std::ofstream(fs::path(b) / "server.conf", std::ios::trunc) << "role_password=Abc123\n";
    EXPECT_EQ(server::LoadSettings(b).cryptKey, "");
}

TEST(Settings, NewCryptKeyShape) {
    std::string all;
    for (int i = 0; i < 50; ++i) {
        auto k = server::NewCryptKey();
        ASSERT_EQ(k.size(), 47u);
        for (char c : k) EXPECT_TRUE(std::isgraph(static_cast<unsigned char>(c))) << k;
        all += k;
    }
    EXPECT_NE(all.find_first_of("!#$%&*+-./:;<>?@^_~"), std::string::npos) << "signs as well as letters";
    EXPECT_NE(server::NewCryptKey(), server::NewCryptKey());
}

TEST(Settings, NewRolePasswordShape) {
    for (int i = 0; i < 50; ++i) {
        auto p = server::NewRolePassword();
        ASSERT_EQ(p.size(), 29u);
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(p[0]))) << p;
        for (char c : p) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << p;
    }
    EXPECT_NE(server::NewRolePassword(), server::NewRolePassword());
}

TEST_F(DataFolder, LockWaitComesFromServerConf) {
    auto dir = (root_ / "data").string();
    server::CreateDatabase(dir);
    const auto conf = fs::path(dir) / "server.conf";
    EXPECT_EQ(server::LoadSettings(dir).lockWaitSeconds, 60);
    auto setWait = [&](const std::string& value) {
        std::ifstream in(conf);
        std::string text, line;
        while (std::getline(in, line))
            if (line.rfind("lock_wait_seconds=", 0) != 0) text += line + "\n";
        std::ofstream(conf) << text << "lock_wait_seconds=" << value << "\n";
    };
    // another program of the installation holds the write lock
    auto holder = server::OpenServer(dir);
    auto held = holder->Connect("FATURISTA", "fatura");
    held->StartTransaction();
    held->Execute("LOCK TABLE ORVEX.LOG_ORVEX IN EXCLUSIVE MODE");
    for (auto [value, atLeastMs, belowMs] : {std::tuple{"1", 900, 5000}, std::tuple{"0", 0, 500}}) {
        SCOPED_TRACE(value);
        setWait(value);
        auto srv = server::OpenServer(dir);
        auto s = srv->Connect("FATURISTA", "fatura");
        auto t0 = std::chrono::steady_clock::now();
        try {
            s->Execute("DELETE FROM ORVEX.LOG_ORVEX");
            ADD_FAILURE() << "the delete did not wait for the lock";
        } catch (const core::DatabaseError& e) {
            EXPECT_EQ(e.Code(), 54);
        }
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
        EXPECT_GE(ms, atLeastMs);
        EXPECT_LT(ms, belowMs);
    }
    {
        // opening, logging in and preparing a session as a host does only read: with no wait at
        // all they still work while the other program holds its transaction
        auto srv = server::OpenServer(dir);
        auto s = srv->Connect("FATURISTA", "fatura");
        EXPECT_NO_THROW(server::PrepareSession(*s, server::LoadSettings(dir)));
        EXPECT_EQ(s->Execute("SELECT COUNT(*) FROM ORVEX.USUARIO WHERE USERNAME = USER").rows[0][0].AsInteger(), 1);
    }
    held->Rollback();
    for (const char* bad : {"-1", "soon", "5s"}) {
        setWait(bad);
        EXPECT_THROW(server::LoadSettings(dir), core::Exception) << bad;
    }
}

}  // namespace
