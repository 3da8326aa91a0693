// ORVEX_MAT.PKG_NOTA_ENTRADA_CUSTO: an incoming invoice's cost split carried onto its titles.
#include <cmath>

#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace {

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

}  // namespace

void RegisterRoutinesNotaEntradaCusto(db::engine::Catalog& catalog) {
    // GERA_CUSTO_TITULO_PAGAR(invoice, title, due date): the title's cost rows become the
    // invoice's split in proportion to the title's share of it, in cents, the last row taking
    // what the rounding left so they add up to the title. An invoice without a split, or a
    // title not stored yet, leaves the title's rows alone. The due date is taken as the editor
    // shows it; the split does not depend on it. Callers commit.
    db::engine::Routine r;
    r.name = "ORVEX_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR";
    r.isFunction = false;
    r.params = {db::engine::RoutineParam{"P_SEQUENCIAL_NOTA_ENTRADA", false, false, {}},
                db::engine::RoutineParam{"P_SEQUENCIAL_TITULO_PAGAR", false, false, {}},
                db::engine::RoutineParam{"P_DATA_VENCIMENTO", false, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        db::BindList titulo{{"T", ctx.args[1]}};
        auto t = ctx.session.Execute("SELECT VALOR FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T", titulo);
        if (t.rows.empty()) return core::Variant();
        const double valor = Numero(t.rows[0][0]);
        db::BindList nota{{"N", ctx.args[0]}};
        auto itens = ctx.session.Execute(
            "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, OBSERVACAO, ID_HISTORICO FROM ORVEX_MAT.NOTA_ENTRADA_CUSTO "
            "WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY ID_NOTA_ENTRADA_CUSTO",
            nota);
        double total = 0;
        for (const auto& item : itens.rows) total += Numero(item[2]);
        if (itens.rows.empty() || total == 0) return core::Variant();
        db::BindList apaga{{"T", ctx.args[1]}};
        ctx.session.Execute("DELETE FROM ORVEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T", apaga);
        const long long centavos = std::llround(valor * 100);
        long long restante = centavos;
        for (size_t i = 0; i < itens.rows.size(); ++i) {
            const auto& item = itens.rows[i];
            const long long parte = i + 1 == itens.rows.size()
                                        ? restante
                                        : std::llround(static_cast<double>(centavos) * Numero(item[2]) / total);
            restante -= parte;
            db::BindList linha{{"T", ctx.args[1]},
                               {"E", item[0]},
                               {"O", item[1]},
                               {"V", core::Variant(static_cast<double>(parte) / 100)},
                               {"OBS", item[3]},
                               {"H", item[4]}};
            ctx.session.Execute(
                "INSERT INTO ORVEX_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, "
                "OBSERVACAO, ID_HISTORICO) VALUES (:T, :E, :O, :V, :OBS, :H)",
                linha);
        }
        return core::Variant();
    };
    catalog.Register(std::move(r));
}

}  // namespace server
