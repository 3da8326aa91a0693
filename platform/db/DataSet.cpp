#include "platform/db/DataSet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/FilterExpr.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

namespace db {

namespace detail {
struct Row {
    std::vector<core::Variant> v;
    std::unique_ptr<std::vector<core::Variant>> orig;  // values as fetched, once changed in the cache
    std::unique_ptr<std::vector<core::Variant>> stored;  // the update object's columns as stored when read
    uint64_t storedAt = 0;          // own writes of the program when they were read
    bool changedElsewhere = false;  // another session changed them while this one went on writing
    UpdateStatus status = UpdateStatus::Unmodified;
    bool applied = false;
    uint64_t id = 0;
};
}  // namespace detail

using detail::Row;

namespace {

bool IsEditState(DataSetState s) { return s == DataSetState::Edit || s == DataSetState::Insert; }

// Rows read back one statement each when a dataset's rows cannot be read back together.
constexpr size_t kStoredReadAtOpen = 100;

// Writes of this program's session on the database the dataset reads from.
uint64_t OwnWritesOf(const DataSet& ds) {
    auto* q = dynamic_cast<const Query*>(&ds);
    if (!q) return 0;
    try {
        return q->GetDatabase().OwnWrites();
    } catch (const core::Exception&) {
        return 0;
    }
}

// Restores a value on scope exit.
template <typename T>
class Restore {
public:
    explicit Restore(T& ref) : ref_(ref), saved_(ref) {}
    ~Restore() { ref_ = saved_; }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& ref_;
    T saved_;
};

bool IsNumberType(FieldType t) {
    return t == FieldType::Integer || t == FieldType::Smallint || t == FieldType::Float;
}

bool MatchValue(const Field& field, const core::Variant& value, const core::Variant& key, LocateOptions options) {
    if (key.IsNull()) return value.IsNull();
    if (value.IsNull()) return false;
    FieldType t = field.DataType();
    if (IsNumberType(t)) return value.AsFloat() == key.AsFloat();
    if (t == FieldType::Date || t == FieldType::DateTime) return value.AsDateTime() == key.AsDateTime();
    if (t == FieldType::Boolean) return value.AsBoolean() == key.AsBoolean();
    if (t == FieldType::Blob) return value == key;
    std::string a = value.AsString();
    std::string b = key.AsString();
    if (options.caseInsensitive) {
        a = core::text::UpperCase(a);
        b = core::text::UpperCase(b);
    }
    if (options.partialKey) return a.compare(0, b.size(), b) == 0;
    return a == b;
}

// Order of two values of one field for sorting; Null first.
int CompareValues(const Field& field, const core::Variant& a, const core::Variant& b) {
    if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull() ? 0 : (a.IsNull() ? -1 : 1);
    FieldType t = field.DataType();
    if (IsNumberType(t) || t == FieldType::Date || t == FieldType::DateTime) {
        double x = IsNumberType(t) ? a.AsFloat() : a.AsDateTime().Value();
        double y = IsNumberType(t) ? b.AsFloat() : b.AsDateTime().Value();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (t == FieldType::Boolean) return static_cast<int>(a.AsBoolean()) - static_cast<int>(b.AsBoolean());
    std::string x = a.AsString(), y = b.AsString();
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

DataSet::DataSet() = default;

DataSet::~DataSet() {
    std::vector<DataSource*> sources = sources_;
    sources_.clear();
    for (DataSource* s : sources) s->DataSetDestroyed();
    if (updateObject_ && updateObject_->GetDataSet() == this) updateObject_->SetDataSet(nullptr);
}

bool DataSet::InheritsFrom(const char* name) const {
    std::string_view n(name);
    return core::text::SameText(n, ClassName()) || core::text::SameText(n, "TDataSet") ||
           core::text::SameText(n, "TComponent") || core::text::SameText(n, "TPersistent") ||
           core::text::SameText(n, "TObject");
}

void DataSet::Error(const std::string& message) const {
    throw EDatabaseError(name_.empty() ? message : name_ + ": " + message);
}

void DataSet::ReadOnlyError() const { Error("Cannot modify a read-only dataset"); }

void DataSet::CheckActive() const {
    if (!Active()) Error("Cannot perform this operation on a closed dataset");
}

void DataSet::CheckInactive() const {
    if (Active()) Error("Cannot perform this operation on an open dataset");
}

// ---- fields ----

Field& DataSet::AddField(const std::string& name, FieldType type, int size, FieldKind kind) {
    CheckInactive();
    if (FindField(name)) Error("Duplicate field name '" + name + "'");
    auto field = std::make_unique<Field>(*this, name, type, size, kind);
    field->SetPersistent(true);
    Field& ref = *field;
    // Persistent fields come before the dynamic ones of a closed dataset (there are none).
    fields_.push_back(std::move(field));
    fieldList_.push_back(&ref);
    ForgetFieldPositions();
    return ref;
}

void DataSet::RemoveField(Field& field) {
    CheckInactive();
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].get() == &field) {
            fieldList_.erase(fieldList_.begin() + static_cast<long>(i));
            ForgetFieldPositions();
            fields_.erase(fields_.begin() + static_cast<long>(i));
            return;
        }
    }
}

Field& DataSet::Fields(int index) const {
    if (index < 0 || index >= FieldCount()) Error("List index out of bounds (" + std::to_string(index) + ")");
    return *fieldList_[static_cast<size_t>(index)];
}

// A field name's size and its first and last eight bytes: enough to tell a data set's names
// apart, in a few instructions where a hash of every byte took a tenth of a row's work.
size_t DataSet::NameHash::operator()(std::string_view name) const {
    uint64_t head = 0, tail = 0;
    const size_t n = name.size();
    std::memcpy(&head, name.data(), std::min<size_t>(n, 8));
    if (n > 8) std::memcpy(&tail, name.data() + n - 8, 8);
    return static_cast<size_t>((head * 0x9E3779B97F4A7C15ull) ^ ((tail + n) * 0xC2B2AE3D27D4EB4Full));
}

Field* DataSet::FindFieldNamed(std::string_view name) const {
    if (const auto it = fieldPositions_.find(name); it != fieldPositions_.end()) return fieldList_[it->second];
    // An ASCII name only matches names of its own size (case mapping keeps ASCII ASCII and
    // everything else outside it), so most fields are passed over without comparing letters.
    const bool ascii =
        std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    for (size_t i = 0; i < fieldList_.size(); ++i) {
        const std::string& nome = fieldList_[i]->FieldName();
        if (ascii && nome.size() != name.size()) continue;
        if (nome == name || core::text::SameText(nome, name)) {
            fieldPositions_.emplace(std::string(name), i);
            return fieldList_[i];
        }
    }
    return nullptr;
}

Field* DataSet::FindFieldAt(const char* name) const {
    const auto at = reinterpret_cast<uintptr_t>(name);
    const size_t slot = static_cast<size_t>((at * 0x9E3779B97F4A7C15ull) >> 57) % kFoundAtSlots;
    if (foundAt_) {
        const FoundAt& found = foundAt_[slot];
        if (found.name == name && std::strcmp(found.field->FieldName().c_str(), name) == 0) return found.field;
    }
    Field* f = FindFieldNamed(name);
    if (f) {
        if (!foundAt_) foundAt_ = std::make_unique<FoundAt[]>(kFoundAtSlots);
        foundAt_[slot] = {name, f};
    }
    return f;
}

void DataSet::ForgetFieldPositions() {
    fieldPositions_.clear();
    if (foundAt_) std::fill_n(foundAt_.get(), kFoundAtSlots, FoundAt{});
}

Field* DataSet::FindField(const std::string& name) const { return FindFieldNamed(name); }
Field* DataSet::FindField(const char* name) const { return FindFieldAt(name); }

Field& DataSet::FieldByName(const std::string& name) const {
    Field* f = FindFieldNamed(name);
    if (!f) Error("Field '" + name + "' not found");
    return *f;
}

Field& DataSet::FieldByName(const char* name) const {
    Field* f = FindFieldAt(name);
    if (!f) Error("Field '" + std::string(name) + "' not found");
    return *f;
}

std::vector<Field*> DataSet::GetFieldList(const std::string& names) const {
    std::vector<Field*> out;
    for (const std::string& part : core::text::Split(names, ';')) {
        std::string n = core::text::Trim(part);
        if (!n.empty()) out.push_back(&FieldByName(n));
    }
    return out;
}

core::Variant DataSet::FieldValues(const std::string& name) const { return FieldByName(name).Value(); }

void DataSet::SetFieldValues(const std::string& name, const core::Variant& v) { FieldByName(name).SetValue(v); }

void DataSet::BindFields(const std::vector<ColumnInfo>& columns) {
    // Persistent fields keep their objects; the remaining columns get dynamic fields,
    // reusing the objects of an earlier open so that pointers held by controls stay valid.
    std::vector<std::unique_ptr<Field>> persistent;
    for (auto& f : fields_) {
        if (f->IsPersistent()) persistent.push_back(std::move(f));
    }
    fields_.clear();
    std::vector<bool> covered(columns.size(), false);
    for (auto& f : persistent) {
        f->SetBufferIndex(-1);
        if (f->GetFieldKind() != FieldKind::Data) continue;
        for (size_t c = 0; c < columns.size(); ++c) {
            if (!covered[c] && core::text::SameText(columns[c].name, f->FieldName())) {
                covered[c] = true;
                f->SetBufferIndex(static_cast<int>(c));
                break;
            }
        }
        if (f->BufferIndex() < 0) {
            fields_ = std::move(persistent);
            fieldList_.clear();
            ForgetFieldPositions();
            for (auto& p : fields_) fieldList_.push_back(p.get());
            Error("Field '" + f->FieldName() + "' not found");
        }
    }
    // With persistent data fields their declared order leads; with only calculated or
    // lookup ones, the columns come first in select order and those follow.
    bool persistentData = std::any_of(persistent.begin(), persistent.end(),
                                      [](auto& f) { return f->GetFieldKind() == FieldKind::Data; });
    std::vector<std::unique_ptr<Field>> trailing;
    if (persistentData)
        fields_ = std::move(persistent);
    else
        trailing = std::move(persistent);
    for (size_t c = 0; c < columns.size(); ++c) {
        if (covered[c]) continue;
        std::unique_ptr<Field> f;
        for (size_t r = 0; r < retired_.size(); ++r) {
            if (retired_[r]->FieldName() == columns[c].name && retired_[r]->DataType() == columns[c].type) {
                f = std::move(retired_[r]);
                retired_.erase(retired_.begin() + static_cast<long>(r));
                f->SetSize(columns[c].size);
                break;
            }
        }
        if (!f) f = std::make_unique<Field>(*this, columns[c].name, columns[c].type, columns[c].size);
        f->SetBufferIndex(static_cast<int>(c));
        fields_.push_back(std::move(f));
    }
    for (auto& f : trailing) fields_.push_back(std::move(f));
    columnCount_ = static_cast<int>(columns.size());
    bufferWidth_ = columnCount_;
    hasCalcFields_ = false;
    for (auto& f : fields_) {
        if (f->GetFieldKind() != FieldKind::Data) {
            f->SetBufferIndex(bufferWidth_++);
            hasCalcFields_ = true;
        }
    }
    fieldList_.clear();
    ForgetFieldPositions();
    for (auto& f : fields_) fieldList_.push_back(f.get());
}

void DataSet::UnbindFields() {
    std::vector<std::unique_ptr<Field>> keep;
    for (auto& f : fields_) {
        if (f->IsPersistent()) {
            keep.push_back(std::move(f));
        } else {
            f->SetBufferIndex(-1);
            retired_.push_back(std::move(f));
        }
    }
    fields_ = std::move(keep);
    fieldList_.clear();
    ForgetFieldPositions();
    for (auto& f : fields_) fieldList_.push_back(f.get());
}

// ---- buffers ----

core::Variant& DataSet::ActiveValue(int bufIndex) {
    CheckActive();
    if (!activeBuf_ || bufIndex < 0 || bufIndex >= static_cast<int>(activeBuf_->size()))
        Error("Field is not bound to a column");
    return (*activeBuf_)[static_cast<size_t>(bufIndex)];
}

const core::Variant* DataSet::OldValueOf(int bufIndex) const {
    CheckActive();
    if (!oldBuf_ || bufIndex < 0 || bufIndex >= static_cast<int>(oldBuf_->size())) return nullptr;
    return &(*oldBuf_)[static_cast<size_t>(bufIndex)];
}

std::unique_ptr<Row> DataSet::NewRow() {
    auto row = std::make_unique<Row>();
    row->id = nextRowId_++;
    return row;
}

void DataSet::SyncActiveBuffer() {
    if (state_ == DataSetState::Inactive) {
        activeBuf_ = nullptr;
        oldBuf_ = nullptr;
        return;
    }
    if (current_ >= 0 && current_ < static_cast<int>(view_.size())) {
        Row* row = view_[static_cast<size_t>(current_)];
        activeBuf_ = &row->v;
        oldBuf_ = row->status == UpdateStatus::Inserted ? nullptr : (row->orig ? row->orig.get() : &row->v);
    } else {
        activeBuf_ = &emptyBuf_;
        oldBuf_ = nullptr;
    }
}

void DataSet::SetState(DataSetState s) {
    if (state_ == s) return;
    state_ = s;
    DataEventToSources(DataEvent::UpdateState);
}

void DataSet::CalculateActive() {
    if (!hasCalcFields_ || !activeBuf_) return;
    DataSetState saved = state_;
    state_ = DataSetState::CalcFields;
    try {
        for (Field* f : fieldList_) {
            if (f->GetFieldKind() == FieldKind::Data) continue;
            (*activeBuf_)[static_cast<size_t>(f->BufferIndex())] = core::Variant();
            if (f->GetFieldKind() == FieldKind::Lookup && f->LookupDataSet() && f->LookupDataSet()->Active()) {
                std::vector<core::Variant> keys;
                for (Field* k : GetFieldList(f->KeyFields())) keys.push_back((*activeBuf_)[static_cast<size_t>(k->BufferIndex())]);
                (*activeBuf_)[static_cast<size_t>(f->BufferIndex())] =
                    f->LookupDataSet()->Lookup(f->LookupKeyFields(), keys, f->LookupResultField());
            }
        }
        if (OnCalcFields) OnCalcFields(*this);
    } catch (...) {
        state_ = saved;
        throw;
    }
    state_ = saved;
}

void DataSet::CalculateFields(Row& row) {
    if (!hasCalcFields_) return;
    Restore<std::vector<core::Variant>*> a(activeBuf_);
    Restore<const std::vector<core::Variant>*> o(oldBuf_);
    activeBuf_ = &row.v;
    oldBuf_ = row.orig ? row.orig.get() : &row.v;
    CalculateActive();
}

core::Variant DataSet::RowValue(int recNo, const Field& field) {
    CheckActive();
    if (recNo < 1 || recNo > static_cast<int>(view_.size())) Error("Record not found");
    const auto& v = view_[static_cast<size_t>(recNo - 1)]->v;
    int i = field.BufferIndex();
    if (i < 0 || i >= static_cast<int>(v.size())) Error("Field '" + field.FieldName() + "' not found");
    return v[static_cast<size_t>(i)];
}

std::string DataSet::RowDisplayText(int recNo, const Field& field) {
    CheckActive();
    std::string text;
    ShowRow(recNo, [&] { text = field.DisplayText(); });
    return text;
}

void DataSet::ShowRow(int recNo, const std::function<void()>& read) {
    CheckActive();
    if (recNo == RecNo()) return read();
    if (recNo < 1 || recNo > static_cast<int>(view_.size())) Error("Record not found");
    Row& row = *view_[static_cast<size_t>(recNo - 1)];
    Restore<std::vector<core::Variant>*> a(activeBuf_);
    Restore<const std::vector<core::Variant>*> o(oldBuf_);
    activeBuf_ = &row.v;
    oldBuf_ = row.status == UpdateStatus::Inserted ? nullptr : (row.orig ? row.orig.get() : &row.v);
    read();
}

Bookmark DataSet::RowBookmark(int recNo) const {
    if (!Active() || recNo < 1 || recNo > static_cast<int>(view_.size())) return 0;
    return view_[static_cast<size_t>(recNo - 1)]->id;
}

void DataSet::FieldDisplayChanged(Field& field) {
    if (Active()) DataEventToSources(DataEvent::FieldDisplayChange, &field);
}

// ---- open / close ----

void DataSet::SetActive(bool v) {
    if (v)
        Open();
    else
        Close();
}

void DataSet::Open() {
    if (Active()) {
        if (!DefinitionChanged()) return;
        Close();
    }
    if (BeforeOpen) BeforeOpen(*this);
    std::vector<ColumnInfo> columns;
    std::vector<std::vector<core::Variant>> rows;
    InternalOpen(columns, rows);
    try {
        BindFields(columns);
    } catch (...) {
        InternalClose();
        throw;
    }
    readColumns_ = columns;
    reordered_ = false;
    rows_.clear();
    rows_.reserve(rows.size());
    // Bookmarks taken before a close and reopen point at the same position, as record
    // numbers of a re-read cursor did.
    std::vector<uint64_t> ids = std::move(closedIds_);
    closedIds_.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto& r = rows[i];
        auto row = NewRow();
        if (i < ids.size()) row->id = ids[i];
        row->v = std::move(r);
        if (static_cast<int>(row->v.size()) != bufferWidth_) row->v.resize(static_cast<size_t>(bufferWidth_));
        rows_.push_back(std::move(row));
    }
    emptyBuf_.assign(static_cast<size_t>(bufferWidth_), core::Variant());
    modified_ = false;
    state_ = DataSetState::Browse;
    try {
        if (hasCalcFields_) {
            for (auto& r : rows_) CalculateFields(*r);
        }
        RebuildView();
        TakeStoredOfAll();
    } catch (...) {
        state_ = DataSetState::Inactive;
        rows_.clear();
        view_.clear();
        UnbindFields();
        InternalClose();
        throw;
    }
    current_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
    SyncActiveBuffer();
    state_ = DataSetState::Inactive;
    SetState(DataSetState::Browse);
    if (AfterOpen) AfterOpen(*this);
    if (!IsEmpty() && AfterScroll) AfterScroll(*this);
}

