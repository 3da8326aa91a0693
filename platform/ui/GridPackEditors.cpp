#include "platform/ui/GridPackEditors.h"

#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"

namespace ui {

namespace {
const core::FormatSettings& FormatsOf(const Control& c) {
    if (Application* app = c.GetApplication()) return app->GetFormatSettings();
    return core::FormatSettings::PtBR();
}
}  // namespace

cxCustomEdit::cxCustomEdit(Component* owner) : WinControl(owner) {
    SetTabStop(true);
    SetColor(clWindow);
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] {
        if (db::Field* f = link_.GetField()) f->SetValue(value_);
    };
    link_.OnFocusControl = [this] {
        if (CanFocus()) SetFocus();
    };
}

void cxCustomEdit::ShowField() {
    if (!dataAware_) return;
    db::Field* f = link_.GetField();
    value_ = f ? f->Value() : core::Variant();
    typing_ = false;
}

std::string cxCustomEdit::Format(const core::Variant& v) const { return v.IsNull() ? std::string() : v.AsString(); }

std::string cxCustomEdit::Text() const { return typing_ ? typed_ : Format(value_); }

void cxCustomEdit::SetEditValue(const core::Variant& v) {
    typing_ = false;
    if (v == value_ && v.Type() == value_.Type()) return;
    value_ = v;
    if (dataAware_) link_.Modified();
    if (OnEditValueChanged) OnEditValueChanged(this);
    if (OnChange) OnChange(this);
}

bool cxCustomEdit::InputValue(const core::Variant& v) {
    if (properties_.ReadOnly) return false;
    if (dataAware_ && !link_.EditField()) return false;
    SetEditValue(v);
    return true;
}

void cxCustomEdit::DefaultKeyPress(Char& key) {
    if (properties_.ReadOnly || key == '\t') return;
    if (key == 27) {
        if (dataAware_) link_.Reset();
        typing_ = false;
        key = 0;
        return;
    }
    if (key == '\r') return;
    if (dataAware_ && !link_.EditField()) return;
    if (!typing_) {
        typing_ = true;
        typed_.clear();  // the editor's text is selected on entry
    }
    typed_ = key == 8 ? DropLastChar(typed_) : (key >= 32 ? AppendChar(typed_, key) : typed_);
    if (dataAware_) link_.Modified();
}

void cxCustomEdit::DoExit() {
    if (typing_) {
        // What was typed becomes the value before it reaches the field.
        core::Variant v = Parse(typed_);
        typing_ = false;
        if (!(v == value_)) {
            value_ = v;
            if (OnEditValueChanged) OnEditValueChanged(this);
            if (OnChange) OnChange(this);
        }
        if (dataAware_) link_.Modified();
    }
    if (dataAware_) link_.UpdateRecord();
    WinControl::DoExit();
}

core::Variant cxDateEdit::Parse(const std::string& text) const {
    std::string t = core::text::Trim(text);
    if (t.empty()) return {};
    return core::text::StrToDate(t, FormatsOf(*this));
}

std::string cxDateEdit::Format(const core::Variant& v) const {
    return v.IsNull() ? std::string() : core::text::DateToStr(v.AsDateTime(), FormatsOf(*this));
}

core::Variant cxCalcEdit::Parse(const std::string& text) const {
    std::string t = core::text::Trim(text);
    if (t.empty()) return {};
    return core::text::StrToFloat(t, FormatsOf(*this));
}

std::string cxCalcEdit::Format(const core::Variant& v) const {
    return v.IsNull() ? std::string() : core::text::FloatToStr(v.AsFloat(), FormatsOf(*this));
}

}  // namespace ui
