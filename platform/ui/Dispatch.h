#pragma once
#include <functional>
#include <string>

#include "platform/ui/Control.h"

namespace ui {

class Form;
class MenuItem;

// Runs clicks, keys and focus changes the way the toolkit's message loop did: the silent
// abort is swallowed, any other exception goes to the Application's handler, and after an
// event a modal window whose ModalResult was set closes. Tests drive windows only through
// it. Each call returns true when the event reached its target and ran without failing;
// an event on a disabled or hidden control, or on a window that is not the active modal
// one, does not reach it.
class Dispatch {
public:
    // Runs a handler as one message for target (its window decides the application).
    static bool Run(Component* target, const std::function<void()>& handler);

    static bool Click(Control& control);
    static bool Click(MenuItem& item);
    static bool DblClick(Control& control);
    // A key pressed on the window: it goes to the focused control (or the window), through
    // menu shortcuts, dialog keys (Tab, Enter on a default button, Esc on a cancel button),
    // KeyPreview, OnKeyDown and then the character's OnKeyPress.
    static bool Key(Form& form, Word key, ShiftState shift = 0);
    // A character typed on the window (KeyPreview, then the focused control).
    static bool Press(Form& form, Char ch);
    // Focuses control (as a mouse click into it would) and types text, one character at a
    // time through Press.
    static bool Type(WinControl& control, const std::string& text);
    // Moves the focus to control, as a click into it.
    static bool Focus(WinControl& control);
    // Runs what the person does to control (pick a grid cell, a list item...) when the
    // control can take input.
    static bool Act(Control& control, const std::function<void()>& action);
    // Closes the window as its close button would.
    static bool CloseWindow(Form& form);

    // True when control can receive user input now (enabled, showing, on the window that
    // takes input).
    static bool Reachable(const Control& control);

    // Frees released windows when no event is running.
    static void ProcessPending();
    static void QueueRelease(Form* form);
    static void ForgetRelease(Form* form);  // the window went before its turn, or is going
    static int Depth();
    // The window of the innermost event running, nullptr outside events.
    static Form* CurrentWindow();
};

}  // namespace ui
