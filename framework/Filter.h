#pragma once
// The bases of the small modal dialogs that ask for a few values before an action.
#include "framework/Filter.members.h"
#include "framework/Filter5.members.h"
#include "framework/JanelaBase.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
}

// Closing ends the modal run with Cancel whichever button was pressed: concrete dialogs
// record the outcome themselves.
class TFilter : public ui::Form, public forms::FilterMembers {
public:
    explicit TFilter(ui::Component* owner);
    ORVEX_CLASS("TFilter", ui::Form)
    static const ui::HandlerTable& Handlers();

    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);
};

class TFilter5 : public ui::Form, public forms::Filter5Members {
public:
    explicit TFilter5(ui::Component* owner);
    ORVEX_CLASS("TFilter5", ui::Form)
    static const ui::HandlerTable& Handlers();

    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);
};
