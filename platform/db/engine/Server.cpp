// Debian's library carries the pre-update hook; its declarations need the switch.
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include "platform/db/engine/Server.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cmath>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

#include "platform/core/Errors.h"
#include "platform/db/LockBusy.h"
#include "platform/db/engine/Access.h"
#include "platform/db/engine/Format.h"
#include "platform/db/engine/PgCalls.h"
#include "platform/db/engine/PgSchema.h"
#include "platform/db/engine/pg/PgFunctions.h"
#include "platform/db/engine/Plsql.h"
#include "platform/db/engine/SessionImpl.h"
#include "platform/db/engine/Storage.h"
#include "platform/db/engine/Tokenizer.h"
#include "platform/db/engine/WholeSet.h"

namespace db::engine {

namespace {

// Closed sessions' PostgreSQL connections kept for the next ones; a server rarely has more
// sessions closing and opening at once.
constexpr size_t kIdleConnections = 4;

[[noreturn]] void Ora(int code, const std::string& text) {
    throw core::DatabaseError(code, fmt::format("ORA-{:05d}: {}", code, text));
}

[[noreturn]] void Busy() { Ora(54, "resource busy and acquire with NOWAIT specified or timeout expired"); }

bool IsBusy(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }

// The first column of the first row as text; empty when there is none.
std::string QueryText(StorageConnection& db, const std::string& sql) {
    auto st = db.Prepare(sql);
    return st->Step() ? st->Column(0).AsString() : std::string();
}

// Cheap test before the full block check: the first word is BEGIN or DECLARE.
bool MaybeBlock(std::string_view sql) {
    size_t i = 0;
    while (i < sql.size()) {
        if (sql[i] == ' ' || (sql[i] >= '\t' && sql[i] <= '\r')) {
            ++i;
        } else if (sql.compare(i, 2, "--") == 0) {
            while (i < sql.size() && sql[i] != '\n') ++i;
        } else if (sql.compare(i, 2, "/*") == 0) {
            size_t e = sql.find("*/", i + 2);
            i = e == std::string_view::npos ? sql.size() : e + 2;
        } else {
            break;
        }
    }
    auto word = [&](const char* w) {
        size_t n = std::strlen(w);
        if (i + n > sql.size()) return false;
        for (size_t k = 0; k < n; ++k)
            if ((sql[i + k] & ~0x20) != w[k]) return false;
        return i + n == sql.size() || !(std::isalnum(static_cast<unsigned char>(sql[i + n])) || sql[i + n] == '_');
    };
    return word("BEGIN") || word("DECLARE");
}

VT VtOf(const core::Variant& v) {
    switch (v.Type()) {
        case core::VarType::Null: return VT::Null;
        case core::VarType::Boolean:
        case core::VarType::Int64:
        case core::VarType::Double: return VT::Number;
        case core::VarType::String: return v.StringRef().empty() ? VT::Null : VT::Text;
        case core::VarType::DateTime: return VT::Date;
        case core::VarType::Blob: return VT::Blob;
    }
    return VT::Unknown;
}

char VtChar(VT v) {
    switch (v) {
        case VT::Null: return 'n';
        case VT::Number: return 'N';
        case VT::Text: return 'S';
        case VT::Date: return 'D';
        case VT::Blob: return 'B';
        default: return 'u';
    }
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

const char* kInitSql = R"SQL(
CREATE TABLE IF NOT EXISTS "ORA$SEQ" (OWNER TEXT NOT NULL, NAME TEXT NOT NULL, NEXT_VALUE NUMERIC, INCREMENT_BY NUMERIC,
  MIN_VALUE NUMERIC, MAX_VALUE NUMERIC, CYCLE_FLAG INTEGER, SERIAL INTEGER, PRIMARY KEY (OWNER, NAME));
CREATE TABLE IF NOT EXISTS "ORA$CONSTRAINTS" (OWNER TEXT NOT NULL, TABLE_NAME TEXT, CONSTRAINT_NAME TEXT NOT NULL,
  COLUMNS TEXT, PRIMARY KEY (OWNER, CONSTRAINT_NAME));
-- Global temporary tables: each session works on a private copy of the table (ON_COMMIT DELETE or PRESERVE).
CREATE TABLE IF NOT EXISTS "ORA$TEMPORARY" (OWNER TEXT NOT NULL, NAME TEXT NOT NULL, ON_COMMIT TEXT, PRIMARY KEY (OWNER, NAME));
CREATE TABLE IF NOT EXISTS "ORA$VIEWS" (OWNER TEXT NOT NULL, NAME TEXT NOT NULL, SQL TEXT, COLUMNS TEXT,
  PRIMARY KEY (OWNER, NAME));
CREATE TABLE IF NOT EXISTS "SYS$DUAL" ("DUMMY" VARCHAR2(1));
INSERT INTO "SYS$DUAL" SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM "SYS$DUAL");
CREATE TABLE IF NOT EXISTS "SYS$USERS" ("USERNAME" VARCHAR2(128), "USER_ID" NUMBER, "CREATED" DATE,
  "PASSWORD_HASH" VARCHAR2(200), "SALT" VARCHAR2(64));
CREATE VIEW IF NOT EXISTS "SYS$ALL_USERS" ("USERNAME", "USER_ID", "CREATED") AS
  SELECT "USERNAME", "USER_ID", "CREATED" FROM "SYS$USERS";
CREATE VIEW IF NOT EXISTS "SYS$ALL_TAB_COLUMNS" ("OWNER", "TABLE_NAME", "COLUMN_NAME", "DATA_TYPE", "DATA_LENGTH",
  "DATA_PRECISION", "DATA_SCALE", "NULLABLE", "COLUMN_ID") AS
  SELECT substr(m.name, 1, instr(m.name, '$') - 1), substr(m.name, instr(m.name, '$') + 1), p.name,
         ora_dict('TYPE', p.type), ora_dict('LENGTH', p.type), ora_dict('PRECISION', p.type), ora_dict('SCALE', p.type),
         CASE WHEN p."notnull" THEN 'N' ELSE 'Y' END, p.cid + 1
    FROM sqlite_master m, pragma_table_info(m.name) p
   WHERE m.type = 'table' AND instr(m.name, '$') > 1 AND m.name NOT LIKE 'ORA$%';
-- Roles and their direct grants (to users or to other roles), as USER$ and SYSAUTH$ show them.
CREATE TABLE IF NOT EXISTS "SYS$ROLES" ("ROLE_ID" NUMBER, "NAME" VARCHAR2(128));
CREATE TABLE IF NOT EXISTS "SYS$SYSAUTH$" ("GRANTEE#" NUMBER, "PRIVILEGE#" NUMBER, "SEQUENCE#" NUMBER, "OPTION$" NUMBER);
CREATE VIEW IF NOT EXISTS "SYS$USER$" ("USER#", "NAME", "TYPE#") AS
  SELECT "USER_ID", "USERNAME", 1 FROM "SYS$USERS" UNION ALL SELECT "ROLE_ID", "NAME", 0 FROM "SYS$ROLES";
)SQL";

// Whether every object the start-up script creates is there already.
bool HasInitObjects(StorageConnection& db) {
    const std::string_view script = kInitSql;
    const std::string_view marker = "NOT EXISTS \"";
    std::string names;
    size_t count = 0;
    for (size_t p = script.find(marker); p != std::string_view::npos; p = script.find(marker, p)) {
        p += marker.size();
        size_t e = script.find('"', p);
        names += (names.empty() ? "'" : ", '") + std::string(script.substr(p, e - p)) + "'";
        ++count;
    }
    return QueryText(db, "SELECT count(*) FROM sqlite_master WHERE name IN (" + names + ")") == std::to_string(count);
}

const std::map<std::string, std::string>& DictionaryDecls() {
    static const std::map<std::string, std::string> decls = {
        {"OWNER", "VARCHAR2(128)"}, {"TABLE_NAME", "VARCHAR2(128)"}, {"COLUMN_NAME", "VARCHAR2(128)"},
        {"DATA_TYPE", "VARCHAR2(128)"}, {"DATA_LENGTH", "NUMBER"}, {"DATA_PRECISION", "NUMBER"},
        {"DATA_SCALE", "NUMBER"}, {"NULLABLE", "VARCHAR2(1)"}, {"COLUMN_ID", "NUMBER"},
        {"USERNAME", "VARCHAR2(128)"}, {"USER_ID", "NUMBER"}, {"CREATED", "DATE"},
        {"USER#", "NUMBER"}, {"NAME", "VARCHAR2(128)"}, {"TYPE#", "NUMBER"}};
    return decls;
}

// Whether a schema change may reach a global temporary table: the sessions' private copies are
// then brought up to date. Making tables, indexes, views and sequences, dropping all but tables,
// and writing the dictionary's books leave them as they are unless the temporary tables' own book
// is written; a schema script is mostly that.
bool MayChangeTemporaries(const Translation& tr) {
    if (!tr.columnChanges.empty()) return true;
    static constexpr std::string_view kLeaveThem[] = {"CREATE ",    "INSERT ",     "DELETE ",        "SELECT ",
                                                      "COMMENT ON ", "DROP VIEW ", "DROP INDEX ", "DROP SEQUENCE "};
    for (const auto& statement : tr.statements) {
        if (statement.find("ORA$TEMPORARY") != std::string::npos) return true;
        const std::string_view text(statement);
        if (std::none_of(std::begin(kLeaveThem), std::end(kLeaveThem), [&](std::string_view p) { return text.starts_with(p); }))
            return true;
    }
    return false;
}

}  // namespace

// Rewrites one column of a CREATE TABLE text as the engine writes it: "COL" DECL [DEFAULT (..)] [NOT NULL] ...
std::string ModifyColumnSql(const std::string& createSql, const ColumnChange& ch) {
    size_t open = createSql.find('(');
    if (open == std::string::npos) return createSql;
    // top-level items of the column list
    std::vector<std::pair<size_t, size_t>> items;
    int depth = 0;
    char quote = 0;
    size_t start = open + 1;
    for (size_t i = open + 1; i < createSql.size(); ++i) {
        char c = createSql[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') quote = c;
        else if (c == '(') ++depth;
        else if (c == ')') {
            if (depth == 0) {
                items.emplace_back(start, i);
                break;
            }
            --depth;
        } else if (c == ',' && depth == 0) {
            items.emplace_back(start, i);
            start = i + 1;
        }
    }
    const std::string wanted = QuoteIdent(ch.column);
    for (auto [b, e] : items) {
        std::string item = createSql.substr(b, e - b);
        size_t lead = item.find_first_not_of(" \n\t");
        if (lead == std::string::npos || item.compare(lead, wanted.size(), wanted) != 0) continue;
        size_t declStart = lead + wanted.size();
        while (declStart < item.size() && item[declStart] == ' ') ++declStart;
        size_t declEnd = declStart;
        int d = 0;
        while (declEnd < item.size() && (d > 0 || item[declEnd] != ' ')) {
            if (item[declEnd] == '(') ++d;
            if (item[declEnd] == ')') --d;
            ++declEnd;
        }
        std::string decl = ch.decl.empty() ? item.substr(declStart, declEnd - declStart) : ch.decl;
        std::string rest = item.substr(declEnd);
        if (ch.setDefault) {
            size_t p = rest.find(" DEFAULT (");
            if (p != std::string::npos) {
                size_t q = p + 10;
                int dd = 1;
                while (q < rest.size() && dd > 0) {
                    if (rest[q] == '(') ++dd;
                    if (rest[q] == ')') --dd;
                    ++q;
                }
                rest.erase(p, q - p);
            }
            if (!ch.defaultSql.empty()) rest = " DEFAULT (" + ch.defaultSql + ")" + rest;
        }
        if (ch.notNull >= 0) {
            size_t p = rest.find(" NOT NULL");
            if (p != std::string::npos) rest.erase(p, 9);
            if (ch.notNull == 1) rest += " NOT NULL";
        }
        return createSql.substr(0, b) + (b == open + 1 ? "" : " ") + wanted + " " + decl + rest + createSql.substr(e);
    }
    return createSql;
}

// ====================================================================== Session::Impl

Session::Impl::~Impl() {
    if (srv && srv->writer == this) srv->writer = nullptr;
    if (srv) ReleaseMarks();
    if (!db && storage && srv) {
        // the connection goes back as a new one would be, its temporary tables kept but empty
        pgStatements.clear();
        try {
            if (storage->InTransaction()) storage->Rollback();
            ResetPostgresConnection(*storage);
            storage->SetLockWait(srv->options.lockWaitMs);
            std::lock_guard<std::mutex> lock(srv->mutex);
            if (srv->idleConnections.size() < kIdleConnections) srv->idleConnections.push_back(std::move(storage));
        } catch (...) {
            // a lost connection is let go
        }
    }
    for (auto& [sql, c] : statements)
        if (c.stmt) sqlite3_finalize(c.stmt);
    statements.clear();
    if (seqDef) sqlite3_finalize(seqDef);
    if (seqOwner) sqlite3_finalize(seqOwner);
    if (db && storage && srv) {
        // The connection goes back for the next session, which then need not read the whole schema
        // again: nothing of this session stays on it. Its hooks and functions point at this session
        // (the next one sets its own before running anything), its transaction is rolled back and
        // its private copies of the temporary tables are kept but empty.
        try {
            sqlite3_busy_handler(db, nullptr, nullptr);
            sqlite3_preupdate_hook(db, nullptr, nullptr);
            if (storage->InTransaction()) storage->Rollback();
            std::vector<std::string> copies;
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "SELECT name FROM temp.sqlite_master WHERE type = 'table'", -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) copies.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
            for (const auto& name : copies) storage->Exec("DELETE FROM temp." + QuoteIdent(name));
            if (!sqlite3_next_stmt(db, nullptr) && !storage->InTransaction()) {
                storage->SetLockWait(srv->options.lockWaitMs);
                std::lock_guard<std::mutex> lock(srv->mutex);
                if (srv->idleConnections.size() < kIdleConnections) srv->idleConnections.push_back(std::move(storage));
            }
        } catch (...) {
            // closed instead
        }
    }
    // the storage rolls back what is still open as it closes
}

