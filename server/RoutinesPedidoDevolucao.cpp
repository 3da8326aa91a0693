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
    // The product's row of the price list: its minimum (the table's price where none is set), the
    // released and promotional prices and the least weight negotiated, and, for a table priced
    // from a base table, the base's number, its price of the product and whether it lists it.
    // The client, condition, region, representative, species, section and weight do not move it
    // here. No row when the table does not list the product.
    const char* const precoLista[] = {"P_SEQ_TABELA_PRECO", "P_SEQ_PRODUTO", "P_CODIGO_EMPRESA", "P_CODIGO_CLIENTE",
                                      "P_SEQ_CONDICAO_PAGAMENTO", "P_DATA", "P_SEQUENCIAL_LINHA",
                                      "P_SEQUENCIAL_REGIAO_VENDA", "P_CODIGO_REPRESENTANTE", "P_SEQ_ESPECIE_COBRANCA",
                                      "P_ID_SECAO_COMERCIAL", "P_PESO"};
    std::vector<db::engine::RoutineParam> parametros;
    for (const char* p : precoLista) parametros.push_back(ParametroOpcional(p));
    using db::FieldType;
    catalog.Register(db::engine::RowsRoutine(
        "ORVEX_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO", std::move(parametros),
        {{"PRECO_MINIMO", FieldType::Float}, {"TABELA_PRECO_BASE", FieldType::Float},
         {"SEQUENCIAL_PRODUTO_BASE", FieldType::Float}, {"NUMERO_TABELA_BASE", FieldType::Float},
         {"PRECO_BASE", FieldType::Float}, {"PRECO_LIBERADO", FieldType::Float}, {"PRECO_PROMOCAO", FieldType::Float},
         {"PESO_MINIMO_NEGOCIADO", FieldType::Float}},
        [](db::engine::CallContext& ctx) {
            db::BindList binds{{"T", ctx.args[0]}, {"P", ctx.args[1]}};
            const db::ResultSet rs = ctx.session.Execute(
                "SELECT NVL(I.PRECO_MINIMO, NVL(I.PRECO, 0)), NVL(T.TABELA_PRECO_BASE, 0), BI.SEQUENCIAL_PRODUTO,"
                " B.NUMERO_TABELA, NVL(BI.PRECO, 0), NVL(I.PRECO_LIBERADO, 0), NVL(I.PRECO_PROMOCAO, 0),"
                " I.PESO_MINIMO_NEGOCIADO"
                " FROM ORVEX_VEN.ITEM_PRECO I"
                " LEFT JOIN ORVEX_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = I.CODIGO_TABELA_PRECO"
                " LEFT JOIN ORVEX_VEN.TABELA_PRECO B ON B.SEQUENCIAL_TABELA_PRECO = T.TABELA_PRECO_BASE"
                "  AND T.TABELA_PRECO_BASE <> 0"
                " LEFT JOIN ORVEX_VEN.ITEM_PRECO BI ON BI.CODIGO_TABELA_PRECO = B.SEQUENCIAL_TABELA_PRECO"
                "  AND BI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                " WHERE I.CODIGO_TABELA_PRECO = :T AND I.SEQUENCIAL_PRODUTO = :P",
                binds);
            return rs.rows;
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
