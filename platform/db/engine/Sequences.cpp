#include "platform/db/engine/Sequences.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/core/Errors.h"

namespace db::engine {

namespace {

constexpr int kBlock = 100;  // values reserved at a time; a clean close gives the rest back

[[noreturn]] void Fail(int code, const std::string& text) {
    throw core::DatabaseError(code, fmt::format("ORA-{:05d}: {}", code, text));
}

void Exec(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED)
        Fail(54, "resource busy and acquire with NOWAIT specified or timeout expired");
    if (rc != SQLITE_OK) Fail(600, std::string("internal error code, arguments: [sequences], [") + sqlite3_errmsg(db) + "]");
}

struct Stmt {
    sqlite3_stmt* st = nullptr;
    Stmt(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &st, nullptr); }
    ~Stmt() { sqlite3_finalize(st); }
    Stmt& Text(int i, const std::string& v) {
        sqlite3_bind_text(st, i, v.c_str(), -1, SQLITE_TRANSIENT);
        return *this;
    }
};

}  // namespace

SequenceStore::SequenceStore(const std::string& uri, int waitMs) {
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        Fail(1034, "ORACLE not available (sequences)");
    }
    sqlite3_busy_timeout(db_, waitMs);
    // a reservation is a few microseconds of writing: a process that dies keeps what it wrote
    Exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    Exec(db_, "CREATE TABLE IF NOT EXISTS SEQ (OWNER TEXT NOT NULL, NAME TEXT NOT NULL, SERIAL INTEGER, NEXT_VALUE NUMERIC, "
              "PRIMARY KEY (OWNER, NAME))");
}

void CopyDatabase(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) Fail(1034, std::string("ORACLE not available (") + sqlite3_errmsg(to) + ")");
    int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) Fail(1034, std::string("ORACLE not available (") + sqlite3_errstr(rc) + ")");
}

SequenceStore::~SequenceStore() {
    GiveBackAll();
    sqlite3_close_v2(db_);
}

void SequenceStore::GiveBackAll() {
    for (const auto& [key, block] : blocks_) {
        try {
            if (block.left > 0) GiveBack(key.substr(0, key.find('.')), key.substr(key.find('.') + 1), block);
        } catch (const core::DatabaseError&) {
            // the rest of the block stays unused, as after a crash
        }
    }
    blocks_.clear();
}

void SequenceStore::CopyFrom(SequenceStore& other) {
    std::scoped_lock lock(mutex_, other.mutex_);
    other.GiveBackAll();
    blocks_.clear();
    CopyDatabase(other.db_, db_);
}

void SequenceStore::GiveBack(const std::string& owner, const std::string& name, const Block& block) {
    Stmt st(db_, block.storedNull
                     ? "UPDATE SEQ SET NEXT_VALUE = ?4 WHERE OWNER = ?1 AND NAME = ?2 AND SERIAL = ?3 AND NEXT_VALUE IS NULL"
                     : "UPDATE SEQ SET NEXT_VALUE = ?4 WHERE OWNER = ?1 AND NAME = ?2 AND SERIAL = ?3 AND NEXT_VALUE = ?5");
    st.Text(1, owner).Text(2, name);
    sqlite3_bind_int64(st.st, 3, block.serial);
    sqlite3_bind_double(st.st, 4, block.next);
    if (!block.storedNull) sqlite3_bind_double(st.st, 5, block.stored);
    sqlite3_step(st.st);
}

void SequenceStore::Reserve(const std::string& owner, const std::string& name, const SequenceDef& def, Block& block) {
    Exec(db_, "BEGIN IMMEDIATE");
    try {
        double cur = def.start;
        bool exhausted = false;
        {
            Stmt st(db_, "SELECT SERIAL, NEXT_VALUE FROM SEQ WHERE OWNER = ?1 AND NAME = ?2");
            st.Text(1, owner).Text(2, name);
            if (sqlite3_step(st.st) == SQLITE_ROW && sqlite3_column_int64(st.st, 0) == def.serial) {
                exhausted = sqlite3_column_type(st.st, 1) == SQLITE_NULL;
                cur = sqlite3_column_double(st.st, 1);
            }
        }
        if (exhausted) {
            if (!def.cycle) Fail(8004, "sequence " + name + ".NEXTVAL exceeds MAXVALUE and cannot be instantiated");
            cur = def.increment > 0 ? def.minValue : def.maxValue;
        }
        auto inRange = [&](double v) { return v >= def.minValue && v <= def.maxValue; };
        int n = 1;
        while (n < kBlock && inRange(cur + n * def.increment)) ++n;
        const double after = cur + n * def.increment;
        Stmt up(db_, "INSERT OR REPLACE INTO SEQ (OWNER, NAME, SERIAL, NEXT_VALUE) VALUES (?1, ?2, ?3, ?4)");
        up.Text(1, owner).Text(2, name);
        sqlite3_bind_int64(up.st, 3, def.serial);
        if (inRange(after)) sqlite3_bind_double(up.st, 4, after);
        if (sqlite3_step(up.st) != SQLITE_DONE) Fail(600, "internal error code, arguments: [sequences], [reserve]");
        Exec(db_, "COMMIT");
        block = Block{def.serial, cur, def.increment, n, !inRange(after), after};
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

double SequenceStore::Next(const std::string& owner, const std::string& name, const SequenceDef& def) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string key = owner + "." + name;
    Block& block = blocks_[key];
    if (block.left <= 0 || block.serial != def.serial || block.increment != def.increment)
        Reserve(owner, name, def, block);
    const double value = block.next;
    block.next += block.increment;
    --block.left;
    return value;
}

}  // namespace db::engine
