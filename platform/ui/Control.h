#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/Types.h"

namespace ui {

class Control;
class WinControl;
class Form;
class PopupMenu;
class Application;

// Characters of key-press events (Enter is '\r', Esc is 27, 0 swallows the key).
using Char = char32_t;

using NotifyEvent = std::function<void(Component* Sender)>;
using KeyEvent = std::function<void(Component* Sender, Word& Key, ShiftState Shift)>;
using KeyPressEvent = std::function<void(Component* Sender, Char& Key)>;

struct Font {
    std::string Name = "MS Sans Serif";
    int Size = 8;
    Color FontColor = clWindowText;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    bool operator==(const Font&) const = default;
};

// The toolkit's TControl: position, visibility, caption or text, colours and mouse events.
class Control : public Component {
public:
    explicit Control(Component* owner);
    ~Control() override;
    ORVEX_CLASS("TControl", Component)

    WinControl* Parent() const { return parent_; }
    virtual void SetParent(WinControl* parent);
    virtual bool IsWinControl() const { return false; }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);
    // Visible itself and every parent up to a window that is shown.
    virtual bool Showing() const;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Positions set here are the window's own and the layout keeps them.
    void SetLeft(int v) { left_ = v; explicit_ |= kLeft; }
    void SetTop(int v) { top_ = v; explicit_ |= kTop; }
    void SetWidth(int v) { width_ = v; explicit_ |= kWidth; }
    void SetHeight(int v) { height_ = v; explicit_ |= kHeight; }
    void SetBounds(int left, int top, int width, int height);
    static constexpr unsigned kLeft = 1, kTop = 2, kWidth = 4, kHeight = 8;
    // Which of Left, Top, Width and Height were set (kLeft | ...).
    unsigned ExplicitBounds() const { return explicit_; }
    // Where the layout puts the control; leaves ExplicitBounds as it was.
    void PlaceAt(int left, int top, int width, int height) {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
    }
    Align GetAlign() const { return align_; }
    void SetAlign(Align a) { align_ = a; }

    // Caption and Text are the same value, as in the toolkit.
    const std::string& Caption() const { return text_; }
    void SetCaption(const std::string& s) { SetText(s); }
    virtual std::string Text() const { return text_; }
    virtual void SetText(const std::string& s);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& s) { hint_ = s; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v) { showHint_ = v; }
    // Said by a form description when the layout cannot guess it: the control (a label with
    // its field) goes on the row of the one before it rather than on a row of its own.
    bool SameRow() const { return sameRow_; }
    void SetSameRow(bool v) { sameRow_ = v; }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    ui::Font& GetFont() { return font_; }
    const ui::Font& GetFont() const { return font_; }
    void SetFont(const ui::Font& f) { font_ = f; }
    ui::Cursor GetCursor() const { return cursor_; }
    void SetCursor(ui::Cursor c) { cursor_ = c; }
    PopupMenu* GetPopupMenu() const { return popupMenu_; }
    void SetPopupMenu(PopupMenu* menu);

    // The window the control sits on (nullptr when it is not placed on one).
    Form* ParentForm() const;
    // The application of that window, or of the nearest owner that has one.
    Application* GetApplication() const;

    // What a click does; the toolkit's Click ran OnClick whatever the Enabled state.
    virtual void Click();
    virtual void DblClick();

    // Extra lines a text outline of the window shows under the control (list items, grid
    // rows); the caption or text is shown by the outline itself.
    virtual void OutlineDetails(std::vector<std::string>& /*lines*/) const {}

    NotifyEvent OnClick;
    NotifyEvent OnDblClick;
    NotifyEvent OnChange;

protected:
    void Notification(Component* component, Operation operation) override;
    // Text changed by code or typing; edits fire OnChange here.
    virtual void TextChanged() {}
    std::string text_;

private:
    friend class WinControl;
    WinControl* parent_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    unsigned explicit_ = 0;
    Align align_ = Align::alNone;
    std::string hint_;
    bool showHint_ = false;
    bool sameRow_ = false;
    Color color_ = clBtnFace;
    ui::Font font_;
    ui::Cursor cursor_ = crDefault;
    PopupMenu* popupMenu_ = nullptr;
};

// A control drawn on its parent; it never takes the focus.
class GraphicControl : public Control {
public:
    using Control::Control;
    ORVEX_CLASS("TGraphicControl", Control)
};

// The toolkit's TWinControl: holds child controls, takes the focus and gets key events.
class WinControl : public Control {
public:
    explicit WinControl(Component* owner);
    ~WinControl() override;
    ORVEX_CLASS("TWinControl", Control)

    bool IsWinControl() const override { return true; }

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    Control* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }
    const std::vector<Control*>& ChildControls() const { return controls_; }
    bool ContainsControl(const Control* c) const;  // c is this or inside it

    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v) { tabStop_ = v; }
    // Windowed children in tab order.
    const std::vector<WinControl*>& TabList() const { return tabList_; }
    // This control's windowed descendants flattened in tab order.
    void GetTabOrderList(std::vector<WinControl*>& list) const;

    // Showing, enabled, and every parent enabled.
    virtual bool CanFocus() const;
    bool Focused() const;
    // Moves the focus here; raises "Cannot focus a disabled or invisible window" when it can't.
    virtual void SetFocus();

    // Height of what the layout put inside when it is more than the client area: the
    // container scrolls. 0 when everything fits.
    int ScrollHeight() const { return scrollHeight_; }
    void SetScrollHeight(int h) { scrollHeight_ = h; }

    // Keys the control handles itself rather than leaving them to the window (the toolkit's
    // dialog codes): Tab, arrows, Enter and Esc.
    virtual bool WantsKey(Word key, ShiftState shift) const;

    // Key events as the message loop delivered them: the user's handler first, then the
    // control's own behaviour unless the handler zeroed the key.
    virtual void KeyDown(Word& key, ShiftState shift);
    virtual void KeyPress(Char& key);
    virtual void KeyUp(Word& key, ShiftState shift);

    // Focus changes; data-aware controls write their field on exit before OnExit runs.
    virtual void DoEnter();
    virtual void DoExit();

    NotifyEvent OnEnter;
    NotifyEvent OnExit;
    KeyEvent OnKeyDown;
    KeyEvent OnKeyUp;
    KeyPressEvent OnKeyPress;

protected:
    friend class Control;
    friend class Form;
    virtual void InsertControl(Control* c);
    virtual void RemoveControl(Control* c);
    // What the control does with a key nobody consumed.
    virtual void DefaultKeyDown(Word& /*key*/, ShiftState /*shift*/) {}
    virtual void DefaultKeyPress(Char& /*key*/) {}

private:
    std::vector<Control*> controls_;
    std::vector<WinControl*> tabList_;
    bool tabStop_ = false;
    int scrollHeight_ = 0;
};

// A windowed control with a caption drawn by itself (panels, group boxes, grids).
class CustomControl : public WinControl {
public:
    using WinControl::WinControl;
    ORVEX_CLASS("TCustomControl", WinControl)
};

// UTF-8 helpers for text typed into controls.
std::string AppendChar(const std::string& text, Char c);
std::string DropLastChar(const std::string& text);

}  // namespace ui
