#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/StringList.h"

namespace db {

class Connection;
class DataSet;
class Database;

// Alias name -> database component, names case-insensitive. Each module owns one; the
// platform keeps a process-wide default used when no scope is active.
class AliasTable {
public:
    AliasTable() = default;
    ~AliasTable();
    AliasTable(const AliasTable&) = delete;
    AliasTable& operator=(const AliasTable&) = delete;

    void Register(const std::string& alias, Database& database);  // replaces an earlier entry
    void Unregister(const std::string& alias);
    void Unregister(Database& database);  // every alias of it
    Database* Find(const std::string& alias) const;
    Database& Resolve(const std::string& alias) const;  // "Database 'X' not found"

    // The table of the running thread: the innermost AliasScope, else the default.
    static AliasTable& Current();
    static AliasTable& Default();

private:
    std::vector<std::pair<std::string, Database*>> entries_;
};

// Makes a table the thread's current one for its lifetime; nesting restores the previous.
class AliasScope {
public:
    explicit AliasScope(AliasTable& table);
    ~AliasScope();
    AliasScope(const AliasScope&) = delete;
    AliasScope& operator=(const AliasScope&) = delete;

private:
    AliasTable* previous_;
};

// The toolkit's TDatabase: the component behind an alias, bound to a host connection or
// connected by itself through the registered driver.
class Database {
public:
    Database() = default;
    virtual ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const char* ClassName() const { return "TDatabase"; }
    bool InheritsFrom(const char* name) const;
    const std::string& Name() const { return name_; }
    void SetName(const std::string& v) { name_ = v; }

    // Setting the name registers the component in the current alias table.
    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const std::string& alias);
    const std::string& DriverName() const { return driverName_; }
    void SetDriverName(const std::string& v) { driverName_ = v; }
    core::StringList& Params() { return params_; }
    const core::StringList& Params() const { return params_; }
    bool LoginPrompt() const { return loginPrompt_; }
    void SetLoginPrompt(bool v) { loginPrompt_ = v; }

    bool Connected() const { return connection_ != nullptr; }
    void SetConnected(bool v);
    // Opens a connection of its own from Params (then AfterConnect runs), unless bound.
    void Open();
    void Close();  // closes the datasets it serves first

    // A host connection: bound without AfterConnect; nullptr unbinds. The database never
    // closes a connection it did not open.
    Connection* Handle() const { return connection_; }
    void SetHandle(Connection* connection);
    // The connection, opening one when needed.
    Connection& GetConnection();

    bool InTransaction() const;
    void StartTransaction();
    void Commit();
    void Rollback();

    void CloseDataSets();
    const std::vector<DataSet*>& DataSets() const { return dataSets_; }
    int DataSetCount() const { return static_cast<int>(dataSets_.size()); }
    // Called by datasets when they open through this database and when they close.
    void AttachDataSet(DataSet* ds);
    void DetachDataSet(DataSet* ds);

    std::function<void(Database& sender)> BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;

    // Writes of this program's session through it so far (statements, routines, rollbacks).
    uint64_t OwnWrites() const { return ownWrites_; }

private:
    friend void OwnWrite(Database& database, const std::function<void()>& write);
    uint64_t ownWrites_ = 0;
    std::string name_, databaseName_, driverName_;
    core::StringList params_;
    bool loginPrompt_ = true;
    Connection* connection_ = nullptr;
    std::unique_ptr<Connection> owned_;
    std::vector<DataSet*> dataSets_;
    friend class AliasTable;
    std::vector<AliasTable*> tables_;  // tables this database is registered in
};

}  // namespace db
