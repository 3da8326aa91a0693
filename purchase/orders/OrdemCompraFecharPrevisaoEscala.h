#pragma once
// "Fechar Previsão de Abate": closes or reopens the slaughter forecast of a production line
// for one day, as the list's button caption says; refused while an order of the day is still
// open, or, to reopen, once the day's schedule is closed.
#include "framework/Form5.h"
#include "platform/core/DateTime.h"
#include "purchase/orders/OrdemCompraFecharPrevisaoEscala.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_OrdemCompraFecharPrevisaoEscala : public TF_Single_Form5, public forms::OrdemCompraFecharPrevisaoEscalaMembers {
public:
    explicit TF_OrdemCompraFecharPrevisaoEscala(ui::Component* owner);
    ORVEX_CLASS("TF_OrdemCompraFecharPrevisaoEscala", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    core::DateTime vDataAbate;
    double vIdLinhaProducao = 0;

    void FormShow(ui::Component* Sender);
    void btnFecharClick(ui::Component* Sender);
};

extern TF_OrdemCompraFecharPrevisaoEscala* F_OrdemCompraFecharPrevisaoEscala;
