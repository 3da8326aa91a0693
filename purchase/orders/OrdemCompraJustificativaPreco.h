#pragma once
// Why an order carries prices above the price table: the caller reads the memo once the
// window is closed and refuses an empty text. Both buttons only close.
#include "framework/Form5.h"

namespace ui {
class HandlerTable;
class Memo;
class BitBtn;
}  // namespace ui

class TF_OrdemCompraJustificativaPreco : public TF_Single_Form5 {
public:
    explicit TF_OrdemCompraJustificativaPreco(ui::Component* owner);
    ORVEX_CLASS("TF_OrdemCompraJustificativaPreco", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    ui::Memo* MemoJustificativa = nullptr;
    ui::BitBtn* bCancelar = nullptr;

    void bCancelarClick(ui::Component* Sender);
};

extern TF_OrdemCompraJustificativaPreco* F_OrdemCompraJustificativaPreco;