void DataSet::Close() {
    if (!Active()) return;
    if (BeforeClose) BeforeClose(*this);
    insertRow_.reset();
    editBuf_.clear();
    InternalClose();
    lastCommitted_.clear();
    closedIds_.clear();
    closedIds_.reserve(rows_.size());
    for (auto& r : rows_) closedIds_.push_back(r->id);
    rows_.clear();
    view_.clear();
    current_ = -1;
    eof_ = bof_ = true;
    modified_ = false;
    state_ = DataSetState::Inactive;
    SyncActiveBuffer();
    UnbindFields();
    DataEventToSources(DataEvent::UpdateState);
    if (AfterClose) AfterClose(*this);
}

std::optional<ResultSet> DataSet::TakeRead() {
    if (state_ != DataSetState::Browse || hasCalcFields_ || modified_ || insertRow_ || BeforeClose || reordered_ ||
        readColumns_.size() != static_cast<size_t>(columnCount_) || bufferWidth_ < columnCount_)
        return std::nullopt;
    for (const auto& r : rows_)
        if (r->status != UpdateStatus::Unmodified || r->orig) return std::nullopt;
    ResultSet read;
    read.isQuery = true;
    read.columns = std::move(readColumns_);
    read.rows.reserve(rows_.size());
    for (auto& r : rows_) {
        r->v.resize(static_cast<size_t>(columnCount_));
        read.rows.push_back(std::move(r->v));
    }
    Close();
    return read;
}

