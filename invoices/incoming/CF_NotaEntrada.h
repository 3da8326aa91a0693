#pragma once
// The look of the incoming-invoice list: the invoice grid, the company panel with the service
// and automatic kinds, and the cancel button of the tool bar.
#include "framework/EntryGrid5.h"
#include "invoices/incoming/CF_NotaEntrada.members.h"

class TCF_NotaEntrada : public TF_EntryGrid5, public forms::CF_NotaEntradaMembers {
public:
    explicit TCF_NotaEntrada(ui::Component* owner);
    ORVEX_CLASS("TCF_NotaEntrada", TF_EntryGrid5)
};
