// Server routines of the agribusiness side of billed invoices: the prescriptions issued for an
// invoice's items and what an order item's batches make up. None commits.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"
#include "server/RoutinesComuns.h"

namespace server {
namespace routines_receituario {

using db::engine::CallContext;
using db::engine::Routine;


// PKG_EMISSAO_RECEITUARIO.imprime_receituario(agronomo, nota): issues a prescription for every
// item of the invoice whose product's material has one for the crop of the item's order item
// (the first by key) and that has none yet, under the agronomist's first open ART, numbered on
// from the highest number issued. An agronomist without an open ART is refused.
void ImprimeReceituario(CallContext& ctx) {
    db::BindList agronomo{{"A", ctx.args[0]}};
    const core::Variant art = EscalarServidor(
        ctx, "SELECT MIN(ID_AGRONOMO_ART) FROM ORVEX_AGR.AGRONOMO_ART WHERE ID_AGRONOMO = :A AND NVL(ENCERRADO, 0) = 0",
        agronomo);
    if (art.IsNull()) RecusaServidor("O agrônomo " + ctx.args[0].AsString() + " não possui ART em aberto.");
    db::BindList n{{"N", ctx.args[1]}};
    auto itens = ctx.session.Execute(
        "SELECT I.ID_ITEM_SAIDA_PRODUTO,"
        "       (SELECT MIN(R.ID_RECEITUARIO) FROM ORVEX_AGR.RECEITUARIO R, ORVEX_VEN.ITEM_PEDIDO IP"
        "         WHERE R.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
        "           AND R.ID_CULTURA = IP.ID_CULTURA)"
        "  FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO I, ORVEX_VEN.PRODUTO P"
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :N AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        "   AND NOT EXISTS (SELECT 1 FROM ORVEX_AGR.EMISSAO_RECEITUARIO E WHERE E.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)"
        " ORDER BY I.ID_ITEM_SAIDA_PRODUTO",
        n);
    for (const auto& item : itens.rows) {
        if (item[1].IsNull()) continue;
        db::BindList emissao{{"I", item[0]}, {"R", item[1]}, {"ART", art}};
        ctx.session.Execute(
            "INSERT INTO ORVEX_AGR.EMISSAO_RECEITUARIO (ID_EMISSAO_RECEITUARIO, ID_ITEM_SAIDA_PRODUTO, ID_RECEITUARIO,"
            " ID_AGRONOMO_ART, NUMERO_RECEITA, DATA_EMISSAO)"
            " VALUES (ORVEX_AGR.SQ_EMISSAO_RECEITUARIO.NEXTVAL, :I, :R, :ART,"
            " (SELECT NVL(MAX(NUMERO_RECEITA), 0) + 1 FROM ORVEX_AGR.EMISSAO_RECEITUARIO), TRUNC(SYSDATE))",
            emissao);
    }
}

// PKG_ITEM_PEDIDO_LOTE.VOLUMES(item do pedido, material): the batches of the order item whose
// product is of the material, as "<n> VOLUME(S) - <weight> KG" (weight with three decimals);
// Null without batches.
core::Variant VolumesItemPedido(CallContext& ctx) {
    db::BindList b{{"I", ctx.args[0]}, {"M", ctx.args[1]}};
    auto rs = ctx.session.Execute(
        "SELECT COUNT(*), NVL(SUM(L.PESO), 0) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE L, ORVEX_VEN.PRODUTO P"
        " WHERE L.SEQUENCIAL_ITEM_PEDIDO = :I AND P.SEQUENCIAL_PRODUTO = L.CODIGO_PRODUTO AND P.CODIGO_MATERIAL = :M",
        b);
    const double n = rs.rows.empty() ? 0 : NumeroOuZeroServidor(rs.rows[0][0]);
    if (n == 0) return core::Variant();
    char peso[64];
    std::snprintf(peso, sizeof peso, "%.3f", NumeroOuZeroServidor(rs.rows[0][1]));
    std::string texto = peso;
    std::replace(texto.begin(), texto.end(), '.', ',');
    return core::Variant(std::to_string(static_cast<long long>(n)) + " VOLUME(S) - " + texto + " KG");
}

}  // namespace routines_receituario

void RegisterRoutinesReceituario(db::engine::Catalog& catalog) {
    using namespace routines_receituario;
    // The delivery order prints what the order item's batches make up.
    catalog.Register(FuncaoServidor("ORVEX_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES",
                                    {ParametroEntrada("P_SEQUENCIAL_ITEM_PEDIDO"), ParametroEntrada("P_CODIGO_MATERIAL")},
                                    VolumesItemPedido));
    // The list's prescription print issues an invoice's prescriptions before it prints them.
    catalog.Register(ProcedimentoServidor("ORVEX_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO",
                                          {"ID_AGRONOMO", "SEQUENCIAL_NOTA_SAIDA"}, ImprimeReceituario));
}

}  // namespace server
