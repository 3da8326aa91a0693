#pragma once
// The e-document manager, as far as a purchase order needs it: the order's own electronic
// documents on its "Ordem de Compra" tab.
#include "platform/ui/Form.h"

namespace db {
class Query;
}
namespace ui {
class HandlerTable;
class Label;
class PageControl;
class TabSheet;
}  // namespace ui

class TF_eDoc : public ui::Form {
public:
    explicit TF_eDoc(ui::Component* owner);
    ORVEX_CLASS("TF_eDoc", ui::Form)
    static const ui::HandlerTable& Handlers();

    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* tsOrdemCompra = nullptr;
    ui::Label* lblOrdemCompra = nullptr;
    db::Query* Q_DocumentosOrdem = nullptr;

    // Shows the order's own documents modally, or warns that there are none.
    void gerenciarOrdemCompra(int ordemCompra);
};

extern TF_eDoc* F_eDoc;
