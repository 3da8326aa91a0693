#pragma once
// "Detalhes da Devolução": the financial side of a merchandise return, read only: the receivable
// title, the return order with its invoices, the agent, the title's collection instructions, the
// returned items that carry a discount and the agent's commission account for the order.
#include "framework/Form.h"
#include "invoices/outgoing/AprovacaoTituloPagarDetalhe.members.h"
#include "platform/core/Variant.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_AprovacaoTituloPagarDetalhe : public TF_Consult_Form, public forms::AprovacaoTituloPagarDetalheMembers {
public:
    explicit TF_AprovacaoTituloPagarDetalhe(ui::Component* owner);
    ORVEX_CLASS("TF_AprovacaoTituloPagarDetalhe", TF_Consult_Form)
    static const ui::HandlerTable& Handlers();

    // True: opened from an order's history (the history's title, the entry's order).
    bool titulo_historico = false;
    // Normal mode: the host's financial approval list, whose current row names the title.
    ui::Form* listaAprovacao = nullptr;

    // Normal mode without an approval list: the title the window shows.
    core::Variant tituloLista;
    // History mode: the title and the order the window shows.
    void AbreDetalhes(const core::Variant& tituloReceber, const core::Variant& pedido);

    void FormShow(ui::Component* Sender);
    void b_detalheClick(ui::Component* Sender);
    void b_imprimeClick(ui::Component* Sender);

private:
    void AbreTitulo(const core::Variant& titulo);
    void AbrePedido(const core::Variant& pedido);
    core::Variant tituloHistorico_;
    core::Variant pedidoHistorico_;
};

// The current title of the financial approval list in the receivable windows, read only; the
// list's refresh timer runs again afterwards, also when a step failed.
void ExibeTituloReceber(ui::Form& listaAprovacao);
