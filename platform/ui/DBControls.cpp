#include "platform/ui/DBControls.h"

#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/Form.h"

namespace ui {

// ---- FieldDataLink

void FieldDataLink::SetFieldName(const std::string& name) {
    if (name == fieldName_) return;
    fieldName_ = name;
    UpdateField();
    if (OnDataChange) OnDataChange();
    modified_ = false;
}

void FieldDataLink::UpdateField() {
    db::DataSet* ds = GetDataSet();
    field_ = (Active() && ds && !fieldName_.empty()) ? ds->FindField(fieldName_) : nullptr;
}

bool FieldDataLink::CanModify() const {
    db::DataSet* ds = GetDataSet();
    return !ReadOnly() && field_ && !field_->ReadOnly() && !field_->Calculated() && ds && ds->CanModify();
}

bool FieldDataLink::EditField() { return CanModify() && db::DataLink::Edit(); }

void FieldDataLink::Reset() { RecordChanged(nullptr); }

void FieldDataLink::ActiveChanged() {
    UpdateField();
    if (OnActiveChange) OnActiveChange();
    if (OnDataChange) OnDataChange();
    modified_ = false;
}

void FieldDataLink::RecordChanged(db::Field* field) {
    if (field && field != field_) return;
    if (OnDataChange) OnDataChange();
    modified_ = false;
}

void FieldDataLink::DataSetChanged() {
    // The fields may have been made again (a reopen).
    UpdateField();
    RecordChanged(nullptr);
}

void FieldDataLink::EditingChanged() {
    if (OnEditingChange) OnEditingChange();
}

void FieldDataLink::UpdateData() {
    if (!modified_) return;
    if (field_ && OnUpdateData) OnUpdateData();
    modified_ = false;
}

void FieldDataLink::DisplayChanged(db::Field* field) {
    // What the person typed and has not handed over stays.
    if (field == field_ && !modified_ && OnDataChange) OnDataChange();
}

void FieldDataLink::FocusControl(db::Field* field) {
    if (field && field == field_ && OnFocusControl) OnFocusControl();
}

namespace {

// Characters a numeric field accepts as typed input.
bool IsValidChar(const db::Field* field, Char key) {
    if (!field || key < 32) return true;
    switch (field->DataType()) {
        case db::FieldType::Smallint:
        case db::FieldType::Integer:
            return (key >= '0' && key <= '9') || key == '+' || key == '-';
        case db::FieldType::Float:
            return (key >= '0' && key <= '9') || key == '+' || key == '-' || key == ',' || key == '.' || key == 'E' ||
                   key == 'e';
        default:
            return true;
    }
}

void FocusFromField(WinControl* c) {
    if (c->CanFocus()) c->SetFocus();
}

}  // namespace

// ---- DBEdit

DBEdit::DBEdit(Component* owner) : CustomMaskEdit(owner) {
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] { WriteField(); };
    link_.OnFocusControl = [this] { FocusFromField(this); };
}

void DBEdit::ShowField() {
    db::Field* f = link_.GetField();
    std::string text;
    if (f) text = (Focused() && link_.CanModify()) ? f->Text() : f->DisplayText();
    showing_ = true;
    try {
        Control::SetText(text);
    } catch (...) {
        showing_ = false;
        throw;
    }
    showing_ = false;
}

void DBEdit::WriteField() {
    if (db::Field* f = link_.GetField()) f->SetText(Text());
}

void DBEdit::TextChanged() {
    if (!showing_) link_.Modified();
    CustomMaskEdit::TextChanged();
}

bool DBEdit::CanModify() { return link_.EditField(); }

void DBEdit::DefaultKeyPress(Char& key) {
    if (key == 27) {
        // Esc drops what was typed.
        link_.Reset();
        SelectAll();
        key = 0;
        return;
    }
    if (!IsValidChar(link_.GetField(), key)) {
        key = 0;
        return;
    }
    CustomMaskEdit::DefaultKeyPress(key);
}

void DBEdit::DefaultKeyDown(Word& key, ShiftState shift) { CustomMaskEdit::DefaultKeyDown(key, shift); }

