// The items of a manual outgoing invoice on the server: the invoice's discounts spread over them.
#include <cmath>
#include <string>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {
namespace item_nota_servico_rotinas {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

double Centavos(double v) { return std::round(v * 100.0) / 100.0; }

// Each item's share of the invoice discounts (NOTA_SAIDA_DESCONTO) by its total, in cents; the
// cents left by the rounding go to the item of the largest total, so the shares add up.
core::Variant RateioValorDesconto(CallContext& ctx) {
    db::BindList nota{{"N", ctx.args[0]}};
    auto desconto = ctx.session.Execute(
        "SELECT NVL(SUM(VALOR), 0) FROM ORVEX_MAT.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = :N", nota);
    const double total = desconto.rows.empty() ? 0 : desconto.rows[0][0].AsFloat();
    auto itens = ctx.session.Execute(
        "SELECT SEQUENCIAL_ITEM_NOTA_SERVICO, NVL(VALOR_TOTAL, 0) FROM ORVEX_MAT.ITEM_NOTA_SERVICO"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :N ORDER BY NVL(VALOR_TOTAL, 0), SEQUENCIAL_ITEM_NOTA_SERVICO",
        nota);
    double soma = 0;
    for (const auto& linha : itens.rows) soma += linha[1].AsFloat();
    double repartido = 0;
    for (size_t i = 0; i < itens.rows.size(); ++i) {
        const auto& linha = itens.rows[i];
        double parte = soma > 0 ? Centavos(total * linha[1].AsFloat() / soma) : 0;
        if (i + 1 == itens.rows.size() && soma > 0) parte = Centavos(total - repartido);
        repartido += parte;
        db::BindList b{{"V", core::Variant(parte)}, {"I", linha[0]}};
        ctx.session.Execute("UPDATE ORVEX_MAT.ITEM_NOTA_SERVICO SET VALOR_DESCONTO_RATEADO = :V"
                            " WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :I",
                            b);
    }
    return {};
}

}  // namespace item_nota_servico_rotinas

void RegisterRoutinesItemNotaServico(db::engine::Catalog& catalog) {
    using namespace item_nota_servico_rotinas;
    // The invoice editor calls it after each item save and when its accessory expenses are left;
    // callers rely on VALOR_DESCONTO_RATEADO of the items adding up to the invoice discounts.
    Routine r;
    r.name = "ORVEX_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_DESCONTO";
    r.isFunction = false;
    r.effect = Routine::Effect::Writes;
    r.params = {RoutineParam{"P_SEQUENCIAL_NOTA", false, false, {}}};
    r.body = RateioValorDesconto;
    catalog.Register(std::move(r));
}

}  // namespace server
