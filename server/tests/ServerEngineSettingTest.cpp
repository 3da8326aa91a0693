// The storage engine an installation names in its server.conf.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "platform/core/Errors.h"
#include "platform/db/engine/Server.h"
#include "server/Database.h"
#include "server/Settings.h"

namespace {

namespace fs = std::filesystem;

class ServerEngineSetting : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("orvex_engine_setting_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void Write(const std::string& text) { std::ofstream(dir_ / "server.conf", std::ios::trunc) << text; }
    std::string Error(const std::function<void()>& action) {
        try {
            action();
        } catch (const core::Exception& e) {
            return e.what();
        }
        return "";
    }
    fs::path dir_;
};

TEST_F(ServerEngineSetting, SavedConnectionComesBackOwnerOnly) {
    server::Settings s;
    s.rolePassword = "Abc123";
    s.engine = "postgresql";
    s.connection = "host=db1 dbname=orvex user=orvex";
    s.connectionPassword = "Segr3do_77";
    server::SaveSettings(dir_.string(), s);
    const server::Settings back = server::LoadSettings(dir_.string());
    EXPECT_EQ(back.engine, "postgresql");
    EXPECT_EQ(back.connection, "host=db1 dbname=orvex user=orvex");
    EXPECT_EQ(back.connectionPassword, "Segr3do_77");
    struct stat st {};
    ASSERT_EQ(::stat((dir_ / "server.conf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the password file is its owner's only";
}

TEST_F(ServerEngineSetting, SqliteFolderNamesItsEngineAndNoConnection) {
    server::Settings s;
    s.rolePassword = "Abc123";
    server::SaveSettings(dir_.string(), s);
    std::ifstream in(dir_ / "server.conf");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\nengine=sqlite\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("postgresql_"), std::string::npos) << text;
}

TEST_F(ServerEngineSetting, LineBreakInAConnectionIsRefused) {
    server::Settings s;
    s.rolePassword = "Abc123";
    s.engine = "postgresql";
    s.connection = "host=db1\nrole_password=Tomada";
    EXPECT_EQ(Error([&] { server::SaveSettings(dir_.string(), s); }), "the storage settings must be one line each");
    s.connection = "host=db1";
    s.connectionPassword = "x\rengine=sqlite";
    EXPECT_NE(Error([&] { server::SaveSettings(dir_.string(), s); }), "");
}

struct ConfCase {
    const char* name;
    const char* text;
    const char* engine;  // empty: refused
    const char* error;   // after "<path>: "
};
void PrintTo(const ConfCase& c, std::ostream* os) { *os << c.name; }

class ServerEngineSettingConf : public ServerEngineSetting, public ::testing::WithParamInterface<ConfCase> {};

TEST_P(ServerEngineSettingConf, ReadsOrRefusesInOneLine) {
    Write(GetParam().text);
    if (*GetParam().engine) {
        EXPECT_EQ(server::LoadSettings(dir_.string()).engine, GetParam().engine);
    } else {
        EXPECT_EQ(Error([&] { server::LoadSettings(dir_.string()); }),
                  (dir_ / "server.conf").string() + ": " + GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ServerEngineSettingConf,
    ::testing::Values(ConfCase{"NoEngineLineIsSqlite", "role_password=Abc123\n", "sqlite", ""},
                      ConfCase{"Sqlite", "role_password=Abc123\nengine=sqlite\n", "sqlite", ""},
                      ConfCase{"Postgresql", "role_password=Abc123\nengine=postgresql\npostgresql_connection=host=db1\n",
                               "postgresql", ""},
                      ConfCase{"UnknownEngine", "role_password=Abc123\nengine=oracle\n", "",
                               "engine must be sqlite or postgresql"},
                      ConfCase{"PostgresqlWithoutConnection", "role_password=Abc123\nengine=postgresql\n", "",
                               "engine postgresql needs postgresql_connection"}),
    [](const ::testing::TestParamInfo<ConfCase>& info) { return std::string(info.param.name); });

TEST_F(ServerEngineSetting, PostgresqlFolderDoesNotOpenOnSqlite) {
    Write("role_password=Abc123\nengine=postgresql\npostgresql_connection=host=" + (dir_ / "nobody").string() +
          " dbname=orvex\n");
    EXPECT_EQ(Error([&] { server::OpenServer(dir_.string()); }).rfind("ORA-12541: ", 0), 0u)
        << "the server it names is asked, and it is not there";
    EXPECT_FALSE(fs::exists(dir_ / "orvex.db")) << "no SQLite database started in its place";
}

}  // namespace
