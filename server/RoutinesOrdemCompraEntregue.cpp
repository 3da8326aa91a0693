// ORVEX_MAT.PKG_ORDEM_COMPRA_ENTREGUE: the purchase orders an incoming invoice delivered.
#include <string>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

void RegisterRoutinesOrdemCompraEntregue(db::engine::Catalog& catalog) {
    // The invoice's order numbers, ascending, each once, joined by ", "; Null without any.
    db::engine::Routine r;
    r.name = "ORVEX_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA";
    r.isFunction = true;
    r.params = {db::engine::RoutineParam{"P_SEQUENCIAL_NOTA_ENTRADA", false, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant();
        db::BindList binds{{"N", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT DISTINCT NUMERO_ORDEM_COMPRA FROM ORVEX_MAT.ORDEM_COMPRA_ENTREGUE "
            "WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY NUMERO_ORDEM_COMPRA",
            binds);
        std::string texto;
        for (const auto& linha : rs.rows) {
            if (!texto.empty()) texto += ", ";
            texto += linha[0].AsString();
        }
        return texto.empty() ? core::Variant() : core::Variant(texto);
    };
    catalog.Register(std::move(r));
}

}  // namespace server
