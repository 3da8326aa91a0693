#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/db/engine/Storage.h"

namespace db::engine {

namespace {

[[noreturn]] void Ora(int code, const std::string& text) {
    throw core::DatabaseError(code, fmt::format("ORA-{:05d}: {}", code, text));
}

[[noreturn]] void Raise(sqlite3* db, int rc) {
    if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED)
        Ora(54, "resource busy and acquire with NOWAIT specified or timeout expired");
    Ora(600, std::string("internal error code, arguments: [sqlite], [") + sqlite3_errmsg(db) + "]");
}

class SqliteStatement : public StorageStatement {
public:
    SqliteStatement(sqlite3* db, sqlite3_stmt* st) : db_(db), st_(st) {}
    ~SqliteStatement() override { sqlite3_finalize(st_); }
    int ParameterCount() override { return sqlite3_bind_parameter_count(st_); }
    void Bind(int index, const core::Variant& value) override { SqliteBind(st_, index, value, true); }
    bool Step() override {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        sqlite3_reset(st_);
        Raise(db_, rc);
    }
    int ColumnCount() override { return sqlite3_column_count(st_); }
    std::string ColumnName(int column) override {
        const char* name = sqlite3_column_name(st_, column);
        return name ? name : "";
    }
    core::Variant Column(int column) override { return SqliteColumn(st_, column); }
    int64_t RowsAffected() override { return sqlite3_changes64(db_); }
    void Reset() override {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* st_;
};

class SqliteConnection : public StorageConnection {
public:
    explicit SqliteConnection(sqlite3* db) : db_(db) {}
    ~SqliteConnection() override {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db_);
    }
    StorageEngine Engine() const override { return StorageEngine::Sqlite; }
    std::unique_ptr<StorageStatement> Prepare(const std::string& sql) override {
        sqlite3_stmt* st = nullptr;
        if (int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr); rc != SQLITE_OK) Raise(db_, rc);
        return std::make_unique<SqliteStatement>(db_, st);
    }
    void Exec(const std::string& sql) override {
        if (int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK) Raise(db_, rc);
    }
    bool InTransaction() override { return !sqlite3_get_autocommit(db_); }
    // IMMEDIATE: a reader turning writer later could deadlock against another writer.
    void Begin() override { Exec("BEGIN IMMEDIATE"); }
    void SetLockWait(int ms) override { sqlite3_busy_timeout(db_, ms); }
    sqlite3* Handle() { return db_; }

private:
    sqlite3* db_;
};

}  // namespace

void SqliteBind(sqlite3_stmt* st, int idx, const core::Variant& v, bool copy) {
    const auto keep = copy ? SQLITE_TRANSIENT : SQLITE_STATIC;
    switch (v.Type()) {
        case core::VarType::Null: sqlite3_bind_null(st, idx); break;
        case core::VarType::Boolean: sqlite3_bind_int(st, idx, v.AsBoolean() ? 1 : 0); break;
        case core::VarType::Int64: sqlite3_bind_int64(st, idx, v.IntRef()); break;
        case core::VarType::Double: sqlite3_bind_double(st, idx, v.DoubleRef()); break;
        case core::VarType::String:
            if (v.StringRef().empty()) sqlite3_bind_null(st, idx);
            else sqlite3_bind_text(st, idx, v.StringRef().data(), static_cast<int>(v.StringRef().size()), keep);
            break;
        case core::VarType::DateTime: sqlite3_bind_double(st, idx, v.DateRef().Value()); break;
        case core::VarType::Blob:
            sqlite3_bind_blob(st, idx, v.BlobRef().data(), static_cast<int>(v.BlobRef().size()), keep);
            break;
    }
}

core::Variant SqliteColumn(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER: return core::Variant(static_cast<int64_t>(sqlite3_column_int64(st, i)));
        case SQLITE_FLOAT: {
            const double v = sqlite3_column_double(st, i);
            if (std::isinf(v)) Ora(1426, "numeric overflow");
            return core::Variant(v);
        }
        case SQLITE_TEXT: {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            return core::Variant(std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, i))));
        }
        case SQLITE_BLOB: {
            const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(st, i));
            return core::Variant(core::Blob(p, p + sqlite3_column_bytes(st, i)));
        }
        default: return core::Variant();
    }
}

std::unique_ptr<StorageConnection> OpenSqliteStorage(const std::string& uri, int lockWaitMs) {
    // Nothing reads SQLite's memory figures, and keeping them takes a lock around every one of
    // its allocations; set before SQLite starts (afterwards SQLite refuses it and keeps them).
    static const bool semContas = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)semContas;
    sqlite3* db = nullptr;
    // A connection serves one session, which one thread uses at a time: SQLite's own lock
    // around every call of it would only cost time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(uri.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        std::string msg = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        Ora(1034, "ORACLE not available (" + msg + ")");
    }
    auto connection = std::make_unique<SqliteConnection>(db);
    connection->SetLockWait(lockWaitMs);
    return connection;
}

void CopyStorage(StorageConnection& from, StorageConnection& to) {
    sqlite3* source = SqliteHandle(from);
    sqlite3* target = SqliteHandle(to);
    if (!source || !target) Ora(1034, "ORACLE not available (a copy needs two SQLite databases)");
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup) Ora(1034, std::string("ORACLE not available (") + sqlite3_errmsg(target) + ")");
    int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) Ora(1034, std::string("ORACLE not available (") + sqlite3_errstr(rc) + ")");
}

sqlite3* SqliteHandle(StorageConnection& connection) {
    if (connection.Engine() != StorageEngine::Sqlite) return nullptr;
    return static_cast<SqliteConnection&>(connection).Handle();
}

}  // namespace db::engine
