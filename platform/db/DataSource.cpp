#include "platform/db/DataSource.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/db/DataSet.h"

namespace db {

// ---- DataLink ----

DataLink::~DataLink() {
    if (dataSource_) dataSource_->RemoveLink(this);
}

void DataLink::SetDataSource(DataSource* source) {
    if (source == dataSource_) return;
    if (dataSource_) dataSource_->RemoveLink(this);
    dataSource_ = source;
    if (dataSource_) dataSource_->AddLink(this);
    // From one open dataset to another the link stays active, but its fields are the new ones.
    if (active_ && Active()) ActiveChanged();
    SyncFlags();
}

DataSet* DataLink::GetDataSet() const { return dataSource_ ? dataSource_->GetDataSet() : nullptr; }

bool DataLink::Active() const {
    return dataSource_ && dataSource_->Enabled() && GetDataSet() && GetDataSet()->Active();
}

bool DataLink::Editing() const {
    if (!Active()) return false;
    DataSetState s = GetDataSet()->State();
    return s == DataSetState::Edit || s == DataSetState::Insert;
}

bool DataLink::Edit() {
    if (!readOnly_ && Active() && !Editing() && dataSource_->AutoEdit()) GetDataSet()->Edit();
    return Editing();
}

void DataLink::UpdateRecord() { UpdateData(); }

void DataLink::SyncFlags() {
    bool active = Active();
    if (active != active_) {
        active_ = active;
        ActiveChanged();
    }
    bool editing = Editing();
    if (editing != editing_) {
        editing_ = editing;
        EditingChanged();
    }
}

// ---- DataSource ----

DataSource::~DataSource() {
    if (dataSet_) dataSet_->DetachSource(this);
    dataSet_ = nullptr;
    std::vector<DataLink*> links = links_;
    links_.clear();
    for (DataLink* l : links) {
        l->dataSource_ = nullptr;
        l->active_ = l->editing_ = false;
    }
}

bool DataSource::InheritsFrom(const char* name) const {
    std::string_view n(name);
    return core::text::SameText(n, "TDataSource") || core::text::SameText(n, "TComponent") ||
           core::text::SameText(n, "TPersistent") || core::text::SameText(n, "TObject");
}

void DataSource::SetDataSet(DataSet* dataSet) {
    if (dataSet == dataSet_) return;
    if (dataSet_) dataSet_->DetachSource(this);
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->AttachSource(this);
    NotifyDataEvent(DataEvent::UpdateState, nullptr, 0);
}

void DataSource::SetEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    std::vector<DataLink*> links = links_;
    for (DataLink* l : links) {
        if (HasLink(l)) l->SyncFlags();
    }
}

DataSetState DataSource::State() const {
    if (!enabled_ || !dataSet_) return DataSetState::Inactive;
    return dataSet_->State();
}

void DataSource::Edit() {
    if (autoEdit_ && dataSet_ && dataSet_->State() == DataSetState::Browse) dataSet_->Edit();
}

void DataSource::DataSetDestroyed() {
    dataSet_ = nullptr;
    std::vector<DataLink*> links = links_;
    for (DataLink* l : links) {
        if (HasLink(l)) l->SyncFlags();
    }
}

void DataSource::AddLink(DataLink* link) {
    if (!HasLink(link)) links_.push_back(link);
}

void DataSource::RemoveLink(DataLink* link) { links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end()); }

bool DataSource::HasLink(DataLink* link) const { return std::find(links_.begin(), links_.end(), link) != links_.end(); }

void DataSource::NotifyDataEvent(DataEvent event, Field* field, int info) {
    std::vector<DataLink*> links = links_;
    auto each = [&](auto&& fn) {
        for (DataLink* l : links) {
            if (HasLink(l)) fn(l);
        }
    };
    if (event == DataEvent::UpdateState || event == DataEvent::ActiveChange) {
        DataSetState s = State();
        each([](DataLink* l) { l->SyncFlags(); });
        if (s != lastState_) {
            lastState_ = s;
            if (OnStateChange) OnStateChange(*this);
        }
        return;
    }
    if (!enabled_) return;
    switch (event) {
        case DataEvent::DataSetChange: each([](DataLink* l) { l->DataSetChanged(); }); break;
        case DataEvent::DataSetScroll: each([&](DataLink* l) { l->DataSetScrolled(info); }); break;
        case DataEvent::RecordChange:
        case DataEvent::FieldChange: each([&](DataLink* l) { l->RecordChanged(field); }); break;
        case DataEvent::UpdateRecord:
            if (OnUpdateData) OnUpdateData(*this);
            each([](DataLink* l) { l->UpdateData(); });
            return;
        case DataEvent::FocusControl: each([&](DataLink* l) { l->FocusControl(field); }); return;
        case DataEvent::FieldDisplayChange: each([&](DataLink* l) { l->DisplayChanged(field); }); return;
        default: return;
    }
    if (OnDataChange) OnDataChange(*this, event == DataEvent::FieldChange || event == DataEvent::RecordChange ? field : nullptr);
}

}  // namespace db
