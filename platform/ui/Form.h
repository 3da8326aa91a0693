#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/Control.h"

namespace ui {

class MainMenu;
class MenuItem;

using CloseEvent = std::function<void(Component* Sender, CloseAction& Action)>;
using CloseQueryEvent = std::function<void(Component* Sender, bool& CanClose)>;

// The toolkit's TForm, headless: showing a window hands it to the application's
// Interaction, which stands for the person in front of it.
class Form : public WinControl {
public:
    explicit Form(Component* owner);
    ~Form() override;
    const char* ClassName() const override { return "TForm"; }
    bool InheritsFrom(std::string_view name) const override;

    // Windows have no parent; they show when Visible.
    bool Showing() const override { return Visible(); }
    void SetVisible(bool v) override;

    BorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(BorderStyle b) { borderStyle_ = b; }
    ui::Position GetPosition() const { return position_; }
    void SetPosition(ui::Position p) { position_ = p; }
    ui::WindowState GetWindowState() const { return windowState_; }
    void SetWindowState(ui::WindowState s) { windowState_ = s; }
    ui::FormStyle GetFormStyle() const { return formStyle_; }
    void SetFormStyle(ui::FormStyle s) { formStyle_ = s; }
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }
    MainMenu* Menu() const { return menu_; }
    void SetMenu(MainMenu* menu);

    // The part of the window a person sees (window coordinates, corners as given, either
    // order); none means the whole window. Front ends draw only that part.
    struct Region {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool Contains(int x, int y) const;
    };
    const std::optional<Region>& VisibleRegion() const { return region_; }
    void SetVisibleRegion(std::optional<Region> r) { region_ = r; }

    // The focused control of the window. Setting none makes the focused control lose the
    // focus: its exit handler runs and a data-aware control writes its field.
    WinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(WinControl* control);
    // Moves the focus (exit handlers of what loses it, enter handlers of what gets it).
    void FocusControl(WinControl* control);
    WinControl* FindNextControl(WinControl* current, bool goForward, bool checkTabStop, bool checkParent) const;
    void SelectNext(WinControl* current, bool goForward, bool checkTabStop);
    void SelectFirst();

    ui::ModalResult GetModalResult() const { return modalResult_; }
    void SetModalResult(ui::ModalResult r) { modalResult_ = r; }
    bool Modal() const { return modal_; }
    bool Active() const { return active_; }

    void Show();
    ui::ModalResult ShowModal();
    void Close();
    bool CloseQuery();
    // Frees the window once the event being handled has finished.
    void Release();
    bool Released() const { return released_; }

    // A menu shortcut of the focused control's pop-up menus, the window's pop-up menu or
    // its main menu; true when an item ran.
    bool IsShortCut(WinControl* focused, Word key, ShiftState shift);
    // Tab, Enter (default button), Esc (cancel button), Alt+F4; true when consumed.
    bool DialogKey(Word key, ShiftState shift);

    Application* GetApplication() const;
    void SetApplication(Application* app);

    // Used by the modal run: after an event, a set ModalResult closes the window
    // (OnCloseQuery, OnClose) unless closing is refused. True when the modal run is over.
    bool CheckModalEnd();
    bool ModalEnded() const { return modal_ && modalEnded_; }
    int& DispatchDepth() { return dispatchDepth_; }

    void Activate();
    void Deactivate();

    NotifyEvent OnCreate;
    NotifyEvent OnShow;
    NotifyEvent OnHide;
    NotifyEvent OnActivate;
    NotifyEvent OnDeactivate;
    NotifyEvent OnDestroy;
    CloseEvent OnClose;
    CloseQueryEvent OnCloseQuery;

    void AfterConstruction() override;

    // A control inside is going, hidden or disabled: it no longer holds the focus.
    void ControlGone(Control* c);

protected:
    void BeforeDestruction() override;
    void Notification(Component* component, Operation operation) override;
    void RemoveControl(Control* c) override;

private:
    friend class WinControl;
    void DoClose(CloseAction& action);

    BorderStyle borderStyle_ = BorderStyle::bsSizeable;
    ui::Position position_ = ui::Position::poDesigned;
    ui::WindowState windowState_ = ui::WindowState::wsNormal;
    ui::FormStyle formStyle_ = ui::FormStyle::fsNormal;
    bool keyPreview_ = false;
    MainMenu* menu_ = nullptr;
    WinControl* activeControl_ = nullptr;
    WinControl* focusedControl_ = nullptr;  // the control that really has the focus
    int focusRequests_ = 0;                 // focus moves asked for, to see one made by an exit handler
    ui::ModalResult modalResult_ = mrNone;
    std::optional<Region> region_;
    bool modal_ = false;
    bool modalEnded_ = false;
    bool active_ = false;
    bool released_ = false;
    bool destroyFired_ = false;
    int dispatchDepth_ = 0;
    Application* application_ = nullptr;
};

// The form a control sits on; the control itself when it is a form.
Form* GetParentForm(const Control* control);

}  // namespace ui