void Session::Impl::Exec(const std::string& sql) {
    if (!db) return storage->Exec(sql);
    auto& c = statements[sql];
    if (!c.stmt && sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &c.stmt, nullptr) != SQLITE_OK)
        Fail(sqlite3_errcode(db), nullptr);
    int rc = sqlite3_step(c.stmt);
    std::string msg = rc == SQLITE_DONE || rc == SQLITE_ROW ? "" : sqlite3_errmsg(db);
    sqlite3_reset(c.stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        if (pending) {
            auto p = pending;
            pending = nullptr;
            std::rethrow_exception(p);
        }
        if (IsBusy(rc)) Busy();
        Ora(600, "internal error code, arguments: [sqlite], [" + msg + "]");
    }
}

void Session::Impl::RollbackQuietly() {
    try {
        storage->Rollback();
    } catch (const core::DatabaseError&) {
    }
}

void Session::Impl::PushSavepoint() {
    Savepoint sp{fmt::format("ora_sp{}", savepoints.size() + 1), writing, changes.size()};
    if (sp.issued) Exec("SAVEPOINT " + sp.name);
    savepoints.push_back(std::move(sp));
}

void Session::Impl::ReleaseSavepoint() {
    Savepoint sp = savepoints.back();
    savepoints.pop_back();
    if (sp.issued && writing) Exec("RELEASE " + sp.name);
}

void Session::Impl::RollbackSavepoint() {
    Savepoint sp = savepoints.back();
    savepoints.pop_back();
    if (changes.size() > sp.mark) changes.resize(sp.mark);
    if (!sp.issued || !writing) return;
    // a failed statement may have ended the transaction already
    try {
        Exec("ROLLBACK TO " + sp.name);
        Exec("RELEASE " + sp.name);
    } catch (const core::DatabaseError&) {
    }
}

// ---------------------------------------------------------------------- write transaction

RowChange::RowChange(RowChange&& o) noexcept
    : op(o.op), db(std::move(o.db)), table(std::move(o.table)), oldRowid(o.oldRowid), newRowid(o.newRowid),
      values(std::move(o.values)), oldValues(std::move(o.oldValues)) {
    o.values.clear();
    o.oldValues.clear();
}

RowChange& RowChange::operator=(RowChange&& o) noexcept {
    if (this != &o) {
        for (auto* v : values) sqlite3_value_free(v);
        for (auto* v : oldValues) sqlite3_value_free(v);
        op = o.op;
        db = std::move(o.db);
        table = std::move(o.table);
        oldRowid = o.oldRowid;
        newRowid = o.newRowid;
        values = std::move(o.values);
        oldValues = std::move(o.oldValues);
        o.values.clear();
        o.oldValues.clear();
    }
    return *this;
}

RowChange::~RowChange() {
    for (auto* v : values) sqlite3_value_free(v);
    for (auto* v : oldValues) sqlite3_value_free(v);
}

namespace {

void RecordChange(void* ctx, sqlite3* db, int op, const char* zDb, const char* zName, sqlite3_int64 oldKey,
                  sqlite3_int64 newKey) {
    auto* I = static_cast<Session::Impl*>(ctx);
    if (!I->writing || std::strncmp(zName, "sqlite_", 7) == 0) return;
    RowChange c;
    c.op = op;
    c.db = zDb;
    c.table = zName;
    c.oldRowid = oldKey;
    c.newRowid = newKey;
    const int n = sqlite3_preupdate_count(db);
    for (int i = 0; i < n; ++i) {
        sqlite3_value* v = nullptr;
        if (op != SQLITE_DELETE && sqlite3_preupdate_new(db, i, &v) == SQLITE_OK) c.values.push_back(sqlite3_value_dup(v));
        if (op != SQLITE_INSERT && sqlite3_preupdate_old(db, i, &v) == SQLITE_OK) c.oldValues.push_back(sqlite3_value_dup(v));
    }
    I->changes.push_back(std::move(c));
}

int WaitForLock(void* ctx, int count) {
    auto* I = static_cast<Session::Impl*>(ctx);
    // short steps: a waiting writer should start soon after the other commits
    constexpr int kStepUs = 500;
    // the wait is measured by the clock: every step also costs SQLite's own retry
    const int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    if (count == 0) I->waitUntilUs = now + static_cast<int64_t>(I->waitMs) * 1000;
    if (now >= I->waitUntilUs) return 0;
    ::usleep(static_cast<useconds_t>(std::min<int64_t>(kStepUs, I->waitUntilUs - now)));
    return 1;
}

// The column names of a table, for putting recorded rows back.
std::vector<std::string> ColumnNames(sqlite3* db, const std::string& schema, const std::string& table) {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    std::string sql = "PRAGMA " + QuoteIdent(schema) + ".table_info(" + QuoteIdent(table) + ")";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    return out;
}

// Puts one recorded change back. Rows inserted again get new rowids (another session may have
// taken the old ones), which later changes of the same rows follow through moved.
bool ApplyChange(sqlite3* db, const RowChange& c, std::map<std::pair<std::string, int64_t>, int64_t>& moved) {
    std::string target = QuoteIdent(c.db) + "." + QuoteIdent(c.table);
    int64_t rowid = c.oldRowid;
    if (auto it = moved.find({target, rowid}); it != moved.end()) rowid = it->second;
    auto cols = ColumnNames(db, c.db, c.table);
    const size_t n = cols.size();
    if ((c.op != SQLITE_DELETE && c.values.size() != n) || (c.op != SQLITE_INSERT && c.oldValues.size() != n)) return false;
    std::string names, marks, same;
    for (size_t i = 0; i < n; ++i) {
        names += (i ? ", " : "") + QuoteIdent(cols[i]);
        marks += fmt::format("{}?{}", i ? ", " : "", i + 2);
        same += fmt::format(" AND {} IS ?{}", QuoteIdent(cols[i]), n + i + 2);
    }
    // an update or delete finds the row as this transaction left it, or another session changed it
    std::string sql = c.op == SQLITE_INSERT   ? "INSERT INTO " + target + " (" + names + ") VALUES (" + marks + ")"
                      : c.op == SQLITE_UPDATE ? "UPDATE " + target + " SET (" + names + ") = (" + marks + ") WHERE rowid = ?1" + same
                                              : "DELETE FROM " + target + " WHERE rowid = ?1" + same;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return false;
    if (c.op != SQLITE_INSERT) sqlite3_bind_int64(st, 1, rowid);
    for (size_t i = 0; i < c.values.size(); ++i) sqlite3_bind_value(st, static_cast<int>(i + 2), c.values[i]);
    for (size_t i = 0; i < c.oldValues.size(); ++i) sqlite3_bind_value(st, static_cast<int>(n + i + 2), c.oldValues[i]);
    const bool ok = sqlite3_step(st) == SQLITE_DONE && (c.op == SQLITE_INSERT || sqlite3_changes(db) == 1);
    sqlite3_finalize(st);
    if (ok && c.op == SQLITE_INSERT) moved[{target, c.newRowid}] = sqlite3_last_insert_rowid(db);
    if (ok && c.op == SQLITE_UPDATE && c.newRowid != c.oldRowid) moved[{target, c.newRowid}] = rowid;
    return ok;
}

}  // namespace

void Session::Impl::AcquireWrite(bool nowait) {
    if (writing) return;
    // one thread: a session of this process never waits for another one (on SQLite, where one
    // transaction writes at a time; PostgreSQL locks rows)
    if (db && srv->writer && srv->writer != this) srv->writer->Park();
    waitMs = nowait ? 0 : srv->options.lockWaitMs;
    // inside a running statement of this session the transaction is open: the first write upgrades it
    try {
        if (!storage->InTransaction()) storage->Begin();
    } catch (const core::DatabaseError& e) {
        waitMs = srv->options.lockWaitMs;
        // sessions of this program never wait on each other: what held the wait is another program
        if (db && !nowait && e.Code() == 54)
            Ora(54, fmt::format("resource busy and acquire with NOWAIT specified or timeout expired: another "
                                "program kept a transaction open on this database for over {:g} s (lock_wait_seconds)",
                                srv->options.lockWaitMs / 1000.0));
        throw;
    }
    waitMs = srv->options.lockWaitMs;
    writing = true;
    if (db) srv->writer = this;
    for (auto& sp : savepoints) {
        Exec("SAVEPOINT " + sp.name);
        sp.issued = true;
        sp.mark = changes.size();
    }
}

void Session::Impl::Park() {
    if (active > 0) Busy();  // still inside one of its statements: nothing can move under it
    if (bulk) Busy();        // its commits are still in the transaction a rollback would take back
    if (writing && storage->InTransaction()) RollbackQuietly();
    writing = false;
    if (srv->writer == this) srv->writer = nullptr;
    for (auto& sp : savepoints) sp.issued = false;
    parked = !changes.empty();
}

void Session::Impl::Unpark() {
    std::vector<RowChange> kept = std::move(changes);
    changes.clear();
    std::vector<Savepoint> stack = savepoints;
    savepoints.clear();
    parked = false;
    AcquireWrite(false);
    std::map<std::pair<std::string, int64_t>, int64_t> moved;
    size_t next = 0;
    auto issueUpTo = [&](size_t mark) {
        for (; next < stack.size() && stack[next].mark <= mark; ++next) {
            Exec("SAVEPOINT " + stack[next].name);
            savepoints.push_back(Savepoint{stack[next].name, true, changes.size()});
        }
    };
    for (size_t i = 0; i < kept.size(); ++i) {
        issueUpTo(i);
        if (!ApplyChange(db, kept[i], moved)) {
            // another session of this process committed over these rows: this transaction is lost
            RollbackQuietly();
            writing = false;
            srv->writer = nullptr;
            changes.clear();
            savepoints = stack;
            for (auto& sp : savepoints) sp.issued = false, sp.mark = 0;
            Ora(60, "deadlock detected while waiting for resource");
        }
    }
    issueUpTo(kept.size());
}

void Session::Impl::SyncTemporaryTables() {
    const uint64_t version = srv->temporariesVersion.load();
    if (temporaryVersion == version || active > 0) return;
    temporaryVersion = version;
    if (!db) return SyncPostgresTemporaryTables(*storage);
    std::map<std::string, std::string> wanted;  // SQLite name -> ON COMMIT
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT OWNER || '$' || NAME, ON_COMMIT FROM \"ORA$TEMPORARY\"", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        wanted[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    sqlite3_finalize(st);
    std::vector<std::string> present;
    sqlite3_prepare_v2(db, "SELECT name FROM temp.sqlite_master WHERE type = 'table'", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) present.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const auto& name : present)
        if (!wanted.count(name)) storage->Exec("DROP TABLE temp." + QuoteIdent(name));
    deleteOnCommit.clear();
    for (const auto& [name, onCommit] : wanted) {
        if (onCommit == "DELETE") deleteOnCommit.push_back(name);
        if (std::find(present.begin(), present.end(), name) != present.end()) continue;
        // the copy has the declared types and constraints of the table in the database
        std::string create = QueryText(*storage, "SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = " + QuoteString(name));
        if (create.rfind("CREATE TABLE ", 0) != 0) continue;
        storage->Exec("CREATE TEMP TABLE " + create.substr(13));
    }
    // columns added to a table since its copy was made join the copy, its rows keeping their values
    std::vector<std::string> adds;
    sqlite3_prepare_v2(db, "SELECT m.name, m.type, m.dflt_value, m.\"notnull\" FROM pragma_table_info(?1, 'main') m "
                           "WHERE m.name NOT IN (SELECT c.name FROM pragma_table_info(?1, 'temp') c)", -1, &st, nullptr);
    for (const auto& name : present) {
        if (!wanted.count(name)) continue;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        auto text = [&](int i) {
            const unsigned char* p = sqlite3_column_text(st, i);
            return p ? std::string(reinterpret_cast<const char*>(p)) : std::string();
        };
        while (sqlite3_step(st) == SQLITE_ROW)
            adds.push_back(CopyColumnSql("temp." + QuoteIdent(name), text(0), text(1), text(2), sqlite3_column_int(st, 3) != 0));
    }
    sqlite3_finalize(st);
    for (const auto& sql : adds) storage->Exec(sql);
}

void Session::Impl::BeginStatement(bool writes, bool nowait) {
    SyncTemporaryTables();
    if (parked) Unpark();
    // a shared in-memory database shows uncommitted rows: the writer steps aside for a reader
    else if (!writes && srv->memory && srv->writer && srv->writer != this && srv->writer->active == 0) srv->writer->Park();
    if (writes) AcquireWrite(nowait);
}

void Session::Impl::AutoCommit(bool ok) {
    // outside a client transaction each outermost statement is its own transaction
    if (!clientTx && savepoints.empty() && active == 0 && (writing || parked)) EndWork(ok);
}

void Session::Impl::ReleaseMarks() {
    for (uint64_t m : marks) srv->marks->Release(m);
    marks.clear();
}

