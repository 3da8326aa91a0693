#pragma once
// "Formulário Inicial": the first pre-printed form number of a print run, proposed from the
// billed-invoice list and handed back to it, typed or cancelled.
#include "framework/Filter.h"
#include "invoices/outgoing/NotaFaturadaNumero.members.h"

namespace ui {
class HandlerTable;
}
class ListaNotaFaturada;

class TF_Numero_Nota : public TFilter, public forms::NotaFaturadaNumeroMembers {
public:
    explicit TF_Numero_Nota(ui::Component* owner);
    ORVEX_CLASS("TF_Numero_Nota", TFilter)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);

    bool ok = false;
};

// The prompt shown on the list: the list's suggested number proposed, the number typed handed
// back to it (also on Cancel); true when OK was pressed.
bool PedeFormularioInicial(ListaNotaFaturada& lista);
