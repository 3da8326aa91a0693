#pragma once
// The database a server session keeps its rows in. The translation
// front runs over any of these; each engine's own headers stay in its .cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace db::engine {

enum class StorageEngine { Sqlite, Postgres };

// A prepared statement. Parameters count from 1, columns from 0, as both engines number them.
// Failures raise core::DatabaseError with the ORA code the modules expect.
class StorageStatement {
public:
    virtual ~StorageStatement() = default;
    virtual int ParameterCount() = 0;
    // '' binds Null: Oracle does not tell them apart.
    virtual void Bind(int index, const core::Variant& value) = 0;
    // Runs the statement on the first call; true while there is a row to read.
    virtual bool Step() = 0;
    virtual int ColumnCount() = 0;
    virtual std::string ColumnName(int column) = 0;
    virtual core::Variant Column(int column) = 0;
    virtual int64_t RowsAffected() = 0;
    // Rows of the result already at hand once Step has run, -1 when they come one at a time.
    virtual int64_t RowsFetched() { return -1; }
    // Back to before the first Step, bindings cleared.
    virtual void Reset() = 0;
};

// One connection: one server session's view of the database and its transaction. Its statements
// must be gone before it closes.
class StorageConnection {
public:
    virtual ~StorageConnection() = default;
    virtual StorageEngine Engine() const = 0;
    virtual std::unique_ptr<StorageStatement> Prepare(const std::string& sql) = 0;
    // Statements without results, several separated by ';'.
    virtual void Exec(const std::string& sql) = 0;
    virtual bool InTransaction() = 0;
    // On SQLite the write lock is taken here (waiting up to the lock wait); on PostgreSQL each
    // row is locked when written.
    virtual void Begin() = 0;
    // ORA-02091 when the transaction could not be committed and was rolled back instead.
    virtual void Commit() { Exec("COMMIT"); }
    void Rollback() { Exec("ROLLBACK"); }
    void Savepoint(const std::string& name) { Exec("SAVEPOINT " + name); }
    void ReleaseSavepoint(const std::string& name) { Exec("RELEASE SAVEPOINT " + name); }
    void RollbackToSavepoint(const std::string& name) { Exec("ROLLBACK TO SAVEPOINT " + name); }
    // How long a write waits for another session's lock before ORA-00054; 0 fails at once.
    virtual void SetLockWait(int ms) = 0;
};

// uri: a file name or a SQLite URI (shared in-memory databases). ORA-01034 when it cannot open.
std::unique_ptr<StorageConnection> OpenSqliteStorage(const std::string& uri, int lockWaitMs);
// The SQLite handle, for what only SQLite has (SQL functions, change hooks); null for another engine.
sqlite3* SqliteHandle(StorageConnection& connection);
// Replaces the main database of `to` with a page copy of the one of `from` (both SQLite).
void CopyStorage(StorageConnection& from, StorageConnection& to);

// A value as the engine keeps it: dates as day numbers, '' as Null. copy: SQLite keeps its own
// copy of text and blobs (else the value must outlive the step).
void SqliteBind(sqlite3_stmt* statement, int index, const core::Variant& value, bool copy);
// ORA-01426 for an infinite number: SQLite's own arithmetic runs on to infinity.
core::Variant SqliteColumn(sqlite3_stmt* statement, int column);
// A value SQLite hands over (a function's argument, a recorded change), as SqliteColumn reads it.
core::Variant SqliteValue(sqlite3_value* value);

// conninfo: a libpq connection string or URI; password: kept out of it so it is never shown
// (empty: the libpq password file). ORA-12154 on a bad string, ORA-01017 on a refused login,
// ORA-12541 when the server cannot be reached.
std::unique_ptr<StorageConnection> OpenPostgresStorage(const std::string& conninfo, const std::string& password,
                                                       int lockWaitMs);
// An empty text when conninfo is a valid libpq connection string, else the one-line reason
// (never quoting a password).
std::string CheckPostgresConninfo(const std::string& conninfo);

// The server routines a statement met on PostgreSQL without a result to give (ora_call), each as
// "<length>:<name>;" and its arguments "<length>:<tagged value>;" or "-;" for Null, since last taken.
std::vector<std::string> TakePostgresCalls(StorageConnection& connection);

// A valid connection string (or URI) as key=value pairs without its password, and the password it
// named (empty: none), so the password can be kept apart and never shown.
struct PostgresConninfoParts {
    std::string conninfo, password;
};
PostgresConninfoParts SplitPostgresPassword(const std::string& conninfo);

// What a PostgreSQL error report carries, for turning it into the ORA error.
struct PostgresError {
    std::string sqlstate, message, schema, table, column, constraint;
    bool connectionLost = false;
};
[[noreturn]] void RaisePostgresError(const PostgresError& error);

}  // namespace db::engine