void Session::Impl::EndWork(bool commit) {
    if (parked && commit) Unpark();
    if (writing && storage->InTransaction()) {
        if (commit) {
            for (const auto& t : deleteOnCommit) Exec("DELETE FROM temp." + QuoteIdent(t));
        }
        if (bulk && commit) {
            // committed as the session sees it; the SQLite transaction goes on to EndBulk
            ReleaseMarks();
            changes.clear();
            for (auto& sp : savepoints) sp.mark = 0;
            return;
        }
        Exec(commit ? "COMMIT" : "ROLLBACK");
    }
    writing = false;
    parked = false;
    if (srv->writer == this) srv->writer = nullptr;
    ReleaseMarks();
    changes.clear();
    for (auto& sp : savepoints) sp.issued = false, sp.mark = 0;
}

// PostgreSQL's own sequence, as a statement's NEXTVAL and CURRVAL call it.
VT Session::Impl::RoutineType(const std::string& routine) {
    std::lock_guard<std::mutex> lock(srv->mutex);
    auto it = srv->routineTypes.find(routine);
    return it == srv->routineTypes.end() ? VT::Unknown : it->second;
}

double Session::Impl::PostgresSequenceCall(bool next, const std::string& schema, const std::string& name) {
    const std::string owner = SequenceSchema(schema, name);
    if (owner.empty()) Ora(2289, "sequence does not exist");
    auto st = storage->Prepare(fmt::format("SELECT {}({})::numeric", next ? "nextval" : "currval",
                                           QuoteString(QuoteIdent(owner) + "." + QuoteIdent(name))));
    st->Step();
    return st->Column(0).AsFloat();
}

std::string Session::Impl::SequenceSchema(const std::string& qualified, const std::string& name) {
    std::string schema, linkName;
    SplitLink(qualified, schema, linkName);
    if (!linkName.empty()) CheckLink(linkName);
    // the link's sequence belongs to the same user's schema there: its grant is the same
    if (db && (!linkName.empty() || !link.empty())) return schema;
    return db ? schema : PostgresOwner(*storage, PostgresObject::Sequence, schema, name, srv->schemas);
}

double Session::Impl::NextVal(const std::string& qualified, const std::string& name) {
    std::string schema, linkName;
    SplitLink(qualified, schema, linkName);
    if (linkName.empty()) linkName = link;
    if (!linkName.empty()) CheckLink(linkName);
    if (!db) return PostgresSequenceCall(true, schema, name);
    if (!linkName.empty()) return LinkNextVal(linkName, schema, name);
    if (!seqOwner)
        sqlite3_prepare_v3(db, "SELECT OWNER FROM \"ORA$SEQ\" WHERE NAME = ?1", -1, SQLITE_PREPARE_PERSISTENT, &seqOwner, nullptr);
    if (!seqDef)
        sqlite3_prepare_v3(db,
                           "SELECT NEXT_VALUE, INCREMENT_BY, MIN_VALUE, MAX_VALUE, CYCLE_FLAG, SERIAL FROM \"ORA$SEQ\" "
                           "WHERE OWNER = ?1 AND NAME = ?2",
                           -1, SQLITE_PREPARE_PERSISTENT, &seqDef, nullptr);
    std::string owner = schema;
    if (owner.empty()) {
        sqlite3_reset(seqOwner);
        sqlite3_bind_text(seqOwner, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::string> owners;
        while (sqlite3_step(seqOwner) == SQLITE_ROW)
            owners.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(seqOwner, 0)));
        sqlite3_reset(seqOwner);
        for (const auto& s : srv->schemas)
            if (owner.empty() && std::find(owners.begin(), owners.end(), s) != owners.end()) owner = s;
        if (owner.empty()) Ora(2289, "sequence does not exist");
    }
    // the statement named no schema: its owner is known only now
    if (schema.empty()) Using(ObjectUse{owner, name, Privilege::Select, true});
    if (seqDefsVersion != srv->schemaVersion.load()) {
        seqDefs.clear();
        seqDefsVersion = srv->schemaVersion.load();
    }
    std::string key = owner + "." + name;
    if (auto it = seqDefs.find(key); it != seqDefs.end()) {
        const double value = srv->sequences->Next(owner, name, it->second);
        currval[key] = value;
        currval["." + name] = value;
        return value;
    }
    sqlite3_reset(seqDef);
    sqlite3_bind_text(seqDef, 1, owner.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(seqDef, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(seqDef);
    if (rc != SQLITE_ROW) {
        std::string msg = sqlite3_errmsg(db);
        sqlite3_reset(seqDef);
        if (rc == SQLITE_DONE) Ora(2289, "sequence does not exist");
        if (IsBusy(rc)) Busy();
        Ora(600, "internal error code, arguments: [sqlite], [" + msg + "]");
    }
    SequenceDef def{sqlite3_column_double(seqDef, 0), sqlite3_column_double(seqDef, 1), sqlite3_column_double(seqDef, 2),
                    sqlite3_column_double(seqDef, 3), sqlite3_column_int(seqDef, 4) == 1, sqlite3_column_int64(seqDef, 5)};
    sqlite3_reset(seqDef);
    seqDefs[key] = def;
    const double value = srv->sequences->Next(owner, name, def);
    currval[key] = value;
    currval["." + name] = value;
    return value;
}

double Session::Impl::CurrVal(const std::string& qualified, const std::string& name) {
    std::string schema, linkName;
    SplitLink(qualified, schema, linkName);
    if (linkName.empty()) linkName = link;
    if (!linkName.empty()) CheckLink(linkName);
    if (!db) return PostgresSequenceCall(false, schema, name);
    auto it = currval.find(schema + "." + name + (linkName.empty() ? "" : "@" + linkName));
    if (it == currval.end())
        Ora(8002, "sequence " + name + ".CURRVAL is not yet defined in this session");
    return it->second;
}

bool Session::Impl::IsSchema(const std::string& qualified) {
    std::string name, linkName;
    SplitLink(qualified, name, linkName);
    if (!linkName.empty()) {
        CheckLink(linkName);
        if (name.empty()) return true;
    }
    return std::find(srv->schemas.begin(), srv->schemas.end(), name) != srv->schemas.end();
}

std::string Session::Impl::IndexSchema(const std::string& schema, const std::string& index) {
    if (!db) return PostgresOwner(*storage, PostgresObject::Index, schema, index, srv->schemas);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?1", -1, &st, nullptr);
    std::string found;
    for (const auto& s : srv->schemas) {
        if (!schema.empty() && s != schema) continue;
        std::string phys = s + "$" + index;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, phys.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            found = s;
            break;
        }
    }
    sqlite3_finalize(st);
    return found;
}

void SplitLink(const std::string& qualified, std::string& schema, std::string& link) {
    const size_t at = qualified.find('@');
    schema = qualified.substr(0, at);
    link = at == std::string::npos ? std::string() : qualified.substr(at + 1);
}

std::string LinkAttachment(const std::string& link) { return "ORA$LINK$" + link; }

void Session::Impl::CheckLink(const std::string& name) {
    if (!srv->options.links.count(name))
        Ora(2019, "connection description for remote database not found");
    // a kept connection may have it from an earlier session
    if (db && !sqlite3_db_filename(db, LinkAttachment(name).c_str()))
        storage->Exec("ATTACH DATABASE " + QuoteString(srv->links.at(name).uri) + " AS " + QuoteIdent(LinkAttachment(name)));
}

SessionState& Session::Impl::CurrentState() {
    if (link.empty()) return state;
    auto it = linkStates.find(link);
    if (it != linkStates.end()) return it->second;
    // the same user, with package variables of its own
    SessionState there;
    there.user = state.user;
    there.uid = state.uid;
    there.roles = state.roles;
    there.nlsDateFormat = state.nlsDateFormat;
    there.nlsNumericChars = state.nlsNumericChars;
    there.nlsDateLanguage = state.nlsDateLanguage;
    there.sessionTimeZone = state.sessionTimeZone;
    return linkStates.emplace(link, std::move(there)).first->second;
}

// A sequence of the linked database: its definition there, its values from the link's own store.
double Session::Impl::LinkNextVal(const std::string& linkName, const std::string& schema, const std::string& name) {
    const std::string in = QuoteIdent(LinkAttachment(linkName)) + ".";
    sqlite3_stmt* st = nullptr;
    std::string owner = schema;
    if (owner.empty()) {
        sqlite3_prepare_v2(db, ("SELECT OWNER FROM " + in + "\"ORA$SEQ\" WHERE NAME = ?1").c_str(), -1, &st, nullptr);
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::string> owners;
        while (sqlite3_step(st) == SQLITE_ROW) owners.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        for (const auto& s : srv->schemas)
            if (owner.empty() && std::find(owners.begin(), owners.end(), s) != owners.end()) owner = s;
        if (owner.empty()) Ora(2289, "sequence does not exist");
    }
    sqlite3_prepare_v2(db,
                       ("SELECT NEXT_VALUE, INCREMENT_BY, MIN_VALUE, MAX_VALUE, CYCLE_FLAG, SERIAL FROM " + in +
                        "\"ORA$SEQ\" WHERE OWNER = ?1 AND NAME = ?2").c_str(),
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, owner.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) {
        std::string msg = sqlite3_errmsg(db);
        sqlite3_finalize(st);
        if (rc == SQLITE_DONE) Ora(2289, "sequence does not exist");
        if (IsBusy(rc)) Busy();
        Ora(600, "internal error code, arguments: [sqlite], [" + msg + "]");
    }
    SequenceDef def{sqlite3_column_double(st, 0), sqlite3_column_double(st, 1), sqlite3_column_double(st, 2),
                    sqlite3_column_double(st, 3), sqlite3_column_int(st, 4) == 1, sqlite3_column_int64(st, 5)};
    sqlite3_finalize(st);
    const double value = srv->links.at(linkName).sequences->Next(owner, name, def);
    currval[owner + "." + name + "@" + linkName] = value;
    currval["." + name + "@" + linkName] = value;
    return value;
}

// Whether the database holds a table ('t') or view ('v') of this name, 0 when none. The catalogue
// has no index by name and a statement's names are looked up in each schema in turn: once the schema
// holds still for a few look-ups its names are read whole (a run of DDL, as init's, looks each one
// up alone), and a miss reads them again when another program has changed that schema since.
char Session::Impl::ObjectType(const std::string& database, const std::string& phys) {
    if (objectTypesVersion != srv->schemaVersion.load()) {
        objectTypes.clear();
        objectTypesVersion = srv->schemaVersion.load();
        lookupsSinceSchemaChange = 0;
    }
    auto read = [&](const std::string& sql, auto&& row) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        if (sql.find("?1") != std::string::npos) sqlite3_bind_text(st, 1, phys.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) row(st);
        sqlite3_finalize(st);
    };
    auto typeOf = [](sqlite3_stmt* st, int column) {
        return std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(st, column))) == "view" ? 'v' : 't';
    };
    const std::string master = QuoteIdent(database) + ".sqlite_master WHERE type IN ('table', 'view')";
    auto it = objectTypes.find(database);
    if (it == objectTypes.end() && ++lookupsSinceSchemaChange <= 8) {
        char type = 0;
        read("SELECT type FROM " + master + " AND name = ?1", [&](sqlite3_stmt* st) { type = typeOf(st, 0); });
        return type;
    }
    int64_t cookie = -1;
    auto readCookie = [&] {
        read("PRAGMA " + QuoteIdent(database) + ".schema_version", [&](sqlite3_stmt* st) { cookie = sqlite3_column_int64(st, 0); });
        return cookie;
    };
    if (it != objectTypes.end()) {
        if (auto found = it->second.types.find(phys); found != it->second.types.end()) return found->second;
        if (readCookie() == it->second.cookie) return 0;
    } else {
        it = objectTypes.try_emplace(database).first;
        readCookie();
    }
    ObjectNames& names = it->second;
    names.cookie = cookie;
    names.types.clear();
    read("SELECT name, type FROM " + master, [&](sqlite3_stmt* st) {
        names.types.emplace(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), typeOf(st, 1));
    });
    auto found = names.types.find(phys);
    return found == names.types.end() ? 0 : found->second;
}

namespace {

// What one SQLite statement of the engine's DDL does to the main database's tables and views.
struct NameChange {
    bool known = false;  // a statement whose effect is known
    std::string name;    // the physical name it makes or drops (empty: none)
    char type = 0;       // 't' or 'v' made, 0 dropped
};

// The quoted name at the front of text, without its quotes ("main." before it allowed).
bool TakeQuotedName(std::string_view text, std::string& name) {
    if (text.starts_with("main.")) text.remove_prefix(5);
    if (text.empty() || text[0] != '"') return false;
    name.clear();
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] != '"') {
            name += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '"') {
            name += '"';
            ++i;
        } else {
            return i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '(';
        }
    }
    return false;
}

NameChange NameChangeOf(std::string_view sql) {
    NameChange c;
    static constexpr std::pair<const char*, char> kMaking[] = {
        {"CREATE TABLE ", 't'}, {"CREATE VIEW ", 'v'}, {"DROP VIEW IF EXISTS ", 0}, {"DROP VIEW ", 0}, {"DROP TABLE ", 0}};
    for (const auto& [prefix, type] : kMaking) {
        if (!sql.starts_with(prefix)) continue;
        c.known = TakeQuotedName(sql.substr(std::string_view(prefix).size()), c.name);
        c.type = type;
        return c;
    }
    // statements that leave the tables' and views' names as they are
    static constexpr const char* kKeeping[] = {"SELECT ",      "INSERT ",      "UPDATE ",
                                               "DELETE ",      "CREATE INDEX ", "CREATE UNIQUE INDEX ",
                                               "DROP INDEX ",  "COMMENT ON "};
    for (const char* prefix : kKeeping)
        if (sql.starts_with(prefix)) c.known = true;
    if (sql.starts_with("ALTER TABLE ") && (sql.find(" RENAME ") == std::string_view::npos)) c.known = true;
    return c;
}

}  // namespace

