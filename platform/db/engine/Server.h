#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Storage.h"

namespace db::engine {

class Server;

// Per-session server state: who is connected, package variables, NLS settings.
struct SessionState {
    std::string user;           // upper-case database user
    int64_t uid = 0;
    std::map<std::string, core::Variant> variables;  // package variables, upper-case dotted names
    std::vector<std::string> roles;                  // enabled roles
    std::string nlsDateFormat = "DD/MM/YYYY";
    std::string nlsNumericChars = ",.";             // decimal, group
    std::string nlsDateLanguage = "BRAZILIAN PORTUGUESE";
    // SESSIONTIMEZONE: the installation's zone (ORVEX_SESSION_TIMEZONE), else Brasília's offset;
    // ALTER SESSION SET TIME_ZONE changes it.
    std::string sessionTimeZone = "-03:00";
};

// One session of the embedded server: a SQLite connection with one attached database per schema.
class Session : public db::Connection {
public:
    ~Session() override;

    ResultSet Execute(std::string_view sql, BindList& binds) override;
    using db::Connection::Execute;
    bool InTransaction() const override;
    void StartTransaction() override;
    void Commit() override;
    void Rollback() override;
    std::string UserName() const override;
    std::optional<DataMark> Mark() override;

    SessionState& State();
    Server& GetServer();
    // Commits the session's work as COMMIT inside a block does (the client's
    // transaction flag stays as it is).
    void ServerCommit();
    void ServerRollback();
    // From BeginBulk to EndBulk the session's commits, DDL's too, stay in one transaction of the
    // SQLite database, which EndBulk commits: for a database built whole before anything else
    // uses it (init), whose failure discards it. A rollback meanwhile takes back all of it, and
    // no other session may write. Both outside a client transaction; nothing on PostgreSQL.
    void BeginBulk();
    void EndBulk();
    // The SQLite text a statement translates to, bypassing the translation cache (diagnostics).
    std::string Translate(std::string_view sql);

    struct Impl;
    explicit Session(std::unique_ptr<Impl> impl);
    Impl& Internal() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// Checks a login; fills uid on success. Installed by server/ (salted hashes).
using Authenticator = std::function<bool(const std::string& user, const std::string& password, SessionState& state)>;

// Stores a login's password (CREATE USER when create, else ALTER USER ... IDENTIFIED BY), in the
// session's own transaction. Installed by server/ (salted hashes).
struct AccountHooks {
    std::function<void(Session& session, const std::string& user, const std::string& password, bool create)> setPassword;
};

// Sessions must be closed before their Server.
class Server {
public:
    struct Options {
        // The database file DATA_DIR/orvex.db holds every schema (SQLite attaches at most ten
        // databases, fewer than the schemas); empty: a shared in-memory database.
        std::string dataDir;
        std::string memoryName = "orvex";   // distinguishes in-memory servers in one process
        std::vector<std::string> schemas;    // ORVEX, ORVEX_PEC, ...: unqualified names are searched in this order
        // How long a writer waits for another process's transaction before ORA-00054.
        int lockWaitMs = 60000;
        // On PostgreSQL each schema is one of the database's schemas and each session one
        // connection; dataDir and memoryName are not used.
        StorageEngine engine = StorageEngine::Sqlite;
        std::string conninfo{};  // libpq connection string, without the password
        std::string password{};  // empty: the libpq password file
        // SQLite: commits are not synced to the disk one by one. For a database made in a scratch
        // folder whose maker syncs its files once, whole, before putting it in place.
        bool unsynced = false;
        // Database links by upper-case name: NAME@LINK tables, sequences and routines are the
        // other database's, reached by the same user. SQLite: the other server's data folder (or,
        // without one, the memoryName of an in-memory server of this process), attached to every
        // session, so that a statement joins both and a commit writes each database on its own
        // (no two-phase commit). PostgreSQL: the link is the same database.
        struct Link {
            std::string dataDir{};
            std::string memoryName{};
        };
        std::map<std::string, Link> links{};
    };
    explicit Server(Options options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // The database file of a data folder.
    static std::string DatabasePath(const std::string& dataDir);

    Catalog& GetCatalog();
    const Options& GetOptions() const;
    void SetAuthenticator(Authenticator auth);
    // Checks the password of SET ROLE x IDENTIFIED BY y; without a check every role is accepted.
    using RoleCheck = std::function<bool(const std::string& role, const std::string& password)>;
    void SetRoleCheck(RoleCheck check);
    // From then on objects belong to the schema of their name and sessions use only what they
    // were granted; the administrator (and the server's own SYS) may do everything but read the accounts.
    void SetAdministrator(const std::string& user);
    void SetAccountHooks(AccountHooks hooks);

    // A session after a login check; DatabaseError ORA-01017 on a wrong user or password.
    std::unique_ptr<Session> Connect(const std::string& user, const std::string& password);
    // A session without a login check (installation and tests).
    std::unique_ptr<Session> OpenSession(const std::string& user = "ORVEX", int64_t uid = 1);

    // Starts over from a copy of another server's schemas, rows and sequences, as they stand
    // after its committed work (tests start many servers from one built image). No session of
    // this server may be open.
    void CopyFrom(Server& other);

    // Drops every cached translation (the next statement is translated again).
    void ClearTranslationCache();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace db::engine
