// Server routines of the billed outgoing invoice: its weights, tax lines and receivable titles,
// and its cancellation for the lines of business that bill through the
// order package. None commits: callers commit (the detail window in the same block).
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"
#include "server/RoutinesComuns.h"

namespace server {
namespace routines_nota_faturada {

using db::engine::CallContext;
using db::engine::Routine;

// The database's ROUND to cents: half away from zero.
double FaturadaCentavos(double v) { return std::round(v * 100.0) / 100.0; }

// An item's value as the detail window lists it: an item without weighings by its quantity, or
// its weight when sold by weight without a unit of its own; a weighed item by what its
// weighings weigh when sold by the product's kilogram, by the product's gross weight when its
// own unit is the kilogram, else by its quantity.
const char* const kValorItens =
    "SELECT NVL(SUM(ROUND(CASE"
    "   WHEN L.PESO_LOTES IS NULL THEN"
    "     CASE WHEN NVL(I.TIPO_UNIDADE_MEDIDA, 'P') <> 'U' AND I.CODIGO_UNIDADE_MEDIDA IS NULL"
    "          THEN I.PESO ELSE I.QUANTIDADE END"
    "   WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL AND P.CODIGO_UNIDADE_MEDIDA = 'KG' THEN L.PESO_LOTES"
    "   WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN P.PESO_BRUTO"
    "   ELSE I.QUANTIDADE END"
    "   * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2)), 0)"
    "  FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO I, ORVEX_VEN.PRODUTO P,"
    "       (SELECT ID_ITEM_SAIDA_PRODUTO, SUM(PESO) PESO_LOTES FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO_LOTE"
    "         GROUP BY ID_ITEM_SAIDA_PRODUTO) L"
    " WHERE I.SEQUENCIAL_NOTA_SAIDA = :N AND P.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO"
    "   AND L.ID_ITEM_SAIDA_PRODUTO (+) = I.ID_ITEM_SAIDA_PRODUTO";

// PKG_NOTA_SAIDA.CALCULA_PESO_B(nota): the invoice's net and gross weights made again from its
// items: a weighed item weighs what its weighings weigh, any other its own PESO.
void CalculaPesoB(CallContext& ctx) {
    db::BindList n{{"N", ctx.args[0]}};
    const double peso = NumeroOuZeroServidor(EscalarServidor(
        ctx,
        "SELECT NVL(SUM(NVL((SELECT SUM(L.PESO) FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO_LOTE L"
        "                     WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO), NVL(I.PESO, 0))), 0)"
        "  FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :N",
        n));
    db::BindList grava{{"N", ctx.args[0]}, {"P", core::Variant(peso)}};
    ctx.session.Execute(
        "UPDATE ORVEX_MAT.NOTA_SAIDA SET PESO_LIQUIDO = :P, PESO_BRUTO = :P WHERE SEQUENCIAL_NOTA_SAIDA = :N", grava);
}

// PKG_NOTA_SAIDA.TRIBUTACAO(nota): the invoice's ICMS lines written again, one per nature of
// operation and rate of its items: base = the items' value less the rate's reduction, tax =
// base x rate; a rate of 0 gives an exempt line (taxation 2), any other a taxed one (1).
void Tributacao(CallContext& ctx) {
    db::BindList n{{"N", ctx.args[0]}};
    ctx.session.Execute("DELETE FROM ORVEX_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N", n);
    auto grupos = ctx.session.Execute(
        "SELECT DISTINCT NVL(CODIGO_NATUREZA_OPERACAO, 0), NVL(ALIQUOTA_ICMS, 0), NVL(ALIQUOTA_REDUCAO, 0)"
        "  FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :N ORDER BY 1, 2, 3",
        n);
    for (const auto& g : grupos.rows) {
        db::BindList filtro{{"N", ctx.args[0]}, {"C", g[0]}, {"A", g[1]}, {"R", g[2]}};
        const double valor = NumeroOuZeroServidor(EscalarServidor(
            ctx,
            std::string(kValorItens) +
                " AND NVL(I.CODIGO_NATUREZA_OPERACAO, 0) = :C AND NVL(I.ALIQUOTA_ICMS, 0) = :A"
                " AND NVL(I.ALIQUOTA_REDUCAO, 0) = :R",
            filtro));
        const double aliquota = g[1].AsFloat();
        const double base = FaturadaCentavos(valor - valor * g[2].AsFloat() / 100);
        db::BindList linha{{"N", ctx.args[0]},
                           {"C", g[0]},
                           {"T", core::Variant(static_cast<int64_t>(aliquota > 0 ? 1 : 2))},
                           {"B", core::Variant(base)},
                           {"A", g[1]},
                           {"I", core::Variant(FaturadaCentavos(base * aliquota / 100))}};
        ctx.session.Execute(
            "INSERT INTO ORVEX_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
            " CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO)"
            " VALUES ((SELECT NVL(MAX(SEQUENCIAL_TRIBUTACAO_SAIDA), 0) + 1 FROM ORVEX_FIS.TRIBUTACAO_SAIDA),"
            " :N, 1, :T, :C, :B, :A, :I)",
            linha);
    }
}

// PKG_NOTA_SAIDA.GERA_TITULO(nota, agente, especie, condicao): one receivable title per parcel
// of the payment condition, the invoice total split in cents with the remainder on the last,
// due the parcel's days after the invoice's issue, numbered "<invoice>-<parcel>", with the
// charge species' commitment and title species, generated (SITUACAO "G") and tied to the
// invoice and its order. A condition without parcels gives one title due at issue.
void GeraTitulo(CallContext& ctx) {
    db::BindList n{{"N", ctx.args[0]}};
    auto nota = ctx.session.Execute(
        "SELECT VALOR_TOTAL, DATA_EMISSAO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, NOTA_SAIDA"
        "  FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
        n);
    if (nota.rows.empty()) RecusaServidor("Nota de saída " + ctx.args[0].AsString() + " inexistente.");
    const auto& r = nota.rows[0];
    db::BindList condicao{{"C", ctx.args[3]}};
    auto dias = ctx.session.Execute(
        "SELECT P.QUANTIDADE_DIAS FROM ORVEX_VEN.PARCELA_CONDICAO P, ORVEX_VEN.CONDICAO_PAGAMENTO C"
        " WHERE C.SEQUENCIAL_CONDICAO_PAGAMENTO = :C AND P.CODIGO_CONDICAO_PAGAMENTO = C.CODIGO_CONDICAO_PAGAMENTO"
        " ORDER BY P.PARCELA",
        condicao);
    std::vector<double> prazos;
    for (const auto& d : dias.rows) prazos.push_back(NumeroOuZeroServidor(d[0]));
    if (prazos.empty()) prazos.push_back(0);
    db::BindList especie{{"E", ctx.args[2]}};
    auto cobranca = ctx.session.Execute(
        "SELECT CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO FROM ORVEX_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :E",
        especie);
    const core::Variant empenho = cobranca.rows.empty() ? core::Variant() : cobranca.rows[0][0];
    const core::Variant especieTitulo = cobranca.rows.empty() ? core::Variant() : cobranca.rows[0][1];
    const double total = NumeroOuZeroServidor(r[0]);
    const double parcela = std::floor(total * 100 / prazos.size() + 1e-6) / 100;
    for (size_t i = 0; i < prazos.size(); ++i) {
        const double valor = i + 1 == prazos.size() ? FaturadaCentavos(total - parcela * (prazos.size() - 1)) : parcela;
        const core::Variant chave =
            EscalarServidor(ctx, "SELECT ORVEX_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL", db::BindList{});
        db::BindList t{{"T", chave},
                       {"NUM", core::Variant(r[5].AsString() + "-" + std::to_string(i + 1))},
                       {"ESP", ctx.args[2]},
                       {"EMP", r[2]},
                       {"CLI", r[3]},
                       {"REP", ctx.args[1]},
                       {"PED", r[4]},
                       {"N", ctx.args[0]},
                       {"EMI", r[1]},
                       {"DIAS", core::Variant(prazos[i])},
                       {"V", core::Variant(valor)},
                       {"EMP2", empenho},
                       {"ET", especieTitulo}};
        ctx.session.Execute(
            "INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, ID_ESPECIE_COBRANCA,"
            " CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_PEDIDO,"
            " SEQUENCIAL_NOTA_SAIDA, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, VALOR_RECEBIDO,"
            " ORIGEM, SITUACAO, DATA_CRIACAO, USUARIO_CRIACAO, CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO)"
            " VALUES (:T, :NUM, :ESP, :EMP, :CLI, :REP, :PED, :N, :EMI, :EMI + :DIAS, :EMI + :DIAS, :V, 0,"
            " 'F', 'G', SYSDATE, USER, :EMP2, :ET)",
            t);
        ctx.session.Execute(
            "INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
            " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO)"
            " VALUES (ORVEX_FIN.SQ_RELACIONAMENTO_TITULO_RECEB.NEXTVAL, :T, :N, :PED)",
            t);
    }
}

// PKG_PEDIDO.CANCELAR_NOTA_SAIDA(pedido, nota, reimprimir): the invoice leaves the order's
// active invoices (SITUACAO "C") and its titles are cancelled with it: each still wholly open
// gets SITUACAO "C" and today's settlement date. A title of the invoice that already received
// money refuses the cancellation, so no payment loses the invoice it paid.
void CancelarNotaSaida(CallContext& ctx) {
    db::BindList n{{"N", ctx.args[1]}};
    if (EscalarServidor(ctx, "SELECT 1 FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N", n).IsNull())
        RecusaServidor("Nota de saída " + ctx.args[1].AsString() + " inexistente.");
    const char* const titulos =
        " FROM ORVEX_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER IN"
        " (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"
        "   WHERE R.SEQUENCIAL_NOTA_SAIDA = :N)";
    const double recebidos = NumeroOuZeroServidor(EscalarServidor(
        ctx, std::string("SELECT COUNT(*)") + titulos + " AND NVL(T.VALOR_RECEBIDO, 0) > 0", n));
    if (recebidos > 0) RecusaServidor("A nota de saída possui títulos recebidos e não pode ser cancelada.");
    ctx.session.Execute(
        "UPDATE ORVEX_FIN.TITULO_RECEBER SET SITUACAO = 'C', DATA_BAIXA = TRUNC(SYSDATE)"
        " WHERE DATA_BAIXA IS NULL AND SEQUENCIAL_TITULO_RECEBER IN"
        " (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"
        "   WHERE R.SEQUENCIAL_NOTA_SAIDA = :N)",
        n);
    ctx.session.Execute("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = :N", n);
}

}  // namespace routines_nota_faturada

void RegisterRoutinesNotaFaturada(db::engine::Catalog& catalog) {
    using namespace routines_nota_faturada;
    // The detail window commits after each of these and re-reads the invoice.
    catalog.Register(ProcedimentoServidor("ORVEX_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B", {"P_NOTA"}, CalculaPesoB));
    catalog.Register(ProcedimentoServidor("ORVEX_VEN.PKG_NOTA_SAIDA.TRIBUTACAO", {"P_NOTA"}, Tributacao));
    catalog.Register(ProcedimentoServidor("ORVEX_VEN.PKG_NOTA_SAIDA.GERA_TITULO",
                                          {"P_NOTA", "P_AGENTE", "P_ESPECIE", "P_CONDICAO"}, GeraTitulo));
    // The cancellation dialog relies on the invoice leaving the order's active invoices; it
    // runs inside the dialog's transaction.
    catalog.Register(ProcedimentoServidor("ORVEX_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA",
                                          {"P_SEQUENCIAL_PEDIDO", "P_SEQUENCIAL_NOTA_SAIDA", "P_REIMPRIMIR_NOTA"},
                                          CancelarNotaSaida));
}

}  // namespace server