void Session::Impl::KeepObjectNames(const Translation& tr, uint64_t before) {
    if (!db || objectTypesVersion != before) return;
    std::vector<NameChange> changes;
    for (const auto& sql : tr.statements) {
        NameChange c = NameChangeOf(sql);
        if (!c.known) return;
        if (!c.name.empty()) changes.push_back(std::move(c));
    }
    objectTypesVersion = before + 1;
    auto it = objectTypes.find("main");
    if (it == objectTypes.end()) return;
    for (const NameChange& c : changes) {
        if (c.type) it->second.types[c.name] = c.type;
        else it->second.types.erase(c.name);
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA main.schema_version", -1, &st, nullptr);
    it->second.cookie = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
}

std::shared_ptr<const TableDef> Session::Impl::Load(const std::string& schema, const std::string& name,
                                                    const std::string& database) {
    if (!db) return LoadPostgresTable(*storage, schema, name);
    std::string phys = schema + "$" + name;
    const std::string in = QuoteIdent(database) + ".";
    sqlite3_stmt* st = nullptr;
    const char type = ObjectType(database, phys);
    if (!type) return nullptr;
    auto def = std::make_shared<TableDef>();
    def->schema = schema;
    def->name = name;
    def->isView = type == 'v';
    def->sqlRef = database == "main" ? QuoteIdent(phys) : in + QuoteIdent(phys);
    if (!def->isView) {
        sqlite3_prepare_v2(db, (in + "\"ORA$TEMPORARY\" WHERE OWNER = ?1 AND NAME = ?2").insert(0, "SELECT 1 FROM ").c_str(), -1,
                           &st, nullptr);
        sqlite3_bind_text(st, 1, schema.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        def->temporary = sqlite3_step(st) == SQLITE_ROW;
        sqlite3_finalize(st);
    }
    std::string columnsText;
    bool registered = false;
    if (def->isView) {
        sqlite3_prepare_v2(db, ("SELECT COLUMNS FROM " + in + "\"ORA$VIEWS\" WHERE OWNER = ?1 AND NAME = ?2").c_str(), -1, &st,
                           nullptr);
        sqlite3_bind_text(st, 1, schema.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            registered = true;
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            columnsText = p ? p : "";
        }
        sqlite3_finalize(st);
    }
    if (registered) {
        size_t pos = 0;
        while (pos < columnsText.size()) {
            size_t nl = columnsText.find('\n', pos);
            std::string line = columnsText.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
            pos = nl == std::string::npos ? columnsText.size() : nl + 1;
            size_t tab = line.find('\t');
            ColumnDef c;
            c.name = line.substr(0, tab);
            c.decl = tab == std::string::npos ? "" : line.substr(tab + 1);
            c.type = TypeFromDecl(c.decl);
            def->columns.push_back(c);
        }
        return def;
    }
    // the definition, not this session's copy of a global temporary table, which may lag behind it
    std::string pragma = "PRAGMA " + in + "table_info(" + QuoteIdent(phys) + ")";
    sqlite3_prepare_v2(db, pragma.c_str(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ColumnDef c;
        c.name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        const unsigned char* t = sqlite3_column_text(st, 2);
        c.decl = t ? reinterpret_cast<const char*>(t) : "";
        if (c.decl.empty() && schema == "SYS") {
            auto it = DictionaryDecls().find(c.name);
            if (it != DictionaryDecls().end()) c.decl = it->second;
        }
        c.type = TypeFromDecl(c.decl);
        c.notNull = sqlite3_column_int(st, 3) != 0;
        def->columns.push_back(c);
    }
    sqlite3_finalize(st);
    return def;
}

const TableDef* Session::Impl::FindTable(const std::string& qualified, const std::string& name) {
    std::string schema, linkName;
    SplitLink(qualified, schema, linkName);
    if (linkName.empty()) linkName = link;
    if (!linkName.empty()) CheckLink(linkName);
    // PostgreSQL: a link is this database
    if (!db) linkName.clear();
    auto lookup = [&](const std::string& s) -> const TableDef* {
        std::string key = s + "." + name;
        if (!linkName.empty()) key += "@" + linkName;
        {
            std::lock_guard<std::mutex> lock(srv->mutex);
            uint64_t v = srv->schemaVersion.load();
            if (srv->tablesVersion != v) {
                srv->tables.clear();
                srv->tablesVersion = v;
            }
            auto it = srv->tables.find(key);
            if (it != srv->tables.end()) return it->second.get();
        }
        auto def = linkName.empty() ? Load(s, name) : Load(s, name, LinkAttachment(linkName));
        std::lock_guard<std::mutex> lock(srv->mutex);
        auto& slot = srv->tables[key];
        slot = def;
        return slot.get();
    };
    if (!schema.empty()) return IsSchema(schema) ? lookup(schema) : nullptr;
    for (const auto& s : srv->schemas)
        if (const TableDef* t = lookup(s)) return t;
    return nullptr;
}

void Session::Impl::Fail(int rc, const Translation* tr) {
    if (pending) {
        auto p = pending;
        pending = nullptr;
        std::rethrow_exception(p);
    }
    std::string msg = sqlite3_errmsg(db);
    auto after = [&](const char* prefix) -> std::string {
        size_t p = msg.find(prefix);
        return p == std::string::npos ? std::string() : msg.substr(p + std::strlen(prefix));
    };
    auto splitPhys = [&](const std::string& tableCol, std::string& s, std::string& t, std::string& c) {
        size_t dot = tableCol.find('.');
        std::string table = tableCol.substr(0, dot);
        c = dot == std::string::npos ? "" : tableCol.substr(dot + 1);
        size_t dollar = table.find('$');
        s = dollar == std::string::npos ? "" : table.substr(0, dollar);
        t = dollar == std::string::npos ? table : table.substr(dollar + 1);
    };
    if (IsBusy(rc)) Busy();
    if (msg.rfind("UNIQUE constraint failed: ", 0) == 0) {
        std::string list = after("UNIQUE constraint failed: ");
        std::string s, t, cols, c;
        size_t pos = 0;
        while (pos < list.size()) {
            size_t comma = list.find(", ", pos);
            std::string one = list.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
            pos = comma == std::string::npos ? list.size() : comma + 2;
            splitPhys(one, s, t, c);
            cols += (cols.empty() ? "" : ",") + c;
        }
        std::string cname;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT CONSTRAINT_NAME FROM \"ORA$CONSTRAINTS\" WHERE OWNER = ?1 AND TABLE_NAME = ?2 AND COLUMNS = ?3",
                               -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, s.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, t.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, cols.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) cname = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
        if (t == "SEQ" && s == "ORA") Ora(955, "name is already used by an existing object");
        Ora(1, fmt::format("unique constraint ({}.{}) violated", s, cname.empty() ? t : cname));
    }
    if (msg.rfind("NOT NULL constraint failed: ", 0) == 0) {
        std::string s, t, c;
        splitPhys(after("NOT NULL constraint failed: "), s, t, c);
        if (tr && tr->isUpdate) Ora(1407, fmt::format("cannot update (\"{}\".\"{}\".\"{}\") to NULL", s, t, c));
        Ora(1400, fmt::format("cannot insert NULL into (\"{}\".\"{}\".\"{}\")", s, t, c));
    }
    if (msg.rfind("CHECK constraint failed: ", 0) == 0) {
        std::string owner = tr && !tr->targetTable.empty() ? tr->targetTable.substr(0, tr->targetTable.find('.')) : "";
        Ora(2290, fmt::format("check constraint ({}.{}) violated", owner, after("CHECK constraint failed: ")));
    }
    if (msg.find("already exists") != std::string::npos) Ora(955, "name is already used by an existing object");
    if (msg.rfind("no such table", 0) == 0 || msg.rfind("no such view", 0) == 0) Ora(942, "table or view does not exist");
    if (msg.rfind("no such index", 0) == 0) Ora(1418, "specified index does not exist");
    if (msg.rfind("no such column: ", 0) == 0) {
        std::string col = after("no such column: ");
        std::string quoted;
        size_t pos = 0;
        while (pos <= col.size()) {
            size_t dot = col.find('.', pos);
            quoted += (quoted.empty() ? "\"" : ".\"") + col.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos) + "\"";
            if (dot == std::string::npos) break;
            pos = dot + 1;
        }
        Ora(904, quoted + ": invalid identifier");
    }
    if (msg.find("ORDER BY term out of range") != std::string::npos)
        Ora(1785, "ORDER BY item must be the number of a SELECT-list expression");
    if (msg.rfind("ambiguous column name", 0) == 0) Ora(918, "column ambiguously defined");
    if (msg.find("misuse of aggregate") != std::string::npos || msg.find("misuse of window") != std::string::npos)
        Ora(934, "group function is not allowed here");
    if (msg.find("syntax error") != std::string::npos || msg.find("incomplete input") != std::string::npos)
        Ora(933, "SQL command not properly ended");
    if (msg.find("datatype mismatch") != std::string::npos) Ora(932, "inconsistent datatypes");
    if (msg.find("SELECTs to the left and right") != std::string::npos)
        Ora(1789, "query block has incorrect number of result columns");
    if (msg.find("sub-select returns") != std::string::npos || msg.find("row value misused") != std::string::npos)
        Ora(913, "too many values");
    if (msg.find("may not be modified") != std::string::npos || msg.find("cannot modify") != std::string::npos)
        Ora(1732, "data manipulation operation not legal on this view");
    if (msg.find("no such function") != std::string::npos) Ora(904, "\"" + after("no such function: ") + "\": invalid identifier");
    // deeper than SQLite's parser takes once the translator has flattened what it can
    if (msg.find("parser stack overflow") != std::string::npos || msg.find("too large") != std::string::npos)
        Ora(6500, "PL/SQL: storage error: statement nested too deeply");
    Ora(600, "internal error code, arguments: [sqlite], [" + msg + "]");
}

// ====================================================================== Session

Session::Session(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) { impl_->self = this; }
Session::~Session() = default;

SessionState& Session::State() { return impl_->CurrentState(); }
Server& Session::GetServer() { return *impl_->server; }
std::string Session::UserName() const { return impl_->state.user; }
bool Session::InTransaction() const { return impl_->clientTx; }

// SQLite's data version pragma moves with each commit of another connection, looked at when
// asked (the pager's own counter waits for its next read); the session's own rows, committed
// or not, are counted apart. PostgreSQL has no such counter.
std::optional<DataMark> Session::Mark() {
    sqlite3* db = impl_->db;
    if (!db) return std::nullopt;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA main.data_version", -1, &st, nullptr) != SQLITE_OK) return std::nullopt;
    std::optional<DataMark> mark;
    if (sqlite3_step(st) == SQLITE_ROW) mark = DataMark{sqlite3_column_int64(st, 0), sqlite3_total_changes64(db)};
    sqlite3_finalize(st);
    return mark;
}

void Session::StartTransaction() { impl_->clientTx = true; }

void Session::Commit() {
    impl_->clientTx = false;
    impl_->EndWork(true);
}

void Session::Rollback() {
    impl_->clientTx = false;
    impl_->EndWork(false);
}

void Session::ServerCommit() { impl_->EndWork(true); }
void Session::ServerRollback() { impl_->EndWork(false); }

void Session::BeginBulk() { impl_->bulk = impl_->db != nullptr; }

void Session::EndBulk() {
    if (!impl_->bulk) return;
    impl_->bulk = false;
    impl_->EndWork(true);
}

std::string Session::Translate(std::string_view sql) {
    Translation t = db::engine::Translate(sql, {}, *impl_, impl_->srv->catalog);
    std::string out;
    for (const auto& s : t.statements) out += (out.empty() ? "" : ";\n") + s;
    return out;
}

namespace {

// A column the translator could not type takes the type of its first value.
db::FieldType TypeOfValues(const std::vector<std::vector<core::Variant>>& rows, size_t column) {
    for (const auto& row : rows) {
        const core::Variant& v = row[column];
        if (v.IsNull()) continue;
        if (v.IsNumeric()) return db::FieldType::Float;
        if (v.Type() == core::VarType::Blob) return db::FieldType::Blob;
        return db::FieldType::String;
    }
    return db::FieldType::String;
}

// A value as its column's type shows it to the client, in the session's formats.
struct ValueConversion {
    char dec;
    char group;
    const std::string& dateFormat;
    const std::string& dateLanguage;

    void Apply(core::Variant& v, db::FieldType ft) const {
        switch (ft) {
            case db::FieldType::DateTime:
            case db::FieldType::Date:
                if (v.IsNumeric()) {
                    ora::CheckDateRange(v.AsFloat());
                    v = core::Variant(core::DateTime(v.AsFloat()));
                } else if (v.IsString()) {
                    try {
                        v = core::Variant(ora::ParseDateImplicit(v.StringRef(), dateFormat, dateLanguage));
                    } catch (const core::DatabaseError&) {
                    }
                }
                break;
            case db::FieldType::Float:
                if (v.Type() == core::VarType::Int64) v = core::Variant(static_cast<double>(v.IntRef()));
                else if (v.IsString()) {
                    double d;
                    if (ora::TryParseNumber(v.StringRef(), dec, group, d)) v = core::Variant(d);
                }
                break;
            case db::FieldType::Integer:
            case db::FieldType::Smallint:
                if (v.Type() == core::VarType::Double) v = core::Variant(static_cast<int64_t>(std::llround(v.DoubleRef())));
                else if (v.IsString()) {
                    double d;
                    if (ora::TryParseNumber(v.StringRef(), dec, group, d)) v = core::Variant(static_cast<int64_t>(std::llround(d)));
                }
                break;
            case db::FieldType::String:
            case db::FieldType::Memo:
                if (v.Type() == core::VarType::Int64) v = core::Variant(std::to_string(v.IntRef()));
                else if (v.Type() == core::VarType::Double) v = core::Variant(ora::NumberText(v.DoubleRef(), dec));
                else if (v.Type() == core::VarType::Blob) v = core::Variant(std::string(v.BlobRef().begin(), v.BlobRef().end()));
                break;
            case db::FieldType::Blob:
                if (v.IsString()) v = core::Variant(core::Blob(v.StringRef().begin(), v.StringRef().end()));
                break;
            default: break;
        }
    }
};

// SYSDATE is the front's fixed clock, as on SQLite, once one was fixed: sent with each statement,
// since a rollback takes a setting back. The database's own clock otherwise.
void SyncPostgresClock(Session::Impl& I) {
    if (I.sysdatePinned) return;
    const bool fixed = core::Clock::IsFixed();
    if (!fixed && !I.pgFollowsClock) return;
    I.pgFollowsClock = true;
    auto st = I.storage->Prepare("SELECT set_config('orvex.sysdate', $1, false)");
    st->Bind(1, core::Variant(fixed ? fmt::format("{}", std::round(core::Clock::Now().Value() * 86400.0) / 86400.0)
                                    : std::string()));
    st->Step();
}

// The statements of a translation on PostgreSQL; the rows and column names of the last one.
void RunPostgres(Session::Impl& I, const Translation& tr, const std::vector<const core::Variant*>& values,
                 std::vector<std::vector<core::Variant>>& raw, std::vector<std::string>& names, int64_t& affected) {
    SyncPostgresClock(I);
    const uint64_t version = I.srv->schemaVersion.load();
    // texts built with literals would grow the cache without end
    if (I.pgStatementsVersion != version || I.pgStatements.size() > 2000) {
        I.pgStatements.clear();
        I.pgStatementsVersion = version;
    }
    for (size_t n = 0; n < tr.statements.size(); ++n) {
        const std::string& text = tr.statements[n];
        const bool last = n + 1 == tr.statements.size();
        // DDL runs once, and a routine's SQL may run the same text while this one is open
        std::unique_ptr<StorageStatement> st;
        auto cached = I.pgStatements.find(text);
        if (tr.kind != StmtKind::Ddl && cached != I.pgStatements.end() && cached->second) st = std::move(cached->second);
        else st = I.storage->Prepare(text);
        st->Reset();
        for (int p = 1; p <= st->ParameterCount(); ++p) {
            if (static_cast<size_t>(p) > values.size()) Ora(1008, "not all variables bound");
            st->Bind(p, *values[static_cast<size_t>(p - 1)]);
        }
        const int cols = st->ColumnCount();
        while (st->Step()) {
            if (!last) continue;
            if (raw.empty() && st->RowsFetched() > 0) raw.reserve(static_cast<size_t>(st->RowsFetched()));
            std::vector<core::Variant> row;
            row.reserve(static_cast<size_t>(cols));
            for (int i = 0; i < cols; ++i) row.push_back(st->Column(i));
            raw.push_back(std::move(row));
        }
        if (last) {
            for (int i = 0; i < st->ColumnCount(); ++i) names.push_back(st->ColumnName(i));
            if (tr.kind != StmtKind::Query) affected = st->RowsAffected();
        }
        if (tr.kind != StmtKind::Ddl) I.pgStatements[text] = std::move(st);
    }
}

// LOCK TABLE on PostgreSQL: its own table lock, taken inside the session's transaction.
void RunPostgresLock(Session::Impl& I, const Translation& tr) {
    I.PushSavepoint();
    try {
        for (const auto& s : tr.statements) I.storage->Exec(s);
    } catch (...) {
        I.RollbackSavepoint();
        I.AutoCommit(false);
        throw;
    }
    I.ReleaseSavepoint();
}

// A PL/SQL block runs whole or not at all: one savepoint around it.
void RunBlockStatement(Session& session, Session::Impl& I, std::string_view sql, BindList& binds) {
    // a block that runs itself through EXECUTE IMMEDIATE would recurse until the stack ends
    if (I.blockDepth >= 50) Ora(36, "maximum number of recursive SQL levels (50) exceeded");
    struct Depth {
        int& d;
        ~Depth() { --d; }
    } depth{++I.blockDepth};
    I.BeginStatement(false, false);
    I.PushSavepoint();
    try {
        RunPlsqlBlock(session, sql, binds);
    } catch (...) {
        I.RollbackSavepoint();
        I.AutoCommit(false);
        throw;
    }
    I.ReleaseSavepoint();
    I.AutoCommit(true);
}

// The types of the binds as the translator sees them.
std::vector<BindTypeInfo> BindTypesOf(const BindList& binds) {
    std::vector<BindTypeInfo> bindTypes;
    bindTypes.reserve(binds.size());
    for (const auto& b : binds) {
        BindTypeInfo bt{UpperAscii(b.name), VtOf(b.value), 0};
        if (bt.vt == VT::Text) bt.size = static_cast<int>(Utf8Length(b.value.StringRef()));
        bindTypes.push_back(std::move(bt));
    }
    return bindTypes;
}

// The translation of a text for these binds' types, cached per text and bind types until the
// schema, the catalog or a routine's type changes.
std::shared_ptr<const Translation> CachedTranslation(Session::Impl& I, std::string_view sql, const BindList& binds) {
    Server::Impl& srv = *I.srv;
    // the session's own buffer: a text run again builds its key without allocating
    std::string& key = I.translationKey;
    key.assign(sql);
    key += '\x01';
    // a routine run through a link reads the link's objects under the same names
    if (!I.link.empty()) key += I.link + '\x02';
    for (const auto& b : binds) {
        for (char c : b.name) key += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        key += ':';
        key += VtChar(VtOf(b.value));
        key += ';';
    }
    {
        std::lock_guard<std::mutex> lock(srv.mutex);
        uint64_t v = srv.schemaVersion.load();
        if (srv.translationsVersion != v || srv.translationsCatalog != srv.catalog.Version() ||
            srv.translationsRoutineTypes != srv.routineTypesVersion) {
            srv.translations.clear();
            srv.translationsVersion = v;
            srv.translationsCatalog = srv.catalog.Version();
            srv.translationsRoutineTypes = srv.routineTypesVersion;
        }
        auto it = srv.translations.find(key);
        if (it != srv.translations.end()) return it->second;
    }
    // translating may run statements of this session, which build keys of their own
    std::string own = key;
    auto tr = std::make_shared<const Translation>(
        db::engine::Translate(sql, BindTypesOf(binds), I, srv.catalog, I.db ? TargetEngine::Sqlite : TargetEngine::Postgres));
    std::lock_guard<std::mutex> lock(srv.mutex);
    if (srv.translations.size() > 4096) srv.translations.clear();
    srv.translations[std::move(own)] = tr;
    return tr;
}

bool SameLastStatement(const Session::Impl& I, std::string_view sql, const BindList& binds) {
    const auto& last = I.last;
    const Server::Impl& srv = *I.srv;
    if (!last.tr || last.sql != sql || last.link != I.link || last.binds.size() != binds.size() || last.schema != srv.schemaVersion.load() ||
        last.catalog != srv.catalog.Version() || last.routineTypes != srv.routineTypesVersion.load())
        return false;
    for (size_t i = 0; i < binds.size(); ++i) {
        const std::string& name = binds[i].name;
        const std::string& upper = last.binds[i].first;
        if (name.size() != upper.size() || last.binds[i].second != VtOf(binds[i].value)) return false;
        for (size_t k = 0; k < name.size(); ++k)
            if ((name[k] >= 'a' && name[k] <= 'z' ? static_cast<char>(name[k] - 'a' + 'A') : name[k]) != upper[k]) return false;
    }
    return true;
}

// The translation of the text for these binds: the last statement's when it is run again.
std::shared_ptr<const Translation> TranslationOf(Session::Impl& I, std::string_view sql, const BindList& binds) {
    if (SameLastStatement(I, sql, binds)) return I.last.tr;
    Server::Impl& srv = *I.srv;
    // taken before translating: a change meanwhile makes the memo miss next time
    const uint64_t schema = srv.schemaVersion.load(), catalog = srv.catalog.Version(),
                   routineTypes = srv.routineTypesVersion.load();
    std::shared_ptr<const Translation> tr = CachedTranslation(I, sql, binds);
    auto& last = I.last;
    last.sql.assign(sql);
    last.link = I.link;
    last.binds.clear();
    for (const auto& b : binds) last.binds.emplace_back(UpperAscii(b.name), VtOf(b.value));
    last.schema = schema;
    last.catalog = catalog;
    last.routineTypes = routineTypes;
    last.tr = tr;
    last.cached = nullptr;
    return tr;
}

void SetRole(Session::Impl& I, const Translation& tr) {
    if (tr.role.empty()) {
        I.state.roles.clear();
        return;
    }
    Server::Impl& srv = *I.srv;
    if (srv.roleCheck && !srv.roleCheck(tr.role, tr.rolePassword))
        Ora(1979, "missing or invalid password for role '" + tr.role + "'");
    if (tr.rolePassword.empty()) CheckRoleGranted(I, tr.role);
    if (std::find(I.state.roles.begin(), I.state.roles.end(), tr.role) == I.state.roles.end())
        I.state.roles.push_back(tr.role);
}

void AlterSession(Session::Impl& I, const Translation& tr) {
    for (const auto& [name, value] : tr.settings) {
        if (name == "NLS_DATE_FORMAT") I.state.nlsDateFormat = value;
        else if (name == "NLS_NUMERIC_CHARACTERS") {
            if (value.size() != 2 || value[0] == value[1]) Ora(12705, "Cannot access NLS data files or invalid environment specified");
            I.state.nlsNumericChars = value;
        } else if (name == "NLS_DATE_LANGUAGE" || name == "NLS_LANGUAGE") I.state.nlsDateLanguage = value;
        else if (name == "TIME_ZONE") {
            I.state.sessionTimeZone = value;
            if (!I.db) {
                auto st = I.storage->Prepare("SELECT set_config('orvex.session_time_zone', $1, false)");
                st->Bind(1, core::Variant(value));
                st->Step();
            }
        }
    }
}

// Statements the session answers itself, without running SQL in storage; false for the others.
bool RunSessionStatement(Session& session, Session::Impl& I, const Translation& tr) {
    switch (tr.kind) {
        case StmtKind::Account: RunAccountStatement(I, tr.account); return true;
        case StmtKind::Commit: session.ServerCommit(); return true;
        case StmtKind::Rollback: session.ServerRollback(); return true;
        case StmtKind::NoOp:
            if (tr.lock) {
                I.BeginStatement(true, tr.nowait);
                if (!I.db) RunPostgresLock(I, tr);
                I.AutoCommit(true);
            }
            return true;
        case StmtKind::SetRole: SetRole(I, tr); return true;
        case StmtKind::AlterSession: AlterSession(I, tr); return true;
        default: return false;
    }
}

// The value of each bind the translation names, in its order.
void BindValuesByName(const Translation& tr, const BindList& binds, std::vector<const core::Variant*>& values) {
    values.assign(tr.bindNames.size(), nullptr);
    for (size_t i = 0; i < tr.bindNames.size(); ++i) {
        for (const auto& b : binds)
            if (SameName(b.name, tr.bindNames[i])) {
                values[i] = &b.value;
                break;
            }
        if (!values[i]) Ora(1008, "not all variables bound");
    }
}

// What the last statement of a translation gave back: the client's names of its columns and their
// types as far as they are known before the rows are (converted: the rows are in those types).
struct Fetched {
    std::vector<std::vector<core::Variant>> rows;
    std::vector<ColType> types;
    bool converted = false;
    std::shared_ptr<const Session::Impl::Shape> shape;  // the names of a cached statement's columns
    std::vector<std::string> names;                     // ... else
    const std::vector<std::string>& Names() const { return shape ? shape->names : names; }
};

// The client's names and types of the columns before the rows are seen: the translator's where
// it knows them, else storage's (decls: its declared types, empty where it knows none).
void DeclaredColumns(const Translation& tr, const std::vector<std::string>& storageNames,
                     const std::vector<std::string>& decls, std::vector<std::string>& names, std::vector<ColType>& types) {
    const size_t n = storageNames.size();
    const bool fromTranslator = tr.columns.size() == n;
    names.reserve(n);
    types.reserve(n);
    for (size_t c = 0; c < n; ++c) {
        const std::string_view decl = c < decls.size() ? std::string_view(decls[c]) : std::string_view();
        if (fromTranslator && !tr.columns[c].name.empty()) {
            names.push_back(tr.columns[c].name);
            ColType t = tr.columns[c].type;
            if (t.ft == db::FieldType::Unknown && !decl.empty()) t = TypeFromDecl(decl);
            types.push_back(t);
        } else {
            names.push_back(storageNames[c]);
            types.push_back(TypeFromDecl(decl));
        }
    }
}

bool SizedByValues(const ColType& t) { return t.ft == db::FieldType::String && t.size <= 0; }

// Texts built with literals would grow the cache of prepared statements without end.
void TrimStatementCache(Session::Impl& I) {
    if (I.statements.size() <= 2000 || I.savepoints.size() > 1) return;
    for (auto it = I.statements.begin(); it != I.statements.end();) {
        if (!it->second.busy && it->first.rfind("SAVEPOINT", 0) != 0 && it->first.rfind("RELEASE", 0) != 0 &&
            it->first.rfind("ROLLBACK", 0) != 0) {
            sqlite3_finalize(it->second.stmt);
            if (I.last.cached == &it->second) I.last.cached = nullptr;
            it = I.statements.erase(it);
        } else {
            ++it;
        }
    }
}

// A value out of its type's range fails the statement once every row is read, so that a failure
// of a later row still comes first.
void Convert(const ValueConversion& conversion, core::Variant& v, db::FieldType ft, std::exception_ptr& failed) {
    try {
        conversion.Apply(v, ft);
    } catch (...) {
        if (!failed) failed = std::current_exception();
    }
}

void DateCell(double day, std::exception_ptr& failed, std::vector<core::Variant>& row) {
    try {
        ora::CheckDateRange(day);
    } catch (...) {
        if (!failed) failed = std::current_exception();
        row.emplace_back(day);
        return;
    }
    row.emplace_back(core::DateTime(day));
}

// A value as storage gave it (an integer, a double or null) put on the row as ReadCell puts it.
void StoredCell(const core::Variant& stored, db::FieldType ft, const ValueConversion& conversion,
                std::exception_ptr& failed, std::vector<core::Variant>& row) {
    using FT = db::FieldType;
    if (stored.IsNull()) return void(row.emplace_back());
    const bool whole = stored.Type() == core::VarType::Int64;
    const double d = whole ? static_cast<double>(stored.IntRef()) : stored.DoubleRef();
    if (ft == FT::Float) return void(row.emplace_back(d));
    if (ft == FT::Integer || ft == FT::Smallint)
        return void(row.emplace_back(whole ? stored.IntRef() : static_cast<int64_t>(std::llround(d))));
    if (ft == FT::Date || ft == FT::DateTime) return DateCell(d, failed, row);
    core::Variant& v = row.emplace_back(stored);
    Convert(conversion, v, ft, failed);
}

// A column's value put on the row straight in the client's type where storage gave the usual one:
// what SqliteColumn then ValueConversion::Apply would make of it, without the value in between.
void ReadCell(sqlite3_stmt* st, int i, db::FieldType ft, const ValueConversion& conversion, std::exception_ptr& failed,
              std::vector<core::Variant>& row) {
    using FT = db::FieldType;
    sqlite3_value* value = sqlite3_column_value(st, i);
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL: row.emplace_back(); return;
        case SQLITE_INTEGER: {
            const int64_t n = sqlite3_value_int64(value);
            if (ft == FT::Float) return void(row.emplace_back(static_cast<double>(n)));
            if (ft == FT::Integer || ft == FT::Smallint) return void(row.emplace_back(n));
            if (ft == FT::Date || ft == FT::DateTime) return DateCell(static_cast<double>(n), failed, row);
            break;
        }
        case SQLITE_FLOAT: {
            const double d = sqlite3_value_double(value);
            if (std::isinf(d)) break;  // SqliteColumn's error
            if (ft == FT::Float) return void(row.emplace_back(d));
            if (ft == FT::Integer || ft == FT::Smallint) return void(row.emplace_back(static_cast<int64_t>(std::llround(d))));
            if (ft == FT::Date || ft == FT::DateTime) return DateCell(d, failed, row);
            break;
        }
        case SQLITE_TEXT:
            if (ft == FT::String || ft == FT::Memo) {
                const char* p = reinterpret_cast<const char*>(sqlite3_value_text(value));
                return void(row.emplace_back(std::string_view(p, static_cast<size_t>(sqlite3_value_bytes(value)))));
            }
            break;
        default: break;
    }
    core::Variant& v = row.emplace_back(SqliteColumn(st, i));
    if (!v.IsNull()) Convert(conversion, v, ft, failed);
}

// The client's columns of a stepped statement.
std::shared_ptr<Session::Impl::Shape> ShapeOf(sqlite3_stmt* st, const std::shared_ptr<const Translation>& tr) {
    auto shape = std::make_shared<Session::Impl::Shape>();
    shape->reprepares = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    shape->tr = tr;
    const int cols = sqlite3_column_count(st);
    std::vector<std::string> names, decls;
    names.reserve(static_cast<size_t>(cols));
    decls.reserve(static_cast<size_t>(cols));
    for (int i = 0; i < cols; ++i) {
        names.emplace_back(sqlite3_column_name(st, i));
        const char* d = sqlite3_column_decltype(st, i);
        decls.emplace_back(d ? d : "");
    }
    DeclaredColumns(*tr, names, decls, shape->names, shape->types);
    shape->typed = std::none_of(shape->types.begin(), shape->types.end(),
                                [](const ColType& t) { return t.ft == db::FieldType::Unknown; });
    return shape;
}

// One text of a translation ready to step: its cached statement, or one of its own for DDL, which
// runs once and is not kept, and while the cached one is being stepped (a routine's SQL runs the
// same text inside it).
struct SqliteText {
    Session::Impl::Cached& cached;
    sqlite3_stmt* st;
    bool temporary;
};

// A translation kept by the server may name a link this session's connection has not attached.
void AttachLinksOf(Session::Impl& I, const std::string& text) {
    const std::string mark = QuoteIdent(LinkAttachment(""));
    const std::string_view prefix(mark.data(), mark.size() - 1);
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + prefix.size())) {
        const size_t from = at + prefix.size(), end = text.find('"', from);
        if (end == std::string::npos) break;
        I.CheckLink(text.substr(from, end - from));
    }
}

