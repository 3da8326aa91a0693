#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "modules/shell/ModuleShell.h"
#include "platform/db/Connection.h"

namespace {

// A connection that is compared by address; it answers every query with no rows, so
// DBSync finds no session rows on it.
class NullConnection : public db::Connection {
public:
    db::ResultSet Execute(std::string_view sql, db::BindList&) override {
        db::ResultSet rs;
        rs.isQuery = sql.substr(0, 6) == "select" || sql.substr(0, 6) == "SELECT";
        return rs;
    }
    bool InTransaction() const override { return false; }
    void StartTransaction() override {}
    void Commit() override {}
    void Rollback() override {}
    std::string UserName() const override { return "TESTE"; }
};

using DBSyncFn = void (*)(void*, db::Connection*, void*);
using LibExitFn = void (*)();
using StateFn = const modules::shell::ModuleState* (*)();
using ListingFn = const char* (*)();

struct LoadedModule {
    std::string name;
    void* handle = nullptr;
    DBSyncFn dbsync = nullptr;
    LibExitFn libExit = nullptr;
    StateFn state = nullptr;

    explicit LoadedModule(const std::string& n) : name(n) {
        std::string path = std::string(ORVEX_MODULE_DIR) + "/" + n + "/lib" + n + ".so";
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) return;
        dbsync = reinterpret_cast<DBSyncFn>(dlsym(handle, "DBSync"));
        libExit = reinterpret_cast<LibExitFn>(dlsym(handle, "LibExit"));
        state = reinterpret_cast<StateFn>(dlsym(handle, "OrvexModuleState"));
    }
    ~LoadedModule() {
        if (handle) dlclose(handle);
    }
};

}  // namespace

TEST(Modules, EachExportsItsEntriesAndNothingElse) {
    for (const char* name : {"cattlebill", "bankdesk", "buyparams"}) {
        LoadedModule m(name);
        ASSERT_NE(m.handle, nullptr) << name << ": " << dlerror();
        EXPECT_NE(m.dbsync, nullptr) << name;
        EXPECT_NE(m.libExit, nullptr) << name;
        // The shell's own functions and the platform's inline code stay inside the module.
        EXPECT_EQ(dlsym(m.handle, "_ZN7modules5shell5StateEv"), nullptr) << name;
        EXPECT_EQ(dlsym(m.handle, "_ZN7modules5shell4SyncEPN2db10ConnectionE"), nullptr) << name;
        ASSERT_NE(m.state, nullptr);
        EXPECT_STREQ(m.state()->name, name);
        EXPECT_NE(m.state()->application, nullptr) << "the main block made the module's application";
    }
}

TEST(Modules, TwoModulesInOneProcessKeepTheirOwnState) {
    LoadedModule a("cattlebill");
    LoadedModule b("bankdesk");
    ASSERT_TRUE(a.handle && b.handle) << dlerror();
    ASSERT_NE(a.dbsync, b.dbsync);
    NullConnection hostA, hostB;
    a.dbsync(nullptr, &hostA, nullptr);
    b.dbsync(nullptr, &hostB, nullptr);
    b.dbsync(nullptr, &hostB, nullptr);
    const auto* sa = a.state();
    const auto* sb = b.state();
    ASSERT_NE(sa, sb);
    EXPECT_EQ(sa->connection, &hostA);
    EXPECT_EQ(sb->connection, &hostB);
    EXPECT_EQ(sa->syncCount, 1);
    EXPECT_EQ(sb->syncCount, 2);
    EXPECT_NE(sa->application, sb->application);
    EXPECT_STREQ(sa->name, "cattlebill");
    EXPECT_STREQ(sb->name, "bankdesk");

    a.libExit();
    EXPECT_TRUE(sa->released);
    EXPECT_EQ(sa->connection, nullptr);
    EXPECT_FALSE(sb->released);
    EXPECT_EQ(sb->connection, &hostB);
    b.libExit();
    EXPECT_TRUE(sb->released);
}

TEST(Modules, EachListsWhatItsUnitsBuiltAtLoadInLoadOrder) {
    struct Caso {
        const char* modulo;
        const char* golden;  // nullptr: the module builds nothing at load
    };
    for (const Caso& c : {Caso{"cattlebill", "soap-cattlebill.txt"}, Caso{"bankdesk", "soap-bankdesk.txt"},
                          Caso{"buyparams", "soap-buyparams.txt"}}) {
        SCOPED_TRACE(c.modulo);
        LoadedModule m(c.modulo);
        ASSERT_NE(m.handle, nullptr) << dlerror();
        auto listing = reinterpret_cast<ListingFn>(dlsym(m.handle, "OrvexModuleSoap"));
        ASSERT_NE(listing, nullptr);
        std::string esperado;
        if (c.golden) {
            std::ifstream in(std::string(ORVEX_SOURCE_DIR) + "/modules/tests/golden/" + c.golden, std::ios::binary);
            ASSERT_TRUE(in) << c.golden;
            std::stringstream s;
            s << in.rdbuf();
            esperado = s.str();
        }
        EXPECT_EQ(listing(), esperado);
    }
}
