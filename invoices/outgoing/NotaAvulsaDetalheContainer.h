#pragma once
// One service order and container of an export invoice ("Detalhes Container"), edited on the
// current row of the invoice's container query.
#include "framework/DetailGrid2.h"
#include "invoices/outgoing/NotaAvulsaDetalheContainer.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Nota_Avulsa_Detalhe_Container : public TF_DetailGrid2, public forms::NotaAvulsaDetalheContainerMembers {
public:
    explicit TF_Nota_Avulsa_Detalhe_Container(ui::Component* owner);
    ORVEX_CLASS("TF_Nota_Avulsa_Detalhe_Container", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    // The row's checks come before the framework's save, so a refused row stays in the editor.
    void Grava() override;

    void FormShow(ui::Component* Sender);
};
