#pragma once
// "Opções": for a romaneio whose invoices have freight bills, edit those bills or generate
// the bills of the invoices marked in the billed-invoice list.
#include "framework/Filter.h"
#include "invoices/outgoing/NotaFaturadaCTRC.members.h"

class ListaNotaFaturada;
namespace ui {
class HandlerTable;
}

class TF_Nota_Faturada_CTRC : public TFilter5, public forms::NotaFaturadaCTRCMembers {
public:
    TF_Nota_Faturada_CTRC(ui::Component* owner, ListaNotaFaturada& lista);
    ~TF_Nota_Faturada_CTRC() override;
    ORVEX_CLASS("TF_Nota_Faturada_CTRC", TFilter5)
    static const ui::HandlerTable& Handlers();

    void SpeedButton2Click(ui::Component* Sender);

private:
    ListaNotaFaturada& lista_;
};

extern TF_Nota_Faturada_CTRC* F_Nota_Faturada_CTRC;

// The freight generation's view of the list: its invoices, marked rows and loading list.
struct ContextoGeracaoFrete;
ContextoGeracaoFrete ContextoFreteNotaFaturada(ListaNotaFaturada& lista);
