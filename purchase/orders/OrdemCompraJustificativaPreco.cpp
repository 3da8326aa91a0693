#include "purchase/orders/OrdemCompraJustificativaPreco.h"

#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/orders/OrdemCompraJustificativaPreco.form.h"

TF_OrdemCompraJustificativaPreco* F_OrdemCompraJustificativaPreco = nullptr;

const ui::HandlerTable& TF_OrdemCompraJustificativaPreco::Handlers() {
    using T = TF_OrdemCompraJustificativaPreco;
    static const ui::HandlerTable t{nullptr, {ui::On("bCancelarClick", &T::bCancelarClick)}};
    return t;
}

TF_OrdemCompraJustificativaPreco::TF_OrdemCompraJustificativaPreco(ui::Component* owner) : TF_Single_Form5(owner) {
    ui::LoadForm(*this, forms::OrdemCompraJustificativaPreco, &Handlers());
    ui::Member(*this, MemoJustificativa, "MemoJustificativa");
    ui::Member(*this, bCancelar, "bCancelar");
}

void TF_OrdemCompraJustificativaPreco::bCancelarClick(ui::Component*) { Close(); }
