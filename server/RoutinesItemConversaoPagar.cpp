// ORVEX_FIN.PKG_ITEM_CONVERSAO_PAGAR: what the database does with a conversion's destination
// side when its origin side changes.
#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

void RegisterRoutinesItemConversaoPagar(db::engine::Catalog& catalog) {
    // VERIFICA_DESTINO(conversion): removes the destination titles of the conversion with their
    // items and cost rows, so that its origin titles can change. A destination title already
    // paid is money out of the door: the call then fails and removes nothing.
    db::engine::Routine r;
    r.name = "ORVEX_FIN.PKG_ITEM_CONVERSAO_PAGAR.VERIFICA_DESTINO";
    r.effect = db::engine::Routine::Effect::Writes;
    r.params = {db::engine::RoutineParam{"P_SEQUENCIAL_CONVERSAO", false, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        db::BindList binds{{"K", ctx.args[0]}};
        const char* destinos =
            "SELECT SEQUENCIAL_TITULO_DESTINO FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR "
            "WHERE SEQUENCIAL_CONVERSAO = :K AND SEQUENCIAL_TITULO_DESTINO IS NOT NULL";
        auto pagos = ctx.session.Execute(
            std::string("SELECT MIN(T.NUMERO_TITULO) FROM ORVEX_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR IN (") +
                destinos + ") AND (T.DATA_BAIXA IS NOT NULL OR EXISTS (SELECT 1 FROM ORVEX_FIN.PAGAMENTO_TITULO P "
                           "WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))",
            binds);
        if (!pagos.rows.empty() && !pagos.rows[0][0].IsNull())
            throw core::DatabaseError(20001, "ORA-20001: O título de destino " + pagos.rows[0][0].AsString() +
                                                 " já tem pagamento; a conversão não pode ser desfeita.");
        ctx.session.Execute(std::string("DELETE FROM ORVEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN (") +
                                destinos + ")",
                            binds);
        ctx.session.Execute(std::string("DELETE FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN (") +
                                destinos + ")",
                            binds);
        ctx.session.Execute(
            "DELETE FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_CONVERSAO = :K "
            "AND SEQUENCIAL_TITULO_DESTINO IS NOT NULL",
            binds);
        return core::Variant();
    };
    catalog.Register(std::move(r));
}

}  // namespace server
