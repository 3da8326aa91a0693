// Server functions read by the outside-service integrations.
#include <cctype>
#include <functional>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

Routine Rotina(const char* name, bool funcao, std::function<core::Variant(CallContext&)> body) {
    Routine r;
    r.name = name;
    r.isFunction = funcao;
    r.params = {RoutineParam{"P_SEQUENCIAL_PEDIDO", false, false, {}}};
    r.body = std::move(body);
    return r;
}

}  // namespace

void RegisterRoutinesIntegracoes(db::engine::Catalog& catalog) {
    // The amount to pre-authorise on the card: the items' total plus the order's
    // pre-authorisation percentage, rounded to cents; Null for an order without items.
    catalog.Register(Rotina("ORVEX_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO", true, [](CallContext& ctx) {
        db::BindList b{{"P", ctx.args[0]}};
        return ctx.session
            .Execute("SELECT ROUND(SUM(I.VALOR_TOTAL) * (1 + NVL(MAX(P.PERC_PRE_AUTORIZACAO), 0) / 100), 2) "
                     "  FROM ORVEX_VEN.ITEM_PEDIDO I, ORVEX_VEN.PEDIDO P "
                     " WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PEDIDO = :P",
                     b)
            .rows[0][0];
    }));
    // Copies the charge species' added percentage onto the order before a link is made.
    catalog.Register(Rotina("ORVEX_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO", false, [](CallContext& ctx) {
        db::BindList b{{"P", ctx.args[0]}};
        ctx.session.Execute(
            "UPDATE ORVEX_VEN.PEDIDO P SET PERC_PRE_AUTORIZACAO = (SELECT E.PREC_ACRESC_PRE_AUTORIZADO "
            "  FROM ORVEX_FIN.ESPECIE_COBRANCA E WHERE E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA) "
            " WHERE P.SEQUENCIAL_PEDIDO = :P",
            b);
        return core::Variant();
    }));
    // Queues the message that hands the payment link to the customer.
    catalog.Register(Rotina("ORVEX_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO", false, [](CallContext& ctx) {
        db::BindList b{{"P", ctx.args[0]}};
        ctx.session.Execute(
            "INSERT INTO ORVEX.NOTIFICACAO (ID_NOTIFICACAO, DATA, DESTINATARIO, ASSUNTO, MENSAGEM) "
            "SELECT ORVEX.SQ_NOTIFICACAO.NEXTVAL, SYSDATE, C.NOME, 'Link de pagamento do pedido ' || P.NUMERO_PEDIDO, "
            "       P.URL_LINK "
            "  FROM ORVEX_VEN.PEDIDO P, ORVEX_FIN.CLIENTE C "
            " WHERE C.CODIGO_CLIENTE (+) = P.CODIGO_CLIENTE AND P.SEQUENCIAL_PEDIDO = :P",
            b);
        return core::Variant();
    }));

    // The digits of a text, in order (Null for Null): document numbers compared whatever
    // separators they were typed with.
    db::engine::Routine r;
    r.name = "ORVEX.SO_NUMERO";
    r.isFunction = true;
    r.params = {db::engine::RoutineParam{"P_TEXTO", false, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant();
        std::string out;
        for (char c : ctx.args[0].AsString())
            if (std::isdigit(static_cast<unsigned char>(c))) out += c;
        return out.empty() ? core::Variant() : core::Variant(out);
    };
    catalog.Register(std::move(r));
}

}  // namespace server
