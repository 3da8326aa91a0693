#include "platform/db/Database.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"

namespace db {

namespace {
thread_local AliasTable* currentTable = nullptr;
}

// ---- AliasTable ----

AliasTable::~AliasTable() {
    for (auto& e : entries_) {
        auto& t = e.second->tables_;
        t.erase(std::remove(t.begin(), t.end(), this), t.end());
    }
    if (currentTable == this) currentTable = nullptr;
}

void AliasTable::Register(const std::string& alias, Database& database) {
    Unregister(alias);
    entries_.emplace_back(alias, &database);
    auto& t = database.tables_;
    if (std::find(t.begin(), t.end(), this) == t.end()) t.push_back(this);
}

void AliasTable::Unregister(const std::string& alias) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](auto& e) { return core::text::SameText(e.first, alias); });
    if (it == entries_.end()) return;
    Database* db = it->second;
    entries_.erase(it);
    bool still = std::any_of(entries_.begin(), entries_.end(), [&](auto& e) { return e.second == db; });
    if (!still) db->tables_.erase(std::remove(db->tables_.begin(), db->tables_.end(), this), db->tables_.end());
}

void AliasTable::Unregister(Database& database) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.second == &database; }),
                   entries_.end());
    database.tables_.erase(std::remove(database.tables_.begin(), database.tables_.end(), this), database.tables_.end());
}

Database* AliasTable::Find(const std::string& alias) const {
    for (const auto& e : entries_) {
        if (core::text::SameText(e.first, alias)) return e.second;
    }
    return nullptr;
}

Database& AliasTable::Resolve(const std::string& alias) const {
    Database* db = Find(alias);
    if (!db) throw EDatabaseError("Database '" + alias + "' not found");
    return *db;
}

AliasTable& AliasTable::Default() {
    static AliasTable table;
    return table;
}

AliasTable& AliasTable::Current() { return currentTable ? *currentTable : Default(); }

AliasScope::AliasScope(AliasTable& table) : previous_(currentTable) { currentTable = &table; }

AliasScope::~AliasScope() { currentTable = previous_; }

// ---- Database ----

Database::~Database() {
    try {
        CloseDataSets();
    } catch (...) {
        // A failing close handler must not escape a destructor.
    }
    dataSets_.clear();
    std::vector<AliasTable*> tables = tables_;
    for (AliasTable* t : tables) t->Unregister(*this);
}

bool Database::InheritsFrom(const char* name) const {
    std::string_view n(name);
    return core::text::SameText(n, "TDatabase") || core::text::SameText(n, "TCustomConnection") ||
           core::text::SameText(n, "TComponent") || core::text::SameText(n, "TPersistent") ||
           core::text::SameText(n, "TObject");
}

void Database::SetDatabaseName(const std::string& alias) {
    if (alias == databaseName_) return;
    if (!databaseName_.empty()) {
        std::vector<AliasTable*> tables = tables_;
        for (AliasTable* t : tables) {
            if (t->Find(databaseName_) == this) t->Unregister(databaseName_);
        }
    }
    databaseName_ = alias;
    if (!alias.empty()) AliasTable::Current().Register(alias, *this);
}

void Database::SetConnected(bool v) {
    if (v)
        Open();
    else
        Close();
}

void Database::Open() {
    if (connection_) return;
    if (BeforeConnect) BeforeConnect(*this);
    std::unique_ptr<Connection> opened = OpenConnection(params_);
    owned_ = std::move(opened);
    connection_ = owned_.get();
    if (AfterConnect) AfterConnect(*this);
}

void Database::Close() {
    if (!connection_) return;
    if (BeforeDisconnect) BeforeDisconnect(*this);
    CloseDataSets();
    connection_ = nullptr;
    owned_.reset();
    if (AfterDisconnect) AfterDisconnect(*this);
}

void Database::SetHandle(Connection* connection) {
    if (connection == connection_ && !owned_) return;
    if (connection_) {
        CloseDataSets();
        connection_ = nullptr;
        owned_.reset();
    }
    connection_ = connection;
}

Connection& Database::GetConnection() {
    if (!connection_) Open();
    return *connection_;
}

bool Database::InTransaction() const { return connection_ && connection_->InTransaction(); }

void Database::StartTransaction() { GetConnection().StartTransaction(); }

void Database::Commit() { GetConnection().Commit(); }

void Database::Rollback() {
    // what the open datasets read inside the transaction goes with it
    OwnWrite(*this, [this] { GetConnection().Rollback(); });
}

void Database::CloseDataSets() {
    std::vector<DataSet*> sets = dataSets_;
    for (DataSet* ds : sets) {
        if (std::find(dataSets_.begin(), dataSets_.end(), ds) != dataSets_.end()) ds->Close();
    }
}

void Database::AttachDataSet(DataSet* ds) {
    if (std::find(dataSets_.begin(), dataSets_.end(), ds) == dataSets_.end()) dataSets_.push_back(ds);
}

void Database::DetachDataSet(DataSet* ds) {
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), ds), dataSets_.end());
}

}  // namespace db
