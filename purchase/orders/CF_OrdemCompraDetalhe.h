#pragma once
// The look of the order detail window: header, the pages of negotiation, advances,
// receiving, slaughter lots, bank accounts, integration, notes, monitoring and ICMS guides,
// the state tool bar and the queries of the items, payments, lots and parameters.
#include "framework/DetailGrid5.h"
#include "purchase/orders/CF_OrdemCompraDetalhe.members.h"

class TCF_OrdemCompraDetalhe : public TF_DetailGrid5, public forms::CF_OrdemCompraDetalheMembers {
public:
    explicit TCF_OrdemCompraDetalhe(ui::Component* owner);
    ORVEX_CLASS("TCF_OrdemCompraDetalhe", TF_DetailGrid5)
};
