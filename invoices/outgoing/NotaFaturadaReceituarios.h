#pragma once
// "Receituarios": the agronomic prescriptions issued for the items of the invoices the
// billed-invoice list marked, to pick and print.
#include "framework/Form.h"
#include "invoices/outgoing/NotaFaturadaReceituarios.members.h"

namespace ui {
class HandlerTable;
}
class ListaNotaFaturada;

class TF_Receituarios : public TF_Single_Form, public forms::NotaFaturadaReceituariosMembers {
public:
    explicit TF_Receituarios(ui::Component* owner);
    ~TF_Receituarios() override;
    ORVEX_CLASS("TF_Receituarios", TF_Single_Form)
    static const ui::HandlerTable& Handlers();

    void btSelecionaTodosClick(ui::Component* Sender);
    void b_imprimirClick(ui::Component* Sender);
};

// The window, made once for the list's lifetime, on the prescriptions of the invoices the list
// put under IN-list key 1, shown modally.
void MostraReceituarios(ListaNotaFaturada& lista);

extern TF_Receituarios* F_Receituarios;
