// ORVEX_FIN.DESCRICAO_TITULO: whom a payable title pays, as lists show it.
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

void RegisterRoutinesDescricaoTitulo(db::engine::Catalog& catalog) {
    // The customer's name for a refund title, else the payee typed on the title, else the
    // supplier's name; Null for an unknown title.
    db::engine::Routine r;
    r.name = "ORVEX_FIN.DESCRICAO_TITULO";
    r.params = {db::engine::RoutineParam{"P_SEQUENCIAL", false, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant();
        db::BindList binds{{"K", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT NVL(NVL((SELECT L.RAZAO_SOCIAL FROM ORVEX_FIN.CLIENTE L WHERE L.CODIGO_CLIENTE = T.CODIGO_CLIENTE), "
            "T.RAZAO_SOCIAL_FAVORECIDO), (SELECT F.RAZAO_SOCIAL FROM ORVEX_MAT.FORNECEDOR F "
            "WHERE F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR)) FROM ORVEX_FIN.TITULO_PAGAR T "
            "WHERE T.SEQUENCIAL_TITULO_PAGAR = :K",
            binds);
        return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
    };
    catalog.Register(std::move(r));
}

}  // namespace server
