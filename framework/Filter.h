#pragma once
// The bases of the small modal dialogs that ask for a few values before an action.
#include "framework/JanelaBase.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
}

// Closing ends the modal run with Cancel whichever button was pressed: concrete dialogs
// record the outcome themselves.
class TFilter : public ui::Form {
public:
    explicit TFilter(ui::Component* owner);
    ORVEX_CLASS("TFilter", ui::Form)
    static const ui::HandlerTable& Handlers();

    ui::Panel* Panel_ToolBar = nullptr;
    ui::Panel* Panel_TopToolBar = nullptr;
    ui::ToolBar* ToolBar1 = nullptr;
    ui::SpeedButton* B_OK = nullptr;
    ui::SpeedButton* B_Cancela = nullptr;
    ui::Bevel* Bevel_Panel = nullptr;

    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);
};

class TFilter5 : public ui::Form {
public:
    explicit TFilter5(ui::Component* owner);
    ORVEX_CLASS("TFilter5", ui::Form)
    static const ui::HandlerTable& Handlers();

    ui::Panel* Panel_ToolBar = nullptr;
    ui::Bevel* Bevel_Panel = nullptr;
    ui::Panel* Panel_TopToolBar = nullptr;
    ui::ToolBar* ToolBar1 = nullptr;
    ui::SpeedButton* SpeedButton2 = nullptr;  // OK
    ui::SpeedButton* SpeedButton1 = nullptr;  // Cancela

    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);
};
