#pragma once
// The look of the other-tax dialog of an incoming invoice: tax type with its lookup and
// name, base, rate and value.
#include "framework/DetailGrid5.h"

namespace ui {
class DBEdit;
class SpeedButton;
}  // namespace ui

class TCF_NotaEntradaDetalheOutraTributacao : public TF_DetailGrid5 {
public:
    explicit TCF_NotaEntradaDetalheOutraTributacao(ui::Component* owner);
    ORVEX_CLASS("TCF_NotaEntradaDetalheOutraTributacao", TF_DetailGrid5)

    ui::DBEdit* E_Imposto = nullptr;
    ui::DBEdit* E_Base = nullptr;
    ui::DBEdit* E_Aliquota = nullptr;
    ui::DBEdit* E_Valor = nullptr;
    ui::SpeedButton* b_imposto = nullptr;
};
