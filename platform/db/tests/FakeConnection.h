#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"

namespace db::testing {

// One statement as the server received it.
struct Executed {
    std::string sql;
    std::vector<core::Variant> values;  // bind values in bind order
};

// A scripted server session: records statements and answers through a handler.
class FakeConnection : public Connection {
public:
    std::vector<Executed> log;
    std::function<ResultSet(const std::string& sql, BindList& binds)> onExecute;
    bool inTransaction = false;
    int commits = 0, rollbacks = 0;

    ResultSet Execute(std::string_view sql, BindList& binds) override {
        Executed e{std::string(sql), {}};
        for (const auto& b : binds) e.values.push_back(b.value);
        log.push_back(e);
        if (onExecute) return onExecute(e.sql, binds);
        ResultSet r;
        r.rowsAffected = 1;
        return r;
    }
    bool InTransaction() const override { return inTransaction; }
    void StartTransaction() override { inTransaction = true; }
    void Commit() override {
        inTransaction = false;
        ++commits;
    }
    void Rollback() override {
        inTransaction = false;
        ++rollbacks;
    }
    std::string UserName() const override { return "ORVEX"; }

    // Statements that are not SELECTs, in order.
    std::vector<Executed> Writes() const {
        std::vector<Executed> out;
        for (const auto& e : log) {
            if (e.sql.rfind("SELECT", 0) != 0) out.push_back(e);
        }
        return out;
    }
};

inline ResultSet Rows(std::vector<ColumnInfo> columns, std::vector<std::vector<core::Variant>> rows) {
    ResultSet r;
    r.isQuery = true;
    r.columns = std::move(columns);
    r.rows = std::move(rows);
    return r;
}

// A database "Data_Base" bound to a fake session inside its own alias table.
struct FakeDatabase {
    FakeConnection connection;
    AliasTable aliases;
    AliasScope scope{aliases};
    Database database;
    FakeDatabase() {
        database.SetDatabaseName("Data_Base");
        database.SetHandle(&connection);
    }
};

}  // namespace db::testing
