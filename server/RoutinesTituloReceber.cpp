// Server functions over receivable titles: what is still open, what is owed today, and the
// due date a title really falls due on.
#include <cmath>

#include "platform/core/DateTime.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

Routine Funcao(const char* name, std::vector<RoutineParam> params, std::function<core::Variant(CallContext&)> body,
               db::FieldType tipo = db::FieldType::Unknown) {
    Routine r;
    r.name = name;
    r.isFunction = true;
    r.params = std::move(params);
    r.body = std::move(body);
    r.resultType = tipo;
    return r;
}

RoutineParam Entrada(const char* name) { return RoutineParam{name, false, false, {}}; }

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }
double Centavos(double v) { return std::round(v * 100.0) / 100.0; }

struct Titulo {
    bool existe = false;
    double valor = 0, recebido = 0, abatimento = 0, multa = 0, mora = 0;
    core::Variant vencimento, baixa;
};

Titulo LeTitulo(CallContext& ctx) {
    Titulo t;
    if (ctx.args[0].IsNull()) return t;
    db::BindList binds{{"K", ctx.args[0]}};
    auto rs = ctx.session.Execute(
        "SELECT VALOR, VALOR_RECEBIDO, ABATIMENTO, MULTA, MORA_DIARIA, DATA_VENCIMENTO, DATA_BAIXA "
        "FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :K",
        binds);
    if (rs.rows.empty()) return t;
    const auto& r = rs.rows[0];
    t.existe = true;
    t.valor = Numero(r[0]);
    t.recebido = Numero(r[1]);
    t.abatimento = Numero(r[2]);
    t.multa = Numero(r[3]);
    t.mora = Numero(r[4]);
    t.vencimento = r[5];
    t.baixa = r[6];
    return t;
}

double Aberto(const Titulo& t) { return Centavos(t.valor - t.recebido - t.abatimento); }

// Open plus, for an unsettled title past its due date, the fine on the value and the daily
// interest for every day late.
double Atualizado(const Titulo& t) {
    double total = Aberto(t);
    if (!t.baixa.IsNull() || t.vencimento.IsNull()) return total;
    const double atraso = std::floor(core::Clock::Today() - t.vencimento.AsDateTime().DateOf());
    if (atraso <= 0) return total;
    return Centavos(total + t.valor * t.multa / 100.0 + t.mora * atraso);
}

}  // namespace

void RegisterRoutinesTituloReceber(db::engine::Catalog& catalog) {
    // Value less what was received and the rebate; Null for an unknown title.
    catalog.Register(Funcao("ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO", {Entrada("P_SEQUENCIAL")}, [](CallContext& ctx) {
        const Titulo t = LeTitulo(ctx);
        return t.existe ? core::Variant(Aberto(t)) : core::Variant();
    }));
    // What the client owes today: open value, fine and interest when overdue.
    catalog.Register(
        Funcao("ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO", {Entrada("P_SEQUENCIAL")}, [](CallContext& ctx) {
            const Titulo t = LeTitulo(ctx);
            return t.existe ? core::Variant(Atualizado(t)) : core::Variant();
        }));
    // What was received on the title up to the date; the index is the title's own, so the
    // amount needs no conversion.
    catalog.Register(Funcao("ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO",
                            {Entrada("P_SEQUENCIAL"), Entrada("P_DATA"), Entrada("P_CODIGO_INDICE")},
                            [](CallContext& ctx) {
                                const Titulo t = LeTitulo(ctx);
                                if (!t.existe) return core::Variant();
                                if (!t.baixa.IsNull() && !ctx.args[1].IsNull() &&
                                    t.baixa.AsDateTime().DateOf() > ctx.args[1].AsDateTime())
                                    return core::Variant(0.0);
                                return core::Variant(Centavos(t.recebido));
                            }));
    // Nothing in these modules cancels part of a title, so no title has a cancelled value.
    catalog.Register(Funcao("ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO", {Entrada("P_SEQUENCIAL")},
                            [](CallContext& ctx) {
                                return LeTitulo(ctx).existe ? core::Variant(0.0) : core::Variant();
                            }));
    // The national-currency value of a title kept in another index: its value at the index's
    // quotation of the date plus the exchange profit or loss already recorded on it.
    catalog.Register(Funcao(
        "ORVEX_FIN.VALOR_TITULO_LUCRO_PERDA", {Entrada("P_SEQUENCIAL"), Entrada("P_DATA")}, [](CallContext& ctx) {
            db::BindList binds{{"K", ctx.args[0]}, {"D", ctx.args[1]}};
            auto rs = ctx.session.Execute(
                "SELECT T.VALOR * ORVEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :D) + NVL(T.VALOR_LUCRO_PERDA, 0) "
                "FROM ORVEX_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :K",
                binds);
            return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
        }));
    // 1 when the session user may use the instruction: one reserved to some users is theirs
    // only, any other is everyone's. An unknown code is nobody's.
    catalog.Register(Funcao(
        "ORVEX_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO", {Entrada("P_CODIGO_INSTRUCAO")}, [](CallContext& ctx) {
            if (ctx.args[0].IsNull()) return core::Variant(int64_t{0});
            db::BindList binds{{"C", ctx.args[0]}};
            auto rs = ctx.session.Execute(
                "SELECT COUNT(*), (SELECT COUNT(*) FROM ORVEX_FIN.INSTRUCAO_COBRANCA_USUARIO U "
                "WHERE U.CODIGO_INSTRUCAO_COBRANCA = :C), (SELECT COUNT(*) FROM ORVEX_FIN.INSTRUCAO_COBRANCA_USUARIO U "
                "WHERE U.CODIGO_INSTRUCAO_COBRANCA = :C AND U.USUARIO = TRIM(USER)) "
                "FROM ORVEX_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :C",
                binds);
            const auto& r = rs.rows[0];
            const bool existe = r[0].AsInteger() > 0;
            const bool livre = r[1].AsInteger() == 0;
            return core::Variant(int64_t{existe && (livre || r[2].AsInteger() > 0) ? 1 : 0});
        }));
    // A due date on a Saturday or Sunday moves to the Monday after it; the company has no
    // calendar of its own here.
    catalog.Register(Funcao(
        "ORVEX_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO", {Entrada("P_CODIGO_EMPRESA"), Entrada("P_DATA")},
        [](CallContext& ctx) {
            if (ctx.args[1].IsNull()) return core::Variant();
            const core::DateTime d = ctx.args[1].AsDateTime().DateOf();
            const int dia = d.DayOfWeek();
            return core::Variant(dia == 7 ? d + 2 : dia == 1 ? d + 1 : d);
        },
        db::FieldType::DateTime));
}

}  // namespace server
