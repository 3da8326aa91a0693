#include "framework/Filter.h"

#include "platform/ui/Controls.h"

TFilter::TFilter(ui::Component* owner) : ui::Form(owner) {
    SetCaption("Filter");
    SetBorderStyle(ui::BorderStyle::bsSingle);
    SetPosition(ui::Position::poScreenCenter);
    SetKeyPreview(true);
    BarraFerramentas b = CriaBarraFerramentas(*this, 67, 25);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    B_OK = CriaBotao(*this, ToolBar1, "B_OK", "&OK", "");
    B_OK->OnClick = [this](ui::Component* s) { B_OKClick(s); };
    B_Cancela = CriaBotao(*this, ToolBar1, "B_Cancela", "&Cancela", "");
    B_Cancela->OnClick = [this](ui::Component* s) { B_CancelaClick(s); };
    OnKeyPress = [this](ui::Component* s, ui::Char& k) { FormKeyPress(s, k); };
}

void TFilter::B_OKClick(ui::Component*) { Close(); }
void TFilter::B_CancelaClick(ui::Component*) { Close(); }

void TFilter::FormKeyPress(ui::Component*, ui::Char& Key) {
    RegraEnter(*this, Key, EnterNaGrade::ProximaColuna, EnterNoMemo::QuebraLinha);
}

TFilter5::TFilter5(ui::Component* owner) : ui::Form(owner) {
    SetCaption("Filter5");
    SetBorderStyle(ui::BorderStyle::bsSizeable);
    SetKeyPreview(true);
    BarraFerramentas b = CriaBarraFerramentas(*this, 67, 25);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    SpeedButton2 = CriaBotao(*this, ToolBar1, "SpeedButton2", "&OK", "");
    SpeedButton2->OnClick = [this](ui::Component* s) { SpeedButton2Click(s); };
    SpeedButton1 = CriaBotao(*this, ToolBar1, "SpeedButton1", "&Cancela", "");
    SpeedButton1->OnClick = [this](ui::Component* s) { SpeedButton1Click(s); };
    OnKeyPress = [this](ui::Component* s, ui::Char& k) { FormKeyPress(s, k); };
}

void TFilter5::SpeedButton2Click(ui::Component*) {
    SetActiveControl(nullptr);
    SetModalResult(ui::mrOk);
}

void TFilter5::SpeedButton1Click(ui::Component*) {
    SetActiveControl(nullptr);
    SetModalResult(ui::mrCancel);
}

void TFilter5::FormKeyPress(ui::Component*, ui::Char& Key) {
    RegraEnter(*this, Key, EnterNaGrade::ProximaColuna, EnterNoMemo::ProximoControle, true);
}
