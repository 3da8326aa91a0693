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

// The lot and its neighbour one place earlier (passo -1) or later (+1) in the day's sequence of
// the company and line swap their sequences; the first or last lot stays where it is.
void TrocaSequencia(CallContext& ctx, int passo) {
    db::BindList dia{{"D", ctx.args[1]}, {"E", ctx.args[2]}, {"LI", ctx.args[3]}};
    auto rs = ctx.session.Execute(
        "SELECT L.ID_LOTE_ABATE, L.SEQUENCIA FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O "
        "WHERE TRUNC(L.DATA) = TRUNC(:D) AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
        "AND O.CODIGO_EMPRESA = :E AND O.ID_LINHA_PRODUCAO = :LI ORDER BY L.SEQUENCIA, L.NUMERO_LOTE, L.ID_LOTE_ABATE",
        dia);
    const double lote = ctx.args[0].AsFloat();
    for (size_t i = 0; i < rs.rows.size(); ++i) {
        if (rs.rows[i][0].AsFloat() != lote) continue;
        const long long j = static_cast<long long>(i) + passo;
        if (j < 0 || j >= static_cast<long long>(rs.rows.size())) return;
        const auto& vizinho = rs.rows[static_cast<size_t>(j)];
        db::BindList a{{"S", vizinho[1]}, {"L", rs.rows[i][0]}};
        db::BindList b{{"S", rs.rows[i][1]}, {"L", vizinho[0]}};
        ctx.session.Execute("UPDATE ORVEX_PEC.LOTE_ABATE SET SEQUENCIA = :S WHERE ID_LOTE_ABATE = :L", a);
        ctx.session.Execute("UPDATE ORVEX_PEC.LOTE_ABATE SET SEQUENCIA = :S WHERE ID_LOTE_ABATE = :L", b);
        return;
    }
}

Routine Procedimento(std::string name, int passo) {
    Routine r = Funcao(std::move(name), {"P_ID_LOTE_ABATE", "P_DATA", "P_CODIGO_EMPRESA", "P_ID_LINHA_PRODUCAO"},
                       [passo](CallContext& ctx) {
                           TrocaSequencia(ctx, passo);
                           return core::Variant();
                       });
    r.isFunction = false;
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
    // A lot of the day's schedule one place earlier or later (Escala de Abate's arrows).
    c.Register(Procedimento("ORVEX_PEC.PKG_LOTE_ABATE.ADIANTA_ABATE", -1));
    c.Register(Procedimento("ORVEX_PEC.PKG_LOTE_ABATE.RETARDA_ABATE", +1));
    // The due dates of the payments of the lot's settlements that are not cancelled, as
    // "DD/MM/YYYY" in date order; Null without any.
    c.Register(Funcao("ORVEX_PEC.PKG_LOTE_ABATE.VENCIMENTO_ACERTO", {"P_ID_LOTE_ABATE"}, [](CallContext& ctx) {
        return ValoresJuntos(ctx,
                             "SELECT TO_CHAR(D.DATA, 'DD/MM/YYYY') FROM (SELECT DISTINCT F.DATA "
                             "FROM ORVEX_PEC.ACERTO_LOTE AL, ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F "
                             "WHERE AL.ID_LOTE_ABATE = :L AND A.ID_ACERTO = AL.ID_ACERTO AND A.CANCELADO = 0 "
                             "AND F.ID_ACERTO = A.ID_ACERTO AND F.DATA IS NOT NULL) D ORDER BY D.DATA",
                             {{"L", ctx.args[0]}});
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
