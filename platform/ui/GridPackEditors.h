#pragma once
#include <string>

#include "platform/core/Variant.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace ui {

// The grid pack's editors. They are not the toolkit's edits (no TCustomEdit in their class
// chain): read-only and colour sit in Properties and Style, the value is EditValue, and the
// data-aware ones bind through DataBinding like the others and write on exit.
class cxCustomEdit : public WinControl {
public:
    explicit cxCustomEdit(Component* owner);
    ORVEX_CLASS("TcxCustomEdit", WinControl)

    struct EditProperties {
        bool ReadOnly = false;
    };
    struct EditStyle {
        Color StyleColor = clWindow;
    };
    EditProperties& Properties() { return properties_; }
    const EditProperties& Properties() const { return properties_; }
    EditStyle& Style() { return style_; }

    // DataBinding.DataSource / DataBinding.DataField (data-aware kinds only).
    db::DataSource* DataSource() const { return link_.GetDataSource(); }
    void SetDataSource(db::DataSource* s) { link_.SetDataSource(s); }
    const std::string& DataField() const { return link_.FieldName(); }
    void SetDataField(const std::string& f) { link_.SetFieldName(f); }
    db::Field* GetField() const { return link_.GetField(); }

    const core::Variant& EditValue() const { return value_; }
    // By code: no edit of the dataset, as with the toolkit's EditValue.
    void SetEditValue(const core::Variant& v);
    std::string Text() const override;
    // The person enters a value (a date picked, a number typed, a memo written).
    bool InputValue(const core::Variant& v);

    void DoExit() override;
    NotifyEvent OnEditValueChanged;

protected:
    void DefaultKeyPress(Char& key) override;
    // The text typed is turned into the editor's value.
    virtual core::Variant Parse(const std::string& text) const { return text.empty() ? core::Variant() : core::Variant(text); }
    virtual std::string Format(const core::Variant& v) const;
    bool dataAware_ = false;

private:
    void ShowField();
    FieldDataLink link_;
    EditProperties properties_;
    EditStyle style_;
    core::Variant value_;
    std::string typed_;
    bool typing_ = false;
};

class cxTextEdit : public cxCustomEdit {
public:
    explicit cxTextEdit(Component* owner) : cxCustomEdit(owner) {}
    ORVEX_CLASS("TcxTextEdit", cxCustomEdit)
};

class cxMemo : public cxCustomEdit {
public:
    explicit cxMemo(Component* owner) : cxCustomEdit(owner) {}
    ORVEX_CLASS("TcxMemo", cxCustomEdit)
    bool WantsKey(Word key, ShiftState shift) const override { return key == VK_RETURN || cxCustomEdit::WantsKey(key, shift); }
};

class cxDateEdit : public cxCustomEdit {
public:
    explicit cxDateEdit(Component* owner) : cxCustomEdit(owner) {}
    ORVEX_CLASS("TcxDateEdit", cxCustomEdit)
    core::DateTime Date() const { return EditValue().IsNull() ? core::DateTime(0.0) : EditValue().AsDateTime(); }
    void SetDate(core::DateTime d) { SetEditValue(d.Value() == 0.0 ? core::Variant() : core::Variant(d)); }

protected:
    core::Variant Parse(const std::string& text) const override;
    std::string Format(const core::Variant& v) const override;
};

class cxCalcEdit : public cxCustomEdit {
public:
    explicit cxCalcEdit(Component* owner) : cxCustomEdit(owner) {}
    ORVEX_CLASS("TcxCalcEdit", cxCustomEdit)
    double Value() const { return EditValue().IsNull() ? 0.0 : EditValue().AsFloat(); }

protected:
    core::Variant Parse(const std::string& text) const override;
    std::string Format(const core::Variant& v) const override;
};

class cxCurrencyEdit : public cxCalcEdit {
public:
    explicit cxCurrencyEdit(Component* owner) : cxCalcEdit(owner) {}
    ORVEX_CLASS("TcxCurrencyEdit", cxCalcEdit)
};

#define ORVEX_CX_DB(CLASS, BASE, NAME)                                    \
    class CLASS : public BASE {                                           \
    public:                                                               \
        explicit CLASS(Component* owner) : BASE(owner) { dataAware_ = true; } \
        ORVEX_CLASS(NAME, BASE)                                           \
    };
ORVEX_CX_DB(cxDBTextEdit, cxTextEdit, "TcxDBTextEdit")
ORVEX_CX_DB(cxDBMemo, cxMemo, "TcxDBMemo")
ORVEX_CX_DB(cxDBDateEdit, cxDateEdit, "TcxDBDateEdit")
ORVEX_CX_DB(cxDBCalcEdit, cxCalcEdit, "TcxDBCalcEdit")
ORVEX_CX_DB(cxDBCurrencyEdit, cxCurrencyEdit, "TcxDBCurrencyEdit")
#undef ORVEX_CX_DB

// The grid pack's radio groups: read-only through Properties.
class cxRadioGroup : public CustomRadioGroup {
public:
    explicit cxRadioGroup(Component* owner) : CustomRadioGroup(owner) {}
    ORVEX_CLASS("TcxRadioGroup", CustomRadioGroup)
    struct GroupProperties {
        bool ReadOnly = false;
    };
    GroupProperties& Properties() { return properties_; }
    bool ReadOnly() const override { return properties_.ReadOnly; }

private:
    GroupProperties properties_;
};

class cxDBRadioGroup : public DBRadioGroup {
public:
    explicit cxDBRadioGroup(Component* owner) : DBRadioGroup(owner) {}
    const char* ClassName() const override { return "TcxDBRadioGroup"; }
    // Not the toolkit's data-aware radio group by class.
    bool InheritsFrom(std::string_view name) const override {
        return detail::SameName(name, "TcxDBRadioGroup") || detail::SameName(name, "TcxCustomRadioGroup") ||
               CustomRadioGroup::InheritsFrom(name);
    }
    struct GroupProperties {
        bool ReadOnly = false;
    };
    GroupProperties& Properties() { return properties_; }
    bool ReadOnly() const override { return properties_.ReadOnly || DBRadioGroup::ReadOnly(); }

private:
    GroupProperties properties_;
};

class cxCheckBox : public CustomCheckBox {
public:
    explicit cxCheckBox(Component* owner) : CustomCheckBox(owner) {}
    ORVEX_CLASS("TcxCheckBox", CustomCheckBox)
};

}  // namespace ui
