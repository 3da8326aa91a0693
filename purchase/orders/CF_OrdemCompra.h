#pragma once
// The look of the purchase-order list, shared with the billing list that derives from it:
// state buttons, production line and base date, the day planner, the legend and the
// per-company parameter queries.
#include "framework/EntryGrid5.h"
#include "purchase/orders/CF_OrdemCompra.members.h"

class TCF_OrdemCompra : public TF_EntryGrid5, public forms::CF_OrdemCompraMembers {
public:
    explicit TCF_OrdemCompra(ui::Component* owner);
    ORVEX_CLASS("TCF_OrdemCompra", TF_EntryGrid5)
};
