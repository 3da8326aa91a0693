#include "purchase/orders/OrdemCompraJustificativaPreco.h"

#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/orders/OrdemCompraJustificativaPreco.form.h"

TF_OrdemCompraJustificativaPreco* F_OrdemCompraJustificativaPreco = nullptr;

const ui::HandlerTable& TF_OrdemCompraJustificativaPreco::Handlers() {
    return forms::OrdemCompraJustificativaPrecoHandlers<TF_OrdemCompraJustificativaPreco>(nullptr);
}

TF_OrdemCompraJustificativaPreco::TF_OrdemCompraJustificativaPreco(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadOrdemCompraJustificativaPreco(*this, &Handlers());
}

void TF_OrdemCompraJustificativaPreco::bCancelarClick(ui::Component*) { Close(); }
