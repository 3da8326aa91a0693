// Server functions of the ICMS tax groups: the formula of a fiscal benefit per state.
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

void RegisterRoutinesIcms(db::engine::Catalog& catalog) {
    db::engine::Routine formula;
    formula.name = "ORVEX_VEN.PKG_GRUPO_ICMS_BENEFICIOFISCAL.FORMULA_BENEFICIO";
    formula.isFunction = true;
    db::engine::RoutineParam terceiro{"P_VALIDA", false, true, core::Variant("S")};
    formula.params = {{"P_BENEFICIO_FISCAL", false, false, {}}, {"P_UF", false, false, {}}, terceiro};
    // The formula registered for the benefit in the state; Null when there is none (the
    // windows then show that the formula is still to be set up).
    formula.body = [](db::engine::CallContext& ctx) {
        if (ctx.args[0].IsNull() || ctx.args[1].IsNull()) return core::Variant();
        db::BindList binds{{"B", ctx.args[0]}, {"U", ctx.args[1]}};
        auto rs = ctx.session.Execute(
            "SELECT FORMULA FROM ORVEX_VEN.FORMULA_BENEFICIO_FISCAL WHERE CODIGO_BENEFICIO_FISCAL = :B AND UF = :U",
            binds);
        return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
    };
    catalog.Register(std::move(formula));
}

}  // namespace server
