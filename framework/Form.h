#pragma once
// The older plain window bases (Spanish hints and exit item).
#include "framework/JanelaBase.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
class PopupMenu;
class MenuItem;
class PrintDialog;
}  // namespace ui

class TF_Global_Form : public ui::Form {
public:
    explicit TF_Global_Form(ui::Component* owner);
    ORVEX_CLASS("TF_Global_Form", ui::Form)

    ui::Panel* Panel_ToolBar = nullptr;
    ui::Panel* Panel_TopToolBar = nullptr;
    ui::ToolBar* ToolBar1 = nullptr;
    ui::Bevel* Bevel_Panel = nullptr;

    // Descendants that add a B_Sair bind it here.
    void B_SairClick(ui::Component* Sender);
};

class TF_Single_Form : public TF_Global_Form {
public:
    explicit TF_Single_Form(ui::Component* owner);
    ORVEX_CLASS("TF_Single_Form", TF_Global_Form)
    // Also the table its descendants chain theirs to.
    static const ui::HandlerTable& Handlers();

    ui::PopupMenu* PopupMenu3 = nullptr;
    ui::MenuItem* Sair1 = nullptr;
    ui::SpeedButton* B_Sair = nullptr;

    void Sair1Click(ui::Component* Sender);
    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);
};

class TF_Consult_Form : public TF_Single_Form {
public:
    explicit TF_Consult_Form(ui::Component* owner);
    ORVEX_CLASS("TF_Consult_Form", TF_Single_Form)

    ui::PrintDialog* PrintDialog1 = nullptr;
    ui::SpeedButton* b_grafico = nullptr;
    ui::SpeedButton* b_imprime = nullptr;
    ui::SpeedButton* b_detalhe = nullptr;
    ui::SpeedButton* b_legenda = nullptr;
    ui::ToolButton* ToolButton1 = nullptr;
};
