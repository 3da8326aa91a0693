#pragma once
// What the returns wizard reaches of the transfer of expedited boxes between orders: the window
// opened on two orders with the return's flag set (a billed origin is accepted), shown modally.
// The wizard sees only this, so that it and the transfer window need not include each other.
namespace ui {
class Component;
}

namespace notas_saida {

class ExportacaoProdutosExpedidos {
public:
    // Opens the transfer from order `origem` to order `destino` in return mode
    // (`executandoDevolucao`) and shows it modally until the clerk closes it; both orders are
    // preset and their edits locked. Nothing happens when either is 0.
    virtual void TransfereDevolucao(ui::Component* dono, double origem, double destino) = 0;
    // A full return: every box of `origem` moved onto the items of `destino` by the window's
    // own move of all boxes (its confirmation asked), the window shown only while it is set up.
    virtual void TransfereTodasDevolucao(ui::Component* dono, double origem, double destino) = 0;

protected:
    ~ExportacaoProdutosExpedidos() = default;
};

// The module's transfer of expedited boxes (never nullptr once the module is loaded).
ExportacaoProdutosExpedidos& TransferenciaDevolucao();

}  // namespace notas_saida
