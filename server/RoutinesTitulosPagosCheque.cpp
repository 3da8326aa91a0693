// ORVEX_FIN.F_TITULOS_PAGOS_CHEQUE: the titles a cheque pays, as its receipt names them.
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

void RegisterRoutinesTitulosPagosCheque(db::engine::Catalog& catalog) {
    // "DP 88123, NF 90017": species code and title number of each payment of the movement, in
    // payment order, joined by ", "; Null when the movement pays no title. A title without a
    // species is named by its number alone.
    db::engine::Routine r;
    r.name = "ORVEX_FIN.F_TITULOS_PAGOS_CHEQUE";
    r.params = {db::engine::RoutineParam{"P_SEQUENCIAL_MOVIMENTO_BANCARIO", false, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant();
        db::BindList binds{{"K", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT TRIM(E.CODIGO_ESPECIE), TRIM(T.NUMERO_TITULO) FROM ORVEX_FIN.PAGAMENTO_TITULO P, "
            "ORVEX_FIN.TITULO_PAGAR T, ORVEX_FIN.ESPECIE_TITULO E "
            "WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = :K AND T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR "
            "AND E.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO "
            "ORDER BY P.SEQUENCIAL_PAGAMENTO_TITULO",
            binds);
        std::string lista;
        for (const auto& linha : rs.rows) {
            const std::string especie = linha[0].AsString();
            lista += (lista.empty() ? "" : ", ") + (especie.empty() ? "" : especie + " ") + linha[1].AsString();
        }
        return lista.empty() ? core::Variant() : core::Variant(lista);
    };
    catalog.Register(std::move(r));
}

}  // namespace server
