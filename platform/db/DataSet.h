#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Types.h"

namespace db {

class Database;
class UpdateSql;

// Runs a write of this program's session (a statement, a routine, a rollback) on the database:
// the rows its open datasets are editing note first whether another session changed them since
// they were read, and are read again after it, so the session's own writes are not taken for
// another's; the other rows are read again when next edited.
void OwnWrite(Database& database, const std::function<void()>& write);

// What an OnUpdateRecord / OnUpdateError handler tells the apply loop.
enum class UpdateAction { Fail, Abort, Skip, Retry, Applied };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

struct FilterOptions {
    bool caseInsensitive = false;
    bool noPartialCompare = false;  // without it 'abc*' matches by prefix
};

// Opaque position of a row; 0 is no bookmark.
using Bookmark = uint64_t;

namespace detail {
struct Row;
struct FilterNode;
}  // namespace detail

// The toolkit's TDataSet: an open set of rows with a current row, states, events,
// cached updates and data sources listening to it.
class DataSet {
public:
    DataSet();
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    virtual const char* ClassName() const { return "TDataSet"; }
    virtual bool InheritsFrom(const char* name) const;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    int Tag() const { return tag_; }
    void SetTag(int v) { tag_ = v; }

    // Fields. Persistent fields are added before Open and kept; the other columns get
    // fields of their own at Open, dropped at Close. Order: persistent data fields as
    // declared, then the other columns; without persistent data fields, the columns in
    // select order, then the calculated and lookup fields.
    Field& AddField(const std::string& name, FieldType type, int size = 0, FieldKind kind = FieldKind::Data);
    Field& AddCalcField(const std::string& name, FieldType type, int size = 0) {
        return AddField(name, type, size, FieldKind::Calculated);
    }
    void RemoveField(Field& field);  // persistent fields, while closed
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    Field& Fields(int index) const;
    const std::vector<Field*>& FieldList() const { return fieldList_; }
    Field& FieldByName(const std::string& name) const;  // "Field 'X' not found"
    Field& FieldByName(const char* name) const;
    Field* FindField(const std::string& name) const;
    Field* FindField(const char* name) const;
    // The fields were renamed: names looked up before are looked up again.
    void FieldNamesChanged() { ForgetFieldPositions(); }
    std::vector<Field*> GetFieldList(const std::string& names) const;  // "A;B"
    core::Variant FieldValues(const std::string& name) const;
    void SetFieldValues(const std::string& name, const core::Variant& v);

    // Open and close.
    bool Active() const { return state_ != DataSetState::Inactive; }
    void SetActive(bool v);
    void Open();
    void Close();
    // Closes the data set and hands over the rows and columns its open read, as read, without
    // copying them; none, and the data set left as it is, when it is not browsing rows exactly
    // as read (a row changed, inserted or deleted, rows sorted, calculated fields).
    std::optional<ResultSet> TakeRead();
    DataSetState State() const { return state_; }
    bool Modified() const { return modified_; }
    virtual void Refresh();

    // Navigation over the visible rows (filtered, without cached deletes).
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const;
    int RecordCount() const;
    int RecNo() const;  // 1-based; 0 when empty
    void SetRecNo(int recNo);

    bool Locate(const std::string& keyFields, const core::Variant& keyValue, LocateOptions options = {});
    bool Locate(const std::string& keyFields, const std::vector<core::Variant>& keyValues, LocateOptions options = {});
    // Value of resultField in the first row whose keys match; Null when none. The cursor does not move.
    core::Variant Lookup(const std::string& keyFields, const core::Variant& keyValue, const std::string& resultField);
    core::Variant Lookup(const std::string& keyFields, const std::vector<core::Variant>& keyValues,
                         const std::string& resultField);

    Bookmark GetBookmark() const;
    void GotoBookmark(Bookmark bookmark);  // "Record not found" when gone
    void FreeBookmark(Bookmark) {}
    bool BookmarkValid(Bookmark bookmark) const;
    int CompareBookmarks(Bookmark a, Bookmark b) const;  // -1, 0, 1 by row order

    // Editing.
    void Insert();
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void CheckBrowseMode();  // posts a modified row, cancels an untouched one
    void UpdateRecord();     // asks the data-aware controls for their pending input
    virtual bool CanModify() const { return true; }

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // Filters: an expression ("FIELD = 'x' AND F2 > 3") and/or OnFilterRecord.
    const std::string& Filter() const { return filterText_; }
    void SetFilter(const std::string& expression);
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool v);
    FilterOptions GetFilterOptions() const { return filterOptions_; }
    void SetFilterOptions(FilterOptions v);

