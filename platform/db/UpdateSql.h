#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/StringList.h"
#include "platform/core/Variant.h"
#include "platform/db/Types.h"

namespace db {

class DataSet;
class Query;

// The toolkit's TUpdateSQL: the statements that write a cached row back. Parameters are
// named after the dataset's fields, OLD_<field> for the value before the change.
class UpdateSql {
public:
    UpdateSql();
    ~UpdateSql();
    UpdateSql(const UpdateSql&) = delete;
    UpdateSql& operator=(const UpdateSql&) = delete;

    const char* ClassName() const { return "TUpdateSQL"; }
    bool InheritsFrom(const char* name) const;
    const std::string& Name() const { return name_; }
    void SetName(const std::string& v) { name_ = v; }

    core::StringList& ModifySQL();
    core::StringList& InsertSQL();
    core::StringList& DeleteSQL();
    core::StringList& SQL(UpdateKind kind);
    void SetSQL(UpdateKind kind, const core::StringList& lines);

    // The dataset whose rows it writes (set by DataSet::SetUpdateObject).
    DataSet* GetDataSet() const { return dataSet_; }
    void SetDataSet(DataSet* ds) { dataSet_ = ds; }

    // The query that runs the statement of one kind, on the dataset's database.
    Query& GetQuery(UpdateKind kind);
    // Fills the statement's parameters from the dataset's current row.
    void SetParams(UpdateKind kind);
    // Runs the statement; "Update failed" unless a DML statement touched exactly one row.
    void ExecSQL(UpdateKind kind);
    // SetParams then ExecSQL; a statement with nothing but comments and blanks does nothing.
    void Apply(UpdateKind kind);
    // The statement of that kind holds something to run.
    bool HasStatement(UpdateKind kind);

    // The columns the modify statement writes, as stored now in the row its WHERE names for the
    // dataset's current row (by the values read, or with `keysAsWritten` by those written).
    // Nothing when the modify is not a plain UPDATE ... SET ... WHERE or finds no single row.
    std::optional<std::vector<core::Variant>> ReadStored(bool keysAsWritten, bool lock = false);
    // ReadStored of `count` rows in a few statements: `showRow(i)` makes row i the dataset's
    // current one. Empty when the rows cannot be read together.
    std::vector<std::optional<std::vector<core::Variant>>> ReadStoredOfRows(size_t count,
                                                                           const std::function<void(size_t)>& showRow);
    // The modify names columns and a row that ReadStored can read.
    bool ReadsStored();

private:
    struct Guard;
    const Guard& ModifyGuard();
    [[noreturn]] void RefuseChanged(const char* what);

    std::string name_;
    DataSet* dataSet_ = nullptr;
    std::unique_ptr<Query> queries_[3];
    std::unique_ptr<Guard> guard_;
};

}  // namespace db
