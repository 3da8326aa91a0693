// Server routines of the manual outgoing invoice: its validation into divergence rows, the
// fiscal document it gets when it is closed, the freight spread over its items and the
// cancellation of its fiscal document.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {
namespace routines_nota_avulsa {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

core::Variant Escalar(CallContext& ctx, const std::string& sql, db::BindList binds) {
    auto rs = ctx.session.Execute(sql, binds);
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

double Centavos(double v) { return std::round(v * 100.0) / 100.0; }

Routine ProcedimentoNotaAvulsa(std::string nome, std::vector<std::string> params, std::function<core::Variant(CallContext&)> corpo) {
    Routine r;
    r.name = std::move(nome);
    r.isFunction = false;
    for (auto& p : params) r.params.push_back(RoutineParam{std::move(p), false, false, {}});
    r.body = std::move(corpo);
    return r;
}

void Divergencia(CallContext& ctx, const core::Variant& nota, const std::string& texto, double a, double b) {
    db::BindList binds{{"N", nota}, {"D", core::Variant(texto)}, {"A", core::Variant(a)}, {"B", core::Variant(b)}};
    ctx.session.Execute(
        "INSERT INTO ORVEX_MAT.NOTA_SAIDA_DIVERGENCIA (ID_NOTA_SAIDA_DIVERGENCIA, SEQUENCIAL_NOTA_SAIDA, DESCRICAO,"
        " VALOR_A, VALOR_B) VALUES (ORVEX_MAT.SQ_NOTA_SAIDA_DIVERGENCIA.NEXTVAL, :N, :D, :A, :B)",
        binds);
}

// The invoice's divergences written again: an invoice without items, and receivable titles
// whose sum is not the invoice total (value A the titles, B the total). An invoice without
// titles has nothing to compare.
core::Variant ValidarNotaAvulsa(CallContext& ctx) {
    const core::Variant nota = ctx.args[0];
    db::BindList apaga{{"N", nota}};
    ctx.session.Execute("DELETE FROM ORVEX_MAT.NOTA_SAIDA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_SAIDA = :N", apaga);
    const double itens =
        Numero(Escalar(ctx, "SELECT COUNT(*) FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :N", {{"N", nota}}));
    if (itens == 0) Divergencia(ctx, nota, "Nota fiscal sem itens.", 0, 0);
    const core::Variant titulos = Escalar(ctx,
                                          "SELECT SUM(T.VALOR) FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
                                          " ORVEX_FIN.TITULO_RECEBER T"
                                          " WHERE R.SEQUENCIAL_NOTA_SAIDA = :N"
                                          "   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
                                          {{"N", nota}});
    if (!titulos.IsNull()) {
        const double total = Numero(Escalar(
            ctx, "SELECT VALOR_TOTAL FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N", {{"N", nota}}));
        if (Centavos(titulos.AsFloat()) != Centavos(total))
            Divergencia(ctx, nota, "A soma dos títulos a receber difere do valor total da nota.", Centavos(titulos.AsFloat()),
                        Centavos(total));
    }
    return {};
}

// The fiscal document of an invoice in emission or issued: typed ("D"), origin "A", document
// type 1, with the invoice's company, species, series and number; an invoice that has one keeps
// it (marked with the invoice's key when it lacks it), so a second call changes nothing.
core::Variant GerarNotaFiscalAvulsa(CallContext& ctx) {
    const core::Variant nota = ctx.args[0];
    db::BindList chave{{"N", nota}};
    auto rs = ctx.session.Execute(
        "SELECT ID_NOTA_FISCAL, CODIGO_EMPRESA, ESPECIE, SERIE, NOTA_SAIDA, DATA_EMISSAO, VALOR_TOTAL, CODIGO_CLIENTE,"
        " SITUACAO, TOTAL_PRODUTOS FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
        chave);
    if (rs.rows.empty()) throw core::DatabaseError(20301, "ORA-20301: Nota fiscal de saída não encontrada.");
    const auto& n = rs.rows[0];
    if (!n[0].IsNull() &&
        Numero(Escalar(ctx, "SELECT COUNT(*) FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I", {{"I", n[0]}})) > 0) {
        // The document is found again by the invoice's key (the authorisation mark looks it up so).
        db::BindList marca{{"I", n[0]}, {"N", nota}};
        ctx.session.Execute("UPDATE ORVEX_NFE.NOTA_FISCAL SET SEQUENCIAL_NOTA = :N WHERE ID_NOTA_FISCAL = :I AND SEQUENCIAL_NOTA IS NULL",
                            marca);
        return {};
    }
    const core::Variant id = Escalar(ctx, "SELECT ORVEX_NFE.SQ_NOTA_FISCAL.NEXTVAL FROM DUAL", {});
    db::BindList insere{{"I", id},          {"N", nota},     {"E", n[1]}, {"ES", n[2]}, {"S", n[3]},
                        {"D", n[4]},         {"DT", n[5]},    {"V", n[6]}, {"C", n[7]},  {"P", n[9]}};
    ctx.session.Execute(
        "INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA,"
        " ESPECIE, SERIE, NUMERO_DOCUMENTO, DATA_EMISSAO, VALOR_TOTAL, CODIGO_CLIENTE, TOTAL_PRODUTOS, SITUACAO,"
        " ORIGEM, TIPO_DOCUMENTO, MODELO, FORMA_EMISSAO, DATA_CRIACAO, USUARIO_CRIACAO)"
        " VALUES (:I, :N, :N, :E, :ES, :S, :D, :DT, :V, :C, :P, 'D', 'A', 1, '55', 1, SYSDATE, USER)",
        insere);
    db::BindList liga{{"I", id}, {"N", nota}};
    ctx.session.Execute("UPDATE ORVEX_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = :I WHERE SEQUENCIAL_NOTA_SAIDA = :N", liga);
    return {};
}

// The invoice's FRETE spread over its items by their value: each item's share in cents, the
// cents left over on the last item, so the items' freight adds up to the invoice's. Items
// without value share it equally.
core::Variant RateioValorFrete(CallContext& ctx) {
    const core::Variant nota = ctx.args[0];
    const double frete = Numero(
        Escalar(ctx, "SELECT FRETE FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N", {{"N", nota}}));
    db::BindList chave{{"N", nota}};
    auto itens = ctx.session.Execute(
        "SELECT SEQUENCIAL_ITEM_NOTA_SERVICO, NVL(VALOR_TOTAL, 0) FROM ORVEX_MAT.ITEM_NOTA_SERVICO"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :N ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO",
        chave);
    if (itens.rows.empty()) return {};
    double soma = 0;
    for (const auto& i : itens.rows) soma += Numero(i[1]);
    double distribuido = 0;
    for (size_t k = 0; k < itens.rows.size(); ++k) {
        const auto& i = itens.rows[k];
        const double parte = k + 1 == itens.rows.size()
                                 ? Centavos(frete - distribuido)
                                 : Centavos(soma > 0 ? frete * Numero(i[1]) / soma : frete / itens.rows.size());
        distribuido += parte;
        db::BindList grava{{"F", core::Variant(parte)}, {"I", i[0]}};
        ctx.session.Execute("UPDATE ORVEX_MAT.ITEM_NOTA_SERVICO SET FRETE = :F WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :I",
                            grava);
    }
    return {};
}

// The fiscal document cancelled ("C", with the date, the reason and the session's user) and
// the outgoing invoices it stands for with it. An unknown document is refused.
core::Variant CancelarNfe(CallContext& ctx) {
    const core::Variant id = ctx.args[0];
    if (Numero(Escalar(ctx, "SELECT COUNT(*) FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I", {{"I", id}})) == 0)
        throw core::DatabaseError(20302, "ORA-20302: Nota fiscal eletrônica não encontrada para cancelamento.");
    db::BindList cancela{{"I", id}, {"D", ctx.args[3]}, {"J", ctx.args[2]}};
    ctx.session.Execute(
        "UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'C', DATA_CANCELAMENTO = NVL(:D, SYSDATE),"
        " JUSTIFICATIVA_CANCELAMENTO = :J, USUARIO_CANCELAMENTO = USER WHERE ID_NOTA_FISCAL = :I",
        cancela);
    db::BindList nota{{"I", id}};
    ctx.session.Execute("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = :I", nota);
    return {};
}

}  // namespace routines_nota_avulsa

void RegisterRoutinesNotaAvulsa(db::engine::Catalog& catalog) {
    using namespace routines_nota_avulsa;
    // Callers count the invoice's NOTA_SAIDA_DIVERGENCIA rows afterwards: none means valid.
    catalog.Register(ProcedimentoNotaAvulsa("ORVEX_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA", {"SEQUENCIAL_NOTA"}, ValidarNotaAvulsa));
    // Callers rely on the invoice's ID_NOTA_FISCAL pointing at its document afterwards, and on
    // a repeated call adding nothing.
    catalog.Register(ProcedimentoNotaAvulsa("ORVEX_MAT.PKG_NOTA_SAIDA.GERAR_NOTA_FISCAL_AVULSA", {"SEQUENCIAL_NOTA"},
                                  GerarNotaFiscalAvulsa));
    // Callers rely on the items' FRETE adding up to the invoice's FRETE.
    catalog.Register(ProcedimentoNotaAvulsa("ORVEX_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_FRETE", {"SEQUENCIAL_NOTA"},
                                  RateioValorFrete));
    // Callers rely on the document and its invoice being "C" afterwards, or an error.
    catalog.Register(ProcedimentoNotaAvulsa("ORVEX_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE",
                                  {"ID_NOTA_FISCAL", "REIMPRIME_NOTA", "JUSTIFICATIVA", "DATA_CANCELAMENTO",
                                   "MOTIVO_CANCELAMENTO", "ID_RECEPCAO_FISICA", "SEQUENCIA_PEDIDO_DESTINO"},
                                  CancelarNfe));
}

}  // namespace server
