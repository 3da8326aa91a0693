#pragma once
// The e-document manager, as far as a purchase order needs it: the order's own electronic
// documents on its "Ordem de Compra" tab.
#include "fiscal/edoc/eDoc.members.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_eDoc : public ui::Form, public forms::eDocMembers {
public:
    explicit TF_eDoc(ui::Component* owner);
    ORVEX_CLASS("TF_eDoc", ui::Form)
    static const ui::HandlerTable& Handlers();

    // Shows the order's own documents modally, or warns that there are none.
    void gerenciarOrdemCompra(int ordemCompra);
};

extern TF_eDoc* F_eDoc;