void DataSet::ReplaceRows(std::vector<std::vector<core::Variant>> rows) {
    // Bookmarks of the old rows stay valid by position, as record numbers of a re-read cursor.
    std::vector<uint64_t> ids;
    for (auto& r : rows_) ids.push_back(r->id);
    rows_.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto row = NewRow();
        if (i < ids.size()) row->id = ids[i];
        row->v = std::move(rows[i]);
        if (static_cast<int>(row->v.size()) != bufferWidth_) row->v.resize(static_cast<size_t>(bufferWidth_));
        if (hasCalcFields_) CalculateFields(*row);
        rows_.push_back(std::move(row));
    }
    TakeStoredOfAll();
    int keep = current_;
    RebuildView();
    if (view_.empty()) {
        current_ = -1;
    } else {
        current_ = std::clamp(keep, 0, static_cast<int>(view_.size()) - 1);
    }
    eof_ = bof_ = view_.empty();
    SyncActiveBuffer();
    DataEventToSources(DataEvent::DataSetChange);
}

void DataSet::AppendRowValues(std::vector<core::Variant> values) {
    auto row = NewRow();
    row->v = std::move(values);
    row->v.resize(static_cast<size_t>(bufferWidth_));
    if (hasCalcFields_) CalculateFields(*row);
    Row* raw = row.get();
    rows_.push_back(std::move(row));
    if (PassesFilter(*raw)) view_.push_back(raw);
    if (current_ < 0 && !view_.empty()) {
        current_ = 0;
        eof_ = bof_ = false;
    }
    SyncActiveBuffer();
}

