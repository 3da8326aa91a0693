#pragma once
// The supplier's open advances offered to an incoming invoice: the chosen ones are attached to
// the invoice, so that they settle its payables.
#include "invoices/incoming/CF_OrdemCompraTituloAdiantamento.h"
#include "invoices/incoming/NotaEntradaDetalheTituloAdiantamento.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_NotaEntradaDetalheTituloAdiantamento : public TCF_OrdemCompraTituloAdiantamento, public forms::NotaEntradaDetalheTituloAdiantamentoMembers {
public:
    explicit TF_NotaEntradaDetalheTituloAdiantamento(ui::Component* owner);
    ~TF_NotaEntradaDetalheTituloAdiantamento() override;
    ORVEX_CLASS("TF_NotaEntradaDetalheTituloAdiantamento", TCF_OrdemCompraTituloAdiantamento)
    static const ui::HandlerTable& Handlers();

    // The advances of the invoice row's supplier and company.
    void AbreTitulos();
    void SpeedButton1Click(ui::Component* Sender);
};