SqliteText PrepareText(Session::Impl& I, const std::shared_ptr<const Translation>& trp, const std::string& text) {
    const Translation& tr = *trp;
    TrimStatementCache(I);
    // the last statement run again finds its cached statement without a look-up
    const bool remembered = tr.statements.size() == 1 && I.last.tr == trp;
    auto& cached = remembered && I.last.cached ? *I.last.cached : I.statements[text];
    if (remembered) I.last.cached = &cached;
    SqliteText s{cached, cached.stmt, tr.kind == StmtKind::Ddl};
    if (s.st && cached.busy) {
        s.st = nullptr;
        s.temporary = true;
    }
    if (!s.st) {
        AttachLinksOf(I, text);
        if (sqlite3_prepare_v3(I.db, text.c_str(), -1, s.temporary ? 0 : SQLITE_PREPARE_PERSISTENT, &s.st, nullptr) !=
            SQLITE_OK)
            I.Fail(sqlite3_extended_errcode(I.db), &tr);
        if (!s.temporary) cached.stmt = s.st;
    }
    return s;
}

// The statement is left ready for its next run, whatever happens to this one.
struct SqliteTextDone {
    sqlite3_stmt* st;
    bool temporary;
    bool* busy;
    ~SqliteTextDone() {
        if (busy) *busy = false;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (temporary) sqlite3_finalize(st);
    }
};

