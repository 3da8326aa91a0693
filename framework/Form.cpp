#include "framework/Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

TF_Global_Form::TF_Global_Form(ui::Component* owner) : ui::Form(owner) {
    SetCaption("<Inserir um Título>");
    SetBorderStyle(ui::BorderStyle::bsSingle);
    SetPosition(ui::Position::poScreenCenter);
    BarraFerramentas b = CriaBarraFerramentas(*this, 70, 26);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
}

void TF_Global_Form::B_SairClick(ui::Component*) { Close(); }

TF_Single_Form::TF_Single_Form(ui::Component* owner) : TF_Global_Form(owner) {
    PopupMenu3 = ui::Create<ui::PopupMenu>(this);
    PopupMenu3->SetName("PopupMenu3");
    Sair1 = PopupMenu3->AddItem("Sair1", "&Salir", "Esc", [this](ui::Component* s) { Sair1Click(s); });
    B_Sair = CriaBotao(*this, ToolBar1, "B_Sair", "&Sair", "Cerra la pantalla");
    B_Sair->OnClick = [this](ui::Component* s) { B_SairClick(s); };
    SetBorderStyle(ui::BorderStyle::bsSizeable);
    SetKeyPreview(true);
    SetPopupMenu(PopupMenu3);
    OnCreate = [this](ui::Component* s) { FormCreate(s); };
    OnDestroy = [this](ui::Component* s) { FormDestroy(s); };
    OnShow = [this](ui::Component* s) { FormShow(s); };
    OnKeyPress = [this](ui::Component* s, ui::Char& k) { FormKeyPress(s, k); };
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
    PrintDialog1 = ui::Create<ui::PrintDialog>(this);
    PrintDialog1->SetName("PrintDialog1");
    b_grafico = CriaBotao(*this, ToolBar1, "b_grafico", "&Gráfico", "Exibe gráfico");
    b_grafico->SetVisible(false);
    b_imprime = CriaBotao(*this, ToolBar1, "b_imprime", "&Imprime", "Imprime os dados");
    b_detalhe = CriaBotao(*this, ToolBar1, "b_detalhe", "&Detalhes", "Exibe detalhes");
    b_legenda = CriaBotao(*this, ToolBar1, "b_legenda", "&Legenda", "");
    b_legenda->SetVisible(false);
    ToolButton1 = ui::Create<ui::ToolButton>(this);
    ToolButton1->SetName("ToolButton1");
    ToolButton1->SetParent(ToolBar1);
    ToolButton1->SetStyle(ui::ToolButtonStyle::tbsDivider);
}
