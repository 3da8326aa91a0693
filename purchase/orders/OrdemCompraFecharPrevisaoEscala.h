#pragma once
// "Fechar Previsão de Abate": closes or reopens the slaughter forecast of a production line
// for one day, as the list's button caption says; refused while an order of the day is still
// open, or, to reopen, once the day's schedule is closed.
#include "framework/Form5.h"
#include "platform/core/DateTime.h"

namespace ui {
class DateEdit;
class HandlerTable;
class Label;
class SpeedButton;
}  // namespace ui

class TF_OrdemCompraFecharPrevisaoEscala : public TF_Single_Form5 {
public:
    explicit TF_OrdemCompraFecharPrevisaoEscala(ui::Component* owner);
    ORVEX_CLASS("TF_OrdemCompraFecharPrevisaoEscala", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    ui::SpeedButton* btnFechar = nullptr;
    ui::Label* Label1 = nullptr;
    ui::DateEdit* edtDataAbate = nullptr;

    core::DateTime vDataAbate;
    double vIdLinhaProducao = 0;

    void FormShow(ui::Component* Sender);
    void btnFecharClick(ui::Component* Sender);
};

extern TF_OrdemCompraFecharPrevisaoEscala* F_OrdemCompraFecharPrevisaoEscala;
