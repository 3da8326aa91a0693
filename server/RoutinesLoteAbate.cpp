// What the lot's romaneio report reads from the packages: the lot's farm, its transit
// guides and the order's Funrural rate and Fundesa per head.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"
#include "server/RoutinesComuns.h"

namespace server {

namespace {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

Routine Funcao(std::string name, std::vector<const char*> params, std::function<core::Variant(CallContext&)> body) {
    Routine r;
    r.name = std::move(name);
    r.isFunction = true;
    for (const char* p : params) r.params.push_back(RoutineParam{p, false, false, {}});
    r.body = std::move(body);
    return r;
}

core::Variant ZeroSemValor(CallContext& ctx, const std::string& sql, db::BindList binds) {
    auto rs = ctx.session.Execute(sql, binds);
    if (rs.rows.empty() || rs.rows[0][0].IsNull()) return core::Variant(0.0);
    return rs.rows[0][0];
}

}  // namespace

void RegisterRoutinesLoteAbate(db::engine::Catalog& c) {
    // The farm of the lot's order with its town, as the romaneio's "Município" shows it.
    c.Register(Funcao("ORVEX_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE", {"P_ID_LOTE_ABATE"}, [](CallContext& ctx) {
        return ValoresJuntos(ctx,
                      "SELECT P.DESCRICAO || NVL2(C.DESCRICAO, ' - ' || C.DESCRICAO || '/' || C.UF, '') "
                      "FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_PEC.PROPRIEDADE_RURAL P, "
                      "ORVEX_FIN.CEP E, ORVEX_FIN.CIDADE C WHERE L.ID_LOTE_ABATE = :L "
                      "AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
                      "AND P.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL AND E.CEP (+) = P.CEP "
                      "AND C.CODIGO (+) = E.CODIGO_CIDADE",
                      {{"L", ctx.args[0]}});
    }));
    // The guides of the lot, or of every lot of the order when no lot is given.
    c.Register(Funcao("ORVEX_PEC.PKG_REGISTRO_ABATE.GTA_LOTE_ABATE", {"P_ID_ORDEM_COMPRA_GADO", "P_ID_LOTE_ABATE", "P_TIPO"},
                      [](CallContext& ctx) {
                          return ValoresJuntos(ctx,
                                        "SELECT G.NUMERO_GTA || NVL2(G.SERIE, '-' || G.SERIE, '') "
                                        "FROM ORVEX_PEC.LOTE_ABATE_GTA G, ORVEX_PEC.LOTE_ABATE L "
                                        "WHERE L.ID_LOTE_ABATE = G.ID_LOTE_ABATE AND L.ID_ORDEM_COMPRA_GADO = :O "
                                        "AND (:L IS NULL OR G.ID_LOTE_ABATE = :L) ORDER BY G.NUMERO_GTA, G.SERIE",
                                        {{"O", ctx.args[0]}, {"L", ctx.args[1]}});
                      }));
    // The order's own rate, else the seller's, else the company's for natural persons.
    c.Register(Funcao("ORVEX_PEC.PKG_PARAMETROS.ALIQUTA_FUNRURAL_PECUARISTA", {"P_ID_ORDEM_COMPRA_GADO"},
                      [](CallContext& ctx) {
                          return ZeroSemValor(
                              ctx,
                              "SELECT NVL(O.ALIQUOTA_FUNRURAL, NVL(S.ALIQUOTA_FUNRURAL, P.FUNRURAL_PESSOA_FISICA)) "
                              "FROM ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_PEC.PECUARISTA S, ORVEX_PEC.PARAMETROS P "
                              "WHERE O.ID_ORDEM_COMPRA_GADO = :O AND S.ID_ENTIDADE (+) = O.ID_ENTIDADE_PROPRIETARIO "
                              "AND P.CODIGO_EMPRESA (+) = O.CODIGO_EMPRESA",
                              {{"O", ctx.args[0]}});
                      }));
    // The Fundesa per head of the species' group in the order's company.
    c.Register(Funcao("ORVEX_PEC.PKG_PARAMETROS.VALOR_FUNDESA_CABECA", {"P_ID_ORDEM_COMPRA_GADO", "P_ID_ESPECIE_GADO"},
                      [](CallContext& ctx) {
                          return ZeroSemValor(ctx,
                                              "SELECT MAX(F.VALOR_INDICE) FROM ORVEX_PEC.ORDEM_COMPRA_GADO O, "
                                              "ORVEX_PEC.PARAMETROS_FUNDESA F, ORVEX_PEC.ESPECIE_GADO E "
                                              "WHERE O.ID_ORDEM_COMPRA_GADO = :O AND E.ID_ESPECIE_GADO = :S "
                                              "AND F.CODIGO_EMPRESA = O.CODIGO_EMPRESA "
                                              "AND F.ID_GRUPO_ESPECIE = E.ID_GRUPO_ESPECIE",
                                              {{"O", ctx.args[0]}, {"S", ctx.args[1]}});
                      }));
}

}  // namespace server
