#include "framework/Form.h"

#include "framework/Consult_Form.form.h"
#include "framework/Global_Form.form.h"
#include "framework/Single_Form.form.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

TF_Global_Form::TF_Global_Form(ui::Component* owner) : ui::Form(owner) {
    forms::LoadGlobal_Form(*this, nullptr);
}

void TF_Global_Form::B_SairClick(ui::Component*) { Close(); }

const ui::HandlerTable& TF_Single_Form::Handlers() {
    return forms::Single_FormHandlers<TF_Single_Form>(nullptr);
}

TF_Single_Form::TF_Single_Form(ui::Component* owner) : TF_Global_Form(owner) {
    forms::LoadSingle_Form(*this, &Handlers());
}

void TF_Single_Form::Sair1Click(ui::Component*) { B_Sair->Click(); }

void TF_Single_Form::FormCreate(ui::Component*) {
    if (ui::Application* app = GetApplication()) app->ProcessMessages();
}

void TF_Single_Form::FormShow(ui::Component*) {}
void TF_Single_Form::FormDestroy(ui::Component*) {}

void TF_Single_Form::FormKeyPress(ui::Component*, ui::Char& Key) {
    RegraEnter(*this, Key, EnterNaGrade::ProximaColuna, EnterNoMemo::ProximoControle);
}

TF_Consult_Form::TF_Consult_Form(ui::Component* owner) : TF_Single_Form(owner) {
    forms::LoadConsult_Form(*this, &Handlers());
}
