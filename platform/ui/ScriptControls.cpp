#include "platform/ui/ScriptControls.h"

#include <functional>
#include <stdexcept>

#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Form.h"

namespace ui {

namespace {

int ItemIndexOf(const core::StringList& items, const std::string& text) {
    for (int i = 0; i < items.Count(); ++i)
        if (items[i] == text) return i;
    return -1;
}

// Leaves the control as Tab would, without handing it the key (a memo would type it).
std::string Leave(Control& control, const std::string& text) {
    auto* w = dynamic_cast<WinControl*>(&control);
    Form* form = GetParentForm(&control);
    if (!w || !form || form->ActiveControl() != w) return "";
    // the window's only field: Tab leaves the focus where it is, and the text stays typed
    if (!form->FindNextControl(w, true, true, false)) return "";
    Dispatch::Run(form, [&] { form->SelectNext(w, true, true); });
    if (form->ActiveControl() == w && w->Showing())
        return control.Name() + " refused \"" + text + "\" (the focus stayed on it)";
    return "";
}

std::string Focus(WinControl& control) {
    if (!Dispatch::Focus(control)) return control.Name() + " cannot take the focus";
    return "";
}

std::string TypeInto(CustomEdit& edit, const std::string& text) {
    if (std::string why = Focus(edit); !why.empty()) return why;
    if (edit.ReadOnly()) return edit.Name() + " is read-only";
    edit.SelectAll();
    Form* form = GetParentForm(&edit);
    if (text.empty())
        Dispatch::Key(*form, VK_DELETE);
    else
        Dispatch::Type(edit, text);
    std::string shown = edit.Text();
    const bool sameIgnoringCase = edit.CharCase() != EditCharCase::ecNormal &&
                                  core::text::UpperCase(shown) == core::text::UpperCase(text);
    if (shown != text && !sameIgnoringCase)
        return edit.Name() + " refused \"" + (edit.PasswordChar() ? std::string("...") : text) + "\" (it shows \"" +
               ScreenText(edit) + "\")";
    return Leave(edit, text);
}

std::string Pick(WinControl& control, const core::StringList& items, const std::string& text,
                 const std::function<void(int)>& select) {
    int i = ItemIndexOf(items, text);
    if (i < 0) return control.Name() + " has no item \"" + text + "\"";
    if (std::string why = Focus(control); !why.empty()) return why;
    Dispatch::Act(control, [&] { select(i); });
    if (ShownText(control) != text) return control.Name() + " refused \"" + text + "\"";
    return Leave(control, text);
}

}  // namespace

std::string ScreenText(const Control& control) {
    const auto* edit = dynamic_cast<const CustomEdit*>(&control);
    if (!edit || edit->PasswordChar() == 0) return control.Text();
    size_t chars = 0;
    for (unsigned char ch : control.Text()) chars += (ch & 0xC0) != 0x80;
    return std::string(chars, edit->PasswordChar());
}

std::string ShownText(const Control& control) {
    if (const auto* c = dynamic_cast<const CustomCheckBox*>(&control)) return c->Checked() ? "1" : "0";
    if (const auto* r = dynamic_cast<const CustomRadioGroup*>(&control))
        return r->ItemIndex() >= 0 && r->ItemIndex() < r->Items().Count() ? r->Items()[r->ItemIndex()] : "";
    return ScreenText(control);
}

std::string ShownCell(DBGrid& grid, const std::string& field) {
    db::DataSet* ds = grid.DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty()) return "";
    for (int i = 0; i < grid.ColumnCount(); ++i)
        if (core::text::SameText(grid.Columns(i)->FieldName(), field)) return grid.CellText(ds->RecNo(), i);
    db::Field* f = ds->FindField(field);
    if (!f) throw std::runtime_error(grid.Name() + " has no field " + field);
    return f->DisplayText();
}

std::string EnterText(Control& control, const std::string& text) {
    if (auto* box = dynamic_cast<CustomCheckBox*>(&control)) {
        if (text != "1" && text != "0") return box->Name() + " is a check box: set it to 1 or 0";
        if (box->ReadOnly()) return box->Name() + " is read-only";
        if (box->Checked() != (text == "1")) Dispatch::Click(*box);
        if (box->Checked() != (text == "1")) return box->Name() + " refused \"" + text + "\"";
        return Leave(*box, text);
    }
    if (auto* combo = dynamic_cast<CustomComboBox*>(&control)) {
        if (combo->ReadOnly()) return combo->Name() + " is read-only";
        return Pick(*combo, combo->Items(), text, [combo](int i) { combo->SelectItem(i); });
    }
    if (auto* group = dynamic_cast<CustomRadioGroup*>(&control)) {
        if (group->ReadOnly()) return group->Name() + " is read-only";
        return Pick(*group, group->Items(), text, [group](int i) { group->SelectItem(i); });
    }
    if (auto* lookup = dynamic_cast<DBLookupComboBox*>(&control)) {
        db::DataSet* list = lookup->ListSource() ? lookup->ListSource()->GetDataSet() : nullptr;
        core::Variant key;
        if (list && list->Active()) key = list->Lookup(lookup->ListField(), core::Variant(text), lookup->KeyField());
        if (key.IsNull()) return lookup->Name() + " has no item \"" + text + "\"";
        if (std::string why = Focus(*lookup); !why.empty()) return why;
        bool taken = false;
        Dispatch::Act(*lookup, [&] { taken = lookup->SelectKey(key); });
        if (!taken) return lookup->Name() + " refused \"" + text + "\"";
        return Leave(*lookup, text);
    }
    if (auto* edit = dynamic_cast<CustomEdit*>(&control)) return TypeInto(*edit, text);
    return control.Name() + " (" + control.ClassName() + ") takes no text";
}

}  // namespace ui
