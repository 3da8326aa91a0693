// The number a payable title of an incoming invoice takes: the invoice number, " a " and the
// complementary number when the invoice has one, the company's complement text, and the
// title's place among the invoice's titles, so that the titles of one invoice never repeat.
#include <string>

#include "platform/core/Text.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

void RegisterRoutinesComplementoTitulo(db::engine::Catalog& catalog) {
    db::engine::Routine r;
    r.name = "ORVEX_FIN.COMPLEMENTO_TITULO";
    r.isFunction = false;
    r.params = {{"P_SEQUENCIAL_NOTA_ENTRADA", false, false, {}},
                {"P_COMPLEMENTO_TITULO", false, false, {}},
                {"P_NUMERO_COMPLEMENTO", false, false, {}},
                {"P_COMPLEMENTO_TITULO_NUMERO", true, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        db::BindList b{{"N", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT N.NOTA_ENTRADA, (SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR T"
            "                         WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"
            "  FROM ORVEX_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
            b);
        if (rs.rows.empty()) {
            ctx.args[3] = core::Variant();
            return core::Variant();
        }
        std::string numero = core::text::FloatToStr(rs.rows[0][0].IsNull() ? 0.0 : rs.rows[0][0].AsFloat());
        if (!ctx.args[2].IsNull() && ctx.args[2].AsFloat() != 0)
            numero += " a " + core::text::FloatToStr(ctx.args[2].AsFloat());
        const std::string complemento = ctx.args[1].IsNull() ? "" : core::text::Trim(ctx.args[1].AsString());
        if (!complemento.empty()) numero += "-" + complemento;
        numero += "/" + std::to_string(static_cast<int64_t>(rs.rows[0][1].AsFloat()) + 1);
        ctx.args[3] = core::Variant(numero);
        return core::Variant();
    };
    catalog.Register(std::move(r));
}

}  // namespace server
