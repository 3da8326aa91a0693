#include "platform/ui/Form.h"

#include <algorithm>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"

namespace ui {

Form* GetParentForm(const Control* control) {
    const Control* c = control;
    while (c && c->Parent()) c = c->Parent();
    return dynamic_cast<Form*>(const_cast<Control*>(c));
}

Form::Form(Component* owner) : WinControl(owner) {
    WinControl::SetVisible(false);
    for (Component* o = owner; o; o = o->Owner()) {
        if (auto* a = dynamic_cast<Application*>(o)) {
            application_ = a;
            break;
        }
        if (auto* f = dynamic_cast<Form*>(o); f && f->application_) {
            application_ = f->application_;
            break;
        }
    }
    if (application_) application_->AddForm(this);
}

Form::~Form() {
    if (!destroyFired_) {
        // Freed without Free(): nothing of a derived window can run any more.
        destroyFired_ = true;
    }
    activeControl_ = nullptr;
    focusedControl_ = nullptr;
    Dispatch::ForgetRelease(this);
    if (application_) application_->RemoveForm(this);
    application_ = nullptr;
}

bool Form::InheritsFrom(std::string_view name) const {
    return detail::SameName(name, "TForm") || detail::SameName(name, "TCustomForm") ||
           detail::SameName(name, "TScrollingWinControl") || WinControl::InheritsFrom(name);
}

void Form::AfterConstruction() {
    if (OnCreate) OnCreate(this);
}

void Form::BeforeDestruction() {
    if (destroyFired_) return;
    destroyFired_ = true;
    if (Visible()) {
        active_ = false;
        WinControl::SetVisible(false);
    }
    if (!OnDestroy) return;
    // Freeing may happen inside a destructor (the owner's): a failing handler goes to the
    // application's handler and never out of here.
    try {
        Dispatch::Run(this, [this] { OnDestroy(this); });
    } catch (...) {
    }
}

Application* Form::GetApplication() const { return application_; }

void Form::SetApplication(Application* app) {
    if (application_ == app) return;
    if (application_) application_->RemoveForm(this);
    application_ = app;
    if (app) app->AddForm(this);
}

void Form::SetMenu(MainMenu* menu) {
    if (menu_) menu_->RemoveFreeNotification(this);
    menu_ = menu;
    if (menu) menu->FreeNotification(this);
}

void Form::Notification(Component* component, Operation operation) {
    WinControl::Notification(component, operation);
    if (operation == Operation::opRemove && component == menu_) menu_ = nullptr;
}

void Form::RemoveControl(Control* c) {
    ControlGone(c);
    WinControl::RemoveControl(c);
}

void Form::ControlGone(Control* c) {
    if (c == this) return;
    auto* wc = dynamic_cast<WinControl*>(c);
    if (!wc) return;
    if (focusedControl_ && wc->ContainsControl(focusedControl_)) focusedControl_ = nullptr;
    if (activeControl_ && wc->ContainsControl(activeControl_)) activeControl_ = nullptr;
}

bool Form::Region::Contains(int x, int y) const {
    const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    return x >= l && x < r && y >= t && y < b;
}

void Form::SetVisible(bool v) {
    if (v == Visible()) return;
    WinControl::SetVisible(v);
    if (v) {
        if (OnShow) OnShow(this);
    } else {
        if (active_) Deactivate();
        if (OnHide) OnHide(this);
    }
}

void Form::Activate() {
    if (application_) {
        Form* previous = application_->screen_.activeForm_;
        if (previous && previous != this && previous->active_) previous->Deactivate();
        application_->screen_.activeForm_ = this;
    }
    active_ = true;
    if (OnActivate) OnActivate(this);
    if (!Visible()) return;
    // The focus goes back where it was, or to the first control in tab order.
    if (activeControl_ && activeControl_->CanFocus()) {
        if (focusedControl_ != activeControl_) FocusControl(activeControl_);
    } else if (!focusedControl_) {
        SelectFirst();
    }
}

void Form::Deactivate() {
    active_ = false;
    if (application_ && application_->screen_.activeForm_ == this) application_->screen_.activeForm_ = nullptr;
    if (OnDeactivate) OnDeactivate(this);
}

void Form::SetActiveControl(WinControl* control) {
    if (control == activeControl_ && control == focusedControl_) return;
    if (control && (!ContainsControl(control) || control == this))
        throw core::Exception("Invalid control for the window's active control");
    if (!Visible()) {
        activeControl_ = control;
        return;
    }
    if (control && !control->CanFocus()) throw core::Exception("Cannot focus a disabled or invisible window");
    FocusControl(control);
}

namespace {
// Controls whose exit handler is running on this thread.
thread_local std::vector<WinControl*> saindo;
}  // namespace

void Form::FocusControl(WinControl* control) {
    if (control == this) control = nullptr;
    ++focusRequests_;
    WinControl* old = focusedControl_;
    if (old == control) {
        activeControl_ = control;
        return;
    }
    // Exit events from the control that loses the focus up to the first container that
    // also holds the new one; a failing exit handler keeps the focus where it was, and so
    // does one that puts the focus back on the control it is leaving.
    // An exit handler that moves the focus elsewhere calls here again while it runs: its
    // control's exit is not run a second time for the same change.
    for (WinControl* w = old; w && w != this; w = w->Parent()) {
        if (control && w->ContainsControl(control)) break;
        if (std::find(saindo.begin(), saindo.end(), w) != saindo.end()) continue;
        const int pedidos = focusRequests_;
        saindo.push_back(w);
        try {
            w->DoExit();
        } catch (...) {
            saindo.pop_back();
            throw;
        }
        saindo.pop_back();
        if (focusedControl_ != old || focusRequests_ != pedidos) return;  // the handler moved the focus itself
    }
    focusedControl_ = control;
    activeControl_ = control;
    if (!control) return;
    std::vector<WinControl*> chain;
    for (WinControl* w = control; w && w != this; w = w->Parent()) {
        if (old && w->ContainsControl(old)) break;
        chain.push_back(w);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->DoEnter();
        if (focusedControl_ != control) return;
    }
}

WinControl* Form::FindNextControl(WinControl* current, bool goForward, bool checkTabStop, bool checkParent) const {
    std::vector<WinControl*> list;
    GetTabOrderList(list);
    if (list.empty()) return nullptr;
    const int n = static_cast<int>(list.size());
    int start = -1;
    if (current) {
        auto it = std::find(list.begin(), list.end(), current);
        if (it != list.end()) start = static_cast<int>(it - list.begin());
    }
    if (start < 0) start = goForward ? n - 1 : 0;
    int i = start;
    for (int step = 0; step < n; ++step) {
        i = goForward ? (i + 1) % n : (i - 1 + n) % n;
        WinControl* c = list[static_cast<size_t>(i)];
        if (c == current) break;
        if ((!checkTabStop || c->TabStop()) && (!checkParent || !current || c->Parent() == current->Parent()) && c->CanFocus())
            return c;
    }
    return nullptr;
}

void Form::SelectNext(WinControl* current, bool goForward, bool checkTabStop) {
    if (WinControl* next = FindNextControl(current, goForward, checkTabStop, false)) FocusControl(next);
}

void Form::SelectFirst() {
    if (WinControl* first = FindNextControl(nullptr, true, true, false)) FocusControl(first);
}

void Form::Show() {
    SetVisible(true);
    Activate();
    // Nobody may be watching a modeless window; that is no failure.
    Interaction* i = application_ ? application_->FindInteraction() : Interaction::Current();
    if (i) i->Shown(*this);
}

ModalResult Form::ShowModal() {
    if (Visible() || !Enabled()) throw core::Exception("Cannot make a visible window modal");
    Interaction* interaction = application_ ? &application_->GetInteraction() : Interaction::Current();
    if (!interaction) throw core::Exception("No interaction to show the window '" + Name() + "'");
    Form* previous = application_ ? application_->screen_.activeForm_ : nullptr;
    modal_ = true;
    modalEnded_ = false;
    modalResult_ = mrNone;
    struct ModalGuard {
        Form& f;
        Form* previous;
        ~ModalGuard() {
            f.modal_ = false;
            // Hide and reactivation handlers run as messages of their own.
            Dispatch::Run(&f, [&] {
                if (f.Visible()) f.SetVisible(false);
            });
            if (previous && previous != &f && previous->Visible() && !previous->Destroying())
                Dispatch::Run(previous, [&] { previous->Activate(); });
        }
    } guard{*this, previous};
    SetVisible(true);
    Activate();
    interaction->RunModal(*this);
    if (!modalEnded_) {
        // Nobody closed the window; the run ends as a cancelled one.
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        modalEnded_ = true;
    }
    return modalResult_;
}

bool Form::CheckModalEnd() {
    if (!modal_) return false;
    if (modalEnded_) return true;
    if (modalResult_ == mrNone) return false;
    CloseAction action = CloseAction::caNone;
    if (CloseQuery()) {
        action = CloseAction::caHide;
        DoClose(action);
    }
    if (action == CloseAction::caNone) {
        modalResult_ = mrNone;
        return false;
    }
    if (action == CloseAction::caFree) Release();
    modalEnded_ = true;
    return true;
}

bool Form::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void Form::DoClose(CloseAction& action) {
    if (OnClose) OnClose(this, action);
}

void Form::Close() {
    if (modal_) {
        if (!modalEnded_) modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    CloseAction action = CloseAction::caHide;
    DoClose(action);
    switch (action) {
        case CloseAction::caNone:
            break;
        case CloseAction::caHide:
            SetVisible(false);
            break;
        case CloseAction::caMinimize:
            windowState_ = ui::WindowState::wsMinimized;
            break;
        case CloseAction::caFree:
            SetVisible(false);
            Release();
            break;
    }
}

void Form::Release() {
    if (released_) return;
    released_ = true;
    Dispatch::QueueRelease(this);
}

bool Form::IsShortCut(WinControl* focused, Word key, ShiftState shift) {
    for (Control* c = focused ? static_cast<Control*>(focused) : this; c; c = c->Parent()) {
        if (PopupMenu* pm = c->GetPopupMenu(); pm && pm->IsShortCut(key, shift)) return true;
    }
    return menu_ && menu_->IsShortCut(key, shift);
}

bool Form::DialogKey(Word key, ShiftState shift) {
    WinControl* focused = focusedControl_;
    switch (key) {
        case VK_TAB:
            if (shift & (ssCtrl | ssAlt)) return false;
            SelectNext(focused, !(shift & ssShift), true);
            return true;
        case VK_RETURN:
        case VK_ESCAPE: {
            if (shift != 0) return false;
            if (key == VK_RETURN) {
                if (auto* b = dynamic_cast<Button*>(focused)) {
                    b->Click();
                    return true;
                }
            }
            std::vector<WinControl*> list;
            GetTabOrderList(list);
            for (WinControl* c : list) {
                auto* b = dynamic_cast<Button*>(c);
                if (!b || !b->CanFocus()) continue;
                if ((key == VK_RETURN && b->Default()) || (key == VK_ESCAPE && b->Cancel())) {
                    b->Click();
                    return true;
                }
            }
            return false;
        }
        case VK_F4:
            if (shift == ssAlt) {
                Close();
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace ui
