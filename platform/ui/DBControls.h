#pragma once
#include <functional>
#include <string>

#include "platform/core/Variant.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Controls.h"

namespace db {
class DataSet;
class Field;
}  // namespace db

namespace ui {

// The link of one data-aware control to one field of a data source. The control shows the
// field of the current row, puts the dataset into edit when the person changes it, and
// writes its input to the field when it loses the focus (or before the row is posted).
class FieldDataLink : public db::DataLink {
public:
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name);
    // The field of the open dataset with that name; nullptr when inactive or absent.
    db::Field* GetField() const { return field_; }
    // The control may change the field: link and field not read-only, dataset modifiable.
    bool CanModify() const;
    // Puts the dataset into edit (AutoEdit) so typing can go on; false when it cannot.
    bool EditField();
    // The control's text differs from the field.
    void Modified() { modified_ = true; }
    bool IsModified() const { return modified_; }
    // Drops the control's input and shows the field again.
    void Reset();

    std::function<void()> OnDataChange;   // show the field
    std::function<void()> OnUpdateData;   // write the control's input to the field
    std::function<void()> OnEditingChange;
    std::function<void()> OnActiveChange;

    void ActiveChanged() override;
    void RecordChanged(db::Field* field) override;
    void DataSetChanged() override;
    void EditingChanged() override;
    void UpdateData() override;
    void FocusControl(db::Field* field) override;
    void DisplayChanged(db::Field* field) override;

    std::function<void()> OnFocusControl;

private:
    void UpdateField();
    std::string fieldName_;
    db::Field* field_ = nullptr;
    bool modified_ = false;
};

// Common properties of the controls bound to one field.
#define ORVEX_DATA_AWARE                                                                  \
    db::DataSource* DataSource() const { return link_.GetDataSource(); }                 \
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }           \
    const std::string& DataField() const { return link_.FieldName(); }                  \
    void SetDataField(const std::string& name) { link_.SetFieldName(name); }             \
    db::Field* GetField() const { return link_.GetField(); }                             \
    FieldDataLink& Link() { return link_; }

class DBEdit : public CustomMaskEdit {
public:
    explicit DBEdit(Component* owner);
    ORVEX_CLASS("TDBEdit", CustomMaskEdit)
    ORVEX_DATA_AWARE
    bool ReadOnly() const override { return link_.ReadOnly(); }
    void SetReadOnly(bool v) override { link_.SetReadOnly(v); }
    void DoEnter() override;
    void DoExit() override;

protected:
    bool CanModify() override;
    void TextChanged() override;
    void DefaultKeyPress(Char& key) override;
    void DefaultKeyDown(Word& key, ShiftState shift) override;
    virtual void ShowField();
    virtual void WriteField();
    FieldDataLink link_;
    bool showing_ = false;
};

// RX's data-aware date edit.
class DBDateEdit : public DBEdit {
public:
    explicit DBDateEdit(Component* owner) : DBEdit(owner) {}
    ORVEX_CLASS("TDBDateEdit", DBEdit)
};

class DBText : public Label {
public:
    explicit DBText(Component* owner);
    ORVEX_CLASS("TDBText", Label)
    ORVEX_DATA_AWARE

private:
    FieldDataLink link_;
};

class DBMemo : public CustomMemo {
public:
    explicit DBMemo(Component* owner);
    ORVEX_CLASS("TDBMemo", CustomMemo)
    ORVEX_DATA_AWARE
    bool ReadOnly() const override { return link_.ReadOnly(); }
    void SetReadOnly(bool v) override { link_.SetReadOnly(v); }
    void DoExit() override;

protected:
    bool CanModify() override;
    void TextChanged() override;
    void DefaultKeyPress(Char& key) override;

private:
    FieldDataLink link_;
    bool showing_ = false;
};

// Checked when the field holds one of ValueChecked's values ("S;Sim"), unchecked for
// ValueUnchecked's, grayed otherwise; Boolean fields by their value.
class DBCheckBox : public CustomCheckBox {
public:
    explicit DBCheckBox(Component* owner);
    ORVEX_CLASS("TDBCheckBox", CustomCheckBox)
    ORVEX_DATA_AWARE
    const std::string& ValueChecked() const { return valueChecked_; }
    void SetValueChecked(const std::string& v) { valueChecked_ = v; }
    const std::string& ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUnchecked(const std::string& v) { valueUnchecked_ = v; }
    bool ReadOnly() const override { return link_.ReadOnly(); }
    void SetReadOnly(bool v) { link_.SetReadOnly(v); }
    void Click() override;
    void DoExit() override;

private:
    void ShowField();
    FieldDataLink link_;
    std::string valueChecked_ = "True";
    std::string valueUnchecked_ = "False";
    bool showing_ = false;
};

// The item whose value (Values, or the item text without Values) equals the field.
class DBRadioGroup : public CustomRadioGroup {
public:
    explicit DBRadioGroup(Component* owner);
    ORVEX_CLASS("TDBRadioGroup", CustomRadioGroup)
    ORVEX_DATA_AWARE
    core::StringList& Values() { return values_; }
    void SetValues(const core::StringList& v) { values_ = v; }
    std::string Value() const;
    bool ReadOnly() const override { return link_.ReadOnly(); }
    void SetReadOnly(bool v) { link_.SetReadOnly(v); }
    void SetItemIndex(int i) override;
    void DoExit() override;

private:
    void ShowField();
    FieldDataLink link_;
    core::StringList values_;
    bool showing_ = false;
};

class DBComboBox : public CustomComboBox {
public:
    explicit DBComboBox(Component* owner);
    ORVEX_CLASS("TDBComboBox", CustomComboBox)
    ORVEX_DATA_AWARE
    bool ReadOnly() const override { return link_.ReadOnly(); }
    void SetReadOnly(bool v) { link_.SetReadOnly(v); }
    void DoExit() override;

protected:
    bool CanModify() override;
    void TextChanged() override;

private:
    FieldDataLink link_;
    bool showing_ = false;
};

// A lookup combo: DataField holds the key, ListSource's dataset lists KeyField and
// ListField. Choosing an item writes its key to the field at once.
class DBLookupComboBox : public WinControl {
public:
    explicit DBLookupComboBox(Component* owner);
    ~DBLookupComboBox() override;
    ORVEX_CLASS("TDBLookupComboBox", WinControl)
    ORVEX_DATA_AWARE
    db::DataSource* ListSource() const { return listLink_.GetDataSource(); }
    void SetListSource(db::DataSource* source) { listLink_.SetDataSource(source); }
    const std::string& KeyField() const { return keyField_; }
    void SetKeyField(const std::string& f) { keyField_ = f; }
    const std::string& ListField() const { return listField_; }
    void SetListField(const std::string& f) { listField_ = f; }
    bool ReadOnly() const { return link_.ReadOnly(); }
    void SetReadOnly(bool v) { link_.SetReadOnly(v); }

    // The key shown; setting it makes the matching row current in the list dataset.
    const core::Variant& KeyValue() const { return keyValue_; }
    void SetKeyValue(const core::Variant& key);
    // The list text of the key shown.
    std::string Text() const override;
    // The person picks the list row with this key: the field takes it, OnClick and
    // OnCloseUp run. False when the key is not in the list or the field cannot change.
    bool SelectKey(const core::Variant& key);
    NotifyEvent OnCloseUp;

private:
    void ShowField();
    FieldDataLink link_;
    db::DataLink listLink_;
    std::string keyField_, listField_;
    core::Variant keyValue_;
};

#undef ORVEX_DATA_AWARE

}  // namespace ui
