#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace ui {

// ---- Control

Control::Control(Component* owner) : Component(owner) {}

Control::~Control() {
    if (Form* f = ParentForm(); f && f != this) f->ControlGone(this);
    if (parent_) parent_->RemoveControl(this);
}

void Control::SetParent(WinControl* parent) {
    if (parent == parent_) return;
    if (parent == this) throw core::Exception("A control cannot have itself as its parent");
    if (parent_) {
        if (Form* f = ParentForm(); f && f != this) f->ControlGone(this);
        parent_->RemoveControl(this);
    }
    if (parent) parent->InsertControl(this);
}

void Control::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    if (!v)
        if (Form* f = ParentForm(); f && f != this) f->ControlGone(this);
}

void Control::SetEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    if (!v)
        if (Form* f = ParentForm(); f && f != this) f->ControlGone(this);
}

bool Control::Showing() const {
    if (!visible_) return false;
    return parent_ ? parent_->Showing() : false;
}

void Control::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    explicit_ = kLeft | kTop | kWidth | kHeight;
}

void Control::SetText(const std::string& s) {
    if (s == text_) return;
    text_ = s;
    TextChanged();
}

void Control::SetPopupMenu(PopupMenu* menu) {
    if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
    popupMenu_ = menu;
    if (menu) menu->FreeNotification(this);
}

Form* Control::ParentForm() const { return GetParentForm(this); }

Application* Control::GetApplication() const {
    if (Form* f = ParentForm()) {
        if (Application* a = f->GetApplication()) return a;
    }
    for (Component* o = Owner(); o; o = o->Owner()) {
        if (auto* a = dynamic_cast<Application*>(o)) return a;
        if (auto* f = dynamic_cast<Form*>(o)) return f->GetApplication();
    }
    return nullptr;
}

void Control::Click() {
    if (OnClick) OnClick(this);
}

void Control::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void Control::Notification(Component* component, Operation operation) {
    Component::Notification(component, operation);
    if (operation == Operation::opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

// ---- WinControl

WinControl::WinControl(Component* owner) : Control(owner) {}

WinControl::~WinControl() {
    // Child controls go with their parent, whoever owns them.
    while (!controls_.empty()) {
        Control* c = controls_.back();
        RemoveControl(c);
        c->Free();
    }
}

void WinControl::InsertControl(Control* c) {
    controls_.push_back(c);
    c->parent_ = this;
    if (c->IsWinControl()) tabList_.push_back(static_cast<WinControl*>(c));
}

void WinControl::RemoveControl(Control* c) {
    std::erase(controls_, c);
    if (c->IsWinControl()) std::erase(tabList_, static_cast<WinControl*>(c));
    c->parent_ = nullptr;
}

bool WinControl::ContainsControl(const Control* c) const {
    for (const Control* p = c; p; p = p->Parent())
        if (p == this) return true;
    return false;
}

int WinControl::TabOrder() const {
    if (!Parent()) return -1;
    const auto& list = Parent()->tabList_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void WinControl::SetTabOrder(int order) {
    if (!Parent()) return;
    auto& list = Parent()->tabList_;
    std::erase(list, this);
    if (order < 0 || order > static_cast<int>(list.size())) order = static_cast<int>(list.size());
    list.insert(list.begin() + order, this);
}

void WinControl::GetTabOrderList(std::vector<WinControl*>& list) const {
    for (WinControl* c : tabList_) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

bool WinControl::CanFocus() const {
    if (!Showing()) return false;
    for (const Control* p = this; p; p = p->Parent())
        if (!p->Enabled()) return false;
    return ParentForm() != nullptr;
}

bool WinControl::Focused() const {
    Form* f = ParentForm();
    return f && f->focusedControl_ == this;
}

void WinControl::SetFocus() {
    Form* f = ParentForm();
    if (!f || !CanFocus()) throw core::Exception("Cannot focus a disabled or invisible window");
    if (f == this) return;
    f->FocusControl(this);
}

bool WinControl::WantsKey(Word key, ShiftState /*shift*/) const {
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

void WinControl::KeyDown(Word& key, ShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
    if (key != 0) DefaultKeyDown(key, shift);
}

void WinControl::KeyPress(Char& key) {
    if (OnKeyPress) OnKeyPress(this, key);
    if (key != 0) DefaultKeyPress(key);
}

void WinControl::KeyUp(Word& key, ShiftState shift) {
    if (OnKeyUp) OnKeyUp(this, key, shift);
}

void WinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void WinControl::DoExit() {
    if (OnExit) OnExit(this);
}

// ---- text helpers

std::string AppendChar(const std::string& text, Char c) {
    std::string out = text;
    auto u = static_cast<uint32_t>(c);
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
    return out;
}

std::string DropLastChar(const std::string& text) {
    if (text.empty()) return text;
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    return text.substr(0, i);
}

}  // namespace ui
