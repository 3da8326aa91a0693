// Server functions read by the cattle-purchase parameters: index quotations and the
// leaf test of the chart of accounts.
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace routines_parametros {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

Routine Funcao(const char* name, std::vector<RoutineParam> params, std::function<core::Variant(CallContext&)> body) {
    Routine r;
    r.name = name;
    r.isFunction = true;
    r.params = std::move(params);
    r.body = std::move(body);
    return r;
}

RoutineParam Entrada(const char* name) { return RoutineParam{name, false, false, {}}; }

}  // namespace

void RegisterRoutinesParametros(db::engine::Catalog& catalog) {
    // The quotation of an index on a date: the latest one on or before it; Null when the
    // index has none (callers show the index without a value then).
    catalog.Register(
        routines_parametros::Funcao("ORVEX_FIN.VALOR_INDICE", {routines_parametros::Entrada("P_CODIGO_INDICE"), routines_parametros::Entrada("P_DATA")}, [](routines_parametros::CallContext& ctx) {
            if (ctx.args[0].IsNull() || ctx.args[1].IsNull()) return core::Variant();
            db::BindList binds{{"I", ctx.args[0]}, {"D", ctx.args[1]}};
            auto rs = ctx.session.Execute(
                "SELECT VALOR FROM ORVEX_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = :I "
                "AND DATA = (SELECT MAX(DATA) FROM ORVEX_FIN.COTACAO_INDICE "
                "WHERE CODIGO_INDICE = :I AND DATA <= :D)",
                binds);
            return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
        }));

    // 1 when another account of the chart names this one (CODIGO_CONTA_CONTABIL) as its
    // parent, else 0: only leaf accounts take postings.
    catalog.Register(routines_parametros::Funcao(
        "ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", {routines_parametros::Entrada("P_CODIGO_CONTA_CONTABIL")}, [](routines_parametros::CallContext& ctx) {
            if (ctx.args[0].IsNull()) return core::Variant(int64_t{0});
            db::BindList binds{{"C", ctx.args[0]}};
            auto rs =
                ctx.session.Execute("SELECT COUNT(*) FROM ORVEX_FIS.CONTA_CONTABIL WHERE CODIGO_CONTA_PAI = :C", binds);
            return core::Variant(int64_t{rs.rows[0][0].AsInteger() > 0 ? 1 : 0});
        }));
}

}  // namespace server
