#pragma once
// The purchase text of a rural promissory note ("Compra Referente"): preset by the list's kind of
// invoice, kept in the editor's compra_ref whenever the field is left, by OK as by Cancel.
#include "framework/Filter.h"
#include "invoices/incoming/NotaEntradaDetalheCompraReferente.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_NotaEntradaDetalheCompraReferente : public TFilter5, public forms::NotaEntradaDetalheCompraReferenteMembers {
public:
    explicit TF_NotaEntradaDetalheCompraReferente(ui::Component* owner);
    ORVEX_CLASS("TF_NotaEntradaDetalheCompraReferente", TFilter5)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void Edit1Exit(ui::Component* Sender);
};
