#pragma once
// The look of the advance-title dialogs: the grid of advance titles, multi-select, and the
// bottom panel with the button that adds the chosen ones to the due dates.
#include "framework/Form5.h"
#include "invoices/incoming/CF_OrdemCompraTituloAdiantamento.members.h"

class TCF_OrdemCompraTituloAdiantamento : public TF_Single_Form5, public forms::CF_OrdemCompraTituloAdiantamentoMembers {
public:
    explicit TCF_OrdemCompraTituloAdiantamento(ui::Component* owner);
    ORVEX_CLASS("TCF_OrdemCompraTituloAdiantamento", TF_Single_Form5)
};
