#include "invoices/incoming/NotaEntradaDetalheCompraReferente.h"

#include "invoices/incoming/ListaNotasEntrada.h"
#include "invoices/incoming/NotaEmEdicao.h"
#include "invoices/incoming/NotaEntradaDetalheCompraReferente.form.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

const ui::HandlerTable& TF_NotaEntradaDetalheCompraReferente::Handlers() {
    return forms::NotaEntradaDetalheCompraReferenteHandlers<TF_NotaEntradaDetalheCompraReferente>(&TFilter5::Handlers());
}

TF_NotaEntradaDetalheCompraReferente::TF_NotaEntradaDetalheCompraReferente(ui::Component* owner) : TFilter5(owner) {
    forms::LoadNotaEntradaDetalheCompraReferente(*this, &Handlers());
}

void TF_NotaEntradaDetalheCompraReferente::FormShow(ui::Component*) {
    ListaNotasEntrada* lista = ListaNotasEntradaAberta();
    if (lista && lista->NotasServico())
        Edit1->SetText("Lenha");
    else if (lista && lista->NotasAutomaticas())
        Edit1->SetText("Bovinos para Abate");
    SetActiveControl(Edit1);
}

void TF_NotaEntradaDetalheCompraReferente::Edit1Exit(ui::Component*) {
    if (NotaEmEdicao* nota = NotaEmEdicaoAberta()) nota->compra_ref = core::text::Copy(Edit1->Text(), 1, 22);
}
