#include "purchase/orders/JustificativaOrdemCompraGado.h"

#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/orders/JustificativaOrdemCompraGado.form.h"
#include "purchase/orders/ListaOrdens.h"

TF_JustificativaOrdemCompraGado* F_JustificativaOrdemCompraGado = nullptr;

const ui::HandlerTable& TF_JustificativaOrdemCompraGado::Handlers() {
    return forms::JustificativaOrdemCompraGadoHandlers<TF_JustificativaOrdemCompraGado>(nullptr);
}

TF_JustificativaOrdemCompraGado::TF_JustificativaOrdemCompraGado(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadJustificativaOrdemCompraGado(*this, &Handlers());
    if (ListaOrdens* lista = ListaOrdensAberta()) DBMemo1->SetDataSource(&lista->FonteOrdens());
}

void TF_JustificativaOrdemCompraGado::B_SairClick(ui::Component* Sender) {
    TF_Single_Form5::B_SairClick(Sender);
    ListaOrdens* lista = ListaOrdensAberta();
    if (!lista) return;
    db::Query& o = lista->Ordens();
    if (o.State() == db::DataSetState::Edit || o.State() == db::DataSetState::Insert) o.Post();
    if (o.CachedUpdates() && o.UpdatesPending()) o.ApplyUpdates();
    o.Edit();
}
