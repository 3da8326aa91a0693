// Server routines of the socio-environmental monitoring of purchase orders: the call log of
// the monitoring client and the monitoring state the order list shows.
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

RoutineParam Entrada(const char* nome) { return RoutineParam{nome, false, false, {}}; }

}  // namespace

void RegisterRoutinesMonitoramento(db::engine::Catalog& catalog) {
    // One row per exchange, already settled: the client logs what happened, it never leaves
    // a call pending (p_resolve_pendencia 0 writes RESOLVE_INTEGRACAO 0).
    Routine log;
    log.name = "ORVEX_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG";
    log.isFunction = false;
    for (const char* p : {"P_ID_INTEGRACAO_RECURSO", "P_IDENTIFICADOR", "P_CHAVE", "P_SITUACAO", "P_JSONENVIO",
                          "P_JSONRETORNO", "P_MENSAGEMRETORNO", "P_RESOLVE_PENDENCIA", "P_ID_TERVALIAAPI_CONTINGENCIA"})
        log.params.push_back(Entrada(p));
    log.body = [](CallContext& ctx) {
        db::BindList b{{"RECURSO", ctx.args[0]}, {"IDENT", ctx.args[1]},   {"CHAVE", ctx.args[2]},
                       {"SITUACAO", ctx.args[3]}, {"ENVIO", ctx.args[4]},  {"RETORNO", ctx.args[5]},
                       {"MENSAGEM", ctx.args[6]}, {"PENDENTE", ctx.args[7]}};
        ctx.session.Execute(
            "INSERT INTO ORVEX_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, "
            "IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO) "
            "VALUES (ORVEX_MAT.SQ_INTEGRACAO_LOG.NEXTVAL, :RECURSO, TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI:SS'), "
            ":IDENT, :CHAVE, :SITUACAO, :ENVIO, :RETORNO, :MENSAGEM, NVL(:PENDENTE, 0))",
            b);
        return core::Variant();
    };
    catalog.Register(std::move(log));

    // The monitoring code (0 to 3) of the newest request about the order's own farm; Null
    // while the order has none. Requests about the receiving farm do not count.
    Routine status;
    status.name = "ORVEX_PEC.PKG_ORDEM_COMPRA_MONITORAMENTO.STATUS_MONITORAMENTO";
    status.isFunction = true;
    status.params = {Entrada("P_ID_ORDEM_COMPRA_GADO")};
    status.body = [](CallContext& ctx) {
        db::BindList b{{"ORDEM", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT M.SITUACAO_MONITORAMENTO FROM ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO M "
            " WHERE M.ID_ORDEM_COMPRA_MONITORAMENTO = "
            "  (SELECT MAX(M2.ID_ORDEM_COMPRA_MONITORAMENTO) FROM ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO M2, "
            "          ORVEX_PEC.ORDEM_COMPRA_GADO O "
            "    WHERE O.ID_ORDEM_COMPRA_GADO = :ORDEM AND M2.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO "
            "      AND M2.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL)",
            b);
        return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
    };
    catalog.Register(std::move(status));
}

}  // namespace server
