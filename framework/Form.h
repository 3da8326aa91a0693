#pragma once
// The older plain window bases (Spanish hints and exit item).
#include "framework/Consult_Form.members.h"
#include "framework/Global_Form.members.h"
#include "framework/JanelaBase.h"
#include "framework/Single_Form.members.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Global_Form : public ui::Form, public forms::Global_FormMembers {
public:
    explicit TF_Global_Form(ui::Component* owner);
    ORVEX_CLASS("TF_Global_Form", ui::Form)

    // Descendants that add a B_Sair bind it here.
    void B_SairClick(ui::Component* Sender);
};

class TF_Single_Form : public TF_Global_Form, public forms::Single_FormMembers {
public:
    explicit TF_Single_Form(ui::Component* owner);
    ORVEX_CLASS("TF_Single_Form", TF_Global_Form)
    // Also the table its descendants chain theirs to.
    static const ui::HandlerTable& Handlers();

    void Sair1Click(ui::Component* Sender);
    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);
};

class TF_Consult_Form : public TF_Single_Form, public forms::Consult_FormMembers {
public:
    explicit TF_Consult_Form(ui::Component* owner);
    ORVEX_CLASS("TF_Consult_Form", TF_Single_Form)
};
