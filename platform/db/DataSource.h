#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/db/Types.h"

namespace db {

class DataSet;
class DataSource;
class Field;

// A listener of one data source, as the toolkit's data link: data-aware controls derive
// from it and read the current row straight from the dataset's fields.
class DataLink {
public:
    DataLink() = default;
    virtual ~DataLink();
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;

    DataSource* GetDataSource() const { return dataSource_; }
    void SetDataSource(DataSource* source);
    DataSet* GetDataSet() const;  // nullptr without a source

    // The source is enabled and its dataset open.
    bool Active() const;
    // The dataset is in Edit or Insert state (and the source enabled).
    bool Editing() const;
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }

    // Puts the dataset into Edit when the source allows automatic editing; returns Editing().
    bool Edit();
    // Asks the link to hand its pending input to the fields (as before a post).
    void UpdateRecord();

    // Notifications; the defaults do nothing.
    virtual void ActiveChanged() {}
    virtual void RecordChanged(Field* /*field*/) {}  // nullptr: the whole row
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled(int /*distance*/) { DataSetChanged(); }
    virtual void EditingChanged() {}
    virtual void UpdateData() {}
    virtual void FocusControl(Field* /*field*/) {}
    // The field's display or edit format changed; its value did not.
    virtual void DisplayChanged(Field* /*field*/) {}

private:
    friend class DataSource;
    void SyncFlags();  // raises ActiveChanged / EditingChanged when they flipped
    DataSource* dataSource_ = nullptr;
    bool readOnly_ = false;
    bool active_ = false;
    bool editing_ = false;
};

// What a dataset tells its data sources.
enum class DataEvent { ActiveChange, DataSetChange, DataSetScroll, RecordChange, FieldChange, UpdateState, UpdateRecord, FocusControl,
                       FieldDisplayChange };

// The toolkit's TDataSource: joins data-aware controls (and detail queries) to a dataset.
class DataSource {
public:
    DataSource() = default;
    explicit DataSource(DataSet* dataSet) { SetDataSet(dataSet); }
    virtual ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    const char* ClassName() const { return "TDataSource"; }
    bool InheritsFrom(const char* name) const;
    const std::string& Name() const { return name_; }
    void SetName(const std::string& v) { name_ = v; }

    DataSet* GetDataSet() const { return dataSet_; }
    void SetDataSet(DataSet* dataSet);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool v) { autoEdit_ = v; }
    // Inactive when disabled or without a dataset.
    DataSetState State() const;
    // Puts the dataset into Edit when AutoEdit is on and it is browsing.
    void Edit();

    std::function<void(DataSource& sender, Field* field)> OnDataChange;
    std::function<void(DataSource& sender)> OnStateChange;
    std::function<void(DataSource& sender)> OnUpdateData;

    const std::vector<DataLink*>& DataLinks() const { return links_; }

    // Called by the dataset.
    void NotifyDataEvent(DataEvent event, Field* field, int info);

private:
    friend class DataLink;
    friend class DataSet;
    void DataSetDestroyed();
    void AddLink(DataLink* link);
    void RemoveLink(DataLink* link);
    bool HasLink(DataLink* link) const;

    std::string name_;
    DataSet* dataSet_ = nullptr;
    bool enabled_ = true;
    bool autoEdit_ = true;
    DataSetState lastState_ = DataSetState::Inactive;
    std::vector<DataLink*> links_;
};

}  // namespace db