    // Cached updates.
    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool v);
    bool UpdatesPending() const;
    // Writes every pending row through OnUpdateRecord or the update object. On failure the
    // cache stays as it was, so the caller can roll back and apply again.
    void ApplyUpdates();
    // Clears the rows written by the last ApplyUpdates; rows never applied stay pending.
    void CommitUpdates();
    // The transaction that held the last ApplyUpdates and CommitUpdates was rolled back: the
    // rows they cleared (deleted ones excepted) are pending again, as they were before, so a
    // new row is inserted again by the next apply. A later post or apply forgets them.
    void RestoreCommittedUpdates();
    void CancelUpdates();
    void RevertRecord();
    UpdateStatus GetUpdateStatus() const;
    UpdateSql* UpdateObject() const { return updateObject_; }
    void SetUpdateObject(UpdateSql* updateObject);
    // What the update object read of the stored row being written, when this dataset read it or
    // last wrote it; null when it read nothing.
    const std::vector<core::Variant>* StoredOfWritingRow() const;
    // Another session changed that row while this one went on writing other things.
    bool WritingRowChangedElsewhere() const;

    bool AutoCalcFields() const { return autoCalcFields_; }
    void SetAutoCalcFields(bool v) { autoCalcFields_ = v; }

    using DataSetEvent = std::function<void(DataSet& dataSet)>;
    DataSetEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    DataSetEvent BeforeInsert, AfterInsert, OnNewRecord;
    DataSetEvent BeforeEdit, AfterEdit, BeforePost, AfterPost;
    DataSetEvent BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
    DataSetEvent BeforeScroll, AfterScroll, BeforeRefresh, AfterRefresh;
    DataSetEvent OnCalcFields;
    std::function<void(DataSet& dataSet, bool& accept)> OnFilterRecord;
    std::function<void(DataSet& dataSet, UpdateKind kind, UpdateAction& action)> OnUpdateRecord;
    std::function<void(DataSet& dataSet, const core::Exception& error, UpdateKind kind, UpdateAction& action)>
        OnUpdateError;

    // Data sources listening to this dataset.
    const std::vector<DataSource*>& DataSources() const { return sources_; }

    // Internal: row buffers read by the fields.
    core::Variant& ActiveValue(int bufIndex);
    const core::Variant* OldValueOf(int bufIndex) const;  // nullptr when the row has no old values
    void FieldChanged(Field& field);
    void CheckCanSet(const Field& field) const;
    [[noreturn]] void Error(const std::string& message) const;
    void NotifyFocusControl(Field& field);
    // The values of every visible row, in order (for grids and reports that read rows
    // without moving the cursor). Calculated fields are computed.
    core::Variant RowValue(int recNo, const Field& field);
    // The field's display text (DisplayFormat, OnGetText) in a visible row, as a grid paints
    // it: the row is made active for the field without moving the cursor or telling anyone.
    std::string RowDisplayText(int recNo, const Field& field);
    // The fields read the visible row recNo while read runs: the cursor, the state and an edit
    // in progress stay as they are and no one is told, as a grid draws a row it does not stand on.
    void ShowRow(int recNo, const std::function<void()>& read);
    Bookmark RowBookmark(int recNo) const;
    // A field's display or edit format changed: bound controls show it again.
    void FieldDisplayChanged(Field& field);

protected:
    // Fetches the columns and rows; called by Open after BeforeOpen.
    virtual void InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<core::Variant>>& rows) = 0;
    virtual void InternalClose() {}
    // The definition (SQL text) changed while open: Open closes first.
    virtual bool DefinitionChanged() const { return false; }
    // Writes one row when there is neither OnUpdateRecord nor an update object.
    virtual void InternalApplyRow(UpdateKind kind);
    // Without cached updates: Post and Delete write at once through the update object.
    virtual bool WritesThrough() const { return false; }
    [[noreturn]] void ReadOnlyError() const;
    void CheckActive() const;
    void CheckInactive() const;
    void DataEventToSources(DataEvent event, Field* field = nullptr, int info = 0);
    // Re-executes the rows keeping field objects, position and bookmarks by position.
    void ReplaceRows(std::vector<std::vector<core::Variant>> rows);
    void AppendRowValues(std::vector<core::Variant> values);  // into an open dataset, as fetched
    // Orders the rows by the values of the given fields, keeping the current row.
    void SortRows(const std::vector<Field*>& keys);
    // After a row was posted (before AfterPost).
    virtual void RowPosted() {}