void DataSet::Refresh() {
    CheckActive();
    CheckBrowseMode();
    if (BeforeRefresh) BeforeRefresh(*this);
    RebuildView();
    if (current_ >= static_cast<int>(view_.size())) current_ = static_cast<int>(view_.size()) - 1;
    SyncActiveBuffer();
    DataEventToSources(DataEvent::DataSetChange);
    if (AfterRefresh) AfterRefresh(*this);
}

// ---- view and filters ----

bool DataSet::PassesFilter(Row& row) {
    if (row.status == UpdateStatus::Deleted) return false;
    if (!filtered_ || (!filterExpr_ && !OnFilterRecord)) return true;
    Restore<std::vector<core::Variant>*> a(activeBuf_);
    Restore<const std::vector<core::Variant>*> o(oldBuf_);
    Restore<DataSetState> s(state_);
    activeBuf_ = &row.v;
    oldBuf_ = &row.v;
    state_ = DataSetState::Filter;
    bool accept = true;
    if (filterExpr_) accept = detail::FilterAccepts(*filterExpr_, *this, filterOptions_);
    if (accept && OnFilterRecord) OnFilterRecord(*this, accept);
    return accept;
}

void DataSet::RebuildView() {
    view_.clear();
    view_.reserve(rows_.size());
    for (auto& r : rows_) {
        if (PassesFilter(*r)) view_.push_back(r.get());
    }
}

void DataSet::SetFilter(const std::string& expression) {
    auto parsed = core::text::Trim(expression).empty() ? nullptr : detail::ParseFilter(expression);
    filterText_ = expression;
    filterExpr_ = std::move(parsed);
    if (Active() && filtered_) {
        CheckBrowseMode();
        RebuildView();
        First();
    }
}

void DataSet::SetFiltered(bool v) {
    if (filtered_ == v) return;
    filtered_ = v;
    if (Active()) {
        CheckBrowseMode();
        RebuildView();
        First();
    }
}

void DataSet::SetFilterOptions(FilterOptions v) {
    filterOptions_ = v;
    if (Active() && filtered_) {
        CheckBrowseMode();
        RebuildView();
        First();
    }
}

// ---- navigation ----

bool DataSet::IsEmpty() const { return view_.empty() && state_ != DataSetState::Insert; }

int DataSet::RecordCount() const {
    CheckActive();
    return static_cast<int>(view_.size());
}

int DataSet::RecNo() const {
    if (!Active() || view_.empty()) return state_ == DataSetState::Insert ? 1 : 0;
    return current_ + 1;
}

void DataSet::SetCurrent(int index) {
    current_ = index;
    SyncActiveBuffer();
}

void DataSet::First() {
    CheckActive();
    CheckBrowseMode();
    if (BeforeScroll) BeforeScroll(*this);
    SetCurrent(view_.empty() ? -1 : 0);
    bof_ = true;
    eof_ = view_.empty();
    DataEventToSources(DataEvent::DataSetChange);
    if (AfterScroll) AfterScroll(*this);
}

void DataSet::Last() {
    CheckActive();
    CheckBrowseMode();
    if (BeforeScroll) BeforeScroll(*this);
    SetCurrent(static_cast<int>(view_.size()) - 1);
    eof_ = true;
    bof_ = view_.empty();
    DataEventToSources(DataEvent::DataSetChange);
    if (AfterScroll) AfterScroll(*this);
}