void DBEdit::DoEnter() {
    if (!link_.IsModified()) ShowField();  // the edit format while focused
    CustomMaskEdit::DoEnter();
}

void DBEdit::DoExit() {
    // The input reaches the field before the exit handler runs; a refused value keeps the
    // focus here.
    link_.UpdateRecord();
    ShowField();
    CustomMaskEdit::DoExit();
}

// ---- DBText

DBText::DBText(Component* owner) : Label(owner) {
    link_.OnDataChange = [this] {
        db::Field* f = link_.GetField();
        SetCaption(f ? f->DisplayText() : std::string());
    };
}

// ---- DBMemo

DBMemo::DBMemo(Component* owner) : CustomMemo(owner) {
    link_.OnDataChange = [this] {
        db::Field* f = link_.GetField();
        showing_ = true;
        Control::SetText(f ? f->AsString() : std::string());
        showing_ = false;
    };
    link_.OnUpdateData = [this] {
        if (db::Field* f = link_.GetField()) f->SetAsString(Text());
    };
    link_.OnFocusControl = [this] { FocusFromField(this); };
}

bool DBMemo::CanModify() { return link_.EditField(); }

void DBMemo::TextChanged() {
    if (!showing_) link_.Modified();
    CustomMemo::TextChanged();
}

void DBMemo::DefaultKeyPress(Char& key) {
    if (key == 27) {
        link_.Reset();
        key = 0;
        return;
    }
    CustomMemo::DefaultKeyPress(key);
}

void DBMemo::DoExit() {
    link_.UpdateRecord();
    CustomMemo::DoExit();
}

// ---- DBCheckBox

namespace {
bool InValueList(const std::string& list, const std::string& value) {
    for (const auto& v : core::text::Split(list, ';'))
        if (core::text::SameText(core::text::Trim(v), value)) return true;
    return false;
}
std::string FirstOf(const std::string& list) {
    auto parts = core::text::Split(list, ';');
    return parts.empty() ? std::string() : core::text::Trim(parts.front());
}
}  // namespace

DBCheckBox::DBCheckBox(Component* owner) : CustomCheckBox(owner) {
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] {
        db::Field* f = link_.GetField();
        if (!f) return;
        if (State() == CheckBoxState::cbGrayed) {
            f->Clear();
        } else if (f->DataType() == db::FieldType::Boolean) {
            f->SetAsBoolean(Checked());
        } else {
            f->SetText(FirstOf(Checked() ? valueChecked_ : valueUnchecked_));
        }
    };
    link_.OnFocusControl = [this] { FocusFromField(this); };
}

void DBCheckBox::ShowField() {
    db::Field* f = link_.GetField();
    CheckBoxState s = CheckBoxState::cbUnchecked;
    if (f && !f->IsNull()) {
        if (f->DataType() == db::FieldType::Boolean) {
            s = f->AsBoolean() ? CheckBoxState::cbChecked : CheckBoxState::cbUnchecked;
        } else {
            std::string text = f->Text();
            if (InValueList(valueChecked_, text)) s = CheckBoxState::cbChecked;
            else if (InValueList(valueUnchecked_, text)) s = CheckBoxState::cbUnchecked;
            else s = CheckBoxState::cbGrayed;
        }
    } else if (f && AllowGrayed()) {
        // An empty field reads as "not set" only where the box offers that third state;
        // elsewhere a grey square would leave the clerk unable to tell what it holds.
        s = CheckBoxState::cbGrayed;
    }
    // As in the toolkit, a state shown from the field runs OnClick too.
    SetState(s);
}

void DBCheckBox::Click() {
    if (ReadOnly() || !link_.EditField()) return;
    CustomCheckBox::Click();
    link_.Modified();
}

void DBCheckBox::DoExit() {
    link_.UpdateRecord();
    CustomCheckBox::DoExit();
}

// ---- DBRadioGroup

DBRadioGroup::DBRadioGroup(Component* owner) : CustomRadioGroup(owner) {
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] {
        if (db::Field* f = link_.GetField()) f->SetText(Value());
    };
    link_.OnFocusControl = [this] { FocusFromField(this); };
}

