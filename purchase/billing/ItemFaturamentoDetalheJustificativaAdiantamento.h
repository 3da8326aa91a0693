#pragma once
// Why the settlement editor is left while advances of the order are still pending: the
// clerk's text is kept with the settlement.
#include "framework/Form5.h"

namespace ui {
class Button;
class HandlerTable;
class Memo;
}  // namespace ui

class TF_ItemFaturamentoDetalheJustificativaAdiantamento : public TF_Single_Form5 {
public:
    explicit TF_ItemFaturamentoDetalheJustificativaAdiantamento(ui::Component* owner);
    ORVEX_CLASS("TF_ItemFaturamentoDetalheJustificativaAdiantamento", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    ui::Memo* edtJustificativa = nullptr;
    ui::Button* btnConfirmar = nullptr;

    void FormShow(ui::Component* Sender);
    void btnConfirmarClick(ui::Component* Sender);
};

extern TF_ItemFaturamentoDetalheJustificativaAdiantamento* F_ItemFaturamentoDetalheJustificativaAdiantamento;