int DataSet::MoveBy(int distance) {
    CheckActive();
    CheckBrowseMode();
    int moved = 0;
    if (BeforeScroll) BeforeScroll(*this);
    if ((distance > 0 && !eof_) || (distance < 0 && !bof_)) {
        eof_ = bof_ = false;
        int last = static_cast<int>(view_.size()) - 1;
        int target = current_ + distance;
        if (target > last) {
            target = last;
            eof_ = true;
        }
        if (target < 0) {
            target = 0;
            bof_ = true;
        }
        moved = target - current_;
        SetCurrent(target);
        if (moved != 0) DataEventToSources(DataEvent::DataSetScroll, nullptr, moved);
        if (AfterScroll) AfterScroll(*this);
    }
    return moved;
}

void DataSet::Next() { MoveBy(1); }
void DataSet::Prior() { MoveBy(-1); }

void DataSet::SetRecNo(int recNo) {
    CheckActive();
    CheckBrowseMode();
    if (view_.empty()) return;
    int target = std::clamp(recNo, 1, static_cast<int>(view_.size())) - 1;
    if (target == current_) return;
    if (BeforeScroll) BeforeScroll(*this);
    SetCurrent(target);
    eof_ = bof_ = false;
    DataEventToSources(DataEvent::DataSetChange);
    if (AfterScroll) AfterScroll(*this);
}

int DataSet::FindRow(const std::vector<Field*>& fields, const std::vector<core::Variant>& values,
                     LocateOptions options) {
    if (fields.size() != values.size()) Error("Locate: " + std::to_string(fields.size()) + " fields, " +
                                               std::to_string(values.size()) + " values");
    for (size_t i = 0; i < view_.size(); ++i) {
        const auto& v = view_[i]->v;
        bool all = true;
        for (size_t k = 0; k < fields.size() && all; ++k) {
            all = MatchValue(*fields[k], v[static_cast<size_t>(fields[k]->BufferIndex())], values[k], options);
        }
        if (all) return static_cast<int>(i);
    }
    return -1;
}

bool DataSet::Locate(const std::string& keyFields, const core::Variant& keyValue, LocateOptions options) {
    return Locate(keyFields, std::vector<core::Variant>{keyValue}, options);
}

bool DataSet::Locate(const std::string& keyFields, const std::vector<core::Variant>& keyValues,
                     LocateOptions options) {
    CheckActive();
    CheckBrowseMode();
    std::vector<Field*> fields = GetFieldList(keyFields);
    if (BeforeScroll) BeforeScroll(*this);
    int found = FindRow(fields, keyValues, options);
    if (found < 0) return false;
    SetCurrent(found);
    eof_ = bof_ = false;
    DataEventToSources(DataEvent::DataSetChange);
    if (AfterScroll) AfterScroll(*this);
    return true;
}

core::Variant DataSet::Lookup(const std::string& keyFields, const core::Variant& keyValue,
                              const std::string& resultField) {
    return Lookup(keyFields, std::vector<core::Variant>{keyValue}, resultField);
}

core::Variant DataSet::Lookup(const std::string& keyFields, const std::vector<core::Variant>& keyValues,
                              const std::string& resultField) {
    CheckActive();
    if (state_ != DataSetState::CalcFields) CheckBrowseMode();
    std::vector<Field*> fields = GetFieldList(keyFields);
    Field& result = FieldByName(resultField);
    int found = FindRow(fields, keyValues, {});
    if (found < 0) return core::Variant();
    return view_[static_cast<size_t>(found)]->v[static_cast<size_t>(result.BufferIndex())];
}

// ---- bookmarks ----

Bookmark DataSet::GetBookmark() const {
    if (!Active() || state_ == DataSetState::Insert || current_ < 0 || view_.empty()) return 0;
    return view_[static_cast<size_t>(current_)]->id;
}

bool DataSet::BookmarkValid(Bookmark bookmark) const {
    if (!Active() || bookmark == 0) return false;
    return std::any_of(view_.begin(), view_.end(), [&](Row* r) { return r->id == bookmark; });
}

void DataSet::GotoBookmark(Bookmark bookmark) {
    CheckActive();
    CheckBrowseMode();
    auto it = std::find_if(view_.begin(), view_.end(), [&](Row* r) { return r->id == bookmark; });
    if (bookmark == 0 || it == view_.end()) Error("Record not found");
    if (BeforeScroll) BeforeScroll(*this);
    SetCurrent(static_cast<int>(it - view_.begin()));
    eof_ = bof_ = false;
    DataEventToSources(DataEvent::DataSetChange);
    if (AfterScroll) AfterScroll(*this);
}

int DataSet::CompareBookmarks(Bookmark a, Bookmark b) const {
    if (a == b) return 0;
    if (a == 0) return -1;
    if (b == 0) return 1;
    for (const auto& r : rows_) {
        if (r->id == a) return -1;
        if (r->id == b) return 1;
    }
    return 0;
}

// ---- editing ----

void DataSet::CheckCanSet(const Field& field) const {
    if (state_ == DataSetState::CalcFields) {
        if (field.GetFieldKind() == FieldKind::Data) Error("Field '" + field.FieldName() + "' cannot be modified");
        return;
    }
    if (!IsEditState(state_)) Error("Dataset not in edit or insert mode");
    if (field.ReadOnly()) Error("Field '" + field.FieldName() + "' cannot be modified");
}

void DataSet::FieldChanged(Field& field) {
    if (state_ == DataSetState::CalcFields) return;
    if (field.GetFieldKind() == FieldKind::Data) modified_ = true;
    if (autoCalcFields_ && hasCalcFields_ && IsEditState(state_)) CalculateActive();
    DataEventToSources(DataEvent::FieldChange, &field);
    if (field.OnChange) field.OnChange(field);
}

void DataSet::NotifyFocusControl(Field& field) { DataEventToSources(DataEvent::FocusControl, &field); }

void DataSet::Insert() { DoInsert(false); }

void DataSet::Append() { DoInsert(true); }

