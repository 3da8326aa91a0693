// Supplier state as the payables windows check it.
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

void RegisterRoutinesPagar(db::engine::Catalog& catalog) {
    // The supplier's own SITUACAO ('A' active, 'I' inactive, 'B' blocked); 'I' for an
    // unknown supplier and 'A' for one without a value.
    db::engine::Routine r;
    r.name = "ORVEX_MAT.SITUACAO_FORNECEDOR";
    r.params = {db::engine::RoutineParam{"P_CODIGO_FORNECEDOR", false, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant("I");
        db::BindList binds{{"F", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT NVL(SITUACAO, 'A') FROM ORVEX_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F", binds);
        return rs.rows.empty() ? core::Variant("I") : rs.rows[0][0];
    };
    catalog.Register(std::move(r));
}

}  // namespace server