void BindSqliteValues(sqlite3_stmt* st, const std::vector<const core::Variant*>& values) {
    const int params = sqlite3_bind_parameter_count(st);
    for (int p = 1; p <= params; ++p) {
        if (!sqlite3_bind_parameter_name(st, p)) continue;
        if (static_cast<size_t>(p) > values.size()) Ora(1008, "not all variables bound");
        SqliteBind(st, p, *values[static_cast<size_t>(p - 1)], false);
    }
}

// The client's columns of the last statement, read after its first step: a statement SQLite
// prepared again may have other columns.
void TakeShape(const SqliteText& s, const std::shared_ptr<const Translation>& trp, Fetched& out) {
    std::shared_ptr<Session::Impl::Shape> scratch;
    std::shared_ptr<Session::Impl::Shape>& shape = s.temporary ? scratch : s.cached.shape;
    if (!shape || shape->tr != trp || shape->reprepares != sqlite3_stmt_status(s.st, SQLITE_STMTSTATUS_REPREPARE, 0))
        shape = ShapeOf(s.st, trp);
    out.shape = shape;
    out.types = shape->types;
    out.converted = shape->typed && !trp->sideEffects;
}

// The rows of the last statement, each value converted as it is read; rc is the first step's
// code, the last one is returned.
int ReadConvertedRows(Session::Impl& I, sqlite3_stmt* st, int rc, Fetched& out, WholeSetTotals* totals) {
    const size_t cols = out.types.size();
    const ValueConversion conversion{I.DecimalChar(), I.GroupChar(), I.state.nlsDateFormat, I.state.nlsDateLanguage};
    // how each column is read, none when all are plain: a text column declared without a size is
    // as wide as its longest text as stored; a total is added up as the rows go by
    enum : char { kPlain, kSized, kTotal };
    std::vector<char> how;
    std::exception_ptr failed;
    for (size_t i = 0; i < cols; ++i) {
        const bool total = totals && totals->Takes(i);
        if (!total && !SizedByValues(out.types[i])) continue;
        if (!total) out.types[i].size = 1;
        how.resize(cols, kPlain);
        how[i] = total ? kTotal : kSized;
    }
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        std::vector<core::Variant>& row = out.rows.emplace_back();
        row.reserve(cols);
        for (size_t i = 0; i < cols; ++i) {
            ColType& t = out.types[i];
            if (how.empty() || how[i] == kPlain) {
                ReadCell(st, static_cast<int>(i), t.ft, conversion, failed, row);
                continue;
            }
            if (how[i] == kTotal) {
                totals->Add(st, i);
                row.emplace_back();
                continue;
            }
            core::Variant& v = row.emplace_back(SqliteColumn(st, static_cast<int>(i)));
            if (v.IsNull()) continue;
            if (v.IsString()) t.size = std::max(t.size, static_cast<int>(Utf8Length(v.StringRef())));
            Convert(conversion, v, t.ft, failed);
        }
    }
    if (rc == SQLITE_DONE && totals && !out.rows.empty()) {
        if (!totals->Finish()) return rc;
        for (size_t w = 0; w < totals->Columns().size(); ++w) {
            const size_t i = totals->Columns()[w].column;
            std::vector<core::Variant> cell;
            StoredCell(totals->Total(w), out.types[i].ft, conversion, failed, cell);
            for (auto& row : out.rows) row[i] = cell[0];
        }
    }
    if (rc == SQLITE_DONE && failed) std::rethrow_exception(failed);
    return rc;
}

// The rows as storage gives them, kept for the last statement only; as ReadConvertedRows.
int ReadStoredRows(sqlite3_stmt* st, int rc, bool last, Fetched& out, WholeSetTotals* totals) {
    const size_t cols = out.types.size();
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        if (!last) continue;
        std::vector<core::Variant> row;
        row.reserve(cols);
        for (size_t i = 0; i < cols; ++i) {
            if (totals && totals->Takes(i)) {
                totals->Add(st, i);
                row.emplace_back();
            } else {
                row.push_back(SqliteColumn(st, static_cast<int>(i)));
            }
        }
        out.rows.push_back(std::move(row));
    }
    if (rc == SQLITE_DONE && totals && !out.rows.empty() && totals->Finish())
        for (size_t w = 0; w < totals->Columns().size(); ++w)
            for (auto& row : out.rows) row[totals->Columns()[w].column] = totals->Total(w);
    return rc;
}

// The statements of a translation on SQLite; the rows of the last one. Where every column's type
// is known before the rows and no routine runs inside the statement (one could change the
// session's formats), each value is converted as it is read.
// One statement of the translation run and, the last, its rows read; false when the totals taken
// from its rows would not be SQLite's (their statement was not run through).
bool RunSqliteStatement(Session::Impl& I, const std::shared_ptr<const Translation>& trp, const std::string& text,
                        bool last, const std::vector<const core::Variant*>& values, Fetched& out, int64_t& affected,
                        bool totalled) {
    const Translation& tr = *trp;
    const SqliteText s = PrepareText(I, trp, text);
    const SqliteTextDone done{s.st, s.temporary, s.temporary ? nullptr : &s.cached.busy};
    BindSqliteValues(s.st, values);
    if (!s.temporary) s.cached.busy = true;
    int rc = sqlite3_step(s.st);
    if (last) TakeShape(s, trp, out);
    // on the heap: most statements take none, and an empty optional of it costs each one a clearing
    const std::unique_ptr<WholeSetTotals> totals =
        totalled ? std::make_unique<WholeSetTotals>(tr.wholeSet, out.types.size()) : nullptr;
    WholeSetTotals* t = totals.get();
    // a big result grows its list a score of times, each a copy of all the rows so far
    if (last && !s.temporary && s.cached.shape->rowsLast > 64)
        out.rows.reserve(std::min<size_t>(s.cached.shape->rowsLast, 1 << 20));
    rc = last && out.converted ? ReadConvertedRows(I, s.st, rc, out, t) : ReadStoredRows(s.st, rc, last, out, t);
    if (last && !s.temporary) s.cached.shape->rowsLast = out.rows.size();
    if (rc != SQLITE_DONE) I.Fail(sqlite3_extended_errcode(I.db), &tr);
    if (t && !out.rows.empty() && !t->Finish()) return false;
    if (last && tr.kind != StmtKind::Query) affected = sqlite3_changes(I.db);
    return true;
}

