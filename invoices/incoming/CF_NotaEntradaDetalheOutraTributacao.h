#pragma once
// The look of the other-tax dialog of an incoming invoice: tax type with its lookup and
// name, base, rate and value.
#include "framework/DetailGrid5.h"
#include "invoices/incoming/CF_NotaEntradaDetalheOutraTributacao.members.h"

class TCF_NotaEntradaDetalheOutraTributacao : public TF_DetailGrid5, public forms::CF_NotaEntradaDetalheOutraTributacaoMembers {
public:
    explicit TCF_NotaEntradaDetalheOutraTributacao(ui::Component* owner);
    ORVEX_CLASS("TCF_NotaEntradaDetalheOutraTributacao", TF_DetailGrid5)
};
