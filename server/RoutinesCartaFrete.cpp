// The incoming invoice of a CT-e's freight letter: what the carrier owes the subcontracted
// carrier enters the books as an invoice of the letter.
#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace routines_carta_frete {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

// (id_cte): one invoice per letter of the CT-e that has none yet.
core::Variant GerarNotaEntradaCartaFrete(CallContext& ctx) {
    db::BindList chave{{"I", ctx.args[0]}};
    const auto cartas = ctx.session.Execute(
        "SELECT CF.SEQUENCIAL_CARTA_FRETE FROM ORVEX_FIS.CTE_CARTA_FRETE CF WHERE CF.ID_CTE = :I"
        "   AND NOT EXISTS (SELECT 1 FROM ORVEX_MAT.NOTA_ENTRADA NE WHERE NE.SEQUENCIAL_CARTA_FRETE = CF.SEQUENCIAL_CARTA_FRETE)"
        " ORDER BY CF.SEQUENCIAL_CARTA_FRETE",
        chave);
    if (ctx.session.Execute("SELECT 1 FROM ORVEX_FIS.CTE_CARTA_FRETE WHERE ID_CTE = :I", chave).rows.empty())
        throw core::DatabaseError(20320, "ORA-20320: CT-e " + ctx.args[0].AsString() + " sem carta frete.");
    for (const auto& carta : cartas.rows) {
        db::BindList valores{{"I", ctx.args[0]}, {"C", carta[0]}};
        ctx.session.Execute(
            "INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, DATA_ENTRADA, NUMERO_NOTA,"
            "       NOTA_ENTRADA, SERIE, SEQUENCIAL_CARTA_FRETE)"
            " SELECT ORVEX_MAT.SQ_NOTA_ENTRADA.NEXTVAL, C.CODIGO_EMPRESA, TRUNC(SYSDATE), C.NUMERO_DOCUMENTO,"
            "        C.NUMERO_DOCUMENTO, TO_CHAR(C.SERIE), :C"
            "   FROM ORVEX_FIS.CTE C WHERE C.ID_CTE = :I",
            valores);
    }
    return {};
}

}  // namespace routines_carta_frete

void RegisterRoutinesCartaFrete(db::engine::Catalog& catalog) {
    using namespace routines_carta_frete;
    Routine r;
    r.name = "ORVEX_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE";
    r.isFunction = false;
    r.params.push_back(RoutineParam{"ID_CTE", false, false, {}});
    r.body = GerarNotaEntradaCartaFrete;
    // Callers rely on every letter of the CT-e having its incoming invoice afterwards (marked
    // with the letter's SEQUENCIAL_CARTA_FRETE), never two, and on an error for a CT-e without a
    // letter. It does not commit.
    catalog.Register(std::move(r));
}

}  // namespace server