void DataSet::DoInsert(bool append) {
    CheckActive();
    CheckBrowseMode();
    if (!CanModify()) ReadOnlyError();
    if (BeforeInsert) BeforeInsert(*this);
    if (BeforeScroll) BeforeScroll(*this);
    insertRow_ = NewRow();
    insertRow_->v.assign(static_cast<size_t>(bufferWidth_), core::Variant());
    insertRow_->status = UpdateStatus::Inserted;
    insertAppend_ = append;
    activeBuf_ = &insertRow_->v;
    oldBuf_ = nullptr;
    SetState(DataSetState::Insert);
    try {
        CalculateActive();
        if (OnNewRecord) OnNewRecord(*this);
    } catch (...) {
        insertRow_.reset();
        state_ = DataSetState::Browse;
        SyncActiveBuffer();
        DataEventToSources(DataEvent::UpdateState);
        throw;
    }
    modified_ = false;
    DataEventToSources(DataEvent::DataSetChange);
    if (AfterInsert) AfterInsert(*this);
    if (AfterScroll) AfterScroll(*this);
}

void DataSet::Edit() {
    CheckActive();
    if (IsEditState(state_)) return;
    if (view_.empty()) {
        Insert();
        return;
    }
    if (!CanModify()) ReadOnlyError();
    if (BeforeEdit) BeforeEdit(*this);
    Row* row = view_[static_cast<size_t>(current_)];
    if ((!row->stored || row->storedAt != OwnWritesOf(*this)) && row->status != UpdateStatus::Inserted && !row->changedElsewhere)
        TakeStored(*row, false);
    editBuf_ = row->v;
    activeBuf_ = &editBuf_;
    oldBuf_ = row->status == UpdateStatus::Inserted ? nullptr : (row->orig ? row->orig.get() : &row->v);
    modified_ = false;
    SetState(DataSetState::Edit);
    DataEventToSources(DataEvent::RecordChange);
    if (AfterEdit) AfterEdit(*this);
}

void DataSet::UpdateRecord() {
    if (!IsEditState(state_)) Error("Dataset not in edit or insert mode");
    DataEventToSources(DataEvent::UpdateRecord);
}

void DataSet::WriteRow(UpdateKind kind, Row* row) {
    Restore<Row*> w(writing_);
    writing_ = row;
    UpdateAction action = UpdateAction::Fail;
    if (OnUpdateRecord) {
        OnUpdateRecord(*this, kind, action);
        if (action == UpdateAction::Abort) throw core::Abort();
        if (action == UpdateAction::Fail) Error("Update failed");
    } else if (updateObject_) {
        updateObject_->Apply(kind);
    } else {
        InternalApplyRow(kind);
    }
}

void DataSet::Post() {
    CheckActive();
    lastCommitted_.clear();
    UpdateRecord();
    if (BeforePost) BeforePost(*this);
    for (Field* f : fieldList_) {
        if (f->Required() && f->GetFieldKind() == FieldKind::Data &&
            (*activeBuf_)[static_cast<size_t>(f->BufferIndex())].IsNull())
            Error("Field '" + f->DisplayLabel() + "' must have a value");
    }
    bool direct = WritesThrough() && !cachedUpdates_;
    Row* target = nullptr;
    if (state_ == DataSetState::Insert) {
        if (direct) WriteRow(UpdateKind::Insert, insertRow_.get());
        if (!cachedUpdates_) insertRow_->status = UpdateStatus::Unmodified;
        target = insertRow_.get();
        Row* before = (!insertAppend_ && current_ >= 0 && current_ < static_cast<int>(view_.size()))
                          ? view_[static_cast<size_t>(current_)]
                          : nullptr;
        auto pos = rows_.end();
        if (before) pos = std::find_if(rows_.begin(), rows_.end(), [&](auto& r) { return r.get() == before; });
        rows_.insert(pos, std::move(insertRow_));
        int at = before ? current_ : static_cast<int>(view_.size());
        view_.insert(view_.begin() + at, target);
        current_ = at;
    } else {
        target = view_[static_cast<size_t>(current_)];
        if (direct) WriteRow(UpdateKind::Modify, target);
        if (cachedUpdates_ && target->status == UpdateStatus::Unmodified) {
            target->orig = std::make_unique<std::vector<core::Variant>>(target->v);
            target->status = UpdateStatus::Modified;
        }
        target->v = std::move(editBuf_);
        editBuf_.clear();
    }
    target->applied = false;
    modified_ = false;
    eof_ = bof_ = false;
    state_ = DataSetState::Browse;
    SyncActiveBuffer();
    if (direct) TakeStored(*target, true);
    CalculateFields(*target);
    DataEventToSources(DataEvent::UpdateState);
    RowPosted();
    DataEventToSources(DataEvent::DataSetChange);
    if (AfterPost) AfterPost(*this);
}

void DataSet::Cancel() {
    CheckActive();
    if (!IsEditState(state_)) return;
    if (BeforeCancel) BeforeCancel(*this);
    insertRow_.reset();
    editBuf_.clear();
    modified_ = false;
    state_ = DataSetState::Browse;
    SyncActiveBuffer();
    DataEventToSources(DataEvent::UpdateState);
    DataEventToSources(DataEvent::DataSetChange);
    if (AfterCancel) AfterCancel(*this);
}

void DataSet::RemoveRow(Row* row) {
    auto vit = std::find(view_.begin(), view_.end(), row);
    if (vit != view_.end()) view_.erase(vit);
    auto rit = std::find_if(rows_.begin(), rows_.end(), [&](auto& r) { return r.get() == row; });
    if (rit != rows_.end()) rows_.erase(rit);
}

void DataSet::Delete() {
    CheckActive();
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (view_.empty()) Error("Cannot perform this operation on an empty dataset");
    if (!CanModify()) ReadOnlyError();
    if (BeforeDelete) BeforeDelete(*this);
    if (BeforeScroll) BeforeScroll(*this);
    if (state_ == DataSetState::Edit) {
        editBuf_.clear();
        modified_ = false;
        state_ = DataSetState::Browse;
        SyncActiveBuffer();
        DataEventToSources(DataEvent::UpdateState);
    }
    Row* row = view_[static_cast<size_t>(current_)];
    bool wasLast = current_ == static_cast<int>(view_.size()) - 1;
    if (WritesThrough() && !cachedUpdates_) WriteRow(UpdateKind::Delete, row);
    if (cachedUpdates_ && row->status != UpdateStatus::Inserted) {
        row->status = UpdateStatus::Deleted;
        row->applied = false;
        view_.erase(view_.begin() + current_);
    } else {
        RemoveRow(row);
    }
    if (current_ >= static_cast<int>(view_.size())) current_ = static_cast<int>(view_.size()) - 1;
    bof_ = view_.empty();
    eof_ = view_.empty() || wasLast;
    SyncActiveBuffer();
    DataEventToSources(DataEvent::DataSetChange);
    if (AfterDelete) AfterDelete(*this);
    if (AfterScroll) AfterScroll(*this);
}

