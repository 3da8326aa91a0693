#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Control.h"

namespace ui {

// "Ctrl+Del", "Alt+Enter", "Esc", "Ins", "F3", "Ctrl+Shift+A" and back.
ShortCut MakeShortCut(Word key, ShiftState shift);
ShortCut TextToShortCut(std::string_view text);
std::string ShortCutToText(ShortCut sc);

class Menu;

// The toolkit's TMenuItem: owned by the window, placed in a menu's item tree.
class MenuItem : public Component {
public:
    explicit MenuItem(Component* owner);
    ~MenuItem() override;
    ORVEX_CLASS("TMenuItem", Component)

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& s) { caption_ = s; }
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& s) { hint_ = s; }
    ui::ShortCut GetShortCut() const { return shortCut_; }
    void SetShortCut(ui::ShortCut sc) { shortCut_ = sc; }
    void SetShortCut(std::string_view text) { shortCut_ = TextToShortCut(text); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { enabled_ = v; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    bool Checked() const { return checked_; }
    void SetChecked(bool v) { checked_ = v; }
    bool IsLine() const { return caption_ == "-"; }

    MenuItem* Parent() const { return parent_; }
    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)); }
    void Add(MenuItem* item);
    void Insert(int index, MenuItem* item);
    void Remove(MenuItem* item);
    int IndexOf(const MenuItem* item) const;
    // The item with this shortcut in this subtree, visible or not.
    MenuItem* FindShortCut(ui::ShortCut sc);
    Menu* GetParentMenu() const;

    // Runs OnClick when enabled.
    virtual void Click();

    NotifyEvent OnClick;

protected:
    void Notification(Component* component, Operation operation) override;

private:
    friend class Menu;
    std::string caption_;
    std::string hint_;
    ui::ShortCut shortCut_ = scNone;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    MenuItem* parent_ = nullptr;
    Menu* menu_ = nullptr;
    std::vector<MenuItem*> items_;
};

class Menu : public Component {
public:
    explicit Menu(Component* owner);
    ~Menu() override;
    ORVEX_CLASS("TMenu", Component)

    // The invisible root item holding the top-level items.
    MenuItem& Items() { return *root_; }
    const MenuItem& Items() const { return *root_; }
    // Adds a new item owned by the menu's owner; a convenience for building windows.
    MenuItem* AddItem(const std::string& name, const std::string& caption, std::string_view shortCut = "",
                      NotifyEvent onClick = nullptr);
    // Clicks the enabled item bound to this shortcut; true when one ran.
    bool IsShortCut(Word key, ShiftState shift);

private:
    MenuItem* root_;
};

class MainMenu : public Menu {
public:
    using Menu::Menu;
    ORVEX_CLASS("TMainMenu", Menu)
};

class PopupMenu : public Menu {
public:
    using Menu::Menu;
    ORVEX_CLASS("TPopupMenu", Menu)

    Component* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(Component* c) { popupComponent_ = c; }
    // Headless: runs OnPopup, so handlers can enable items as before showing the menu.
    void Popup(int x, int y);

    NotifyEvent OnPopup;

private:
    Component* popupComponent_ = nullptr;
};

}  // namespace ui
