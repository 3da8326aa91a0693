#include "server/testing/FreshServer.h"

#include <unistd.h>

#include <atomic>

namespace server::testing {

std::string UniqueMemoryName() {
    static std::atomic<int> counter{0};
    return "orvex_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
}

std::unique_ptr<db::engine::Session> TestServer::Connect(const DemoUser& user, double empresa) const {
    auto s = server->Connect(user.name, user.password);
    PrepareSession(*s, settings, empresa);
    return s;
}

TestServer FreshServer(const DemoUser& user, double empresa) {
    TestServer t;
    t.settings = DefaultSettings();
    t.settings.hashIterations = 1000;  // test logins need no brute-force resistance
    db::engine::Server::Options options;
    options.memoryName = UniqueMemoryName();
    options.schemas = Schemas();
    t.server = std::make_unique<db::engine::Server>(options);
    Install(*t.server, t.settings);
    {
        auto owner = t.server->OpenSession(kOwnerUser.name, kOwnerUser.uid);
        CreateSchemaAndDemoData(*owner, t.settings.hashIterations);
    }
    t.session = t.Connect(user, empresa);
    return t;
}

}  // namespace server::testing