private:
    friend class DataSource;
    void AttachSource(DataSource* s);
    void DetachSource(DataSource* s);

    void BindFields(const std::vector<ColumnInfo>& columns);
    void UnbindFields();
    void RebuildView();
    bool PassesFilter(detail::Row& row);
    void CalculateFields(detail::Row& row);
    void CalculateActive();
    void SetState(DataSetState s);
    void DoInsert(bool append);
    void SetCurrent(int index);
    void SyncActiveBuffer();
    void ApplyRow(detail::Row& row);
    void WriteRow(UpdateKind kind, detail::Row* row);
    // Reads what the update object's modify would overwrite in the row, as stored now.
    void TakeStored(detail::Row& row, bool keysAsWritten);
    void TakeStoredOfAll();
    friend void OwnWrite(Database& database, const std::function<void()>& write);
    std::vector<detail::Row*> RowsBeingEdited();
    void NoteChangedElsewhere();
    void ReadEditedAgain();
    void RemoveRow(detail::Row* row);
    int FindRow(const std::vector<Field*>& fields, const std::vector<core::Variant>& values, LocateOptions options);
    void DoScrollEventAfter();
    std::unique_ptr<detail::Row> NewRow();

    std::string name_;
    int tag_ = 0;
    DataSetState state_ = DataSetState::Inactive;
    bool modified_ = false;
    bool eof_ = true, bof_ = true;

    std::vector<std::unique_ptr<Field>> fields_;  // listed fields
    std::vector<Field*> fieldList_;
    // Each name looked up, as written, and the position in fieldList_ it found; emptied whenever
    // the list changes, so that a name asked for item after item is not compared with every field.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const;
    };
    mutable std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> fieldPositions_;
    Field* FindFieldNamed(std::string_view name) const;
    // The field last found for each name given as a C string, by the string's address: a name
    // written in the code is found again without hashing it. The name at the address is still
    // compared with the field's, since another text may have come to live there.
    struct FoundAt {
        const char* name = nullptr;
        Field* field = nullptr;
    };
    static constexpr size_t kFoundAtSlots = 128;
    mutable std::unique_ptr<FoundAt[]> foundAt_;
    Field* FindFieldAt(const char* name) const;
    void ForgetFieldPositions();
    std::vector<std::unique_ptr<Field>> retired_;  // dynamic fields of an earlier open, reused by name
    int bufferWidth_ = 0;
    int columnCount_ = 0;
    std::vector<ColumnInfo> readColumns_;  // the columns of the open, as its read gave them
    bool reordered_ = false;               // rows sorted since the open: no longer in their read's order

    std::vector<std::unique_ptr<detail::Row>> rows_;  // all rows, cached deletes included
    detail::Row* writing_ = nullptr;                  // the row being written back
    std::vector<detail::Row*> view_;                  // visible rows
    int current_ = -1;                                // index in view_
    uint64_t nextRowId_ = 1;
    std::vector<uint64_t> closedIds_;  // row ids of the last open, reused by position
    struct Committed {
        uint64_t id;
        UpdateStatus status;
        std::unique_ptr<std::vector<core::Variant>> orig;
        std::unique_ptr<std::vector<core::Variant>> stored;
    };
    std::vector<Committed> lastCommitted_;  // what the last CommitUpdates cleared

    std::vector<core::Variant>* activeBuf_ = nullptr;
    const std::vector<core::Variant>* oldBuf_ = nullptr;
    std::vector<core::Variant> editBuf_;
    std::vector<core::Variant> emptyBuf_;
    std::unique_ptr<detail::Row> insertRow_;
    bool insertAppend_ = false;

    std::string filterText_;
    std::unique_ptr<detail::FilterNode> filterExpr_;
    bool filtered_ = false;
    FilterOptions filterOptions_;

    bool cachedUpdates_ = false;
    bool autoCalcFields_ = true;
    bool hasCalcFields_ = false;
    UpdateSql* updateObject_ = nullptr;

    int disableCount_ = 0;
    bool disabledActiveChanged_ = false;
    bool disabledStateChanged_ = false;
    bool disabledWasActive_ = false;
    std::vector<DataSource*> sources_;
};

}  // namespace db
