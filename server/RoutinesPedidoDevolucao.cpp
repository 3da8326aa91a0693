// What a return order's header and items read of the server: the open value of a post-dated
// cheque, the table price of a product, and whether a material is sold as a virtual composition.
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"
#include "server/RoutinesComuns.h"

namespace server {

void RegisterRoutinesPedidoDevolucao(db::engine::Catalog& catalog) {
    // What is still to be received of a post-dated cheque at the date: its whole value while it
    // is in hand (situation A or none) and not yet due; 0 otherwise, Null for an unknown cheque.
    catalog.Register(FuncaoServidor(
        "ORVEX_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO", {ParametroEntrada("P_SEQUENCIAL"), ParametroEntrada("P_DATA")},
        [](db::engine::CallContext& ctx) {
            return EscalarServidor(ctx,
                                   "SELECT CASE WHEN NVL(SITUACAO, 'A') = 'A' AND TRUNC(VENCIMENTO) >= TRUNC(:D)"
                                   " THEN NVL(VALOR, 0) ELSE 0 END FROM ORVEX_FIN.CHEQUE_PRE"
                                   " WHERE SEQUENCIAL_CHEQUE_PRE = :C",
                                   {{"C", ctx.args[0]}, {"D", ctx.args[1]}});
        }));
    // The product's price in the price table (the line, condition, client and region do not move
    // it here); 0 when the table does not list the product.
    catalog.Register(FuncaoServidor(
        "ORVEX_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA",
        {ParametroEntrada("P_SEQUENCIAL_TABELA_PRECO"), ParametroEntrada("P_SEQUENCIAL_PRODUTO"),
         ParametroOpcional("P_SEQUENCIAL_LINHA"), ParametroOpcional("P_SEQUENCIAL_CONDICAO_PAGAMENTO"),
         ParametroOpcional("P_CODIGO_CLIENTE"), ParametroOpcional("P_SEQUENCIAL_REGIAO_VENDA")},
        [](db::engine::CallContext& ctx) {
            return core::Variant(NumeroOuZeroServidor(EscalarServidor(
                ctx,
                "SELECT PRECO FROM ORVEX_VEN.ITEM_PRECO WHERE CODIGO_TABELA_PRECO = :T AND SEQUENCIAL_PRODUTO = :P",
                {{"T", ctx.args[0]}, {"P", ctx.args[1]}})));
        }));
    // 1 when the material is made of others (it has composition rows as their parent), else 0.
    catalog.Register(FuncaoServidor(
        "ORVEX_MAT.COMPOSICAO_VIRTUAL", {ParametroEntrada("P_CODIGO_MATERIAL")}, [](db::engine::CallContext& ctx) {
            const core::Variant v = EscalarServidor(
                ctx, "SELECT COUNT(*) FROM ORVEX_MAT.COMPOSICAO WHERE CODIGO_MATERIAL_PAI = :M", {{"M", ctx.args[0]}});
            return core::Variant(static_cast<int64_t>(NumeroOuZeroServidor(v) > 0 ? 1 : 0));
        }));
}

}  // namespace server
