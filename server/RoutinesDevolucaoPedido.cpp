// ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO: a merchandise return recorded against its order, what it
// books on the order's titles and writes on the returned items; the invoices of an order
// (ORVEX_VEN.NOTAS_PEDIDO) and the client's orders still to be billed
// (ORVEX_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES).
#include "platform/core/Text.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"
#include "server/RoutinesComuns.h"

namespace server {

namespace {

using db::engine::CallContext;
using db::engine::RoutineParam;

// Links a collection instruction to the return that booked it; linking it twice is once.
db::engine::Routine RelacionaInstrucao() {
    return ProcedimentoServidor(
        "ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO", {"P_ID_DEVOLUCAO_PEDIDO", "P_SEQUENCIAL_INSTRUCAO_RECEBER"},
        [](CallContext& ctx) {
            db::BindList binds{{"D", ctx.args[0]}, {"I", ctx.args[1]}};
            ctx.session.Execute(
                "INSERT INTO ORVEX_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_INSTRUCAO_RECEBER) "
                "SELECT :D, :I FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ORVEX_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO "
                "WHERE ID_DEVOLUCAO_PEDIDO = :D AND SEQUENCIAL_INSTRUCAO_RECEBER = :I)",
                binds);
        });
}

// Records one return of an order and gives its key back in P_ID_DEVOLUCAO_PEDIDO. The
// returned order must exist; the abatement order is only for the kind "O".
db::engine::Routine IncluiDevolucao() {
    db::engine::Routine r;
    r.name = "ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO";
    r.isFunction = false;
    r.params = {ParametroEntrada("P_SEQUENCIAL_PEDIDO"), ParametroEntrada("P_SEQUENCIAL_NOTA_SAIDA"),
                ParametroEntrada("P_CODIGO_MOTIVO_DEVOLUCAO"), ParametroEntrada("P_TIPO_DEVOLUCAO"),
                ParametroOpcional("P_SEQUENCIAL_PEDIDO_ABATIMENTO"), RoutineParam{"P_ID_DEVOLUCAO_PEDIDO", true, false, {}}};
    r.body = [](CallContext& ctx) {
        const core::Variant pedido = ctx.args[0];
        if (EscalarServidor(ctx, "SELECT 1 FROM ORVEX_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}}).IsNull())
            RecusaServidor("Pedido " + pedido.AsString() + " não encontrado!");
        const core::Variant id = EscalarServidor(ctx, "SELECT ORVEX_VEN.SQ_DEVOLUCAO_PEDIDO.NEXTVAL FROM DUAL", {});
        db::BindList binds{{"I", id},          {"P", pedido},       {"N", ctx.args[1]},
                           {"M", ctx.args[2]}, {"T", ctx.args[3]}, {"A", ctx.args[4]}};
        ctx.session.Execute(
            "INSERT INTO ORVEX_VEN.DEVOLUCAO_PEDIDO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA, "
            "CODIGO_MOTIVO_DEVOLUCAO, TIPO_DEVOLUCAO, SEQUENCIAL_PEDIDO_ABATIMENTO, DATA_DEVOLUCAO, USUARIO) "
            "VALUES (:I, :P, :N, :M, :T, :A, SYSDATE, USER)",
            binds);
        ctx.args[5] = id;
        return core::Variant();
    };
    return r;
}

// Writes on the returned order's item of the product what the return took back: the
// quantity returned, the discount given, the reason and the return's letter. A product the
// order does not hold is refused, so that a return is never recorded half.
db::engine::Routine AtualizaPedido() {
    return ProcedimentoServidor(
        "ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO",
        {"ID_DEVOLUCAO_PEDIDO", "SEQUENCIAL_PEDIDO", "CODIGO_MOTIVO_DEVOLUCAO", "SEQUENCIAL_PRODUTO", "TIPO_DEVOLUCAO",
         "DESCONTO", "QUANTIDADE_DEVOLVIDA", "SEQUENCIAL_PEDIDO_ABATIMENTO"},
        [](CallContext& ctx) {
            db::BindList binds{{"P", ctx.args[1]}, {"M", ctx.args[2]}, {"PR", ctx.args[3]},
                               {"T", ctx.args[4]}, {"D", ctx.args[5]}, {"Q", ctx.args[6]}};
            auto r = ctx.session.Execute(
                "UPDATE ORVEX_VEN.ITEM_PEDIDO SET QUANTIDADE_DEVOLVIDA = :Q, DESCONTO_DEVOLUCAO = :D, "
                "CODIGO_MOTIVO_DEVOLUCAO = :M, TIPO_DEVOLUCAO = :T "
                "WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_PRODUTO = :PR",
                binds);
            if (r.rowsAffected == 0)
                RecusaServidor("O produto " + ctx.args[3].AsString() + " não pertence ao pedido " +
                               ctx.args[1].AsString() + "!");
        });
}

// The invoice numbers of an order, joined by ", "; Null for an order never billed.
db::engine::Routine NotasPedido() {
    return FuncaoServidor("ORVEX_VEN.NOTAS_PEDIDO", {ParametroEntrada("P_SEQUENCIAL_PEDIDO")}, [](CallContext& ctx) {
        return ValoresJuntos(ctx,
                             "SELECT NOTA_SAIDA FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P "
                             "ORDER BY NOTA_SAIDA",
                             {{"P", ctx.args[0]}});
    });
}

// The value of the client's orders of the company not billed yet nor cancelled, the given
// order left out; 0 when there is none. An item in units weighs its quantity times the
// product's net weight.
db::engine::Routine PedidosPendentes() {
    return FuncaoServidor(
        "ORVEX_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES",
        {ParametroEntrada("P_CODIGO_CLIENTE"), ParametroEntrada("P_CODIGO_EMPRESA"), ParametroOpcional("P_SEQUENCIAL_PEDIDO")},
        [](CallContext& ctx) {
            const core::Variant v = EscalarServidor(
                ctx,
                "SELECT SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(PR.PESO_LIQUIDO, 0) * "
                "I.VALOR_UNITARIO ELSE I.QUANTIDADE * I.VALOR_UNITARIO END) "
                "FROM ORVEX_VEN.PEDIDO P JOIN ORVEX_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
                "LEFT JOIN ORVEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
                "WHERE P.CODIGO_CLIENTE = :C AND P.CODIGO_EMPRESA = :E AND P.SEQUENCIAL_PEDIDO <> NVL(:P, -1) "
                "AND NVL(P.SITUACAO, 'A') NOT IN ('C', 'F') "
                "AND NOT EXISTS (SELECT 1 FROM ORVEX_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)",
                {{"C", ctx.args[0]}, {"E", ctx.args[1]}, {"P", ctx.args[2]}});
            return core::Variant(NumeroOuZeroServidor(v));
        });
}

}  // namespace

void RegisterRoutinesDevolucaoPedido(db::engine::Catalog& catalog) {
    catalog.Register(RelacionaInstrucao());
    catalog.Register(IncluiDevolucao());
    catalog.Register(AtualizaPedido());
    catalog.Register(NotasPedido());
    catalog.Register(PedidosPendentes());
}

}  // namespace server
