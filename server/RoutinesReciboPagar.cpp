// What the payables' receipts read: the formatted tax ids, a title's additions, deductions and
// net value on a day, and the lists of a payee's selected titles (IN-list key 0) joined in one
// text per receipt.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/core/DateTime.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"
#include "server/RoutinesComuns.h"

namespace server {

namespace {

using db::engine::CallContext;

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }
double Dia(const core::Variant& v) { return std::floor(v.AsDateTime().Value()); }

std::string Digitos(const std::string& s) {
    std::string d;
    for (char c : s)
        if (std::isdigit(static_cast<unsigned char>(c))) d += c;
    return d;
}

// The digits laid into the mask's '9's; a value of another length comes back as its digits.
core::Variant Mascara(const core::Variant& valor, const std::string& mascara) {
    if (valor.IsNull()) return core::Variant();
    const std::string d = Digitos(valor.AsString());
    const auto casas = static_cast<size_t>(std::count(mascara.begin(), mascara.end(), '9'));
    if (d.size() != casas) return core::Variant(d);
    std::string r;
    size_t i = 0;
    for (char c : mascara) r += c == '9' ? d[i++] : c;
    return core::Variant(r);
}

struct Ajustes {
    double valor = 0, juros = 0, multa = 0, desconto = 0, abatimento = 0, descontoDiario = 0;
    double Acrescimos() const { return juros + multa; }
    double Descontos() const { return desconto + abatimento + descontoDiario; }
    double Liquido() const { return valor + Acrescimos() - Descontos(); }
};

// A title's additions and deductions, counted up to its write-off, or today while it is open.
// Additions: the fine once the original due date has passed, the daily interest of the days past
// it, and the interest. Deductions: the rebate, the daily discount of the days left to the
// original due date and, when those leave the net value apart from the value, the discount rate
// of the days the write-off (today) comes before the due date.
Ajustes LeAjustes(CallContext& ctx, const core::Variant& chave) {
    Ajustes a;
    db::BindList b{{"K", chave}};
    auto rs = ctx.session.Execute(
        "SELECT VALOR, NVL(MULTA, 0), NVL(MORA_DIARIA, 0), NVL(VALOR_JUROS, 0), NVL(ABATIMENTO, 0), "
        "NVL(DESCONTO_DIARIO, 0), NVL(DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO), DATA_BAIXA, NVL(DESCONTO, 0), "
        "DATA_VENCIMENTO FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        b);
    if (rs.rows.empty()) return a;
    const auto& r = rs.rows[0];
    a.valor = Numero(r[0]);
    const double ate = !r[7].IsNull() ? Dia(r[7]) : std::floor(core::Clock::Now().Value());
    const double atrasoOriginal = r[6].IsNull() ? 0 : ate - Dia(r[6]);
    const double antecipacao = r[9].IsNull() ? 0 : Dia(r[9]) - ate;
    a.juros = Numero(r[3]) + std::max(atrasoOriginal, 0.0) * Numero(r[2]);
    a.multa = atrasoOriginal > 0 ? Numero(r[1]) : 0;
    a.abatimento = Numero(r[4]);
    a.descontoDiario = std::max(-atrasoOriginal, 0.0) * Numero(r[5]);
    if (std::abs(a.Liquido() - a.valor) >= 0.005) a.desconto = std::max(antecipacao, 0.0) * Numero(r[8]);
    return a;
}

// The receipts' figures of a title, one server function each.
const std::pair<const char*, double (*)(const Ajustes&)> kFigurasRecibo[] = {
    {"ORVEX_FIN.PKG_TITULO_PAGAR.ACRESCIMOS_RECIBO", [](const Ajustes& a) { return a.Acrescimos(); }},
    {"ORVEX_FIN.PKG_TITULO_PAGAR.DESCONTOS_RECIBO", [](const Ajustes& a) { return a.Descontos(); }},
    {"ORVEX_FIN.PKG_TITULO_PAGAR.JUROS_RECIBO", [](const Ajustes& a) { return a.juros; }},
    {"ORVEX_FIN.PKG_TITULO_PAGAR.MULTA_RECIBO", [](const Ajustes& a) { return a.multa; }},
    {"ORVEX_FIN.PKG_TITULO_PAGAR.DESCONTO_RECIBO", [](const Ajustes& a) { return a.desconto; }},
    {"ORVEX_FIN.PKG_TITULO_PAGAR.DESCONTO_DIARIO_RECIBO", [](const Ajustes& a) { return a.descontoDiario; }},
    // the title's value with its additions, less its deductions
    {"ORVEX_FIN.VALOR_LIQUIDO_PAGAR", [](const Ajustes& a) { return a.Liquido(); }},
};

// The joined values of one column over a payee's selected titles of a company and liquidation
// state; with a date, only the titles paid on it.
void RegistraConcatena(db::engine::Catalog& catalog, const std::string& nome, const std::string& coluna) {
    catalog.Register(FuncaoServidor(
        "ORVEX_FIN.PKG_TITULO_PAGAR." + nome,
        {ParametroEntrada("P_TIPO_FAVORECIDO"), ParametroEntrada("P_CODIGO"), ParametroEntrada("P_EMPRESA"), ParametroEntrada("P_LIQUIDADA"), ParametroOpcional("P_DATA")},
        [coluna](CallContext& ctx) {
            db::BindList b{{"TIPO", ctx.args[0]}, {"COD", ctx.args[1]}, {"EMP", ctx.args[2]},
                           {"LIQ", ctx.args[3]}, {"DATA", ctx.args[4]}};
            return ValoresJuntos(
                ctx,
                "SELECT " + coluna + " FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 0 AND T.SEQUENCIAL_TITULO_PAGAR = C.NUMERO"
                    " AND NVL(T.CODIGO_FORNECEDOR, T.CODIGO_CLIENTE) = :COD"
                    " AND DECODE(T.CODIGO_FORNECEDOR, NULL, 'C', 'F') = :TIPO AND T.CODIGO_EMPRESA = :EMP"
                    " AND DECODE(T.DATA_BAIXA, NULL, 0, 1) = :LIQ"
                    " AND (:DATA IS NULL OR EXISTS (SELECT 1 FROM ORVEX_FIN.PAGAMENTO_TITULO X"
                    " WHERE X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND TRUNC(X.DATA) = TRUNC(:DATA))"
                    " OR EXISTS (SELECT 1 FROM ORVEX_FIN.PAGAMENTO_FATURA Y"
                    " WHERE Y.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND TRUNC(Y.DATA) = TRUNC(:DATA)))"
                    " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO",
                b);
        }));
}

}  // namespace

void RegisterRoutinesReciboPagar(db::engine::Catalog& catalog) {
    catalog.Register(FuncaoServidor("ORVEX.FORMATA_CPF", {ParametroEntrada("P_CPF")},
                            [](CallContext& ctx) { return Mascara(ctx.args[0], "999.999.999-99"); }));
    // The state registration as typed, without spaces; "ISENTO" and letters stay. The reports of
    // a party also pass its person type and state, which keep the registration as typed.
    catalog.Register(FuncaoServidor("ORVEX.FORMATA_RG_INSCRICAO",
                                    {ParametroEntrada("P_INSCRICAO"), ParametroOpcional("P_TIPO"), ParametroOpcional("P_UF")},
                                    [](CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant();
        std::string s = ctx.args[0].AsString();
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return core::Variant(s);
    }));
    for (const auto& [nome, figura] : kFigurasRecibo)
        catalog.Register(FuncaoServidor(nome, {ParametroEntrada("P_SEQUENCIAL")}, [figura = figura](CallContext& ctx) {
            return core::Variant(figura(LeAjustes(ctx, ctx.args[0])));
        }));
    RegistraConcatena(catalog, "CONCATENA_NUMERO_TITULO", "T.NUMERO_TITULO");
    RegistraConcatena(catalog, "CONCATENA_DATA_EMISSAO", "TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY')");
    RegistraConcatena(catalog, "CONCATENA_DATA_VENCIMENTO", "TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY')");
    // The receipt observations: those of the payments of the day (all of them without a day).
    catalog.Register(FuncaoServidor(
        "ORVEX_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO",
        {ParametroEntrada("P_TIPO_FAVORECIDO"), ParametroEntrada("P_CODIGO"), ParametroEntrada("P_EMPRESA"), ParametroEntrada("P_LIQUIDADA"), ParametroOpcional("P_DATA")},
        [](CallContext& ctx) {
            db::BindList b{{"TIPO", ctx.args[0]}, {"COD", ctx.args[1]}, {"EMP", ctx.args[2]},
                           {"LIQ", ctx.args[3]}, {"DATA", ctx.args[4]}};
            return ValoresJuntos(
                ctx,
                "SELECT P.OBSERVACAO FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX.CLAUSULA_IN C, ORVEX_FIN.PAGAMENTO_TITULO P"
                " WHERE C.CHAVE = 0 AND T.SEQUENCIAL_TITULO_PAGAR = C.NUMERO"
                " AND P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
                " AND NVL(T.CODIGO_FORNECEDOR, T.CODIGO_CLIENTE) = :COD"
                " AND DECODE(T.CODIGO_FORNECEDOR, NULL, 'C', 'F') = :TIPO AND T.CODIGO_EMPRESA = :EMP"
                " AND DECODE(T.DATA_BAIXA, NULL, 0, 1) = :LIQ AND (:DATA IS NULL OR TRUNC(P.DATA) = TRUNC(:DATA))"
                " ORDER BY P.DATA, P.SEQUENCIAL_PAGAMENTO_TITULO",
                b);
        }));
}

}  // namespace server
