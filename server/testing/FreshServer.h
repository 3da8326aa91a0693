#pragma once
#include <memory>
#include <string>

#include "platform/db/engine/Server.h"
#include "server/Database.h"
#include "server/Settings.h"

namespace server::testing {

// An in-memory server of its own (unique memory name) with the schema and demo data,
// and a session logged in and prepared as a host prepares its own.
struct TestServer {
    std::shared_ptr<void> database;  // on PostgreSQL: drops the test's database after the rest
    // FreshServerWithCentral on SQLite: the database the link MASTER reaches (outlives server)
    std::unique_ptr<db::engine::Server> central;
    std::unique_ptr<db::engine::Server> server;
    std::unique_ptr<db::engine::Session> session;
    Settings settings;

    // Another session on the same server, logged in and prepared the same way.
    std::unique_ptr<db::engine::Session> Connect(const DemoUser& user, double empresa = 1) const;
};

// The demo clerk (all rights) with company 1 unless told otherwise. On PostgreSQL when
// ORVEX_TEST_PG_CLUSTER names a cluster (the runs of a test on both engines): FreshPostgresServer.
TestServer FreshServer(const DemoUser& user = kClerkUser, double empresa = 1);

// FreshServer on PostgreSQL, in the cluster `conninfo` reaches: a database of its own copied from
// the demo installation that the first test process of the build makes there (the others wait
// for it), dropped with the TestServer.
TestServer FreshPostgresServer(const std::string& conninfo, const DemoUser& user = kClerkUser, double empresa = 1);

// FreshServer with the link MASTER as init makes it: on SQLite a second in-memory server with the
// demo and the central database's own rows (server/master/); on PostgreSQL this same database.
TestServer FreshServerWithCentral(const DemoUser& user = kClerkUser, double empresa = 1);

// A memory name no other server of this process uses.
std::string UniqueMemoryName();

}  // namespace server::testing
