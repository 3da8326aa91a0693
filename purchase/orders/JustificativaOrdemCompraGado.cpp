#include "purchase/orders/JustificativaOrdemCompraGado.h"

#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/orders/JustificativaOrdemCompraGado.form.h"
#include "purchase/orders/OrdemCompra.h"

TF_JustificativaOrdemCompraGado* F_JustificativaOrdemCompraGado = nullptr;

const ui::HandlerTable& TF_JustificativaOrdemCompraGado::Handlers() {
    using T = TF_JustificativaOrdemCompraGado;
    static const ui::HandlerTable t{nullptr, {ui::On("B_SairClick", &T::B_SairClick)}};
    return t;
}

TF_JustificativaOrdemCompraGado::TF_JustificativaOrdemCompraGado(ui::Component* owner) : TF_Single_Form5(owner) {
    ui::LoadForm(*this, forms::JustificativaOrdemCompraGado, &Handlers());
    ui::Member(*this, DBMemo1, "DBMemo1");
    if (F_OrdemCompra) DBMemo1->SetDataSource(F_OrdemCompra->DS_MainTable);
}

void TF_JustificativaOrdemCompraGado::B_SairClick(ui::Component* Sender) {
    TF_Single_Form5::B_SairClick(Sender);
    if (!F_OrdemCompra) return;
    db::Query& o = *F_OrdemCompra->MainTable;
    if (o.State() == db::DataSetState::Edit || o.State() == db::DataSetState::Insert) o.Post();
    if (o.CachedUpdates() && o.UpdatesPending()) o.ApplyUpdates();
    o.Edit();
}
