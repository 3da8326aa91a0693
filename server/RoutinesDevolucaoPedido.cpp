// ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO: what a merchandise return books on its order's titles.
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

void RegisterRoutinesDevolucaoPedido(db::engine::Catalog& catalog) {
    // Links a collection instruction to the return that booked it; linking it twice is once.
    db::engine::Routine r;
    r.name = "ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO";
    r.isFunction = false;
    r.params = {db::engine::RoutineParam{"P_ID_DEVOLUCAO_PEDIDO", false, false, {}},
                db::engine::RoutineParam{"P_SEQUENCIAL_INSTRUCAO_RECEBER", false, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        db::BindList binds{{"D", ctx.args[0]}, {"I", ctx.args[1]}};
        ctx.session.Execute(
            "INSERT INTO ORVEX_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_INSTRUCAO_RECEBER) "
            "SELECT :D, :I FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ORVEX_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO "
            "WHERE ID_DEVOLUCAO_PEDIDO = :D AND SEQUENCIAL_INSTRUCAO_RECEBER = :I)",
            binds);
        return core::Variant();
    };
    catalog.Register(std::move(r));
}

}  // namespace server
