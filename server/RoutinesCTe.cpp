// What the CT-e half of the e-document manager asks of the server beyond PKG_CTE.CANCELAR_CTE.
#include <functional>
#include <vector>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

void RegisterRoutinesCTe(db::engine::Catalog& catalog) {
    using db::engine::CallContext;
    db::engine::Routine r;
    r.name = "ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS";
    r.isFunction = true;
    r.params = {db::engine::RoutineParam{"P_SEQUENCIAL", false, false, {}}};
    // Everything the receipts paid of the title, fine and interest included (0 before any);
    // Null for an unknown title. A CT-e with such a title is not cancelled.
    r.body = [](CallContext& ctx) -> core::Variant {
        db::BindList chave{{"K", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT NVL(VALOR_RECEBIDO, 0) FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :K", chave);
        return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
    };
    catalog.Register(std::move(r));
}

}  // namespace server
