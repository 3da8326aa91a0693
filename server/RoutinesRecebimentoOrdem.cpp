// Server routines of the order's receiving page: the modification log of an approved order
// and the link of an order to a receiving order, which moves that order's receivings to it
// (and back when the link is undone).
#include <string>

#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace routines_recebimento_ordem {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

Routine Procedimento(const char* name, std::vector<RoutineParam> params, std::function<core::Variant(CallContext&)> body) {
    Routine r;
    r.name = name;
    r.isFunction = false;
    r.params = std::move(params);
    r.body = std::move(body);
    return r;
}

RoutineParam Entrada(const char* name) { return RoutineParam{name, false, false, {}}; }

core::Variant Primeiro(CallContext& ctx, const std::string& sql, db::BindList binds) {
    auto rs = ctx.session.Execute(sql, binds);
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

[[noreturn]] void Recusa(int codigo, const std::string& texto) {
    throw core::DatabaseError(codigo, "ORA-" + std::to_string(codigo) + ": " + texto);
}

// The order's link may change only while no lot of it is released for billing.
void ConfereOrdem(CallContext& ctx, const core::Variant& ordem) {
    if (Primeiro(ctx, "SELECT COUNT(*) FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O", {{"O", ordem}})
            .AsInteger() == 0)
        Recusa(20011, "Ordem de compra não encontrada.");
    if (Primeiro(ctx,
                 "SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = :O "
                 "AND DATA_LIBERACAO_FAT IS NOT NULL",
                 {{"O", ordem}})
            .AsInteger() > 0)
        Recusa(20012, "Ordem de Compra Liberada para Faturamento!");
}

}  // namespace

void RegisterRoutinesRecebimentoOrdem(db::engine::Catalog& catalog) {
    // A new modification of the order: its log row, whose id the order keeps. An order that
    // received cattle is not modified. The caller commits.
    catalog.Register(routines_recebimento_ordem::Procedimento(
        "ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.GERA_LOG_MODIFICAO_OC", {routines_recebimento_ordem::Entrada("ID_ORDEM_COMPRA_GADO")}, [](routines_recebimento_ordem::CallContext& ctx) {
            const core::Variant ordem = ctx.args[0];
            if (routines_recebimento_ordem::Primeiro(ctx, "SELECT COUNT(*) FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O",
                         {{"O", ordem}})
                    .AsInteger() == 0)
                routines_recebimento_ordem::Recusa(20011, "Ordem de compra não encontrada.");
            if (routines_recebimento_ordem::Primeiro(ctx, "SELECT COUNT(*) FROM ORVEX_PEC.RECEBIMENTO_GADO WHERE ID_ORDEM_COMPRA_GADO = :O",
                         {{"O", ordem}})
                    .AsInteger() > 0)
                routines_recebimento_ordem::Recusa(20013, "A ordem de compra já possui recebimento.");
            const core::Variant id = routines_recebimento_ordem::Primeiro(ctx, "SELECT ORVEX_PEC.SQ_MODIFICA_OC.NEXTVAL FROM DUAL", {});
            db::BindList b{{"I", id}, {"O", ordem}, {"U", core::Variant(ctx.state.user)}};
            ctx.session.Execute("INSERT INTO ORVEX_PEC.MODIFICA_OC (ID_MODIFICA_OC, ID_ORDEM_COMPRA_GADO, DATA, USUARIO) "
                                "VALUES (:I, :O, SYSDATE, :U)",
                                b);
            db::BindList bo{{"I", id}, {"O", ordem}};
            ctx.session.Execute("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET ID_MODIFICA_OC = :I WHERE ID_ORDEM_COMPRA_GADO = :O",
                                bo);
            return core::Variant();
        }));

    // The receivings of a receiving order (TIPO_REGISTRO 'R') become the order's; a receiving
    // order links to one order only.
    catalog.Register(routines_recebimento_ordem::Procedimento(
        "ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.VINCULAR_ORDEM_RECEBIMENTO",
        {routines_recebimento_ordem::Entrada("P_ID_ORDEM_COMPRA_GADO"), routines_recebimento_ordem::Entrada("P_ID_ORDEM_RECEBIMENTO")}, [](routines_recebimento_ordem::CallContext& ctx) {
            const core::Variant ordem = ctx.args[0], recebimento = ctx.args[1];
            routines_recebimento_ordem::ConfereOrdem(ctx, ordem);
            if (routines_recebimento_ordem::Primeiro(ctx,
                         "SELECT COUNT(*) FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :R "
                         "AND TIPO_REGISTRO = 'R'",
                         {{"R", recebimento}})
                    .AsInteger() == 0)
                routines_recebimento_ordem::Recusa(20014, "Ordem de recebimento não encontrada.");
            if (routines_recebimento_ordem::Primeiro(ctx,
                         "SELECT COUNT(*) FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_RECEBIMENTO = :R "
                         "AND ID_ORDEM_COMPRA_GADO <> :O",
                         {{"R", recebimento}, {"O", ordem}})
                    .AsInteger() > 0)
                routines_recebimento_ordem::Recusa(20015, "Ordem de recebimento já vinculada a outra ordem de compra.");
            if (!routines_recebimento_ordem::Primeiro(ctx, "SELECT ID_ORDEM_RECEBIMENTO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O",
                          {{"O", ordem}})
                     .IsNull())
                routines_recebimento_ordem::Recusa(20016, "Ordem de compra já vinculada a uma ordem de recebimento.");
            db::BindList b{{"O", ordem}, {"R", recebimento}};
            ctx.session.Execute("UPDATE ORVEX_PEC.RECEBIMENTO_GADO SET ID_ORDEM_COMPRA_ORIGEM = ID_ORDEM_COMPRA_GADO, "
                                "ID_ORDEM_COMPRA_GADO = :O WHERE ID_ORDEM_COMPRA_GADO = :R",
                                b);
            ctx.session.Execute(
                "UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET ID_ORDEM_RECEBIMENTO = :R WHERE ID_ORDEM_COMPRA_GADO = :O", b);
            return core::Variant();
        }));

    // Undoes the link: the receivings moved go back to their receiving order.
    catalog.Register(routines_recebimento_ordem::Procedimento(
        "ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.DESVINCULAR_ORDEM_RECEBIMENTO", {routines_recebimento_ordem::Entrada("P_ID_ORDEM_COMPRA_GADO")},
        [](routines_recebimento_ordem::CallContext& ctx) {
            const core::Variant ordem = ctx.args[0];
            routines_recebimento_ordem::ConfereOrdem(ctx, ordem);
            const core::Variant recebimento = routines_recebimento_ordem::Primeiro(
                ctx, "SELECT ID_ORDEM_RECEBIMENTO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O",
                {{"O", ordem}});
            if (recebimento.IsNull()) return core::Variant();
            db::BindList b{{"O", ordem}, {"R", recebimento}};
            ctx.session.Execute("UPDATE ORVEX_PEC.RECEBIMENTO_GADO SET ID_ORDEM_COMPRA_GADO = ID_ORDEM_COMPRA_ORIGEM, "
                                "ID_ORDEM_COMPRA_ORIGEM = NULL WHERE ID_ORDEM_COMPRA_GADO = :O AND ID_ORDEM_COMPRA_ORIGEM = :R",
                                b);
            db::BindList so{{"O", ordem}};
            ctx.session.Execute(
                "UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET ID_ORDEM_RECEBIMENTO = NULL WHERE ID_ORDEM_COMPRA_GADO = :O", so);
            return core::Variant();
        }));
}

}  // namespace server
