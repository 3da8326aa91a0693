#pragma once
#include <string>
#include <vector>

#include "platform/db/DataSet.h"

namespace db {

// A column of an in-memory table.
struct FieldDef {
    std::string name;
    FieldType type = FieldType::String;
    int size = 0;
    bool required = false;
};

class FieldDefs {
public:
    void Add(const std::string& name, FieldType type, int size = 0, bool required = false) {
        items_.push_back({name, type, size, required});
    }
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const FieldDef& operator[](int i) const { return items_.at(static_cast<size_t>(i)); }
    int IndexOf(const std::string& name) const;
    const std::vector<FieldDef>& Items() const { return items_; }

private:
    std::vector<FieldDef> items_;
};

// The in-memory client dataset: no server, rows live until emptied or closed.
class MemTable : public DataSet {
public:
    MemTable() = default;
    const char* ClassName() const override { return "TClientDataSet"; }

    db::FieldDefs& GetFieldDefs() { return fieldDefs_; }
    // Opens an empty table with the FieldDefs (or, without any, the persistent fields).
    void CreateDataSet();
    void EmptyDataSet();
    // Sort order of the rows: "A;B", ascending; empty keeps insertion order.
    const std::string& IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const std::string& names);
    // Replaces structure and rows with those of an open dataset (its visible rows).
    void CopyFrom(DataSet& source);
    // Appends a row with the values in field order (missing ones Null).
    void AppendRecord(const std::vector<core::Variant>& values);

protected:
    void InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<core::Variant>>& rows) override;
    void RowPosted() override { Sort(); }

private:
    void Sort();
    db::FieldDefs fieldDefs_;
    std::string indexFieldNames_;
    std::vector<std::vector<core::Variant>> pendingRows_;
};

}  // namespace db