void RunSqlite(Session::Impl& I, const std::shared_ptr<const Translation>& trp,
               const std::vector<const core::Variant*>& values, Fetched& out, int64_t& affected) {
    const Translation& tr = *trp;
    const size_t count = tr.statements.size();
    for (size_t n = 0; n + 1 < count; ++n) RunSqliteStatement(I, trp, tr.statements[n], false, values, out, affected, false);
    if (!count) return;
    // the totals over the whole set taken from the rows read, unless they would not be SQLite's
    static const bool sumsPlainly = SqliteSumsPlainly();
    if (!sumsPlainly || tr.wholeSet.empty()) {
        RunSqliteStatement(I, trp, tr.statements.back(), true, values, out, affected, false);
        return;
    }
    // the statement remembered for this translation is the totalled one, unless it failed
    if (RunSqliteStatement(I, trp, tr.wholeSetStatement, true, values, out, affected, true)) return;
    // SQLite's own statement says what is wrong with these totals
    out.rows.clear();
    I.last.cached = nullptr;
    RunSqliteStatement(I, trp, tr.statements.back(), true, values, out, affected, false);
    I.last.cached = nullptr;
}

// The translation's statements in storage. On PostgreSQL a statement whose routine calls the
// front computes may come back translated again (tr).
void RunInStorage(Session::Impl& I, std::shared_ptr<const Translation>& tr, std::string_view sql,
                  const std::vector<BindTypeInfo>& bindTypes, const std::vector<const core::Variant*>& values,
                  Fetched& out, int64_t& affected) {
    if (I.db) {
        RunSqlite(I, tr, values, out, affected);
        return;
    }
    std::vector<std::string> names;
    if (tr->frontCalls) {
        RunPostgresWithCalls(
            I, tr,
            [&] {
                return std::make_shared<const Translation>(
                    db::engine::Translate(sql, bindTypes, I, I.srv->catalog, TargetEngine::Postgres));
            },
            [&](const Translation& t) {
                out.rows.clear();
                names.clear();
                RunPostgres(I, t, values, out.rows, names, affected);
            });
    } else {
        RunPostgres(I, *tr, values, out.rows, names, affected);
    }
    DeclaredColumns(*tr, names, {}, out.names, out.types);
}

// A table's row hook, once per statement that wrote the table, or with a key column once per key
// whose rows it wrote; its own statements fire none. As a trigger it runs with its owner's rights:
// a writer of the table needs no grant on what it keeps.
bool SameValue(sqlite3_value* a, sqlite3_value* b) {
    const int type = sqlite3_value_type(a);
    if (type != sqlite3_value_type(b)) return false;
    switch (type) {
        case SQLITE_NULL: return true;
        case SQLITE_INTEGER: return sqlite3_value_int64(a) == sqlite3_value_int64(b);
        case SQLITE_FLOAT: return sqlite3_value_double(a) == sqlite3_value_double(b);
        default: {
            const int n = sqlite3_value_bytes(a);
            return n == sqlite3_value_bytes(b) && (n == 0 || std::memcmp(sqlite3_value_blob(a), sqlite3_value_blob(b),
                                                                         static_cast<size_t>(n)) == 0);
        }
    }
}

// On SQLite the keys of the rows a statement wrote are in the changes it recorded (from `from`
// on): the table is not read. A row written with the values it had is no change.
std::map<std::string, core::Variant> RecordedKeys(Session::Impl& I, size_t from, const Translation& tr,
                                                  const std::string& keyColumn) {
    std::map<std::string, core::Variant> keys;
    const size_t dot = tr.targetTable.find('.');
    if (dot == std::string::npos) return keys;
    const std::string table = tr.targetTable.substr(0, dot) + "$" + tr.targetTable.substr(dot + 1);
    int column = -1;
    for (size_t i = from; i < I.changes.size(); ++i) {
        const RowChange& c = I.changes[i];
        if (!SameName(c.table, table)) continue;
        if (column < 0) {
            const auto names = ColumnNames(I.db, c.db, c.table);
            for (size_t k = 0; k < names.size() && column < 0; ++k)
                if (SameName(names[k], keyColumn)) column = static_cast<int>(k);
            if (column < 0) return keys;
        }
        const size_t k = static_cast<size_t>(column);
        if (c.op == SQLITE_UPDATE && c.values.size() == c.oldValues.size() &&
            std::equal(c.values.begin(), c.values.end(), c.oldValues.begin(), SameValue))
            continue;
        for (const auto* row : {&c.oldValues, &c.values}) {
            if (k >= row->size()) continue;
            const core::Variant key = SqliteValue((*row)[k]);
            if (!key.IsNull()) keys.emplace(key.AsString(), key);
        }
    }
    return keys;
}

// On PostgreSQL the table's statement triggers record them (pg/Functions.sql), made the first time
// this server writes the table. They are made on a connection of their own: the session's
// transaction may yet be rolled back.
void EnsureHookTriggers(Session::Impl& I, const Translation& tr, const std::string& keyColumn) {
    Server::Impl& srv = *I.srv;
    const uint64_t version = srv.schemaVersion.load();
    {
        std::lock_guard<std::mutex> lock(srv.mutex);
        auto it = srv.hookTriggers.find(tr.targetTable);
        if (it != srv.hookTriggers.end() && it->second == version) return;
    }
    const size_t dot = tr.targetTable.find('.');
    const std::string table = QuoteIdent(tr.targetTable.substr(0, dot)) + "." + QuoteIdent(tr.targetTable.substr(dot + 1));
    auto seen = I.storage->Prepare("SELECT count(*) FROM pg_trigger WHERE tgrelid = to_regclass($1) AND tgname IN "
                                   "('ora_hook_insert', 'ora_hook_update', 'ora_hook_delete')");
    seen->Bind(1, core::Variant(table));
    if (!seen->Step() || seen->Column(0).AsFloat() != 3) {
        const std::string run = " FOR EACH STATEMENT EXECUTE FUNCTION ora.ora__hook_keys(" + QuoteString(UpperAscii(keyColumn)) + ")";
        std::string sql;
        for (const char* op : {"insert", "update", "delete"}) sql += fmt::format("DROP TRIGGER IF EXISTS ora_hook_{} ON {}; ", op, table);
        sql += "CREATE TRIGGER ora_hook_insert AFTER INSERT ON " + table + " REFERENCING NEW TABLE AS ora_new" + run + "; ";
        sql += "CREATE TRIGGER ora_hook_update AFTER UPDATE ON " + table + " REFERENCING OLD TABLE AS ora_old NEW TABLE AS ora_new" + run + "; ";
        sql += "CREATE TRIGGER ora_hook_delete AFTER DELETE ON " + table + " REFERENCING OLD TABLE AS ora_old" + run;
        auto own = OpenPostgresStorage(srv.options.conninfo, srv.options.password, srv.options.lockWaitMs);
        own->Begin();
        own->Exec(sql);
        own->Commit();
    }
    std::lock_guard<std::mutex> lock(srv.mutex);
    srv.hookTriggers[tr.targetTable] = version;
}

// The keys the triggers recorded since the last statement, taken out.
std::map<std::string, core::Variant> TriggeredKeys(Session::Impl& I, const Translation& tr, const std::string& keyColumn) {
    const size_t dot = tr.targetTable.find('.');
    const TableDef* def = I.FindTable(tr.targetTable.substr(0, dot), tr.targetTable.substr(dot + 1));
    const int column = def ? def->Find(UpperAscii(keyColumn)) : -1;
    const bool number = column >= 0 && def->columns[static_cast<size_t>(column)].type.vt == VT::Number;
    auto st = I.storage->Prepare(std::string("DELETE FROM pg_temp.ora_hook_keys RETURNING k") + (number ? "::numeric" : ""));
    std::map<std::string, core::Variant> keys;
    while (st->Step()) {
        core::Variant key = st->Column(0);
        if (!key.IsNull()) keys.emplace(key.AsString(), std::move(key));
    }
    return keys;
}

void RunRowHook(Session& session, Session::Impl& I, const Catalog::RowHookDef& hook,
                const std::map<std::string, core::Variant>& keys) {
    I.inRowHook = true;
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{I.inRowHook};
    DefinerRights rights(I);
    if (hook.keyColumn.empty()) {
        BindList none;
        session.Execute("BEGIN " + hook.procedure + "; END;", none);
        return;
    }
    for (auto& [text, key] : keys) {
        BindList b{{"K", key}};
        session.Execute("BEGIN " + hook.procedure + "(:K); END;", b);
    }
}

// ALTER TABLE ... MODIFY: declared types live in the stored table definition, which SQLite lets
// us rewrite.
void ApplyColumnChanges(Session::Impl& I, const std::vector<ColumnChange>& changes) {
    I.PushSavepoint();
    try {
        for (const ColumnChange& ch : changes) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(I.db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &st, nullptr);
            sqlite3_bind_text(st, 1, ch.table.c_str(), -1, SQLITE_TRANSIENT);
            std::string createSql;
            if (sqlite3_step(st) == SQLITE_ROW) createSql = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            sqlite3_finalize(st);
            std::string changed = ModifyColumnSql(createSql, ch);
            if (changed == createSql) continue;
            I.storage->Exec("PRAGMA writable_schema = ON");
            sqlite3_prepare_v2(I.db, "UPDATE sqlite_master SET sql = ?1 WHERE type = 'table' AND name = ?2", -1, &st, nullptr);
            sqlite3_bind_text(st, 1, changed.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, ch.table.c_str(), -1, SQLITE_TRANSIENT);
            int rc = sqlite3_step(st);
            sqlite3_finalize(st);
            int version = 0;
            sqlite3_prepare_v2(I.db, "PRAGMA schema_version", -1, &st, nullptr);
            if (sqlite3_step(st) == SQLITE_ROW) version = sqlite3_column_int(st, 0);
            sqlite3_finalize(st);
            I.storage->Exec(fmt::format("PRAGMA schema_version = {}", version + 1));
            I.storage->Exec("PRAGMA writable_schema = RESET");
            if (rc != SQLITE_DONE) Ora(600, "internal error code, arguments: [sqlite], [column change]");
        }
        I.ReleaseSavepoint();
    } catch (...) {
        I.RollbackSavepoint();
        throw;
    }
}

// What a lock request asks for: its statement and the values bound to it.
uint64_t LockMark(const Translation& tr, const std::vector<const core::Variant*>& values) {
    std::string text;
    for (const auto& st : tr.statements) text += st + '\x1f';
    for (const core::Variant* v : values) text += (!v || v->IsNull() ? std::string("\x01") : v->AsString()) + '\x1e';
    return LockMarks::Of(text);
}

// On PostgreSQL a lone INSERT, UPDATE or DELETE outside every transaction is one by itself,
// whole or not at all: no BEGIN, savepoint and COMMIT around it.
bool RunsAlone(const Session::Impl& I, const Translation& tr, const Catalog::RowHookDef* rowHook) {
    return !I.db && tr.kind == StmtKind::Dml && !tr.sideEffects && !tr.lock && tr.statements.size() == 1 &&
           !I.clientTx && I.savepoints.empty() && I.active == 0 && !I.writing && !I.storage->InTransaction() &&
           !rowHook;
}

// A NOWAIT lock refused on SQLite while no other program holds its mark: that program only writes.
void BeginTableStatement(Session::Impl& I, bool writes, bool nowait, uint64_t mark) {
    try {
        I.BeginStatement(writes, nowait);
    } catch (const core::DatabaseError& e) {
        if (mark && e.Code() == 54 && !I.srv->marks->HeldElsewhere(mark))
            Ora(54, fmt::format("resource busy and acquire with NOWAIT specified or timeout expired{}holds a "
                                "transaction open on this database",
                                db::kBusyByAnotherProgram));
        throw;
    }
}

// A NOWAIT lock's mark, held until the session's transaction ends.
void KeepLockMark(Session::Impl& I, uint64_t mark) {
    if (!mark || std::find(I.marks.begin(), I.marks.end(), mark) != I.marks.end()) return;
    I.srv->marks->Take(mark);
    I.marks.push_back(mark);
}

// The written table's row hook once the statement ran (rowHook: the one it fires, none inside a
// hook). A hook's own writes of a keyed table fire none: what its triggers recorded is dropped.
void AfterRowWrites(Session& session, Session::Impl& I, const Translation& tr, const Catalog::RowHookDef* tableHook,
                    const Catalog::RowHookDef* rowHook, size_t changesBefore) {
    if (!I.db && tableHook && !rowHook && !tableHook->keyColumn.empty()) TriggeredKeys(I, tr, tableHook->keyColumn);
    if (!rowHook) return;
    std::map<std::string, core::Variant> keys;
    if (!rowHook->keyColumn.empty())
        keys = I.db ? RecordedKeys(I, changesBefore, tr, rowHook->keyColumn) : TriggeredKeys(I, tr, rowHook->keyColumn);
    RunRowHook(session, I, *rowHook, keys);
}

// A statement that changed the schema: the declared types it changed, and a commit for DDL.
void AfterSchemaChange(Session& session, Session::Impl& I, const Translation& tr) {
    if (!tr.columnChanges.empty()) ApplyColumnChanges(I, tr.columnChanges);
    if (tr.kind != StmtKind::Ddl) return;
    Server::Impl& srv = *I.srv;
    I.KeepObjectNames(tr, ++srv.schemaVersion - 1);
    if (MayChangeTemporaries(tr)) ++srv.temporariesVersion;
    session.ServerCommit();
}

