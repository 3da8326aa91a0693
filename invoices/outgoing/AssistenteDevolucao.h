#pragma once
// The returns wizard ("Assistente - Devolução Mercadoria") as the windows it opens and the
// approval detail see it: its return order query with the query's data source and update
// object, the letter of the return, the orders it moves boxes between, and its flags. The
// approval detail creates one without showing it only to open the order query on an order.
#include <string>

#include "invoices/outgoing/DigitacaoPedidoDevolucao.h"

namespace db {
class Query;
class UpdateSql;
}  // namespace db
namespace ui {
class Component;
class Form;
}  // namespace ui

namespace devolucao {

class ContextoDevolucao;

class AssistenteDevolucao : public PedidoDaDevolucao {
public:
    // UPD_Pedido, the update object of Q_Pedido (ORVEX_VEN.PEDIDO).
    virtual db::UpdateSql& UPD_Pedido() = 0;
    // Q_Pedido reopened on an order (its header row; empty for a cancelled order).
    virtual void AbrePedido(double sequencialPedido) = 0;

    // The return in progress (the context the opener handed over).
    virtual const ContextoDevolucao& Contexto() const = 0;
    // tipo_devolucao: "D", "R", "B", "O" or "Q", set by the page-0 update ("" before it).
    virtual std::string LetraDevolucao() const = 0;
    // The returned order (the generated one is pedido()).
    virtual double PedidoDevolvido() const = 0;
    // sequencial_pedido_abatimento: the order chosen for an abatement on another sale, or 0.
    virtual double PedidoAbatimento() const = 0;
    // atualiza_item: the page-0 update succeeded.
    virtual bool PedidoDevolvidoAtualizado() const = 0;
    // titulo_devolucao: a receivable title is being entered from the wizard.
    virtual bool TituloDevolucao() const = 0;
    // gerou_titulo: SEQUENCIAL_TITULO_PAGAR of the payable title entered, or 0.
    virtual double TituloPagarGerado() const = 0;

    virtual ui::Form& Janela() = 0;

protected:
    ~AssistenteDevolucao() = default;
};

// A wizard window owned by dono, not shown, over the given return (which outlives it); the
// caller frees it with LiberaAssistenteDevolucao (the owner frees it otherwise).
AssistenteDevolucao& CriaAssistenteDevolucao(ui::Component* dono, ContextoDevolucao& contexto);
void LiberaAssistenteDevolucao(AssistenteDevolucao& assistente);

// The wizard being shown, nullptr when none is (F_DevolucaoMercadoriaAssistente).
AssistenteDevolucao* AssistenteDevolucaoAberto();

// How the return window runs a return: the wizard over the return, owned by dono, shown
// modally and released; afterwards the return holds Concluido, IdDevolucaoPedido and
// AssistenteAberto. The module's entry Ex_F_DevolucaoMercadoriaAssistente(DadosDevolucao*)
// calls it for the host's return window.
struct DadosDevolucao;
void ExecutaAssistenteDevolucao(ui::Component* dono, DadosDevolucao& dados);

}  // namespace devolucao
