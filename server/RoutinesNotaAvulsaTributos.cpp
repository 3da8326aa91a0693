// The taxation lines and the receivable titles a manual outgoing invoice derives from its items,
// its total and its payment condition.
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"
#include "server/RoutinesComuns.h"

namespace server {
namespace routines_nota_avulsa_tributos {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

Routine Procedimento(std::string nome, std::function<void(CallContext&)> corpo) {
    Routine r;
    r.name = std::move(nome);
    r.isFunction = false;
    r.effect = Routine::Effect::Writes;
    r.params.push_back(RoutineParam{"P_SEQUENCIAL_NOTA_SAIDA", false, false, {}});
    r.body = [corpo = std::move(corpo)](CallContext& ctx) {
        corpo(ctx);
        return core::Variant();
    };
    return r;
}

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }
double Centavos(double v) { return std::round(v * 100.0) / 100.0; }

// The tax kinds an item carries, with the tax type and taxation type of the line they sum into.
struct ImpostoItem {
    int tipoImposto;
    int tipoTributacao;
    const char* base;
    const char* aliquota;
    const char* valor;
};
constexpr ImpostoItem kImpostosItem[] = {
    {1, 1, "BASE_CALCULO_ICMS", "ALIQUOTA_ICMS_NFE", "VALOR_ICMS_NFE"},
    {11, 5, "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "VALOR_ICMS_ST"},
    {2, 1, "BASE_CALCULO_IPI", "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE"},
    {3, 1, "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE"},
    {4, 1, "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"},
};

struct Soma {
    double base = 0, valor = 0, menorAliquota = 0, maiorAliquota = 0;
    bool primeiro = true;
};

void GeraTributacao(CallContext& ctx) {
    const core::Variant nota = ctx.args[0];
    db::BindList chave{{"N", nota}};
    ctx.session.Execute("DELETE FROM ORVEX_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N AND ORIGEM = 'A'", chave);
    std::string colunas = "CODIGO_NATUREZA_OPERACAO";
    for (const ImpostoItem& i : kImpostosItem) colunas += std::string(", ") + i.base + ", " + i.aliquota + ", " + i.valor;
    db::BindList b{{"N", nota}};
    const auto itens = ctx.session.Execute(
        "SELECT " + colunas + " FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :N"
        " ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO", b);
    // (nature, tax type, taxation type) in the order the lines are written.
    std::map<std::tuple<double, int, int>, Soma> linhas;
    for (const auto& item : itens.rows) {
        if (item[0].IsNull()) continue;
        const double natureza = item[0].AsFloat();
        for (size_t k = 0; k < std::size(kImpostosItem); ++k) {
            const double valor = Numero(item[3 + 3 * k]);
            if (valor == 0) continue;
            const double aliquota = Numero(item[2 + 3 * k]);
            Soma& s = linhas[{natureza, kImpostosItem[k].tipoImposto, kImpostosItem[k].tipoTributacao}];
            s.base += Numero(item[1 + 3 * k]);
            s.valor += valor;
            s.menorAliquota = s.primeiro ? aliquota : std::min(s.menorAliquota, aliquota);
            s.maiorAliquota = s.primeiro ? aliquota : std::max(s.maiorAliquota, aliquota);
            s.primeiro = false;
        }
    }
    for (const auto& [k, s] : linhas) {
        // Items of one rate keep it; mixed rates give the line's effective rate.
        double aliquota = s.menorAliquota;
        if (s.menorAliquota != s.maiorAliquota && s.base != 0)
            aliquota = std::round(s.valor / s.base * 100.0 * 10000.0) / 10000.0;
        db::BindList linha{{"N", nota},
                           {"NAT", core::Variant(std::get<0>(k))},
                           {"IMP", core::Variant(static_cast<double>(std::get<1>(k)))},
                           {"TRIB", core::Variant(static_cast<double>(std::get<2>(k)))},
                           {"BASE", core::Variant(Centavos(s.base))},
                           {"ALIQ", core::Variant(aliquota)},
                           {"VALOR", core::Variant(Centavos(s.valor))}};
        ctx.session.Execute(
            "INSERT INTO ORVEX_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
            " CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA,"
            " IMPOSTO_DEBITADO, ORIGEM) VALUES (ORVEX_FIS.SQ_TRIBUTACAO_SAIDA.NEXTVAL, :N, :NAT, :IMP, :TRIB,"
            " :BASE, :ALIQ, :VALOR, 'A')",
            linha);
    }
}

// A column of the invoice row by name, Null when the table has no such column.
core::Variant Coluna(const db::ResultSet& rs, const char* nome) {
    for (size_t i = 0; i < rs.columns.size(); ++i)
        if (rs.columns[i].name == nome) return rs.rows[0][i];
    return core::Variant();
}

std::vector<double> DiasParcelas(CallContext& ctx, const core::Variant& condicao) {
    db::BindList b{{"C", condicao}};
    const auto rs = ctx.session.Execute(
        "SELECT QUANTIDADE_DIAS FROM ORVEX_VEN.PARCELA_CONDICAO WHERE CODIGO_CONDICAO_PAGAMENTO = :C ORDER BY PARCELA", b);
    std::vector<double> dias;
    for (const auto& r : rs.rows) dias.push_back(Numero(r[0]));
    if (dias.empty()) dias.push_back(0);  // a condition without instalments is paid at once
    return dias;
}

void GeraTitulos(CallContext& ctx) {
    const core::Variant nota = ctx.args[0];
    db::BindList b{{"N", nota}};
    const auto existentes = ctx.session.Execute(
        "SELECT COUNT(*) FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :N", b);
    if (Numero(existentes.rows[0][0]) > 0) return;  // generated once; the clerk edits them after
    db::BindList bn{{"N", nota}};
    const auto rs = ctx.session.Execute("SELECT * FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N", bn);
    if (rs.rows.empty()) return;
    const core::Variant condicao = Coluna(rs, "CODIGO_CONDICAO_PAGAMENTO");
    const double total = Centavos(Numero(Coluna(rs, "VALOR_TOTAL")));
    if (condicao.IsNull() || total <= 0) return;
    const std::vector<double> dias = DiasParcelas(ctx, condicao);
    core::Variant emissao = Coluna(rs, "DATA_EMISSAO");
    if (emissao.IsNull()) emissao = ctx.session.Execute("SELECT TRUNC(SYSDATE) FROM DUAL").rows[0][0];
    core::Variant numero = Coluna(rs, "NOTA_SAIDA");
    if (numero.IsNull()) numero = Coluna(rs, "NUMERO_NOTA");
    const std::string prefixo = numero.IsNull() ? nota.AsString() : numero.AsString();
    const auto especie = ctx.session.Execute(
        "SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ORVEX_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = 'DUP'");
    const size_t n = dias.size();
    const double parcela = Centavos(total / static_cast<double>(n));
    for (size_t i = 0; i < n; ++i) {
        // The last instalment takes what the rounding of the others left.
        const double valor = i + 1 < n ? parcela : Centavos(total - parcela * static_cast<double>(n - 1));
        const core::Variant titulo = ctx.session.Execute("SELECT ORVEX_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL").rows[0][0];
        const core::Variant vencimento(core::DateTime(emissao.AsFloat() + dias[i]));
        db::BindList t{{"T", titulo},
                       {"NUM", core::Variant(prefixo + "/" + std::to_string(i + 1))},
                       {"N", nota},
                       {"EMP", Coluna(rs, "CODIGO_EMPRESA")},
                       {"CLI", Coluna(rs, "CODIGO_CLIENTE")},
                       {"EMI", emissao},
                       {"VENC", vencimento},
                       {"VALOR", core::Variant(valor)},
                       {"ESP", especie.rows[0][0]},
                       {"COB", Coluna(rs, "ID_ESPECIE_COBRANCA")},
                       {"IND", Coluna(rs, "CODIGO_INDICE")}};
        ctx.session.Execute(
            "INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, SEQUENCIAL_NOTA_SAIDA,"
            " CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR,"
            " VALOR_RECEBIDO, SEQUENCIAL_ESPECIE_TITULO, ID_ESPECIE_COBRANCA, CODIGO_INDICE, ORIGEM, DATA_CRIACAO,"
            " USUARIO_CRIACAO) VALUES (:T, :NUM, :N, :EMP, :CLI, :EMI, :VENC, :VENC, :VALOR, 0, :ESP, :COB, :IND, 'F',"
            " SYSDATE, USER)",
            t);
        db::BindList l{{"T", titulo}, {"N", nota}};
        ctx.session.Execute(
            "INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
            " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES"
            " (ORVEX_FIN.SQ_RELACIONAMENTO_TITULO_RECEB.NEXTVAL, :T, :N)",
            l);
    }
}

}  // namespace routines_nota_avulsa_tributos

void RegisterRoutinesNotaAvulsaTributos(db::engine::Catalog& catalog) {
    namespace r = routines_nota_avulsa_tributos;
    // Rewrites the invoice's generated taxation lines (ORIGEM 'A') from its items, leaving the
    // lines typed by hand: one line per nature of operation, tax type and taxation type with
    // the items' bases and values summed (ICMS 1, ICMS ST 11 as substitution, IPI 2, PIS 3,
    // COFINS 4); a tax no item charges gives no line. Callers rely on a second run giving the
    // same lines, not more.
    catalog.Register(r::Procedimento("ORVEX_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA", r::GeraTributacao));
    // Creates the invoice's receivable titles and their links when it has none: one title per
    // instalment of its payment condition (due at emission plus the instalment's days), each
    // the total divided by the instalments in cents, the last taking the rounding so that the
    // titles sum to the total; species "DUP", origin "F". No condition, a total of 0 or titles
    // already linked: nothing is written.
    catalog.Register(r::Procedimento("ORVEX_MAT.PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA", r::GeraTitulos));
    // The representative's name as title lists show it; Null for none.
    catalog.Register(FuncaoServidor("ORVEX_FIN.DESCRICAO_REPRESENTANTE", {ParametroEntrada("P_CODIGO")}, [](r::CallContext& ctx) {
        db::BindList b{{"R", ctx.args[0]}};
        const auto rs = ctx.session.Execute(
            "SELECT RAZAO_SOCIAL FROM ORVEX_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :R", b);
        return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
    }));
    // The day a title was settled: its settlement date once what was received covers its value;
    // Null while it is open or partly received.
    catalog.Register(FuncaoServidor("ORVEX_FIN.DATA_LIQUIDACAO", {ParametroEntrada("P_SEQUENCIAL")}, [](r::CallContext& ctx) {
        db::BindList b{{"T", ctx.args[0]}};
        const auto rs = ctx.session.Execute(
            "SELECT DATA_BAIXA, VALOR, VALOR_RECEBIDO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T", b);
        if (rs.rows.empty() || rs.rows[0][0].IsNull()) return core::Variant();
        return r::Numero(rs.rows[0][2]) >= r::Numero(rs.rows[0][1]) ? rs.rows[0][0] : core::Variant();
    }));
}

}  // namespace server
