// ORVEX_GER.PKG_TABELA_RATEIO_ITEM: a predefined split applied to a payable title.
#include <cmath>

#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

void RegisterRoutinesTabelaRateio(db::engine::Catalog& catalog) {
    // INCLUIR_CUSTO_TITULO_PAGAR(table, title): one cost row per item of the table, each its
    // percentage of the title's value in cents; the last item takes what the rounding left, so
    // the rows add up to the title.
    db::engine::Routine r;
    r.name = "ORVEX_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR";
    r.effect = db::engine::Routine::Effect::Writes;
    r.params = {db::engine::RoutineParam{"P_ID_TABELA_RATEIO", false, false, {}},
                db::engine::RoutineParam{"P_SEQUENCIAL_TITULO_PAGAR", false, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        db::BindList titulo{{"T", ctx.args[1]}};
        auto v = ctx.session.Execute("SELECT VALOR FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T", titulo);
        if (v.rows.empty()) throw core::DatabaseError(20001, "ORA-20001: Título a pagar inexistente.");
        const double valor = v.rows[0][0].IsNull() ? 0.0 : v.rows[0][0].AsFloat();
        db::BindList tabela{{"K", ctx.args[0]}};
        auto itens = ctx.session.Execute(
            "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL FROM ORVEX_GER.TABELA_RATEIO_ITEM "
            "WHERE ID_TABELA_RATEIO = :K ORDER BY ID_TABELA_RATEIO_ITEM",
            tabela);
        double restante = valor;
        for (size_t i = 0; i < itens.rows.size(); ++i) {
            const auto& item = itens.rows[i];
            const double parte = i + 1 == itens.rows.size() ? restante : std::round(valor * item[2].AsFloat()) / 100;
            restante -= parte;
            db::BindList linha{{"T", ctx.args[1]},
                               {"E", item[0]},
                               {"O", item[1]},
                               {"V", core::Variant(std::round(parte * 100) / 100)}};
            ctx.session.Execute(
                "INSERT INTO ORVEX_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) "
                "VALUES (:T, :E, :O, :V)",
                linha);
        }
        return core::Variant();
    };
    catalog.Register(std::move(r));
}

}  // namespace server
