#pragma once
// The look of the incoming-invoice editor: the header panel, the page control with the body,
// item, taxation and settlement tabs, and their fields, grids and buttons.
#include "framework/DetailGrid5.h"
#include "invoices/incoming/CF_NotaEntradaDetalhe.members.h"

class TCF_NotaEntradaDetalhe : public TF_DetailGrid5, public forms::CF_NotaEntradaDetalheMembers {
public:
    explicit TCF_NotaEntradaDetalhe(ui::Component* owner);
    ORVEX_CLASS("TCF_NotaEntradaDetalhe", TF_DetailGrid5)
};
