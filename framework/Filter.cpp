#include "framework/Filter.h"

#include "framework/Filter.form.h"
#include "framework/Filter5.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

const ui::HandlerTable& TFilter::Handlers() {
    using T = TFilter;
    static const ui::HandlerTable t{nullptr,
                                    {ui::On("B_OKClick", &T::B_OKClick), ui::On("B_CancelaClick", &T::B_CancelaClick),
                                     ui::On("FormKeyPress", &T::FormKeyPress)}};
    return t;
}

TFilter::TFilter(ui::Component* owner) : ui::Form(owner) {
    ui::LoadForm(*this, forms::Filter, &Handlers());
    MembrosBarra(*this);
    ui::Member(*this, B_OK, "B_OK");
    ui::Member(*this, B_Cancela, "B_Cancela");
}

void TFilter::B_OKClick(ui::Component*) { Close(); }
void TFilter::B_CancelaClick(ui::Component*) { Close(); }

void TFilter::FormKeyPress(ui::Component*, ui::Char& Key) {
    RegraEnter(*this, Key, EnterNaGrade::ProximaColuna, EnterNoMemo::QuebraLinha);
}

const ui::HandlerTable& TFilter5::Handlers() {
    using T = TFilter5;
    static const ui::HandlerTable t{
        nullptr,
        {ui::On("SpeedButton2Click", &T::SpeedButton2Click), ui::On("SpeedButton1Click", &T::SpeedButton1Click),
         ui::On("FormKeyPress", &T::FormKeyPress)}};
    return t;
}

TFilter5::TFilter5(ui::Component* owner) : ui::Form(owner) {
    ui::LoadForm(*this, forms::Filter5, &Handlers());
    MembrosBarra(*this);
    ui::Member(*this, SpeedButton2, "SpeedButton2");
    ui::Member(*this, SpeedButton1, "SpeedButton1");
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
