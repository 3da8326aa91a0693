#pragma once
// The plain window bases: tool-bar frame, single window and consultation window.
#include "framework/Consult_Form5.members.h"
#include "framework/Global_Form5.members.h"
#include "framework/JanelaBase.h"
#include "framework/Single_Form5.members.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Global_Form5 : public ui::Form, public forms::Global_Form5Members {
public:
    explicit TF_Global_Form5(ui::Component* owner);
    ORVEX_CLASS("TF_Global_Form5", ui::Form)
};

class TF_Single_Form5 : public TF_Global_Form5, public forms::Single_Form5Members {
public:
    explicit TF_Single_Form5(ui::Component* owner);
    ORVEX_CLASS("TF_Single_Form5", TF_Global_Form5)
    // Also the table its descendants chain theirs to.
    static const ui::HandlerTable& Handlers();

    void B_SairClick(ui::Component* Sender);
    void Sair1Click(ui::Component* Sender);
    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);
};

class TF_Consult_Form5 : public TF_Single_Form5, public forms::Consult_Form5Members {
public:
    explicit TF_Consult_Form5(ui::Component* owner);
    ORVEX_CLASS("TF_Consult_Form5", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    void B_LocalizaClick(ui::Component* Sender);
    // Descendants bind their grids' title click to it.
    void CliqueTitulo(ui::Column* Column);
};
