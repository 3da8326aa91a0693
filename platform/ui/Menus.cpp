#include "platform/ui/Menus.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace ui {

namespace {

struct KeyName {
    Word key;
    const char* name;
};
const KeyName kKeyNames[] = {
    {VK_BACK, "BkSp"},   {VK_TAB, "Tab"},     {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},  {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"},  {VK_NEXT, "PgDn"},   {VK_END, "End"},      {VK_HOME, "Home"},   {VK_LEFT, "Left"},
    {VK_UP, "Up"},       {VK_RIGHT, "Right"}, {VK_DOWN, "Down"},    {VK_INSERT, "Ins"},  {VK_DELETE, "Del"},
};

std::string KeyToText(Word key) {
    for (const auto& k : kKeyNames)
        if (k.key == key) return k.name;
    if (key >= VK_F1 && key <= VK_F12) {
        std::string name(1, 'F');
        name += std::to_string(key - VK_F1 + 1);
        return name;
    }
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
    return {};
}

Word TextToKey(std::string_view text) {
    for (const auto& k : kKeyNames)
        if (core::text::SameText(text, k.name)) return k.key;
    if (core::text::SameText(text, "Insert")) return VK_INSERT;
    if (core::text::SameText(text, "Delete")) return VK_DELETE;
    if (core::text::SameText(text, "Escape")) return VK_ESCAPE;
    if (core::text::SameText(text, "Return")) return VK_RETURN;
    if (text.size() >= 2 && (text[0] == 'F' || text[0] == 'f')) {
        int64_t n = 0;
        if (core::text::TryStrToInt(text.substr(1), n) && n >= 1 && n <= 12) return static_cast<Word>(VK_F1 + n - 1);
    }
    if (text.size() == 1) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return static_cast<Word>(c);
    }
    return 0;
}

}  // namespace

ShortCut MakeShortCut(Word key, ShiftState shift) {
    ShortCut sc = key & 0x1FFF;
    if (shift & ssShift) sc |= scShift;
    if (shift & ssCtrl) sc |= scCtrl;
    if (shift & ssAlt) sc |= scAlt;
    return sc;
}

ShortCut TextToShortCut(std::string_view text) {
    if (text.empty()) return scNone;
    ShortCut mods = 0;
    std::string_view rest = text;
    for (;;) {
        if (rest.size() > 5 && core::text::SameText(rest.substr(0, 5), "Ctrl+")) {
            mods |= scCtrl;
            rest.remove_prefix(5);
        } else if (rest.size() > 6 && core::text::SameText(rest.substr(0, 6), "Shift+")) {
            mods |= scShift;
            rest.remove_prefix(6);
        } else if (rest.size() > 4 && core::text::SameText(rest.substr(0, 4), "Alt+")) {
            mods |= scAlt;
            rest.remove_prefix(4);
        } else {
            break;
        }
    }
    Word key = TextToKey(rest);
    if (!key) throw core::Exception("Invalid shortcut '" + std::string(text) + "'");
    return static_cast<ShortCut>(key | mods);
}

std::string ShortCutToText(ShortCut sc) {
    std::string name = KeyToText(sc & 0x1FFF);
    if (name.empty()) return {};
    std::string out;
    if (sc & scShift) out += "Shift+";
    if (sc & scCtrl) out += "Ctrl+";
    if (sc & scAlt) out += "Alt+";
    return out + name;
}

// ---- MenuItem

MenuItem::MenuItem(Component* owner) : Component(owner) {}

MenuItem::~MenuItem() {
    for (MenuItem* child : items_) child->parent_ = nullptr;
    items_.clear();
    if (parent_) std::erase(parent_->items_, this);
}

void MenuItem::Add(MenuItem* item) { Insert(Count(), item); }

void MenuItem::Insert(int index, MenuItem* item) {
    if (!item || item == this) return;
    if (item->parent_) item->parent_->Remove(item);
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
}

void MenuItem::Remove(MenuItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
}

int MenuItem::IndexOf(const MenuItem* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

MenuItem* MenuItem::FindShortCut(ui::ShortCut sc) {
    for (MenuItem* item : items_) {
        if (item->shortCut_ == sc) return item;
        if (MenuItem* found = item->FindShortCut(sc)) return found;
    }
    return nullptr;
}

Menu* MenuItem::GetParentMenu() const {
    const MenuItem* i = this;
    while (i->parent_) i = i->parent_;
    return i->menu_;
}

void MenuItem::Click() {
    if (!enabled_) return;
    if (OnClick) OnClick(this);
}

void MenuItem::Notification(Component* component, Operation operation) { Component::Notification(component, operation); }

// ---- Menu

Menu::Menu(Component* owner) : Component(owner), root_(new MenuItem(this)) { root_->menu_ = this; }

Menu::~Menu() = default;  // the root item goes with the menu's owned components

MenuItem* Menu::AddItem(const std::string& name, const std::string& caption, std::string_view shortCut,
                        NotifyEvent onClick) {
    auto* item = new MenuItem(Owner() ? Owner() : this);
    try {
        item->SetName(name);
    } catch (...) {
        item->Free();
        throw;
    }
    item->SetCaption(caption);
    if (!shortCut.empty()) item->SetShortCut(shortCut);
    item->OnClick = std::move(onClick);
    root_->Add(item);
    return item;
}

bool Menu::IsShortCut(Word key, ShiftState shift) {
    ShortCut sc = MakeShortCut(key, shift);
    MenuItem* item = root_->FindShortCut(sc);
    if (!item) return false;
    // A disabled item (or one under a disabled parent) lets the key go on.
    for (MenuItem* p = item; p && p != root_; p = p->Parent())
        if (!p->Enabled()) return false;
    item->Click();
    return true;
}

void PopupMenu::Popup(int /*x*/, int /*y*/) {
    if (OnPopup) OnPopup(this);
}

}  // namespace ui