// A statement that reads or writes tables: inside the session's transaction, with a savepoint
// that takes back a failed statement alone.
void RunTableStatement(Session& session, Session::Impl& I, std::shared_ptr<const Translation>& tr, std::string_view sql,
                       const std::vector<BindTypeInfo>& bindTypes, const std::vector<const core::Variant*>& values,
                       Fetched& out, int64_t& affected) {
    Server::Impl& srv = *I.srv;
    const Catalog::RowHookDef* tableHook = tr->kind == StmtKind::Dml ? srv.catalog.RowHook(tr->targetTable) : nullptr;
    const Catalog::RowHookDef* rowHook = I.inRowHook ? nullptr : tableHook;
    const bool writes = tr->kind == StmtKind::Dml || tr->kind == StmtKind::Ddl || tr->lock;
    const bool alone = RunsAlone(I, *tr, rowHook);
    // SQLite: a NOWAIT lock is marked, to tell another program holding it from one only writing
    const uint64_t mark = I.db && tr->lock && tr->nowait && srv.marks ? LockMark(*tr, values) : 0;
    BeginTableStatement(I, writes && !alone, tr->nowait, mark);
    // a failed statement ends PostgreSQL's whole transaction unless a savepoint takes it back
    const bool needSavepoint =
        !alone && (tr->kind != StmtKind::Query || tr->sideEffects || tr->statements.size() > 1 || !I.db);
    if (needSavepoint) I.PushSavepoint();
    try {
        // routines the statement calls run SQL inside it, its row hook too
        struct Stepping {
            int& n;
            explicit Stepping(int& c) : n(++c) {}
            ~Stepping() { --n; }
        } stepping(I.active);
        const size_t changesBefore = I.changes.size();
        if (rowHook && !rowHook->keyColumn.empty() && !I.db) EnsureHookTriggers(I, *tr, rowHook->keyColumn);
        RunInStorage(I, tr, sql, bindTypes, values, out, affected);
        KeepLockMark(I, mark);
        AfterRowWrites(session, I, *tr, tableHook, rowHook, changesBefore);
        if (needSavepoint) I.ReleaseSavepoint();
    } catch (...) {
        if (I.pending) I.pending = nullptr;
        if (needSavepoint) I.RollbackSavepoint();
        I.AutoCommit(false);
        throw;
    }
    AfterSchemaChange(session, I, *tr);
    I.AutoCommit(true);
}

// The types still open once the rows are at hand: a column the translator could not type takes
// its values' type, a text column declared without a size its longest text. One walk over the rows
// for the sizes and one for the values: rows are apart in memory.
void TypesFromRows(const std::vector<std::vector<core::Variant>>& rows, std::vector<ColType>& types) {
    std::vector<size_t> sized;
    for (size_t i = 0; i < types.size(); ++i) {
        ColType& t = types[i];
        if (t.ft == db::FieldType::Unknown) t.ft = TypeOfValues(rows, i);
        if (SizedByValues(t)) {
            t.size = 1;
            sized.push_back(i);
        }
    }
    if (!sized.empty()) {
        for (const auto& row : rows)
            for (size_t i : sized)
                if (row[i].IsString()) types[i].size = std::max(types[i].size, static_cast<int>(Utf8Length(row[i].StringRef())));
    }
}

// SELECT ... INTO and RETURNING ... INTO: the one row's values into the binds they name.
void FillIntoBinds(const Translation& tr, const Fetched& f, BindList& binds) {
    const std::vector<ColType>& types = f.types;
    if (tr.kind == StmtKind::Query) {
        if (f.rows.empty()) Ora(1403, "no data found");
        if (f.rows.size() > 1) Ora(1422, "exact fetch returns more than requested number of rows");
    } else if (f.rows.size() > 1) {
        Ora(1422, "exact fetch returns more than requested number of rows");
    }
    for (size_t k = 0; k < tr.intoBinds.size() && k < types.size(); ++k) {
        core::Variant value = f.rows.empty() ? core::Variant() : f.rows[0][k];
        BindParam* target = nullptr;
        for (auto& b : binds)
            if (SameName(b.name, tr.intoBinds[k])) target = &b;
        if (!target) {
            binds.push_back(BindParam{tr.intoBinds[k], {}, types[k].ft, ParamDirection::Output});
            target = &binds.back();
        }
        target->value = value;
    }
}

// A query's columns and rows for the client.
void FillQueryResult(ResultSet& rs, Fetched& f) {
    rs.isQuery = true;
    rs.columns.reserve(f.types.size());
    for (size_t i = 0; i < f.types.size(); ++i) {
        const ColType& t = f.types[i];
        ColumnInfo& ci = rs.columns.emplace_back();
        ci.name = f.Names()[i];
        ci.type = t.ft;
        ci.size = t.ft == db::FieldType::String ? t.size : 0;
        ci.precision = t.precision;
        ci.scale = t.scale;
    }
    rs.rows = std::move(f.rows);
}

}  // namespace

ResultSet Session::Execute(std::string_view sql, BindList& binds) try {
    Impl& I = *impl_;
    if (MaybeBlock(sql) && IsPlsqlBlock(sql)) {
        RunBlockStatement(*this, I, sql, binds);
        return ResultSet{};
    }
    std::shared_ptr<const Translation> tr = TranslationOf(I, sql, binds);
    CheckStatement(I, *tr);
    ResultSet rs;
    if (RunSessionStatement(*this, I, *tr)) return rs;

    std::vector<const core::Variant*> values = std::move(I.spareValues);
    BindValuesByName(*tr, binds, values);
    Fetched fetched;
    fetched.types = std::move(I.spareTypes);
    fetched.types.clear();
    // PostgreSQL may translate the statement again as it runs
    const std::vector<BindTypeInfo> bindTypes = I.db ? std::vector<BindTypeInfo>() : BindTypesOf(binds);
    RunTableStatement(*this, I, tr, sql, bindTypes, values, fetched, rs.rowsAffected);

    if (!fetched.converted) {
        std::vector<ColType>& types = fetched.types;
        TypesFromRows(fetched.rows, types);
        const ValueConversion conversion{I.DecimalChar(), I.GroupChar(), I.state.nlsDateFormat, I.state.nlsDateLanguage};
        for (auto& row : fetched.rows)
            for (size_t i = 0; i < types.size(); ++i)
                if (!row[i].IsNull()) conversion.Apply(row[i], types[i].ft);
    }
    if (!tr->intoBinds.empty()) FillIntoBinds(*tr, fetched, binds);
    if (tr->kind == StmtKind::Query) FillQueryResult(rs, fetched);
    I.spareValues = std::move(values);
    I.spareTypes = std::move(fetched.types);
    return rs;
} catch (const core::DatabaseError& e) {
    DumpRunError(sql, e.what());
    throw;
}

// ====================================================================== Server

Server::Server(Options options) : impl_(std::make_unique<Impl>()) {
    Impl& S = *impl_;
    S.options = std::move(options);
    for (const auto& s : S.options.schemas) {
        std::string u = UpperAscii(s);
        if (std::find(S.schemas.begin(), S.schemas.end(), u) == S.schemas.end()) S.schemas.push_back(u);
    }
    if (std::find(S.schemas.begin(), S.schemas.end(), "SYS") == S.schemas.end()) S.schemas.push_back("SYS");
    if (S.options.engine == StorageEngine::Postgres) {
        S.keeper = OpenPostgresStorage(S.options.conninfo, S.options.password, S.options.lockWaitMs);
        // the dictionary views call the functions
        InstallPostgresFunctions(*S.keeper);
        InitPostgresSchemas(*S.keeper, S.schemas);
        // the first session works on it
        S.idleConnections.push_back(std::move(S.keeper));
        return;
    }
    if (S.options.dataDir.empty()) {
        S.uri = "file:" + S.options.memoryName + "?mode=memory&cache=shared";
    } else {
        std::filesystem::create_directories(S.options.dataDir);
        S.uri = DatabasePath(S.options.dataDir);
    }
    S.keeper = OpenSqliteStorage(S.uri, S.options.lockWaitMs);
    S.memory = S.options.dataDir.empty();
    if (!S.memory) S.marks = std::make_unique<LockMarks>(S.uri + "-marks");
    // starting a server only reads: a long transaction of another process must not stop it
    if (!S.memory && QueryText(*S.keeper, "PRAGMA journal_mode") != "wal") S.keeper->Exec("PRAGMA journal_mode=WAL");
    if (!HasInitObjects(*S.keeper)) {
        S.keeper->Exec(kInitSql);
        InitPrivilegeTables(SqliteHandle(*S.keeper));
    }
    S.sequences = std::make_unique<SequenceStore>(
        S.memory ? "file:" + S.options.memoryName + "-seq?mode=memory&cache=shared"
                 : (std::filesystem::path(S.options.dataDir) / "orvex-seq.db").string(),
        S.options.lockWaitMs, !S.options.unsynced);
    for (auto& [name, to] : S.options.links) {
        Impl::LinkDb& l = S.links[name];
        l.uri = to.dataDir.empty() ? "file:" + to.memoryName + "?mode=memory&cache=shared" : DatabasePath(to.dataDir);
        l.sequences = std::make_unique<SequenceStore>(
            to.dataDir.empty() ? "file:" + to.memoryName + "-seq?mode=memory&cache=shared"
                               : (std::filesystem::path(to.dataDir) / "orvex-seq.db").string(),
            S.options.lockWaitMs, !S.options.unsynced);
    }
    // a database in a file needs no keeper: the connection that checked it serves the first session
    if (!S.memory) S.idleConnections.push_back(std::move(S.keeper));
}

Server::~Server() = default;

std::string Server::DatabasePath(const std::string& dataDir) { return (std::filesystem::path(dataDir) / "orvex.db").string(); }

Catalog& Server::GetCatalog() { return impl_->catalog; }
const Server::Options& Server::GetOptions() const { return impl_->options; }
void Server::SetAuthenticator(Authenticator auth) { impl_->authenticator = std::move(auth); }
void Server::SetRoleCheck(RoleCheck check) { impl_->roleCheck = std::move(check); }
void Server::SetAdministrator(const std::string& user) { impl_->administrator = UpperAscii(user); }
void Server::SetAccountHooks(AccountHooks hooks) { impl_->accountHooks = std::move(hooks); }

void Server::CopyFrom(Server& other) {
    if (impl_->options.engine != StorageEngine::Sqlite || other.impl_->options.engine != StorageEngine::Sqlite)
        Ora(3001, "unimplemented feature: copying a PostgreSQL database");
    {
        std::scoped_lock lock(impl_->mutex, other.impl_->mutex);
        // a connection of its own where no keeper holds the database open
        std::unique_ptr<StorageConnection> from, to;
        auto connection = [](Impl& s, std::unique_ptr<StorageConnection>& own) -> StorageConnection& {
            if (s.keeper) return *s.keeper;
            own = OpenSqliteStorage(s.uri, s.options.lockWaitMs);
            return *own;
        };
        CopyStorage(connection(*other.impl_, from), connection(*impl_, to));
        impl_->translations.clear();
        impl_->tables.clear();
    }
    impl_->sequences->CopyFrom(*other.impl_->sequences);
    ++impl_->schemaVersion;
    ++impl_->temporariesVersion;
    ++impl_->grantsVersion;
}

void Server::ClearTranslationCache() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->translations.clear();
}

std::unique_ptr<Session> Server::Connect(const std::string& user, const std::string& password) {
    SessionState st;
    st.user = UpperAscii(user);
    if (impl_->authenticator && !impl_->authenticator(st.user, password, st))
        Ora(1017, "invalid username/password; logon denied");
    return OpenSession(st.user, st.uid);
}

std::unique_ptr<Session> Server::OpenSession(const std::string& user, int64_t uid) {
    auto impl = std::make_unique<Session::Impl>();
    impl->server = this;
    impl->srv = impl_.get();
    impl->state.user = UpperAscii(user);
    impl->state.uid = uid;
    if (const char* zona = std::getenv("ORVEX_SESSION_TIMEZONE"); zona && *zona) impl->state.sessionTimeZone = zona;
    for (const auto& [name, value] : impl_->catalog.Variables()) impl->state.variables[name] = value;
    // one connection per session: its transaction is the session's
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        if (!impl_->idleConnections.empty()) {
            impl->storage = std::move(impl_->idleConnections.back());
            impl_->idleConnections.pop_back();
        }
    }
    if (impl_->options.engine == StorageEngine::Postgres) {
        if (!impl->storage)
            impl->storage = OpenPostgresStorage(impl_->options.conninfo, impl_->options.password, impl_->options.lockWaitMs);
        impl->storage->Exec("SET search_path = " + PostgresSearchPath(impl_->schemas) + "; " + kPostgresCallsTableSql + "; " +
                            kPostgresHookKeysTableSql);
        PostgresSessionValues values;
        values.user = impl->state.user;
        values.uid = uid;
        // SYSDATE reads this computer's wall clock, as on SQLite
        values.timeZone = HostTimeZone();
        values.sessionTimeZone = impl->state.sessionTimeZone;
        SetPostgresSessionValues(*impl->storage, values);
        return std::make_unique<Session>(std::move(impl));
    }
    if (!impl->storage) impl->storage = OpenSqliteStorage(impl_->uri, impl_->options.lockWaitMs);
    impl->db = SqliteHandle(*impl->storage);
    impl->waitMs = impl_->options.lockWaitMs;
    sqlite3_busy_handler(impl->db, WaitForLock, impl.get());
    sqlite3_preupdate_hook(impl->db, RecordChange, impl.get());
    RegisterFunctions(impl->db, impl.get());
    // With the write-ahead log a commit is whole once written: a program that dies keeps it, only
    // a power cut may take the last ones back. A database built whole in one transaction keeps its
    // pages in memory (32 MB at most) rather than writing them out and reading them back.
    impl->storage->Exec(std::string("PRAGMA case_sensitive_like = ON; PRAGMA trusted_schema = ON; PRAGMA read_uncommitted = 1; ") +
                        (impl_->options.unsynced ? "PRAGMA synchronous = OFF; PRAGMA cache_size = -32768;"
                                                 : "PRAGMA synchronous = NORMAL;"));
    return std::make_unique<Session>(std::move(impl));
}

}  // namespace db::engine
