#pragma once
// Internal to the engine: the state behind Server and Session.
#include <atomic>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/engine/LockMarks.h"
#include "platform/db/engine/Sequences.h"
#include "platform/db/engine/Storage.h"
#include "platform/db/engine/Server.h"
#include "platform/db/engine/Translator.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace db::engine {


struct Server::Impl {
    Options options;
    Catalog catalog;
    Authenticator authenticator;
    std::function<bool(const std::string& role, const std::string& password)> roleCheck;
    std::string uri;  // the database every session opens
    std::unique_ptr<StorageConnection> keeper;  // keeps an in-memory database alive between sessions (else null)
    // Connections of closed sessions, reset, for the next sessions: a command opens and closes a
    // few (the check of the installation, the login's) before the one it works in, and a new
    // SQLite connection reads the whole schema before its first statement
    std::vector<std::unique_ptr<StorageConnection>> idleConnections;
    std::vector<std::string> schemas;  // search order of unqualified names; SYS last
    std::atomic<uint64_t> schemaVersion{1};
    // bumped by the schema changes that may reach a global temporary table's definition
    std::atomic<uint64_t> temporariesVersion{1};
    bool memory = false;                  // shared in-memory database: no snapshot reads
    Session::Impl* writer = nullptr;      // the session of this process holding the write transaction
    std::unique_ptr<SequenceStore> sequences;
    std::unique_ptr<LockMarks> marks;     // the NOWAIT locks this process holds (SQLite file)

    std::mutex mutex;  // guards the caches below
    std::unordered_map<std::string, std::shared_ptr<const Translation>> translations;
    uint64_t translationsVersion = 0;
    uint64_t translationsCatalog = 0;
    std::unordered_map<std::string, std::shared_ptr<const TableDef>> tables;  // "S.T"; null: absent
    uint64_t tablesVersion = 0;

    // result types of routines declared without one, as their results showed them (PostgreSQL)
    std::map<std::string, VT> routineTypes;
    std::atomic<uint64_t> routineTypesVersion{0};
    uint64_t translationsRoutineTypes = 0;

    // tables with a keyed row hook whose triggers were seen, at the schema version they were
    std::map<std::string, uint64_t> hookTriggers;

    std::string administrator;  // privileges are checked once there is one
    AccountHooks accountHooks;
    std::atomic<uint64_t> grantsVersion{1};

    // The linked databases (SQLite): what sessions attach and the link's own sequence values.
    struct LinkDb {
        std::string uri;
        std::unique_ptr<SequenceStore> sequences;
    };
    std::map<std::string, LinkDb> links;
};

// A session's object grants, reloaded when grants or its enabled roles change.
struct GrantCache {
    uint64_t version = 0;
    std::string who;                 // user and enabled roles they were loaded for
    std::set<std::string> grants;    // owner, object ("*": the schema), privilege
    std::set<std::string> objects;   // owner, object of any grant
};

// One row change of a session's open transaction, kept so that the transaction can be taken off
// the database while another session of the process writes, and put back afterwards.
struct RowChange {
    int op = 0;  // SQLITE_INSERT, SQLITE_UPDATE, SQLITE_DELETE
    std::string db, table;
    int64_t oldRowid = 0, newRowid = 0;
    std::vector<sqlite3_value*> values;     // the row after the change (none for a delete)
    std::vector<sqlite3_value*> oldValues;  // the row before it (none for an insert)
    RowChange() = default;
    RowChange(RowChange&& o) noexcept;
    RowChange& operator=(RowChange&& o) noexcept;
    ~RowChange();
};

struct Savepoint {
    std::string name;
    bool issued = false;  // exists in SQLite (only while the session holds the write transaction)
    size_t mark = 0;      // changes recorded before it
};

