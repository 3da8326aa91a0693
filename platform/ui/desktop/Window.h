#pragma once
// The Qt side of one shown window: a widget per control of the model, kept up to date with it
// after every event, and every input handed to ui::Dispatch.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

class QEventLoop;
class QMenu;
class QMenuBar;

namespace ui {
class MainMenu;
class MenuItem;
class PopupMenu;
}  // namespace ui

namespace ui::desktop {

class Window;
class DesktopCore;

// One control of the model and the widget that shows it.
class Binding {
public:
    Binding(Window& window, Control* control) : window_(window), control_(control) {}
    virtual ~Binding() = default;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    Control* GetControl() const { return control_; }
    QWidget* Widget() const { return widget_; }
    // Where the widgets of child controls go; nullptr when the control holds none.
    virtual QWidget* Container() const { return nullptr; }
    // The widget that takes the keyboard focus for the control.
    virtual QWidget* FocusTarget() const { return widget_; }
    // Places a child's widget inside this control (a tab page goes into the tab widget).
    virtual void Adopt(Binding& child);
    // The control left this binding's parent: its widget goes with it.
    virtual void Disown(Binding& child);

    // Brings the widget up to date with the model; everything when force is set.
    void Pull(bool force);
    // Keys the widget handles itself after the model has seen them (moving in a list,
    // typing into an in-place editor).
    virtual bool NativeKey(const class QKeyEvent& /*e*/) const { return false; }
    // Keys the binding uses itself after the model has seen them; true when used.
    virtual bool OwnKey(const class QKeyEvent& /*e*/) { return false; }
    // The next Pull redoes everything: the widget may have changed itself under input.
    void Invalidate() { force_ = true; }
    // Lays out the child widgets: aligned ones in the toolkit's order, the others where the
    // model puts them.
    virtual void LayoutChildren();
    void SetLayoutDirty() { layoutDirty_ = true; }
    bool LayoutDirty() const { return layoutDirty_; }

    void Gone();  // the control was destroyed, or its window went
    bool Dead() const { return control_ == nullptr; }

    Binding* Parent() const { return parent_; }
    const std::vector<Binding*>& Children() const { return children_; }

protected:
    friend class Window;
    // What the kind shows besides the common properties.
    virtual void PullKind(bool /*force*/) {}
    // The visibility is the owner's business (tab pages).
    virtual bool OwnsVisibility() const { return true; }
    // The control is gone: drop every pointer into the model (the widget may live a little longer).
    virtual void Detached() {}
    // The area of the container that aligned children fill.
    virtual QRect ClientRect() const;
    // Runs an input of the person through the model and brings the windows up to date.
    void Fire(const std::function<void()>& input);

    Window& window_;
    Control* control_;
    QWidget* widget_ = nullptr;
    Binding* parent_ = nullptr;
    std::vector<Binding*> children_;

private:
    bool force_ = true;
    bool layoutDirty_ = true;
    bool visible_ = false, enabled_ = true;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Align align_ = Align::alNone;
    std::string hint_;
    Color color_ = clDefault;
    ui::Font font_;
    bool fontSet_ = false;
};

// Creates the binding of a control of the right kind with its widget (parent not yet set).
std::unique_ptr<Binding> MakeBinding(Window& window, Control& control);
// The kinds that show rows of a dataset or pages of a document; nullptr for other controls.
std::unique_ptr<Binding> MakeGridBinding(Window& window, Control& control);
std::unique_ptr<Binding> MakeViewerBinding(Window& window, Control& control);
// Focuses a control as a click into it would, then runs what the person did to it.
void ActOn(Control& control, const std::function<void()>& action);

// One shown window of the model.
class Window {
public:
    Window(DesktopCore& core, Form& form, bool modal);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Form* GetForm() const { return form_; }
    QWidget* Top() const { return top_; }
    bool Modal() const { return modal_; }
    bool Dead() const { return form_ == nullptr; }
    DesktopCore& Core() const { return core_; }

    void Show();
    // Brings every widget up to date with the model.
    void Pull(bool force = false);
    Binding* BindingOf(const Control* c) const;
    // The binding whose widget is w or holds it.
    Binding* BindingAt(QWidget* w) const;

    // A control or menu item went away.
    void ComponentGone(Component* c);
    // The window goes: widgets are hidden now and deleted later.
    void Close();

    // Input of the person.
    // True when the key is used up; false lets the widget handle it too.
    bool KeyPress(QWidget* receiver, class QKeyEvent* e);
    void FocusIn(QWidget* w);
    bool ContextMenu(QWidget* w, const QPoint& globalPos);
    void CloseRequested();
    void Fire(Binding* b, const std::function<void()>& input);

    // Runs a click on a menu item through the model, if it still exists.
    void ClickMenuItem(MenuItem* item);
    // Fills a Qt menu with the items under item.
    void FillMenu(QMenu* menu, MenuItem& item);
    void PopupMenuAt(ui::PopupMenu& menu, const QPoint& globalPos);

    bool Syncing() const { return syncing_; }
    bool FocusGuard() const { return focusGuard_; }

private:
    class Watcher;
    void Build(Control& control, Binding* parent);
    void SyncChildren(Binding& b);
    void BuildMenuBar();
    void PullMenuBar();
    void Watch(Component* c);

    DesktopCore& core_;
    Form* form_;
    bool modal_;
    QPointer<QWidget> top_;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    MainMenu* menu_ = nullptr;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unordered_map<const Component*, Binding*> byControl_;
    std::unordered_map<const QWidget*, Binding*> byWidget_;
    std::unordered_set<const Component*> liveItems_;
    std::unique_ptr<Watcher> watcher_;
    std::string menuSig_;
    bool syncing_ = false;
    bool focusGuard_ = false;
    bool shown_ = false;
    // What the layout read when it last laid the window out (LayoutInputs, with the window's size).
    std::uint64_t laidInputs_ = 0;
    friend class Binding;
};

// What windows share: the list of shown windows, the event hooks and the modal loops.
class DesktopCore {
public:
    virtual ~DesktopCore() = default;
    // After each input: bring windows up to date, end modal loops, drop closed windows.
    virtual void AfterEvent() = 0;
    virtual int& EventDepth() = 0;
};

}  // namespace ui::desktop
