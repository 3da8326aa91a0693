// What the day's slaughter schedule reads of a lot's pens: their numbers, the sellers and
// farms of the receivings penned in it, and their receiving notes.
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

// A function whose value is the first column of sql joined down the rows, bound :P to its
// first argument; the arguments after the first may be left out.
Routine Lista(const char* nome, std::vector<const char*> params, const char* sql) {
    Routine r;
    r.name = nome;
    r.isFunction = true;
    for (const char* p : params) r.params.push_back(RoutineParam{p, false, r.params.size() > 0, {}});
    r.body = [sql](CallContext& ctx) { return ValoresJuntos(ctx, sql, {{"P", ctx.args[0]}}); };
    return r;
}

// The receivings penned in the lot :P, with the tables a caller adds.
std::string DoLote(const std::string& colunas, const std::string& tabelas, const std::string& condicao) {
    return "SELECT DISTINCT " + colunas + " FROM ORVEX_PEC.LOTE_ABATE_CURRAL LC, ORVEX_PEC.ITEM_RECEBIMENTO_GADO I, "
           "ORVEX_PEC.RECEBIMENTO_GADO R" + tabelas + " WHERE LC.ID_LOTE_ABATE = :P "
           "AND I.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO AND R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO" +
           condicao + " ORDER BY 1";
}

}  // namespace

void RegisterRoutinesEscalaAbate(db::engine::Catalog& c) {
    // The pen numbers of the lot in pen order; the second argument only keeps the call's shape.
    c.Register(Lista("ORVEX_PEC.PKG_LOTE_ABATE.CURRAIS", {"P_ID_LOTE_ABATE", "P_TIPO"},
                     "SELECT NUMERO_CURRAL FROM (SELECT DISTINCT NUMERO_CURRAL FROM ORVEX_PEC.LOTE_ABATE_CURRAL "
                     "WHERE ID_LOTE_ABATE = :P) ORDER BY NUMERO_CURRAL"));
    static const std::string pecuaristasLote =
        DoLote("E.NOME", ", ORVEX_VEN.ENTIDADE E", " AND E.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO");
    static const std::string observacoesLote = DoLote("R.OBSERVACAO", "", "");
    c.Register(Lista("ORVEX_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE", {"P_ID_LOTE_ABATE"}, pecuaristasLote.c_str()));
    c.Register(Lista("ORVEX_PEC.PKG_LOTE_ABATE.OBSERVACAO_CURRAIS", {"P_ID_LOTE_ABATE"}, observacoesLote.c_str()));
    // The sellers and farms of the order's receivings.
    c.Register(Lista("ORVEX_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA", {"P_ID_ORDEM_COMPRA_GADO"},
                     "SELECT DISTINCT E.NOME FROM ORVEX_PEC.RECEBIMENTO_GADO R, ORVEX_VEN.ENTIDADE E "
                     "WHERE R.ID_ORDEM_COMPRA_GADO = :P AND E.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO ORDER BY E.NOME"));
    c.Register(Lista("ORVEX_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL", {"P_ID_ORDEM_COMPRA_GADO"},
                     "SELECT DISTINCT PR.DESCRICAO FROM ORVEX_PEC.RECEBIMENTO_GADO R, ORVEX_PEC.PROPRIEDADE_RURAL PR "
                     "WHERE R.ID_ORDEM_COMPRA_GADO = :P AND PR.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL "
                     "ORDER BY PR.DESCRICAO"));
}

}  // namespace server
