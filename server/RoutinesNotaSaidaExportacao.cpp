// ORVEX_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE: what is left of a material in a
// batch-formation remittance for the export invoices that draw on it.
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

void RegisterRoutinesNotaSaidaExportacao(db::engine::Catalog& catalog) {
    // SALDO_PRODUTO_NS_EXP_LOTE(remittance, material, link): the quantity of the material on the
    // remittance's NF-e items less what the links of export items take from it, leaving out the
    // link given (the one being edited, 0 for none) and those of cancelled export invoices.
    // Callers rely on a number, 0 when the remittance has nothing of the material.
    db::engine::Routine r;
    r.name = "ORVEX_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE";
    r.isFunction = true;
    r.params = {db::engine::RoutineParam{"P_SEQUENCIAL_NOTA_SAIDA", false, false, {}},
                db::engine::RoutineParam{"P_CODIGO_MATERIAL", false, false, {}},
                db::engine::RoutineParam{"P_ID_ITEM_NOTA_EXPORTACAO", false, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        db::BindList b{{"NS", ctx.args[0]}, {"MAT", ctx.args[1]}, {"ID", ctx.args[2]}};
        auto rs = ctx.session.Execute(
            "SELECT NVL((SELECT SUM(I.QUANTIDADE) FROM ORVEX_MAT.NOTA_SAIDA S, ORVEX_NFE.ITEM_NOTA I"
            "  WHERE S.SEQUENCIAL_NOTA_SAIDA = :NS AND I.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL"
            "    AND I.CODIGO_MATERIAL = :MAT), 0)"
            " - NVL((SELECT SUM(E.QUANTIDADE_EXPORTADA) FROM ORVEX_MAT.ITEM_NOTA_EXPORTACAO E,"
            "   ORVEX_MAT.ITEM_NOTA_SERVICO IT, ORVEX_MAT.NOTA_SAIDA X"
            "  WHERE E.SEQUENCIAL_NOTA_SAIDA = :NS AND E.CODIGO_MATERIAL = :MAT"
            "    AND E.ID_ITEM_NOTA_EXPORTACAO <> NVL(:ID, 0)"
            "    AND IT.SEQUENCIAL_ITEM_NOTA_SERVICO = E.SEQUENCIAL_ITEM_NOTA_SERVICO"
            "    AND X.SEQUENCIAL_NOTA_SAIDA = IT.SEQUENCIAL_NOTA_SAIDA AND NVL(X.SITUACAO, ' ') <> 'C'), 0) SALDO"
            " FROM DUAL",
            b);
        return rs.rows.empty() ? core::Variant(0.0) : rs.rows[0][0];
    };
    catalog.Register(std::move(r));
}

}  // namespace server
