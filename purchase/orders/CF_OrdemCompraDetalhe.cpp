#include "purchase/orders/CF_OrdemCompraDetalhe.h"

#include "purchase/orders/CF_OrdemCompraDetalhe.form.h"

TCF_OrdemCompraDetalhe::TCF_OrdemCompraDetalhe(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadCF_OrdemCompraDetalhe(*this, nullptr);
}
