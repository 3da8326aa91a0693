#include "purchase/orders/JustificativaOrdemCompraGado.h"

#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/orders/JustificativaOrdemCompraGado.form.h"
#include "purchase/orders/OrdemCompra.h"

TF_JustificativaOrdemCompraGado* F_JustificativaOrdemCompraGado = nullptr;

const ui::HandlerTable& TF_JustificativaOrdemCompraGado::Handlers() {
    return forms::JustificativaOrdemCompraGadoHandlers<TF_JustificativaOrdemCompraGado>(nullptr);
}

TF_JustificativaOrdemCompraGado::TF_JustificativaOrdemCompraGado(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadJustificativaOrdemCompraGado(*this, &Handlers());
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
