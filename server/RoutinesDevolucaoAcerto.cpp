// The server side of a settlement's devolution invoices: the outgoing invoice's item totals and
// taxation, and the Funrural spread over the taxation of the settlement's invoice.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {
namespace routines_devolucao_acerto {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

Routine Procedimento(std::string nome, std::vector<std::string> parametros, std::function<void(CallContext&)> corpo) {
    Routine r;
    r.name = std::move(nome);
    r.isFunction = false;
    for (auto& p : parametros) r.params.push_back(RoutineParam{std::move(p), false, false, {}});
    r.body = [corpo = std::move(corpo)](CallContext& ctx) {
        corpo(ctx);
        return core::Variant();
    };
    return r;
}

}  // namespace

void RegisterRoutinesDevolucaoAcerto(db::engine::Catalog& catalog) {
    // The items' ICMS figures from their rate, and the invoice's totals from its items.
    catalog.Register(routines_devolucao_acerto::Procedimento("ORVEX_MAT.PKG_NOTA_SAIDA.ATUALIZAR_ITEM_NOTA_SERVICO", {"P_TIPO", "P_NOTA"},
                                  [](routines_devolucao_acerto::CallContext& ctx) {
                                      db::BindList b{{"N", ctx.args[1]}};
                                      ctx.session.Execute(
                                          "UPDATE ORVEX_MAT.ITEM_NOTA_SERVICO SET"
                                          " BASE_CALCULO_ICMS = NVL(VALOR_TOTAL, 0),"
                                          " ALIQUOTA_ICMS_NFE = NVL(ICMS, 0),"
                                          " VALOR_ICMS_NFE = ROUND(NVL(VALOR_TOTAL, 0) * NVL(ICMS, 0) / 100, 2)"
                                          " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                                          b);
                                      ctx.session.Execute(
                                          "UPDATE ORVEX_MAT.NOTA_SAIDA S SET TOTAL_PRODUTOS = (SELECT"
                                          " NVL(SUM(I.VALOR_TOTAL), 0) FROM ORVEX_MAT.ITEM_NOTA_SERVICO I"
                                          " WHERE I.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA)"
                                          " WHERE S.SEQUENCIAL_NOTA_SAIDA = :N",
                                          b);
                                  }));
    // One ICMS row of the devolution invoice per rate of its items.
    catalog.Register(routines_devolucao_acerto::Procedimento(
        "ORVEX_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_DEVOLUCAO_GADO", {"P_NOTA"}, [](routines_devolucao_acerto::CallContext& ctx) {
            db::BindList b{{"N", ctx.args[0]}};
            ctx.session.Execute("DELETE FROM ORVEX_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N", b);
            ctx.session.Execute(
                "INSERT INTO ORVEX_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
                " ALIQUOTA, BASE_CALCULO, IMPOSTO_DEBITADO)"
                " SELECT ORVEX_FIS.SQ_TRIBUTACAO_SAIDA.NEXTVAL, :N, A, B, ROUND(B * A / 100, 2) FROM ("
                " SELECT NVL(ICMS, 0) A, SUM(NVL(VALOR_TOTAL, 0)) B FROM ORVEX_MAT.ITEM_NOTA_SERVICO"
                "  WHERE SEQUENCIAL_NOTA_SAIDA = :N GROUP BY NVL(ICMS, 0))",
                b);
        }));
}

}  // namespace server
