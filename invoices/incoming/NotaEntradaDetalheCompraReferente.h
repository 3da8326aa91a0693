#pragma once
// The purchase text of a rural promissory note ("Compra Referente"): preset by the list's kind of
// invoice, kept in the editor's compra_ref whenever the field is left, by OK as by Cancel.
#include "framework/Filter.h"

namespace ui {
class Edit;
class HandlerTable;
}  // namespace ui

class TF_NotaEntradaDetalheCompraReferente : public TFilter5 {
public:
    explicit TF_NotaEntradaDetalheCompraReferente(ui::Component* owner);
    ORVEX_CLASS("TF_NotaEntradaDetalheCompraReferente", TFilter5)
    static const ui::HandlerTable& Handlers();

    ui::Edit* Edit1 = nullptr;

    void FormShow(ui::Component* Sender);
    void Edit1Exit(ui::Component* Sender);
};
