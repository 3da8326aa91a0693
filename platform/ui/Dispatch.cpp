#include "platform/ui/Dispatch.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace ui {

namespace {

int g_depth = 0;
std::vector<Form*> g_released;
std::vector<Form*> g_windows;  // the window of each event running, innermost last

struct WindowOfEvent {
    explicit WindowOfEvent(Form* f) { g_windows.push_back(f); }
    ~WindowOfEvent() { g_windows.pop_back(); }
};

Application* ApplicationOf(Component* target) {
    if (!target) return nullptr;
    if (auto* a = dynamic_cast<Application*>(target)) return a;
    if (auto* c = dynamic_cast<Control*>(target)) return c->GetApplication();
    for (Component* o = target->Owner(); o; o = o->Owner()) {
        if (auto* a = dynamic_cast<Application*>(o)) return a;
        if (auto* f = dynamic_cast<Form*>(o)) return f->GetApplication();
    }
    return nullptr;
}

Form* FormOf(Component* target) {
    if (auto* c = dynamic_cast<Control*>(target)) return GetParentForm(c);
    for (Component* o = target ? target->Owner() : nullptr; o; o = o->Owner()) {
        if (auto* f = dynamic_cast<Form*>(o)) return f;
        if (auto* c = dynamic_cast<Control*>(o)) return GetParentForm(c);
    }
    return nullptr;
}

// Cursors that code sets around slow work and that a failure must not leave behind.
bool IsWaitCursor(Cursor c) { return c == crHourGlass || c == crSQLWait || c == crAppStart; }

// Hands a failure to the application's handler; without one it goes on to the caller.
void Deliver(Application* app, Component* sender, std::exception_ptr error) {
    if (app) {
        app->HandleException(sender, error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const core::Abort&) {
        return;
    }
}

}  // namespace

int Dispatch::Depth() { return g_depth; }

Form* Dispatch::CurrentWindow() {
    for (auto it = g_windows.rbegin(); it != g_windows.rend(); ++it)
        if (*it) return *it;
    return nullptr;
}

bool Dispatch::Run(Component* target, const std::function<void()>& handler) {
    Application* app = ApplicationOf(target);
    // Modeless windows get events after the module entry returned: "Data_Base" must still
    // resolve to the module's own database.
    std::optional<db::AliasScope> aliases;
    if (app && app->Aliases()) aliases.emplace(*app->Aliases());
    Form* form = FormOf(target);
    WindowOfEvent window(form);
    Cursor cursorBefore = app ? app->GetScreen().GetCursor() : crDefault;
    if (form) ++form->DispatchDepth();
    ++g_depth;
    bool ok = true;
    std::exception_ptr failure;
    try {
        handler();
    } catch (...) {
        ok = false;
        failure = std::current_exception();
    }
    if (failure) {
        if (app && IsWaitCursor(app->GetScreen().GetCursor())) app->GetScreen().SetCursor(cursorBefore);
        try {
            Deliver(app, target, failure);
        } catch (...) {
            if (form) --form->DispatchDepth();
            --g_depth;
            throw;
        }
    }
    // The modal loop looked at ModalResult after each message of its window.
    if (form && form->DispatchDepth() == 1 && form->Modal() && !form->ModalEnded() &&
        form->GetModalResult() != mrNone) {
        try {
            form->CheckModalEnd();
        } catch (...) {
            form->SetModalResult(mrNone);
            try {
                Deliver(app, form, std::current_exception());
            } catch (...) {
                --form->DispatchDepth();
                --g_depth;
                throw;
            }
        }
    }
    if (form) --form->DispatchDepth();
    --g_depth;
    if (g_depth == 0) ProcessPending();
    return ok;
}

bool Dispatch::Reachable(const Control& control) {
    if (!control.Showing()) return false;
    for (const Control* p = &control; p; p = p->Parent())
        if (!p->Enabled()) return false;
    Form* form = GetParentForm(&control);
    if (!form || form->Released()) return false;
    if (form->Modal() && form->ModalEnded()) return false;
    // While a modal window runs, only it (and windows it opened modally) take input.
    if (Application* app = form->GetApplication()) {
        Form* active = app->GetScreen().ActiveForm();
        if (active && active != form && active->Modal() && !active->ModalEnded()) return false;
    }
    return true;
}

bool Dispatch::Click(Control& control) {
    if (!Reachable(control)) return false;
    if (auto* w = dynamic_cast<WinControl*>(&control); w && w->TabStop() && w->CanFocus()) {
        // A click on a windowed control focuses it first.
        if (!Focus(*w)) return false;
        if (!Reachable(control)) return false;
    }
    return Run(&control, [&] { control.Click(); });
}

bool Dispatch::Click(MenuItem& item) {
    for (MenuItem* p = &item; p; p = p->Parent())
        if (!p->Enabled() || !p->Visible()) return false;
    return Run(&item, [&] { item.Click(); });
}

bool Dispatch::DblClick(Control& control) {
    if (!Reachable(control)) return false;
    return Run(&control, [&] {
        control.Click();
        control.DblClick();
    });
}

namespace {

// The character a key produces, 0 for none.
Char CharFor(Word key, ShiftState shift) {
    if (shift & ssAlt) return 0;
    if (shift & ssCtrl) {
        if (key >= 'A' && key <= 'Z') return static_cast<Char>(key - 'A' + 1);
        return 0;
    }
    switch (key) {
        case VK_RETURN: return '\r';
        case VK_ESCAPE: return 27;
        case VK_BACK: return 8;
        case VK_TAB: return '\t';
        case VK_SPACE: return ' ';
        default: break;
    }
    if (key >= 'A' && key <= 'Z') return (shift & ssShift) ? key : static_cast<Char>(key - 'A' + 'a');
    if (key >= '0' && key <= '9' && !(shift & ssShift)) return key;
    return 0;
}

WinControl* KeyTarget(Form& form) {
    WinControl* focused = form.ActiveControl();
    return focused ? focused : &form;
}

void PressOn(Form& form, WinControl* target, Char ch) {
    if (form.KeyPreview() && target != &form) {
        if (form.OnKeyPress) form.OnKeyPress(&form, ch);
        if (ch == 0) return;
    }
    target->KeyPress(ch);
}

}  // namespace

bool Dispatch::Key(Form& form, Word key, ShiftState shift) {
    if (!form.Visible() || !Reachable(form)) return false;
    WinControl* target = KeyTarget(form);
    return Run(target, [&] {
        Word k = key;
        if (Application* app = form.GetApplication(); app && app->OnKeyMessage) {
            const auto gancho = app->OnKeyMessage;  // the hook may remove itself
            gancho(target, k, shift);
            if (k == 0) return;
        }
        if (form.IsShortCut(form.ActiveControl(), k, shift)) return;
        if (!target->WantsKey(k, shift) && form.DialogKey(k, shift)) return;
        if (form.KeyPreview() && target != &form) {
            if (form.OnKeyDown) form.OnKeyDown(&form, k, shift);
            if (k == 0) return;
        }
        target->KeyDown(k, shift);
        if (k == 0) return;
        Char ch = CharFor(k, shift);
        if (ch == '\t' && !target->WantsKey(VK_TAB, shift)) ch = 0;
        if (ch != 0) PressOn(form, target, ch);
    });
}

bool Dispatch::Press(Form& form, Char ch) {
    if (!form.Visible() || !Reachable(form)) return false;
    WinControl* target = KeyTarget(form);
    return Run(target, [&] { PressOn(form, target, ch); });
}

bool Dispatch::Focus(WinControl& control) {
    if (!Reachable(control) || !control.CanFocus()) return false;
    Form* form = GetParentForm(&control);
    if (form->ActiveControl() == &control) return true;
    bool ok = Run(&control, [&] { form->FocusControl(&control); });
    return ok && form->ActiveControl() == &control;
}

bool Dispatch::Type(WinControl& control, const std::string& text) {
    if (!Focus(control)) return false;
    Form* form = GetParentForm(&control);
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        Char ch;
        size_t len = 1;
        if (c < 0x80) {
            ch = c;
        } else if ((c >> 5) == 0x6) {
            ch = c & 0x1F;
            len = 2;
        } else if ((c >> 4) == 0xE) {
            ch = c & 0x0F;
            len = 3;
        } else {
            ch = c & 0x07;
            len = 4;
        }
        for (size_t k = 1; k < len && i + k < text.size(); ++k)
            ch = (ch << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += len;
        if (ch == '\n') ch = '\r';
        if (!Press(*form, ch)) return false;
    }
    return true;
}

bool Dispatch::Act(Control& control, const std::function<void()>& action) {
    if (!Reachable(control)) return false;
    return Run(&control, action);
}

bool Dispatch::CloseWindow(Form& form) {
    if (!form.Visible() || !Reachable(form)) return false;
    return Run(&form, [&] { form.Close(); });
}

void Dispatch::QueueRelease(Form* form) {
    if (std::find(g_released.begin(), g_released.end(), form) == g_released.end()) g_released.push_back(form);
}

void Dispatch::ForgetRelease(Form* form) {
    std::erase(g_released, form);
    std::replace(g_windows.begin(), g_windows.end(), form, static_cast<Form*>(nullptr));
}

void Dispatch::ProcessPending() {
    if (g_depth != 0) return;
    while (!g_released.empty()) {
        Form* f = g_released.front();
        g_released.erase(g_released.begin());
        f->Free();
    }
}

}  // namespace ui
