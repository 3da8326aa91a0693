// ORVEX_PEC.PKG_ADIANTAMENTO_COMPRA_GADO: the advances of a cattle purchase order.
#include <algorithm>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

void RegisterRoutinesAdiantamento(db::engine::Catalog& catalog) {
    // The ICMS still to be advanced on an order: the ICMS of its producer invoices less the
    // "ICMS COMPRA" advances already made, never below 0. The advance editor proposes it as
    // the amount of a new ICMS advance.
    db::engine::Routine r;
    r.name = "ORVEX_PEC.PKG_ADIANTAMENTO_COMPRA_GADO.VALOR_ADIANTAMENTO_ICMS";
    r.isFunction = true;
    r.params = {db::engine::RoutineParam{"P_ID_ORDEM_COMPRA_GADO", false, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant(0.0);
        db::BindList binds{{"O", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT NVL((SELECT SUM(VALOR_ICMS) FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ORDEM_COMPRA_GADO = :O), 0)"
            " - NVL((SELECT SUM(VALOR) FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O"
            " AND TIPO = 'ICMS COMPRA'), 0) FROM DUAL",
            binds);
        const double falta = rs.rows[0][0].AsFloat();
        return core::Variant(std::max(falta, 0.0));
    };
    catalog.Register(std::move(r));
}

}  // namespace server