struct Session::Impl : public SchemaSource {
    Server* server = nullptr;
    Server::Impl* srv = nullptr;
    Session* self = nullptr;
    std::unique_ptr<StorageConnection> storage;
    sqlite3* db = nullptr;  // the storage's own handle, for what only SQLite does; null on PostgreSQL
    SessionState state;
    bool clientTx = false;
    std::vector<Savepoint> savepoints;
    bool writing = false;   // holds the database's write transaction
    bool parked = false;    // its open transaction was taken off for another session of the process
    int active = 0;         // statements of this session being stepped (routines run SQL inside them)
    int waitMs = 0;         // how long the current lock request may wait
    int64_t waitUntilUs = 0;  // when the lock request being waited for gives up (steady clock)
    std::vector<RowChange> changes;  // the open transaction's changes, in order
    std::vector<uint64_t> marks;     // NOWAIT locks it holds until its transaction ends
    std::vector<std::string> deleteOnCommit;  // temporary tables emptied at commit
    uint64_t temporaryVersion = 0;            // temporariesVersion the private copies were made for
    int savepointCounter = 0;
    std::exception_ptr pending;  // raised inside a SQL function, rethrown by the statement
    std::map<std::string, double> currval;
    // The client's columns of a cached query, kept until SQLite prepares it again or another
    // translation runs the same text (bind types may type its columns otherwise).
    struct Shape {
        int reprepares = -1;
        std::shared_ptr<const Translation> tr;  // held, so that its address names it alone
        std::vector<std::string> names;
        std::vector<ColType> types;  // as known before the rows are read
        bool typed = false;          // no column waits for its values to be typed
        size_t rowsLast = 0;         // rows its last run gave: room made for as many next time
    };
    struct Cached {
        sqlite3_stmt* stmt = nullptr;
        bool busy = false;
        std::shared_ptr<Shape> shape;
    };
    std::unordered_map<std::string, Cached> statements;
    std::string translationKey;  // the text and bind types of the statement being looked up
    // Buffers a statement borrows and gives back, so that a query run again allocates only its
    // rows; a statement run inside another (a routine's SQL) finds them taken and makes its own.
    std::vector<const core::Variant*> spareValues;
    std::vector<ColType> spareTypes;
    // The statement run last, so that running it again looks nothing up: its text, its binds'
    // names (upper case) and types, the versions its translation was taken at, and the cached
    // statement of its translation's one SQLite statement (cleared when cached statements go).
    struct LastStatement {
        std::string sql, link;
        std::vector<std::pair<std::string, VT>> binds;
        uint64_t schema = 0, catalog = 0, routineTypes = 0;
        std::shared_ptr<const Translation> tr;
        Cached* cached = nullptr;
    } last;
    // PostgreSQL's prepared statements by text; taken out while they run
    std::unordered_map<std::string, std::unique_ptr<StorageStatement>> pgStatements;
    uint64_t pgStatementsVersion = 0;
    // SYSDATE follows the front's clock on PostgreSQL since the clock was first fixed (tests)
    bool pgFollowsClock = false;
    sqlite3_stmt* seqDef = nullptr;
    std::map<std::string, SequenceDef> seqDefs;  // read once per schema version
    uint64_t seqDefsVersion = 0;
    sqlite3_stmt* seqOwner = nullptr;
    int definerDepth = 0;  // inside a server routine or account statement: not checked
    int readingDepth = 0;  // inside a routine that does not write: its writes are checked
    bool inRowHook = false;  // a row hook is running: its statements fire none
    bool bulk = false;       // between BeginBulk and EndBulk: commits keep the SQLite transaction
    int blockDepth = 0;    // blocks run inside blocks (EXECUTE IMMEDIATE)
    int frontCallDepth = 0;  // statements whose routine calls the front computes, nested
    bool sysdatePinned = false;  // ... whose runs all read the SYSDATE of the first
    GrantCache grants;
    // The database link a routine called as NAME@LINK runs at: its statements' objects are the
    // link's, and it sees the package variables of its own session there (empty: this database).
    std::string link;
    std::map<std::string, SessionState> linkStates;
    SessionState& CurrentState();
    // ORA-02019 when this server has no such link. The link's database is attached here, when a
    // statement first reaches it: attaching reads its whole schema, which most commands never need.
    void CheckLink(const std::string& link);

    ~Impl() override;
    void ReleaseMarks();

    // SchemaSource
    const TableDef* FindTable(const std::string& schema, const std::string& name) override;
    bool IsSchema(const std::string& name) override;
    const std::vector<std::string>& Schemas() override { return srv->schemas; }
    std::string IndexSchema(const std::string& schema, const std::string& index) override;
    std::string SequenceSchema(const std::string& schema, const std::string& sequence) override;
    void Using(const ObjectUse& use) override;
    VT RoutineType(const std::string& routine) override;

    void Exec(const std::string& sql);
    // Ends the open transaction when a failure may have ended it already.
    void RollbackQuietly();
    void PushSavepoint();
    void ReleaseSavepoint();
    void RollbackSavepoint();
    [[noreturn]] void Fail(int rc, const Translation* tr);
    // Takes the write transaction, waiting for other processes up to the lock wait (not at all
    // with nowait); a session of this process holding it is parked first.
    void AcquireWrite(bool nowait);
    // Takes this session's open transaction off the database, keeping its changes.
    void Park();
    // Puts a parked transaction back; ORA-00060 when another session's commit collides with it.
    void Unpark();
    // Before each statement: a parked transaction comes back so the session reads its own rows.
    void BeginStatement(bool writes, bool nowait);
    void EndWork(bool commit);
    void AutoCommit(bool ok);
    // Makes the session's private copies of the global temporary tables match their definitions.
    void SyncTemporaryTables();
    char DecimalChar() const { return state.nlsNumericChars.empty() ? ',' : state.nlsNumericChars[0]; }
    char GroupChar() const { return state.nlsNumericChars.size() < 2 ? '.' : state.nlsNumericChars[1]; }
    double NextVal(const std::string& schema, const std::string& name);
    double CurrVal(const std::string& schema, const std::string& name);
    double PostgresSequenceCall(bool next, const std::string& schema, const std::string& name);

private:
    // database: the SQLite database name ("main" or a link's attachment)
    struct ObjectNames {
        int64_t cookie = -1;                            // the database's schema_version when read
        std::unordered_map<std::string, char> types;  // physical name: 't' or 'v'
    };
    std::unordered_map<std::string, ObjectNames> objectTypes;  // per database
    uint64_t objectTypesVersion = ~uint64_t(0);
    int lookupsSinceSchemaChange = 0;
    char ObjectType(const std::string& database, const std::string& phys);

public:
    // After this session's own DDL moved the schema version from before to before + 1: the names
    // it made or dropped go into the session's names, which stay current, when each of its
    // statements is one whose effect on them is known; else they are read again as after any change.
    void KeepObjectNames(const Translation& tr, uint64_t before);

private:
    std::shared_ptr<const TableDef> Load(const std::string& schema, const std::string& name,
                                         const std::string& database = "main");
    double LinkNextVal(const std::string& link, const std::string& schema, const std::string& name);
};

// "SCHEMA@LINK" or "@LINK" as the front names a schema reached through a database link: the
// schema (may be empty) and the link; a plain schema has no link.
void SplitLink(const std::string& qualified, std::string& schema, std::string& link);
// The SQLite name under which sessions attach a link's database.
std::string LinkAttachment(const std::string& link);

// Installs the Oracle SQL functions on a session's connection.
void RegisterFunctions(sqlite3* db, Session::Impl* session);

}  // namespace db::engine
