#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/StringList.h"
#include "platform/core/Variant.h"
#include "platform/db/Types.h"

namespace db {

struct ColumnInfo {
    std::string name;   // as the server returns it: unquoted names upper-case, quoted aliases as written
    FieldType type = FieldType::Unknown;
    int size = 0;       // characters for strings
    int precision = 0;  // NUMBER(p,s); 0 when not declared
    int scale = 0;
};

// One bind variable of a statement. The name is written without the colon;
// positional ":1" is named "1". Names compare case-insensitively.
struct BindParam {
    std::string name;
    core::Variant value;
    FieldType type = FieldType::Unknown;
    ParamDirection direction = ParamDirection::Input;
};
using BindList = std::vector<BindParam>;

struct ResultSet {
    bool isQuery = false;  // the statement returned rows (possibly none)
    std::vector<ColumnInfo> columns;
    std::vector<std::vector<core::Variant>> rows;
    int64_t rowsAffected = 0;
};

// Where a session's view of the stored rows stands (see Connection::Mark).
struct DataMark {
    int64_t file = 0;     // moves with each commit of another session
    int64_t written = 0;  // rows this session has written, committed or not
    bool operator==(const DataMark&) const = default;
};

// One server session. The host owns one and hands it to the modules; a module may open
// more through the registered driver (supervisor logins).
class Connection {
public:
    virtual ~Connection() = default;

    // Runs one Oracle-dialect statement or PL/SQL block. Output binds are written back.
    // Raises core::DatabaseError on any server error.
    virtual ResultSet Execute(std::string_view sql, BindList& binds) = 0;
    ResultSet Execute(std::string_view sql) {
        BindList none;
        return Execute(sql, none);
    }

    // Explicit transaction of the client; without one every statement commits on its own.
    virtual bool InTransaction() const = 0;
    virtual void StartTransaction() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;

    virtual std::string UserName() const = 0;

    // Two equal marks of one session: no stored row changed in between, by it or another
    // session, so a query read then reads the same rows now. None where the server cannot tell.
    virtual std::optional<DataMark> Mark() { return std::nullopt; }
};

// Opens a connection from the parameter lines of a database component
// (USER NAME, PASSWORD, SERVER NAME ...). Installed by whoever provides the server.
using Driver = std::function<std::unique_ptr<Connection>(const core::StringList& params)>;
void RegisterDriver(Driver driver);
std::unique_ptr<Connection> OpenConnection(const core::StringList& params);  // DatabaseError when no driver

}  // namespace db
