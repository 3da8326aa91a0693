#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/Settings.h"

namespace db {
class Connection;
}
namespace db::engine {
class Server;
class Session;
}

namespace server {

struct StoredPassword;

// The Oracle schemas of the installation, in attach order.
const std::vector<std::string>& Schemas();

// Registers the routines, the login check and the role password check on a server.
void Install(db::engine::Server& server, const Settings& settings = DefaultSettings());

// Runs the DDL of every schema, then the demo data, and creates the demo logins.
void CreateSchemaAndDemoData(db::engine::Session& session, int hashIterations = 100000);

// The "EdocNFSe" data source of the settings (edocNFSeDsn, ...): fills a fresh name, login and
// random password when the settings have none, then makes the login, which may only read and
// update the outside e-document server's NFS-e table (a login there already takes the settings'
// password). session: the schemas' owner.
void CreateEdocNFSeLogin(db::engine::Session& session, Settings& settings);
// Its parts, for init to hash the login's password while it builds the schema: the settings'
// data source, login and password where they have none, then the login with that password's hash.
void EdocNFSeDefaults(Settings& settings);
void CreateEdocNFSeLogin(db::engine::Session& session, const Settings& settings, const StoredPassword& hash);
// A session of a workstation data source the settings name (case-insensitive); ORA-12154 for
// another name, ORA-01017 when its login fails.
std::unique_ptr<db::engine::Session> ConnectDataSource(db::engine::Server& server, const Settings& settings,
                                                       const std::string& dataSource);

// The database link init makes and the folder of its database inside DATA_DIR (SQLite).
inline constexpr const char* kCentralLink = "MASTER";
inline constexpr const char* kCentralFolder = "master";

// Creates a data folder with the schema and demo data (and its server.conf) and returns
// the server installed on it. The folder may exist only when it is empty. On failure
// nothing is left behind. core::Exception with a one-line message on refusal.
std::unique_ptr<db::engine::Server> CreateDatabase(const std::string& dataDir);
// The same folder without opening a server on it, for init, whose next step opens its own.
void CreateDatabaseFolder(const std::string& dataDir);

// The checks of an installation on PostgreSQL, before anything is made: DATA_DIR is new or
// empty, CONNINFO is a valid libpq connection string, the database answers and holds none of
// the schemas. core::Exception with a one-line message (never showing a password) on refusal.
void CheckPostgresDatabase(const std::string& dataDir, const std::string& conninfo, int lockWaitMs = 10000);

// CreateDatabase on PostgreSQL, after CheckPostgresDatabase: the schemas, routines' tables and demo
// data in that database, and a data folder whose server.conf names it, with the password split out
// of CONNINFO. On failure neither the folder nor the schemas are left.
std::unique_ptr<db::engine::Server> CreatePostgresDatabase(const std::string& dataDir, const std::string& conninfo);

// Opens the server of an existing data folder. core::Exception when the folder does not
// exist or holds no database, or its server.conf names an engine that cannot run.
std::unique_ptr<db::engine::Server> OpenServer(const std::string& dataDir);

// Prepares a session as a client does right after logging in: enables the role
// ORVEX_USER with the installation's role password, sets the NLS parameters and makes
// the company current. Failures propagate; the steps after a failure do not run.
void PrepareSession(db::Connection& session, const Settings& settings, double empresa = 1);

// The demo logins created with the demo data.
struct DemoUser {
    const char* name;
    const char* password;
    int64_t uid;
};
inline constexpr DemoUser kOwnerUser{"ORVEX", "orvex", 1};        // owns the schemas
inline constexpr DemoUser kClerkUser{"FATURISTA", "fatura", 101};  // all rights, companies 1 and 2
inline constexpr DemoUser kReadOnlyUser{"CONSULTA", "consulta", 102};  // no insert/update/delete, company 2
const std::vector<DemoUser>& DemoUsers();

}  // namespace server