std::string DBRadioGroup::Value() const {
    int i = ItemIndex();
    if (i < 0) return {};
    if (values_.Count() > 0) return i < values_.Count() ? values_[i] : std::string();
    return Items()[i];
}

void DBRadioGroup::ShowField() {
    db::Field* f = link_.GetField();
    std::string v = f ? f->Text() : std::string();
    const core::StringList& list = values_.Count() > 0 ? values_ : Items();
    int index = -1;
    for (int i = 0; i < list.Count(); ++i)
        if (list[i] == v) {
            index = i;
            break;
        }
    showing_ = true;
    CustomRadioGroup::SetItemIndex(index);
    showing_ = false;
}

void DBRadioGroup::SetItemIndex(int i) {
    if (showing_) {
        // Showing the field's value is no click.
        auto onClick = std::move(OnClick);
        OnClick = nullptr;
        try {
            CustomRadioGroup::SetItemIndex(i);
        } catch (...) {
            OnClick = std::move(onClick);
            throw;
        }
        OnClick = std::move(onClick);
        return;
    }
    CustomRadioGroup::SetItemIndex(i);
    if (link_.Editing()) link_.Modified();
}

void DBRadioGroup::DoExit() {
    link_.UpdateRecord();
    CustomRadioGroup::DoExit();
}

// ---- DBComboBox

DBComboBox::DBComboBox(Component* owner) : CustomComboBox(owner) {
    link_.OnDataChange = [this] {
        db::Field* f = link_.GetField();
        showing_ = true;
        try {
            Control::SetText(f ? f->Text() : std::string());
        } catch (...) {
            showing_ = false;
            throw;
        }
        showing_ = false;
    };
    link_.OnUpdateData = [this] {
        if (db::Field* f = link_.GetField()) f->SetText(Text());
    };
    link_.OnFocusControl = [this] { FocusFromField(this); };
}

bool DBComboBox::CanModify() { return link_.EditField(); }

void DBComboBox::TextChanged() {
    if (!showing_) link_.Modified();
    CustomComboBox::TextChanged();
}

void DBComboBox::DoExit() {
    link_.UpdateRecord();
    CustomComboBox::DoExit();
}

// ---- DBLookupComboBox

DBLookupComboBox::DBLookupComboBox(Component* owner) : WinControl(owner) {
    SetTabStop(true);
    SetColor(clWindow);
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnFocusControl = [this] { FocusFromField(this); };
}

DBLookupComboBox::~DBLookupComboBox() = default;

void DBLookupComboBox::ShowField() {
    db::Field* f = link_.GetField();
    SetKeyValue(f ? f->Value() : core::Variant());
}

void DBLookupComboBox::SetKeyValue(const core::Variant& key) {
    keyValue_ = key;
    db::DataSet* list = listLink_.GetDataSet();
    if (!list || !listLink_.Active() || keyField_.empty() || key.IsNull()) return;
    list->Locate(keyField_, key);
}

std::string DBLookupComboBox::Text() const {
    db::DataSet* list = listLink_.GetDataSet();
    if (!list || !listLink_.Active() || keyValue_.IsNull() || keyField_.empty() || listField_.empty()) return {};
    return list->Lookup(keyField_, keyValue_, listField_).AsString();
}

bool DBLookupComboBox::SelectKey(const core::Variant& key) {
    if (ReadOnly()) return false;
    db::DataSet* list = listLink_.GetDataSet();
    if (!list || !listLink_.Active() || keyField_.empty()) return false;
    if (!key.IsNull() && list->Lookup(keyField_, key, keyField_).IsNull()) return false;
    if (!link_.FieldName().empty()) {
        db::Field* f = link_.GetField();
        if (!f || !link_.EditField()) return false;
        f->SetValue(key);
        SetKeyValue(key);
    } else {
        SetKeyValue(key);
    }
    Click();
    if (OnCloseUp) OnCloseUp(this);
    return true;
}

}  // namespace ui
