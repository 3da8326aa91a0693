// The CT-e side of the cancellation in the database. It does not commit: the manager's
// cancellation holds the transaction.
#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace routines_cancelamento_cte {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

// (id_cte, data_cancelamento as text in the session's date format, situacao)
core::Variant CancelarCte(CallContext& ctx) {
    db::BindList chave{{"I", ctx.args[0]}};
    if (ctx.session.Execute("SELECT 1 FROM ORVEX_FIS.CTE WHERE ID_CTE = :I", chave).rows.empty())
        throw core::DatabaseError(20310, "ORA-20310: CT-e " + ctx.args[0].AsString() + " não encontrado para cancelamento.");
    db::BindList cancela{{"I", ctx.args[0]}, {"D", ctx.args[1]}, {"S", ctx.args[2]}};
    ctx.session.Execute(
        "UPDATE ORVEX_FIS.CTE SET SITUACAO = :S, DATA_CANCELAMENTO = NVL(:D, SYSDATE) WHERE ID_CTE = :I", cancela);
    return {};
}

}  // namespace routines_cancelamento_cte

void RegisterRoutinesCancelamentoCTe(db::engine::Catalog& catalog) {
    using namespace routines_cancelamento_cte;
    Routine r;
    r.name = "ORVEX_FIS.PKG_CTE.CANCELAR_CTE";
    r.isFunction = false;
    for (const char* p : {"ID_CTE", "DATA_CANCELAMENTO", "SITUACAO"}) r.params.push_back(RoutineParam{p, false, false, {}});
    r.body = CancelarCte;
    // Callers rely on the CT-e holding the situation and the date afterwards, or an error for
    // a CT-e that does not exist.
    catalog.Register(std::move(r));
}

}  // namespace server
