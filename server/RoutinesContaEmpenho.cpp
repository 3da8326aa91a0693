// ORVEX_FIN.PROCURA_CONTA_EMPENHO: the ledger account (its CONTA) a commitment is booked to
// for a company and cost object; without a cost object, the account all the commitment's
// rows of the company share. Null when there is none.
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"
#include "server/RoutinesComuns.h"

namespace server {

void RegisterRoutinesContaEmpenho(db::engine::Catalog& catalog) {
    catalog.Register(FuncaoServidor(
        "ORVEX_FIN.PROCURA_CONTA_EMPENHO",
        {ParametroEntrada("P_EMPENHO"), ParametroEntrada("P_EMPRESA"), ParametroOpcional("P_OBJETO")},
        [](db::engine::CallContext& ctx) {
        if (ctx.args[0].IsNull() || ctx.args[1].IsNull()) return core::Variant();
        db::BindList b{{"E", ctx.args[0]}, {"EMP", ctx.args[1]}, {"O", ctx.args[2]}};
        auto rs = ctx.session.Execute(
            "SELECT DISTINCT C.CONTA FROM ORVEX_GER.EMPENHO_CONTA X, ORVEX_FIS.CONTA_CONTABIL C "
            "WHERE X.CODIGO_EMPENHO = :E AND X.CODIGO_EMPRESA = :EMP AND (:O IS NULL OR X.CODIGO_OBJETO_CUSTO = :O) "
            "AND C.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL",
            b);
        return rs.rows.size() == 1 ? rs.rows[0][0] : core::Variant();
    }));
}

}  // namespace server
