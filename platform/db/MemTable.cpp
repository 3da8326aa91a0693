#include "platform/db/MemTable.h"

#include "platform/core/Text.h"

namespace db {

int FieldDefs::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (core::text::SameText(items_[i].name, name)) return static_cast<int>(i);
    }
    return -1;
}

void MemTable::InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<core::Variant>>& rows) {
    if (fieldDefs_.Count() > 0) {
        for (const FieldDef& d : fieldDefs_.Items()) columns.push_back(ColumnInfo{d.name, d.type, d.size, 0, 0});
    } else {
        for (Field* f : FieldList()) {
            if (f->GetFieldKind() == FieldKind::Data) columns.push_back(ColumnInfo{f->FieldName(), f->DataType(), f->Size(), 0, 0});
        }
    }
    if (columns.empty()) Error("Missing data provider or data packet");
    rows = std::move(pendingRows_);
    pendingRows_.clear();
}

void MemTable::CreateDataSet() {
    Close();
    Open();
    for (const FieldDef& d : fieldDefs_.Items()) {
        if (d.required) FieldByName(d.name).SetRequired(true);
    }
    Sort();
}

void MemTable::EmptyDataSet() {
    CheckActive();
    Cancel();
    ReplaceRows({});
}

void MemTable::SetIndexFieldNames(const std::string& names) {
    indexFieldNames_ = names;
    if (Active()) {
        Sort();
        DataEventToSources(DataEvent::DataSetChange);
    }
}

void MemTable::Sort() {
    if (core::text::Trim(indexFieldNames_).empty() || !Active()) return;
    SortRows(GetFieldList(indexFieldNames_));
}

void MemTable::CopyFrom(DataSet& source) {
    if (!source.Active()) throw EDatabaseError("Cannot perform this operation on a closed dataset");
    Close();
    fieldDefs_.Clear();
    std::vector<Field*> fields = source.FieldList();
    for (Field* f : fields) fieldDefs_.Add(f->FieldName(), f->DataType(), f->Size());
    pendingRows_.clear();
    int count = source.RecordCount();
    pendingRows_.reserve(static_cast<size_t>(count));
    for (int r = 1; r <= count; ++r) {
        std::vector<core::Variant> values;
        values.reserve(fields.size());
        for (Field* f : fields) values.push_back(source.RowValue(r, *f));
        pendingRows_.push_back(std::move(values));
    }
    Open();
    Sort();
}

void MemTable::AppendRecord(const std::vector<core::Variant>& values) {
    Append();
    try {
        for (size_t i = 0; i < values.size() && static_cast<int>(i) < FieldCount(); ++i) {
            Field& f = Fields(static_cast<int>(i));
            if (f.GetFieldKind() == FieldKind::Data) f.SetValue(values[i]);
        }
        Post();
    } catch (...) {
        Cancel();
        throw;
    }
}

}  // namespace db
