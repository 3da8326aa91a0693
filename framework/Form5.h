#pragma once
// The plain window bases: tool-bar frame, single window and consultation window.
#include "framework/JanelaBase.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
class PopupMenu;
class MenuItem;
class PrintDialog;
}  // namespace ui

class TF_Global_Form5 : public ui::Form {
public:
    explicit TF_Global_Form5(ui::Component* owner);
    ORVEX_CLASS("TF_Global_Form5", ui::Form)

    ui::Panel* Panel_ToolBar = nullptr;
    ui::Panel* Panel_TopToolBar = nullptr;
    ui::ToolBar* ToolBar1 = nullptr;
    ui::Bevel* Bevel_Panel = nullptr;
    ui::Panel* Panel_Separator_1 = nullptr;
};

class TF_Single_Form5 : public TF_Global_Form5 {
public:
    explicit TF_Single_Form5(ui::Component* owner);
    ORVEX_CLASS("TF_Single_Form5", TF_Global_Form5)
    // Also the table its descendants chain theirs to.
    static const ui::HandlerTable& Handlers();

    ui::SpeedButton* B_Sair = nullptr;
    ui::PopupMenu* PopupMenu3 = nullptr;
    ui::MenuItem* Sair1 = nullptr;

    void B_SairClick(ui::Component* Sender);
    void Sair1Click(ui::Component* Sender);
    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);
};

class TF_Consult_Form5 : public TF_Single_Form5 {
public:
    explicit TF_Consult_Form5(ui::Component* owner);
    ORVEX_CLASS("TF_Consult_Form5", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    ui::ToolButton* ToolButton1 = nullptr;
    ui::SpeedButton* b_detalhe = nullptr;
    ui::SpeedButton* b_grafico = nullptr;
    ui::SpeedButton* b_imprime = nullptr;
    ui::PrintDialog* PrintDialog1 = nullptr;
    ui::SpeedButton* B_Localiza = nullptr;

    void B_LocalizaClick(ui::Component* Sender);
    // Descendants bind their grids' title click to it.
    void CliqueTitulo(ui::Column* Column);
};
