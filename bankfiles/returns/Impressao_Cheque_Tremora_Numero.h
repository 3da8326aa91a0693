#pragma once
// "Informe o número da cópia cheque...": the number of the first text copy of a copy run.
#include "bankfiles/returns/Impressao_Cheque_Tremora_Numero.members.h"
#include "framework/Filter.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Impressao_Cheque_Tremora_Numero : public TFilter, public forms::Impressao_Cheque_Tremora_NumeroMembers {
public:
    explicit TF_Impressao_Cheque_Tremora_Numero(ui::Component* owner);
    ORVEX_CLASS("TF_Impressao_Cheque_Tremora_Numero", TFilter)

    // The typed number; what is not a whole number counts as 0.
    double Numero() const;
    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);

private:
    static const ui::HandlerTable& Handlers();
};
