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
    ui::LoadForm(*this, forms::Global_Form, nullptr);
    MembrosBarra(*this);
}

void TF_Global_Form::B_SairClick(ui::Component*) { Close(); }

const ui::HandlerTable& TF_Single_Form::Handlers() {
    using T = TF_Single_Form;
    static const ui::HandlerTable t{nullptr, HandlersJanelaSimples<T>()};
    return t;
}

TF_Single_Form::TF_Single_Form(ui::Component* owner) : TF_Global_Form(owner) {
    ui::LoadForm(*this, forms::Single_Form, &Handlers());
    ui::Member(*this, PopupMenu3, "PopupMenu3");
    ui::Member(*this, Sair1, "Sair1");
    ui::Member(*this, B_Sair, "B_Sair");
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
    ui::LoadForm(*this, forms::Consult_Form, &Handlers());
    ui::Member(*this, PrintDialog1, "PrintDialog1");
    ui::Member(*this, b_grafico, "b_grafico");
    ui::Member(*this, b_imprime, "b_imprime");
    ui::Member(*this, b_detalhe, "b_detalhe");
    ui::Member(*this, b_legenda, "b_legenda");
    ui::Member(*this, ToolButton1, "ToolButton1");
}
