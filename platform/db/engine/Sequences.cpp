#include "platform/db/engine/Sequences.h"

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/db/engine/Storage.h"

namespace db::engine {

namespace {

constexpr int kBlock = 100;  // values reserved at a time; a clean close gives the rest back

[[noreturn]] void Fail(int code, const std::string& text) {
    throw core::DatabaseError(code, fmt::format("ORA-{:05d}: {}", code, text));
}

// Statements of the store carry their values in order: ?1, ?2, ...
std::unique_ptr<StorageStatement> Bound(StorageConnection& db, const char* sql, std::initializer_list<core::Variant> values) {
    auto st = db.Prepare(sql);
    int i = 0;
    for (const auto& v : values) st->Bind(++i, v);
    return st;
}

}  // namespace

SequenceStore::SequenceStore(const std::string& uri, int waitMs, bool synced) {
    try {
        db_ = OpenSqliteStorage(uri, waitMs);
    } catch (const core::DatabaseError&) {
        Fail(1034, "ORACLE not available (sequences)");
    }
    // a reservation is a few microseconds of writing: a process that dies keeps what it wrote
    db_->Exec(synced ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL" : "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF");
    db_->Exec("CREATE TABLE IF NOT EXISTS SEQ (OWNER TEXT NOT NULL, NAME TEXT NOT NULL, SERIAL INTEGER, NEXT_VALUE NUMERIC, "
              "PRIMARY KEY (OWNER, NAME))");
}

SequenceStore::~SequenceStore() {
    GiveBackAll();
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
    CopyStorage(*other.db_, *db_);
}

void SequenceStore::GiveBack(const std::string& owner, const std::string& name, const Block& block) {
    if (block.storedNull)
        Bound(*db_, "UPDATE SEQ SET NEXT_VALUE = ?4 WHERE OWNER = ?1 AND NAME = ?2 AND SERIAL = ?3 AND NEXT_VALUE IS NULL",
              {owner, name, block.serial, block.next})
            ->Step();
    else
        Bound(*db_, "UPDATE SEQ SET NEXT_VALUE = ?4 WHERE OWNER = ?1 AND NAME = ?2 AND SERIAL = ?3 AND NEXT_VALUE = ?5",
              {owner, name, block.serial, block.next, block.stored})
            ->Step();
}

void SequenceStore::Reserve(const std::string& owner, const std::string& name, const SequenceDef& def, Block& block) {
    db_->Begin();
    try {
        double cur = def.start;
        bool exhausted = false;
        {
            auto st = Bound(*db_, "SELECT SERIAL, NEXT_VALUE FROM SEQ WHERE OWNER = ?1 AND NAME = ?2", {owner, name});
            if (st->Step() && st->Column(0).AsInteger() == def.serial) {
                const core::Variant next = st->Column(1);
                exhausted = next.IsNull();
                if (!exhausted) cur = next.AsFloat();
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
        Bound(*db_, "INSERT OR REPLACE INTO SEQ (OWNER, NAME, SERIAL, NEXT_VALUE) VALUES (?1, ?2, ?3, ?4)",
              {owner, name, def.serial, inRange(after) ? core::Variant(after) : core::Variant()})
            ->Step();
        db_->Commit();
        block = Block{def.serial, cur, def.increment, n, !inRange(after), after};
    } catch (...) {
        try {
            db_->Rollback();
        } catch (const core::DatabaseError&) {
            // the failure ended the transaction already
        }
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
