#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "host/HostSession.h"
#include "host/testing/DadosDemo.h"
#include "platform/core/Errors.h"
#include "platform/core/StringList.h"
#include "platform/db/Connection.h"
#include "platform/db/engine/Server.h"
#include "server/Database.h"

namespace {

namespace fs = std::filesystem;

class HostSessionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ::unsetenv("ORVEX_ROLE_PASSWORD");
        dir_ = fs::temp_directory_path() / ("orvex_hostsession_test_" + std::to_string(::getpid()));
        host::testing::CopiaDadosDemo(ORVEX_HOST_BIN, ORVEX_DEMO_TEMPLATE, dir_);
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    static inline fs::path dir_;
};

TEST_F(HostSessionTest, PreparesTheSessionForTheUser) {
    struct Case {
        server::DemoUser user;
        int64_t empresa;
    };
    for (const Case& c : {Case{server::kClerkUser, 1}, Case{server::kReadOnlyUser, 2}}) {
        SCOPED_TRACE(c.user.name);
        host::HostSession hs(dir_.string(), c.user.name, c.user.password);
        EXPECT_EQ(hs.User(), c.user.name);
        EXPECT_EQ(hs.Empresa(), c.empresa);
        auto& st = hs.Session().State();
        EXPECT_EQ(st.roles, std::vector<std::string>{"ORVEX_USER"});
        EXPECT_EQ(st.nlsDateFormat, "DD/MM/YYYY");
        auto rs = hs.Connection().Execute("select ORVEX.PKG_ORVEX.Get_Empresa EMPRESA from dual");
        EXPECT_EQ(rs.rows[0][0].AsInteger(), c.empresa);
    }
}

TEST_F(HostSessionTest, WritesTheSessionRowsForTheHandOver) {
    host::HostSession hs(dir_.string());
    auto params = hs.ConnectionParameters(3);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"SERVER NAME", dir_.string()},
        {"USER NAME", "FATURISTA"},
        {"PASSWORD", "fatura"},
        {"DEFAULT COMPANY", "1"},
        {"LANGUAGE", "3"},
    };
    EXPECT_EQ(params, expected);
    hs.Connection().Execute("INSERT INTO ORVEX.ORVEX_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*OLD', 'x', 9)");
    hs.WriteSessionRows(params);
    auto rs = hs.Connection().Execute(
        "select * from orvex.orvex_session where name like '*BDE*%' order by n_value");
    ASSERT_EQ(rs.rows.size(), expected.size());  // the stale row is gone
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rs.rows[i][0], core::Variant("*BDE*" + expected[i].first));
        EXPECT_EQ(rs.rows[i][1], core::Variant(expected[i].second));
        EXPECT_EQ(rs.rows[i][2].AsInteger(), static_cast<int64_t>(i + 1));
    }
}

int64_t SessionRowsOnDisk(const fs::path& dir) {
    auto srv = server::OpenServer(dir.string());
    return srv->OpenSession()
        ->Execute("SELECT COUNT(*) FROM ORVEX.ORVEX_SESSION WHERE NAME = '*BDE*PASSWORD'")
        .rows[0][0]
        .AsInteger();
}

TEST_F(HostSessionTest, AKilledHostLeavesNoSessionRows) {
    // A host killed between writing the rows and the module's DBSync.
    for (bool withHostWork : {false, true}) {
        SCOPED_TRACE(withHostWork ? "after more work of the host" : "right after writing");
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            host::HostSession hs(dir_.string());
            hs.WriteSessionRows(hs.ConnectionParameters());
            if (withHostWork) hs.Connection().Execute("SELECT COUNT(*) FROM ORVEX_FIS.EMPRESA");
            ::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(SessionRowsOnDisk(dir_), 0);
    }
}

TEST_F(HostSessionTest, TheHandOverCommitsNoSessionRows) {
    host::HostSession hs(dir_.string());
    hs.WriteSessionRows(hs.ConnectionParameters());
    // what DBSync does: read and delete in the same session
    EXPECT_EQ(hs.Connection()
                  .Execute("SELECT C_VALUE FROM ORVEX.ORVEX_SESSION WHERE NAME = '*BDE*PASSWORD'")
                  .rows.at(0)[0]
                  .AsString(),
              "fatura");
    hs.Connection().Execute("INSERT INTO ORVEX.LOG_ORVEX (USUARIO, DATA, FORM, ACTION) VALUES (USER, SYSDATE, 'H', 'x')");
    hs.EndHandOver();
    EXPECT_FALSE(hs.Connection().InTransaction());
    EXPECT_EQ(SessionRowsOnDisk(dir_), 0);  // rows a module left are removed, not committed
    auto srv = server::OpenServer(dir_.string());
    EXPECT_EQ(srv->OpenSession()->Execute("SELECT COUNT(*) FROM ORVEX.LOG_ORVEX WHERE FORM = 'H'").rows[0][0].AsInteger(),
              1);  // the rest of the hand-over is kept
}

TEST_F(HostSessionTest, ModulesOpenSupervisorConnectionsThroughTheDriver) {
    {
        host::HostSession hs(dir_.string());
        core::StringList params{"SERVER NAME=x", "USER NAME=consulta", "PASSWORD=consulta"};
        auto c = db::OpenConnection(params);
        EXPECT_EQ(c->UserName(), "CONSULTA");
        core::StringList wrong{"USER NAME=consulta", "PASSWORD=errada"};
        try {
            db::OpenConnection(wrong);
            FAIL() << "wrong password accepted";
        } catch (const core::DatabaseError& e) {
            EXPECT_EQ(e.Code(), 1017);
        }
    }
    // Without a host session there is nothing to connect to.
    EXPECT_THROW(db::OpenConnection(core::StringList{"USER NAME=consulta", "PASSWORD=consulta"}), core::DatabaseError);
}

TEST_F(HostSessionTest, RefusesAWrongLoginOrFolder) {
    EXPECT_THROW(host::HostSession(dir_.string(), "FATURISTA", "errada"), core::DatabaseError);
    EXPECT_THROW(host::HostSession((dir_ / "nada").string()), core::Exception);
}

}  // namespace
