// Server routines of the boxes shipped on order items. None commits: the box transfer runs them
// inside its own transaction.
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"
#include "server/RoutinesComuns.h"

namespace server {
namespace {

using db::engine::CallContext;

// ATUALIZA_ITEM_PEDIDO(item): the item's shipped quantity and weight become what its boxes add
// up to (a box without a count counts 1) and its quantity to bill follows. Callers rely on it
// after any box came onto or left the item; an item without boxes gets 0.
void LotesAtualizaItemPedido(CallContext& ctx) {
    db::BindList item{{"ITEM", ctx.args[0]}};
    ctx.session.Execute(
        "UPDATE ORVEX_VEN.ITEM_PEDIDO I"
        "   SET QUANTIDADE_EXPEDIDO = (SELECT NVL(SUM(NVL(L.QUANTIDADE, 1)), 0) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE L"
        "                               WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO),"
        "       QUANTIDADE_PESO = (SELECT NVL(SUM(L.PESO), 0) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE L"
        "                           WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO),"
        "       QUANTIDADE_FATURAR = (SELECT NVL(SUM(NVL(L.QUANTIDADE, 1)), 0) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE L"
        "                              WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)"
        " WHERE I.SEQUENCIAL_ITEM_PEDIDO = :ITEM",
        item);
}

// ATUALIZA_CONSIST_ITEM_RECEPCAO(box row): the reception consistency rows of the box's label
// follow the box to the order of its item now. Callers run it after moving a box within a database.
void LotesAtualizaConsistencia(CallContext& ctx) {
    db::BindList caixa{{"ID", ctx.args[0]}};
    ctx.session.Execute(
        "UPDATE ORVEX_VEN.CONSISTENCIA_ITEM_RECEPCAO C"
        "   SET SEQUENCIAL_PEDIDO = (SELECT I.SEQUENCIAL_PEDIDO FROM ORVEX_VEN.ITEM_PEDIDO_LOTE L, ORVEX_VEN.ITEM_PEDIDO I"
        "                             WHERE L.ID_ITEM_PEDIDO_LOTE = :ID AND I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO)"
        " WHERE C.NUMERO_CAIXA = (SELECT NUMERO_CAIXA FROM ORVEX_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = :ID)",
        caixa);
}

}  // namespace

void RegisterRoutinesLotesPedido(db::engine::Catalog& catalog) {
    catalog.Register(ProcedimentoServidor("ORVEX_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO", {"P_SEQUENCIAL_ITEM_PEDIDO"},
                                          LotesAtualizaItemPedido));
    catalog.Register(ProcedimentoServidor("ORVEX_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO",
                                          {"P_ID_ITEM_PEDIDO_LOTE"}, LotesAtualizaConsistencia));
}

}  // namespace server
