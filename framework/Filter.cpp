#include "framework/Filter.h"

#include "framework/Filter.form.h"
#include "framework/Filter5.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

const ui::HandlerTable& TFilter::Handlers() {
    return forms::FilterHandlers<TFilter>(nullptr);
}

TFilter::TFilter(ui::Component* owner) : ui::Form(owner) {
    forms::LoadFilter(*this, &Handlers());
}

void TFilter::B_OKClick(ui::Component*) { Close(); }
void TFilter::B_CancelaClick(ui::Component*) { Close(); }

void TFilter::FormKeyPress(ui::Component*, ui::Char& Key) {
    RegraEnter(*this, Key, EnterNaGrade::ProximaColuna, EnterNoMemo::QuebraLinha);
}

const ui::HandlerTable& TFilter5::Handlers() {
    return forms::Filter5Handlers<TFilter5>(nullptr);
}

TFilter5::TFilter5(ui::Component* owner) : ui::Form(owner) {
    forms::LoadFilter5(*this, &Handlers());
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
