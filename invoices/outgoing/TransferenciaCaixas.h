#pragma once
// The move of expedited boxes (ORVEX_VEN.ITEM_PEDIDO_LOTE rows) from the items of one order to the
// items of another, each order in this database or only in the central one (link MASTER): the
// target item found per box, the boxes moved or copied, the items' totals refreshed, the reception
// consistency rows cleaned and every move recorded in ORVEX_VEN.CONTROLE_ETIQUETA.
#include <string>
#include <vector>

namespace notas_saida {

// Where an order was found: "LOCAL" or "REMOTO" (through the link).
enum class BaseCaixas { Local, Remota };
const char* NomeBaseCaixas(BaseCaixas base);

// A box of the source list: its row, its item there, its label and the product it holds.
struct CaixaTransferida {
    double idItemPedidoLote = 0;
    double itemOrigem = 0;
    double numeroCaixa = 0;
    double produtoExpedido = 0;  // SEQUENCIAL_PRODUTO of the box
    std::string produto;         // "00000000 - description", as the list shows it
};

struct LadoTransferencia {
    double pedido = 0;
    BaseCaixas base = BaseCaixas::Local;
    double item = 0;  // the chosen item of the order, 0 = any item holding the product
};

struct ResultadoTransferencia {
    // Empty when every box found an item; else the information message naming the products.
    std::string faltantes;
    std::vector<double> movidas;  // box labels moved, in the order given
};

// Moves the boxes. atualizaItensOrigem: the source items' totals are refreshed (a plain transfer;
// a return or an invoice cancellation leaves them). Within one database it is one transaction;
// across the link the target side is written and committed first and the rest second, and when
// the second fails the first is taken back in a transaction of its own: the error says so, and
// names the boxes and orders when that fails too. The replication switches of both databases end
// off on every path. core::DatabaseError on failure.
ResultadoTransferencia TransfereCaixasEntrePedidos(const std::vector<CaixaTransferida>& caixas,
                                                   const LadoTransferencia& origem, const LadoTransferencia& destino,
                                                   bool atualizaItensOrigem);

// The record of a box's move between orders A and B (either way), deleted; false when the box's
// first record is of another pair: a box moved back loses its record instead of getting a second.
bool RemoveControleEtiqueta(double numeroCaixa, double pedidoA, double pedidoB);

}  // namespace notas_saida
