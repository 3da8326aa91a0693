// The last check of an order's settlements before their documents are produced.
#include "platform/core/Errors.h"
#include "platform/db/Connection.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

void RegisterRoutinesValidaAcerto(db::engine::Catalog& catalog) {
    db::engine::Routine r;
    r.name = "ORVEX_PEC.PKG_ACERTO.VALIDA_ACERTO";
    r.params.push_back(db::engine::RoutineParam{"P_ID_ORDEM_COMPRA_GADO", false, false, {}});
    // Every live settlement of the order with a lot needs its incoming invoice before anything
    // is printed.
    r.body = [](db::engine::CallContext& ctx) {
        db::BindList b{{"O", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT MIN(ID_ACERTO) FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = :O AND NVL(CANCELADO, 0) = 0 "
            "AND SEQUENCIAL_NOTA_ENTRADA IS NULL AND ID_ACERTO IN (SELECT L.ID_ACERTO FROM ORVEX_PEC.ACERTO_LOTE L)",
            b);
        if (!rs.rows.empty() && !rs.rows[0][0].IsNull())
            throw core::DatabaseError(20010, "ORA-20010: O acerto " + rs.rows[0][0].AsString() +
                                                 " não possui nota fiscal de entrada gerada.");
        return core::Variant();
    };
    catalog.Register(r);
}

}  // namespace server
