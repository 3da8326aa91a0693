// Server routines of the road freight bills: the bill's incoming note and its payable and
// receivable titles, their removal, the cancellation, the next CT-e number of a company and an
// asset's description. The package calls commit through the caller's block.
#include <utility>

#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"
#include "server/RoutinesComuns.h"

namespace server {
namespace frete_ctrc_rotinas {

using db::engine::CallContext;

db::ResultSet Exec(CallContext& ctx, const std::string& sql, db::BindList binds) {
    return ctx.session.Execute(sql, binds);
}

[[noreturn]] void FreteRecusa(const std::string& texto) { throw core::DatabaseError(20001, "ORA-20001: " + texto); }

db::ResultSet FreteDoId(CallContext& ctx, const core::Variant& id) {
    db::BindList b{{"ID", id}};
    auto rs = Exec(ctx, 
        "SELECT F.CODIGO_EMPRESA, F.NUMERO_CTRC, F.VALOR_TOTAL, F.SEQUENCIAL_NOTA_ENTRADA, F.SERIE,"
        "       DECODE(F.QUEMPAGA, 0, F.ID_ENTIDADE_REMETENTE, F.ID_ENTIDADE_DESTINATARIO) PAGADOR"
        "  FROM ORVEX_PEC.FRETE_CTRC F WHERE F.ID_FRETE_CTRC = :ID",
        b);
    if (rs.rows.empty()) FreteRecusa("Frete " + id.AsString() + " inexistente.");
    return rs;
}

void RemoveNotaETitulos(CallContext& ctx, const core::Variant& id) {
    db::BindList b{{"ID", id}};
    auto rs = Exec(ctx, 
        "SELECT SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_RECEBER"
        "  FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID",
        b);
    if (rs.rows.empty()) return;
    const auto& r = rs.rows[0];
    if (!r[1].IsNull())
        Exec(ctx, "DELETE FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K", {{"K", r[1]}});
    if (!r[2].IsNull())
        Exec(ctx, "DELETE FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :K",
                            {{"K", r[2]}});
    if (!r[0].IsNull())
        Exec(ctx, "DELETE FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K", {{"K", r[0]}});
    Exec(ctx, 
        "UPDATE ORVEX_PEC.FRETE_CTRC SET SEQUENCIAL_NOTA_ENTRADA = NULL, SEQUENCIAL_TITULO_PAGAR = NULL,"
        " SEQUENCIAL_TITULO_RECEBER = NULL WHERE ID_FRETE_CTRC = :ID",
        b);
}

core::Variant Proximo(CallContext& ctx, const char* sequencia) {
    return Exec(ctx, std::string("SELECT ") + sequencia + ".NEXTVAL FROM DUAL", {}).rows[0][0];
}

// The bill's invoice numbers for its manifests, when it has none yet: its transported own
// invoices, else the invoice it carries.
void AnotaNotasManifesto(CallContext& ctx, const core::Variant& id) {
    auto atual = Exec(ctx, "SELECT NOTAS_MANIFESTO, NOTA_SAIDA_TRANSPORTADA, SEQUENCIAL_NOTA_SAIDA"
                           "  FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID", {{"ID", id}});
    if (atual.rows.empty() || !atual.rows[0][0].IsNull()) return;
    auto notas = Exec(ctx,
                      "SELECT NVL(NS.NOTA_SAIDA, N.NUMERO_DOCUMENTO) FROM ORVEX_PEC.FRETE_CTRC_NOTA N, ORVEX_MAT.NOTA_SAIDA NS"
                      " WHERE N.ID_FRETE_CTRC = :ID AND NS.SEQUENCIAL_NOTA_SAIDA (+) = N.SEQUENCIAL_NOTA_SAIDA"
                      " ORDER BY N.ID_FRETE_CTRC_NOTA",
                      {{"ID", id}});
    std::string lista;
    for (const auto& r : notas.rows)
        if (!r[0].IsNull()) lista += (lista.empty() ? "" : ",") + r[0].AsString();
    if (lista.empty() && !atual.rows[0][2].IsNull()) {
        auto nota = Exec(ctx, "SELECT NOTA_SAIDA FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :K",
                         {{"K", atual.rows[0][2]}});
        if (!nota.rows.empty() && !nota.rows[0][0].IsNull()) lista = nota.rows[0][0].AsString();
    }
    if (lista.empty() && !atual.rows[0][1].IsNull()) lista = atual.rows[0][1].AsString();
    if (lista.empty()) return;
    Exec(ctx, "UPDATE ORVEX_PEC.FRETE_CTRC SET NOTAS_MANIFESTO = :L WHERE ID_FRETE_CTRC = :ID",
         {{"L", core::Variant(lista)}, {"ID", id}});
}

bool NaoZero(const core::Variant& v) { return v.IsNull() || v.AsString() != "0"; }

// P_ID_FRETE_CTRC, P_OBJETO_CUSTO_PAGAR, P_OBSERVACAO, P_VENCIMENTO_PAGAR, P_OBJETO_CUSTO_RECEBER,
// P_ESPECIE_COBRANCA_RECEBER, P_VENCIMENTO_RECEBER, P_OBSERVACAO_RECEBER, P_EMPENHO_RECEBER,
// P_EMPENHO_PAGAR
core::Variant GeraNota(CallContext& ctx) {
    const auto& a = ctx.args;
    auto frete = FreteDoId(ctx, a[0]);
    const auto f = frete.rows[0];
    const core::Variant empresa = f[0], numero = f[1], valor = f[2], pagador = f[5];
    auto par = Exec(ctx, 
        "SELECT FORNECEDOR_TITULO_FRETE, SERIE_NOTA_FRETE FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
        {{"E", empresa}});
    if (par.rows.empty() || par.rows[0][0].IsNull())
        FreteRecusa("Fornecedor Nota/Título não configurado para a empresa " + empresa.AsString() + ".");
    const core::Variant fornecedor = par.rows[0][0], serieNota = par.rows[0][1];
    // a bill keeps one note: what an earlier print or release made goes first
    RemoveNotaETitulos(ctx, a[0]);
    AnotaNotasManifesto(ctx, a[0]);
    const bool pagarEnviado = NaoZero(a[1]);
    const core::Variant objetoPagar = pagarEnviado ? a[1] : core::Variant();
    const core::Variant nota = Proximo(ctx, "ORVEX_MAT.SQ_NOTA_ENTRADA");
    Exec(ctx, 
        "INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, DATA_ENTRADA, NUMERO_NOTA,"
        " SERIE, CODIGO_FORNECEDOR, NOTA_ENTRADA, TOTAL_PRODUTOS, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO)"
        " VALUES (:K, :E, TRUNC(SYSDATE), :N, :S, :F, :N, :V, :O, :EP)",
        {{"K", nota}, {"E", empresa}, {"N", numero}, {"S", serieNota}, {"F", fornecedor}, {"V", valor},
         {"O", objetoPagar}, {"EP", pagarEnviado ? a[9] : core::Variant()}});
    Exec(ctx, "UPDATE ORVEX_PEC.FRETE_CTRC SET SEQUENCIAL_NOTA_ENTRADA = :K WHERE ID_FRETE_CTRC = :ID",
                        {{"K", nota}, {"ID", a[0]}});
    const auto config = Exec(ctx, "SELECT NVL(GERAR_TITULO_FRETE_CTRC, 0) FROM ORVEX.CONFIG_ORVEX", {});
    const bool gerarTitulo = !config.rows.empty() && config.rows[0][0].AsFloat() == 1;
    if (gerarTitulo && pagarEnviado) {
        const core::Variant titulo = Proximo(ctx, "ORVEX_FIN.SQ_TITULO_PAGAR");
        Exec(ctx, 
            "INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
            " NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, CODIGO_OBJETO_CUSTO,"
            " CODIGO_EMPENHO, OBSERVACAO, SEQUENCIAL_NOTA_ENTRADA)"
            " VALUES (:K, :E, :F, 'CTRC-' || :N, TRUNC(SYSDATE), TRUNC(:VENC), TRUNC(:VENC), :V, :O, :EP, :OBS, :NE)",
            {{"K", titulo}, {"E", empresa}, {"F", fornecedor}, {"N", numero}, {"VENC", a[3]}, {"V", valor},
             {"O", objetoPagar}, {"EP", a[9]}, {"OBS", a[2]}, {"NE", nota}});
        Exec(ctx, "UPDATE ORVEX_PEC.FRETE_CTRC SET SEQUENCIAL_TITULO_PAGAR = :K WHERE ID_FRETE_CTRC = :ID",
                            {{"K", titulo}, {"ID", a[0]}});
    }
    if (NaoZero(a[5]) && !a[5].IsNull()) {
        auto cliente = Exec(ctx, "SELECT MIN(CODIGO_CLIENTE) FROM ORVEX_FIN.CLIENTE WHERE ID_ENTIDADE = :P",
                                           {{"P", pagador}});
        const core::Variant titulo = Proximo(ctx, "ORVEX_FIN.SQ_TITULO_RECEBER");
        Exec(ctx, 
            "INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, ID_ESPECIE_COBRANCA,"
            " CODIGO_CLIENTE, CODIGO_EMPRESA, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR,"
            " CODIGO_EMPENHO, JUSTIFICATIVA, ORIGEM)"
            " VALUES (:K, 'CTRC-' || :N, TO_NUMBER(:ESP), :C, :E, TRUNC(SYSDATE), TRUNC(:VENC), TRUNC(:VENC), :V,"
            " TO_NUMBER(:EP), :OBS, 'F')",
            {{"K", titulo}, {"N", numero}, {"ESP", a[5]}, {"C", cliente.rows.empty() ? core::Variant() : cliente.rows[0][0]},
             {"E", empresa}, {"VENC", a[6]}, {"V", valor}, {"EP", a[8]}, {"OBS", a[7]}});
        Exec(ctx, 
            "UPDATE ORVEX_PEC.FRETE_CTRC SET SEQUENCIAL_TITULO_RECEBER = :K WHERE ID_FRETE_CTRC = :ID",
            {{"K", titulo}, {"ID", a[0]}});
    }
    return {};
}

core::Variant DesfazerNota(CallContext& ctx) {
    FreteDoId(ctx, ctx.args[0]);
    RemoveNotaETitulos(ctx, ctx.args[0]);
    return {};
}

core::Variant CancelaFrete(CallContext& ctx) {
    FreteDoId(ctx, ctx.args[0]);
    Exec(ctx, 
        "UPDATE ORVEX_PEC.FRETE_CTRC SET SITUACAO = 'C', USUARIO_CANCELAMENTO = USER WHERE ID_FRETE_CTRC = :ID",
        {{"ID", ctx.args[0]}});
    return {};
}

core::Variant GerarNumeroCte(CallContext& ctx) {
    auto rs = Exec(ctx, 
        "SELECT NVL(MAX(NUMERO_CTRC), 0) + 1 FROM ORVEX_PEC.FRETE_CTRC WHERE CODIGO_EMPRESA = :E",
        {{"E", ctx.args[0]}});
    return rs.rows[0][0];
}

core::Variant DescricaoEquipamento(CallContext& ctx) {
    if (ctx.args[0].IsNull()) return {};
    auto rs = Exec(ctx, 
        "SELECT TRIM(M.DESCRICAO || ' ' || E.NUMERO_PLACA) FROM ORVEX_FRO.EQUIPAMENTO E, ORVEX_FRO.MARCA M"
        " WHERE E.CODIGO_EQUIPAMENTO = :C AND M.CODIGO_MARCA (+) = E.CODIGO_MARCA",
        {{"C", ctx.args[0]}});
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

}  // namespace frete_ctrc_rotinas

void RegisterRoutinesFreteCTRC(db::engine::Catalog& catalog) {
    namespace r = frete_ctrc_rotinas;
    // The bill's incoming note (ORVEX_MAT.NOTA_ENTRADA from the freight-title supplier, numbered
    // with the bill, its value the bill's total), then a payable title when the configuration's
    // GERAR_TITULO_FRETE_CTRC is 1 and the payable side was sent (cost object not 0), and a
    // receivable title for the payer's client when a charge species was sent (not 0). The links
    // land in the bill (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR/RECEBER); what an
    // earlier call made for the bill is removed first. A bill without NOTAS_MANIFESTO gets its
    // invoice numbers there (its transported invoices, else the invoice it carries) for its
    // cargo manifests. Unknown bill or no supplier: ORA-20001.
    catalog.Register(RotinaServidor("ORVEX_PEC.PKG_FRETE_CTRC.GERA_NOTA", false,
                                    {"P_ID_FRETE_CTRC", "P_OBJETO_CUSTO_PAGAR", "P_OBSERVACAO", "P_VENCIMENTO_PAGAR",
                                     "P_OBJETO_CUSTO_RECEBER", "P_ESPECIE_COBRANCA_RECEBER", "P_VENCIMENTO_RECEBER",
                                     "P_OBSERVACAO_RECEBER", "P_EMPENHO_RECEBER", "P_EMPENHO_PAGAR"},
                                    r::GeraNota));
    // The note and titles GERA_NOTA made for the bill removed and unlinked; the state is the
    // caller's to write. Unknown bill: ORA-20001.
    catalog.Register(RotinaServidor("ORVEX_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA", false, {"P_ID_FRETE_CTRC"},
                                    r::DesfazerNota));
    // The bill cancelled: SITUACAO "C" and the session user as USUARIO_CANCELAMENTO.
    catalog.Register(RotinaServidor("ORVEX_PEC.PKG_FRETE_CTRC.CANCELA_FRETE", false, {"P_ID_FRETE_CTRC"},
                                    r::CancelaFrete));
    // The next CT-e number of a company: its highest bill number plus 1 (1 for the first).
    catalog.Register(RotinaServidor("ORVEX_MAT.GERAR_NUMERO_CTE", true, {"P_CODIGO_EMPRESA"}, r::GerarNumeroCte));
    // An asset's description (brand and plate of ORVEX_FRO.EQUIPAMENTO); null for null or an
    // unknown asset.
    catalog.Register(RotinaServidor("ORVEX_FRO.DESCRICAO_EQUIPAMENTO", true, {"P_CODIGO_EQUIPAMENTO"},
                                    r::DescricaoEquipamento));
}

}  // namespace server