void DataSet::CheckBrowseMode() {
    CheckActive();
    if (!IsEditState(state_)) return;
    if (modified_)
        Post();
    else
        Cancel();
}

void DataSet::SortRows(const std::vector<Field*>& keys) {
    if (keys.empty()) return;
    reordered_ = true;
    Row* cur = (current_ >= 0 && current_ < static_cast<int>(view_.size())) ? view_[static_cast<size_t>(current_)] : nullptr;
    std::stable_sort(rows_.begin(), rows_.end(), [&](const auto& a, const auto& b) {
        for (Field* f : keys) {
            size_t i = static_cast<size_t>(f->BufferIndex());
            int c = CompareValues(*f, a->v[i], b->v[i]);
            if (c != 0) return c < 0;
        }
        return false;
    });
    RebuildView();
    auto it = std::find(view_.begin(), view_.end(), cur);
    current_ = it == view_.end() ? (view_.empty() ? -1 : 0) : static_cast<int>(it - view_.begin());
    SyncActiveBuffer();
}

// ---- controls ----

void DataSet::DisableControls() {
    if (disableCount_++ == 0) {
        disabledWasActive_ = Active();
        disabledStateChanged_ = false;
    }
}

void DataSet::EnableControls() {
    if (disableCount_ == 0) return;
    if (--disableCount_ > 0) return;
    if (disabledStateChanged_ || Active() != disabledWasActive_) DataEventToSources(DataEvent::UpdateState);
    if (Active()) DataEventToSources(DataEvent::DataSetChange);
}

