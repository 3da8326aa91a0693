#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/Database.h"
#include "server/Settings.h"

namespace db {
class Connection;
}
namespace db::engine {
class Server;
class Session;
}

namespace host {

// The host's own database session on a data folder, prepared as the host prepares it
// before handing it to a module: role enabled, NLS parameters set, the user's default
// company current. While it lives, modules can open further connections through the
// registered driver (supervisor logins), with USER NAME and PASSWORD parameters.
class HostSession {
public:
    // The demo clerk.
    static constexpr const char* kDefaultUser = server::kClerkUser.name;
    static constexpr const char* kDefaultPassword = server::kClerkUser.password;

    // core::Exception for a folder without a database, core::DatabaseError ORA-01017 for a
    // wrong login; nothing is changed in either case.
    HostSession(const std::string& dataDir, const std::string& user = kDefaultUser,
                const std::string& password = kDefaultPassword);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    db::Connection& Connection();
    db::engine::Session& Session();
    db::engine::Server& Server();
    const std::string& DataDir() const { return dataDir_; }
    const std::string& User() const { return user_; }
    // The company made current at login: the user's default company, 1 when it has none.
    double Empresa() const { return empresa_; }

    // The connection parameters the host hands to a module, in order (name, value).
    std::vector<std::pair<std::string, std::string>> ConnectionParameters(int language = 1) const;
    // Writes them into ORVEX.ORVEX_SESSION as the module expects before DBSync: NAME
    // "*BDE*" + name, C_VALUE the value, N_VALUE the position. They hold the password, so they
    // are written in a transaction of this session that is never committed with them: DBSync
    // reads and deletes them in the same session, and a crashed run leaves nothing on disk.
    void WriteSessionRows(const std::vector<std::pair<std::string, std::string>>& parameters);
    // After DBSync: removes rows the module left and commits the rest of the hand-over, or,
    // with commit false, leaves the transaction open for the caller to end (a lock it holds).
    void EndHandOver(bool commit = true);
    // The installation's settings (server.conf).
    const server::Settings& Settings() const { return settings_; }

private:
    std::string dataDir_;
    std::string user_;
    std::string password_;
    double empresa_ = 1;
    server::Settings settings_;
    std::unique_ptr<db::engine::Server> server_;
    std::unique_ptr<db::engine::Session> session_;
};

}  // namespace host
