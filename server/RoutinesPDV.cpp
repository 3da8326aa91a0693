// The point of sale's date routine: the terminals take their contingency date as text.
#include <utility>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {
namespace pdv_rotinas {

using db::engine::CallContext;

// "dd/mm/yyyy hh24:mi:ss" as a date; null for null or blank text.
core::Variant FormatDatePdv(CallContext& ctx) {
    if (ctx.args[0].IsNull() || ctx.args[0].AsString().empty()) return {};
    db::BindList binds{{"T", ctx.args[0]}};
    auto rs = ctx.session.Execute("SELECT TO_DATE(:T, 'DD/MM/YYYY HH24:MI:SS') FROM DUAL", binds);
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

}  // namespace pdv_rotinas

void RegisterRoutinesPDV(db::engine::Catalog& catalog) {
    db::engine::Routine r;
    r.name = "ORVEX_PDV.FORMAT_DATE_PDV";
    r.isFunction = true;
    r.params = {db::engine::RoutineParam{"P_DATA", false, false, {}}};
    r.body = pdv_rotinas::FormatDatePdv;
    r.effect = db::engine::Routine::Effect::ReadsOnly;
    catalog.Register(std::move(r));
}

}  // namespace server
