#include "framework/Form5.h"

#include <optional>

#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

TF_Global_Form5::TF_Global_Form5(ui::Component* owner) : ui::Form(owner) {
    SetCaption("<Inserir um Título>");
    SetBorderStyle(ui::BorderStyle::bsSingle);
    SetPosition(ui::Position::poScreenCenter);
    BarraFerramentas b = CriaBarraFerramentas(*this, 70, 26);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    Panel_Separator_1 = ui::Create<ui::Panel>(this);
    Panel_Separator_1->SetName("Panel_Separator_1");
    Panel_Separator_1->SetParent(Panel_ToolBar);
    Panel_Separator_1->SetAlign(ui::Align::alBottom);
    Panel_Separator_1->SetColor(ui::clWhite);
    Panel_Separator_1->SetCaption("");
    // Room for the separator between the buttons and the rule.
    Panel_ToolBar->SetHeight(40);
}

TF_Single_Form5::TF_Single_Form5(ui::Component* owner) : TF_Global_Form5(owner) {
    B_Sair = CriaBotao(*this, ToolBar1, "B_Sair", "&Sair", "Fechar a tela");
    B_Sair->OnClick = [this](ui::Component* s) { B_SairClick(s); };
    PopupMenu3 = ui::Create<ui::PopupMenu>(this);
    PopupMenu3->SetName("PopupMenu3");
    Sair1 = PopupMenu3->AddItem("Sair1", "&Sair", "Esc", [this](ui::Component* s) { Sair1Click(s); });
    SetBorderStyle(ui::BorderStyle::bsSizeable);
    SetKeyPreview(true);
    SetPopupMenu(PopupMenu3);
    OnCreate = [this](ui::Component* s) { FormCreate(s); };
    OnDestroy = [this](ui::Component* s) { FormDestroy(s); };
    OnShow = [this](ui::Component* s) { FormShow(s); };
    OnKeyPress = [this](ui::Component* s, ui::Char& k) { FormKeyPress(s, k); };
}

void TF_Single_Form5::B_SairClick(ui::Component*) { Close(); }
void TF_Single_Form5::Sair1Click(ui::Component*) { B_Sair->Click(); }

void TF_Single_Form5::FormCreate(ui::Component*) {
    // Repaint before the descendant's creation work goes on.
    if (ui::Application* app = GetApplication()) app->ProcessMessages();
}

void TF_Single_Form5::FormShow(ui::Component*) {}
void TF_Single_Form5::FormDestroy(ui::Component*) {}

void TF_Single_Form5::FormKeyPress(ui::Component*, ui::Char& Key) {
    RegraEnter(*this, Key, EnterNaGrade::ProximaColuna, EnterNoMemo::QuebraLinha);
}

TF_Consult_Form5::TF_Consult_Form5(ui::Component* owner) : TF_Single_Form5(owner) {
    B_Sair->SetHint("Fechar a janela");
    ToolButton1 = ui::Create<ui::ToolButton>(this);
    ToolButton1->SetName("ToolButton1");
    ToolButton1->SetParent(ToolBar1);
    ToolButton1->SetStyle(ui::ToolButtonStyle::tbsDivider);
    B_Localiza = CriaBotao(*this, ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro");
    B_Localiza->OnClick = [this](ui::Component* s) { B_LocalizaClick(s); };
    b_detalhe = CriaBotao(*this, ToolBar1, "b_detalhe", "&Detalhes", "Exibir detalhes do item selecionado");
    b_imprime = CriaBotao(*this, ToolBar1, "b_imprime", "&Imprime", "Imprimir os dados da consulta");
    b_grafico = CriaBotao(*this, ToolBar1, "b_grafico", "&Gráfico", "Exibir o gráfico da consulta");
    b_grafico->SetVisible(false);
    PrintDialog1 = ui::Create<ui::PrintDialog>(this);
    PrintDialog1->SetName("PrintDialog1");
}

void TF_Consult_Form5::B_LocalizaClick(ui::Component*) { SetActiveControl(nullptr); }

void TF_Consult_Form5::CliqueTitulo(ui::Column* Column) {
    if (!Column) return;
    db::Query* q = QueryDaColuna(*Column);
    if (!q) return;
    ui::Application* app = GetApplication();
    std::optional<ui::ScopedCursor> cursor;
    if (app) cursor.emplace(app->GetScreen(), ui::crSQLWait);
    OrdenaPorMarcadores(*q, Column->FieldName(), MarcadorWhere::SemOrderBy);
}