void DataSet::AttachSource(DataSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void DataSet::DetachSource(DataSource* s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
}

void DataSet::DataEventToSources(DataEvent event, Field* field, int info) {
    if (disableCount_ > 0) {
        if (event == DataEvent::UpdateState) disabledStateChanged_ = true;
        return;
    }
    std::vector<DataSource*> copy = sources_;
    for (DataSource* s : copy) {
        if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->NotifyDataEvent(event, field, info);
    }
}

// ---- cached updates ----

void DataSet::SetCachedUpdates(bool v) {
    if (cachedUpdates_ == v) return;
    if (!v && Active()) CancelUpdates();
    cachedUpdates_ = v;
}

void DataSet::SetUpdateObject(UpdateSql* updateObject) {
    if (updateObject_ && updateObject_->GetDataSet() == this) updateObject_->SetDataSet(nullptr);
    updateObject_ = updateObject;
    if (updateObject_) updateObject_->SetDataSet(this);
}

bool DataSet::UpdatesPending() const {
    return std::any_of(rows_.begin(), rows_.end(), [](auto& r) { return r->status != UpdateStatus::Unmodified; });
}

UpdateStatus DataSet::GetUpdateStatus() const {
    if (state_ == DataSetState::Insert) return UpdateStatus::Inserted;
    if (!Active() || current_ < 0 || view_.empty()) return UpdateStatus::Unmodified;
    return view_[static_cast<size_t>(current_)]->status;
}

void DataSet::InternalApplyRow(UpdateKind) { ReadOnlyError(); }

const std::vector<core::Variant>* DataSet::StoredOfWritingRow() const {
    if (!writing_ || !writing_->stored) return nullptr;
    // read before a write of this session's own that it was not being edited for: no telling
    return writing_->storedAt == OwnWritesOf(*this) ? writing_->stored.get() : nullptr;
}

void DataSet::TakeStored(Row& row, bool keysAsWritten) {
    row.stored.reset();
    row.storedAt = OwnWritesOf(*this);
    if (!updateObject_ || !updateObject_->ReadsStored()) return;
    Restore<std::vector<core::Variant>*> a(activeBuf_);
    Restore<const std::vector<core::Variant>*> o(oldBuf_);
    activeBuf_ = &row.v;
    oldBuf_ = row.orig ? row.orig.get() : &row.v;
    try {
        if (auto values = updateObject_->ReadStored(keysAsWritten))
            row.stored = std::make_unique<std::vector<core::Variant>>(std::move(*values));
    } catch (const core::Exception&) {
        // a row that cannot be read back is written as before, without the check
    }
}

bool DataSet::WritingRowChangedElsewhere() const { return writing_ && writing_->changedElsewhere; }

std::vector<Row*> DataSet::RowsBeingEdited() {
    std::vector<Row*> out;
    if (!Active() || !updateObject_) return out;
    Row* current = state_ == DataSetState::Edit && current_ >= 0 && current_ < static_cast<int>(view_.size())
                       ? view_[static_cast<size_t>(current_)]
                       : nullptr;
    for (auto& r : rows_)
        if (r->stored && (r->status == UpdateStatus::Modified || r.get() == current)) out.push_back(r.get());
    return out;
}

void DataSet::NoteChangedElsewhere() {
    for (Row* r : RowsBeingEdited()) {
        if (r->changedElsewhere || r->storedAt != OwnWritesOf(*this)) continue;
        Restore<std::vector<core::Variant>*> a(activeBuf_);
        Restore<const std::vector<core::Variant>*> o(oldBuf_);
        activeBuf_ = &r->v;
        oldBuf_ = r->orig ? r->orig.get() : &r->v;
        try {
            if (!updateObject_->ReadsStored()) continue;
            auto now = updateObject_->ReadStored(false);
            // the first value names the statement: values read for another one tell nothing
            if (!now || (now->front() == r->stored->front() && *now != *r->stored)) r->changedElsewhere = true;
        } catch (const core::Exception&) {
            // not read: the save's own check still runs
        }
    }
}

void DataSet::ReadEditedAgain() {
    for (Row* r : RowsBeingEdited()) {
        if (r->changedElsewhere) continue;
        auto before = std::move(r->stored);
        TakeStored(*r, false);
        if (!r->stored) r->stored = std::move(before);
    }
}

void OwnWrite(Database& database, const std::function<void()>& write) {
    std::vector<DataSet*> sets = database.DataSets();
    auto open = [&](DataSet* ds) {
        const auto& now = database.DataSets();
        return std::find(now.begin(), now.end(), ds) != now.end();
    };
    for (DataSet* ds : sets)
        if (open(ds)) ds->NoteChangedElsewhere();
    write();
    ++database.ownWrites_;
    for (DataSet* ds : sets)
        if (open(ds)) ds->ReadEditedAgain();
}

void DataSet::TakeStoredOfAll() {
    if (!updateObject_ || rows_.empty() || !updateObject_->ReadsStored()) return;
    const uint64_t at = OwnWritesOf(*this);
    std::vector<std::optional<std::vector<core::Variant>>> read;
    {
        Restore<std::vector<core::Variant>*> a(activeBuf_);
        Restore<const std::vector<core::Variant>*> o(oldBuf_);
        try {
            read = updateObject_->ReadStoredOfRows(rows_.size(), [&](size_t i) {
                activeBuf_ = &rows_[i]->v;
                oldBuf_ = rows_[i]->orig ? rows_[i]->orig.get() : &rows_[i]->v;
            });
        } catch (const core::Exception&) {
            read.clear();
        }
    }
    if (read.size() != rows_.size()) {
        // not readable together: a small set row by row, a large one as each row is edited
        if (rows_.size() <= kStoredReadAtOpen)
            for (auto& r : rows_) TakeStored(*r, false);
        return;
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->stored = read[i] ? std::make_unique<std::vector<core::Variant>>(std::move(*read[i])) : nullptr;
        rows_[i]->storedAt = at;
    }
}

void DataSet::ApplyRow(Row& row) {
    UpdateKind kind = row.status == UpdateStatus::Inserted  ? UpdateKind::Insert
                      : row.status == UpdateStatus::Deleted ? UpdateKind::Delete
                                                            : UpdateKind::Modify;
    activeBuf_ = &row.v;
    oldBuf_ = row.status == UpdateStatus::Inserted ? nullptr : (row.orig ? row.orig.get() : &row.v);
    Restore<Row*> w(writing_);
    writing_ = &row;
    for (;;) {
        UpdateAction action = UpdateAction::Fail;
        try {
            if (OnUpdateRecord) {
                OnUpdateRecord(*this, kind, action);
                if (action == UpdateAction::Fail) Error("Update failed");
            } else {
                if (updateObject_)
                    updateObject_->Apply(kind);
                else
                    InternalApplyRow(kind);
                action = UpdateAction::Applied;
            }
        } catch (const core::Exception& e) {
            if (!OnUpdateError) throw;
            action = UpdateAction::Fail;
            OnUpdateError(*this, e, kind, action);
            if (action == UpdateAction::Fail) throw;
        }
        switch (action) {
            case UpdateAction::Applied: row.applied = true; return;
            case UpdateAction::Skip: return;
            case UpdateAction::Retry: continue;
            case UpdateAction::Abort: throw core::Abort();
            case UpdateAction::Fail: Error("Update failed");
        }
    }
}

void DataSet::ApplyUpdates() {
    CheckActive();
    if (!cachedUpdates_) Error("Not in cached update mode");
    if (IsEditState(state_)) Post();
    lastCommitted_.clear();
    std::vector<Row*> pending;
    for (auto& r : rows_) {
        if (r->status != UpdateStatus::Unmodified) pending.push_back(r.get());
    }
    try {
        for (Row* r : pending) ApplyRow(*r);
    } catch (...) {
        for (auto& r : rows_) r->applied = false;
        SyncActiveBuffer();
        throw;
    }
    SyncActiveBuffer();
}

void DataSet::CommitUpdates() {
    CheckActive();
    std::vector<std::unique_ptr<Row>> keep;
    keep.reserve(rows_.size());
    lastCommitted_.clear();
    for (auto& r : rows_) {
        if (r->applied) {
            r->applied = false;
            if (r->status == UpdateStatus::Deleted) continue;
            lastCommitted_.push_back({r->id, r->status, std::move(r->orig), std::move(r->stored)});
            r->status = UpdateStatus::Unmodified;
            TakeStored(*r, true);
        }
        keep.push_back(std::move(r));
    }
    rows_ = std::move(keep);
    SyncActiveBuffer();
}

void DataSet::RestoreCommittedUpdates() {
    CheckActive();
    for (Committed& c : lastCommitted_) {
        auto it = std::find_if(rows_.begin(), rows_.end(), [&](auto& r) { return r->id == c.id; });
        if (it == rows_.end() || (*it)->status != UpdateStatus::Unmodified) continue;
        (*it)->status = c.status;
        (*it)->orig = std::move(c.orig);
        (*it)->stored = std::move(c.stored);
        (*it)->applied = false;
    }
    lastCommitted_.clear();
}

void DataSet::CancelUpdates() {
    CheckActive();
    if (IsEditState(state_)) Cancel();
    std::vector<std::unique_ptr<Row>> keep;
    for (auto& r : rows_) {
        if (r->status == UpdateStatus::Inserted) continue;
        if (r->orig) r->v = std::move(*r->orig);
        r->orig.reset();
        r->status = UpdateStatus::Unmodified;
        r->applied = false;
        keep.push_back(std::move(r));
    }
    rows_ = std::move(keep);
    for (auto& r : rows_) CalculateFields(*r);
    RebuildView();
    if (current_ >= static_cast<int>(view_.size())) current_ = static_cast<int>(view_.size()) - 1;
    if (current_ < 0 && !view_.empty()) current_ = 0;
    eof_ = bof_ = view_.empty();
    SyncActiveBuffer();
    DataEventToSources(DataEvent::DataSetChange);
}

void DataSet::RevertRecord() {
    CheckActive();
    if (IsEditState(state_)) Cancel();
    if (current_ < 0 || view_.empty()) return;
    Row* row = view_[static_cast<size_t>(current_)];
    if (row->status == UpdateStatus::Inserted) {
        RemoveRow(row);
        if (current_ >= static_cast<int>(view_.size())) current_ = static_cast<int>(view_.size()) - 1;
        eof_ = bof_ = view_.empty();
    } else if (row->status == UpdateStatus::Modified) {
        row->v = std::move(*row->orig);
        row->orig.reset();
        row->status = UpdateStatus::Unmodified;
        row->applied = false;
        CalculateFields(*row);
    }
    SyncActiveBuffer();
    DataEventToSources(DataEvent::DataSetChange);
}

}  // namespace db
