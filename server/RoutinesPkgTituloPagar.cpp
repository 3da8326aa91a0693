// ORVEX_FIN.PKG_TITULO_PAGAR: the amounts of a payable title on a date, as the payables
// list and editor show them. Amounts are in the title's own currency (index).
#include <algorithm>
#include <cmath>

#include "platform/core/DateTime.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace routines_pkg_titulo_pagar {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

struct Titulo {
    bool existe = false;
    double valor = 0, abatimento = 0, valorPago = 0, multa = 0, moraDiaria = 0, juros = 0;
    double pagamentos = 0;  // bank payments and advances up to the day asked
    core::Variant vencimento, baixa;
};

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

// The title and what was paid of it up to the day, in one statement: the list calls these
// functions for every row it shows.
Titulo LeTitulo(CallContext& ctx, const core::Variant& chave, double dia) {
    Titulo t;
    if (chave.IsNull()) return t;
    db::BindList binds{{"K", chave}, {"D", core::DateTime(dia + 0.99999)}};
    auto rs = ctx.session.Execute(
        "SELECT T.VALOR, T.ABATIMENTO, T.VALOR_PAGO, T.MULTA, T.MORA_DIARIA, T.VALOR_JUROS, T.DATA_VENCIMENTO, "
        "T.DATA_BAIXA, NVL((SELECT SUM(P.VALOR_LIQUIDO) FROM ORVEX_FIN.PAGAMENTO_TITULO P "
        "WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND P.DATA <= :D), 0) + "
        "NVL((SELECT SUM(A.VALOR_PAGO) FROM ORVEX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO A "
        "WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.DATA <= :D), 0) "
        "FROM ORVEX_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :K",
        binds);
    if (rs.rows.empty()) return t;
    const auto& r = rs.rows[0];
    t.existe = true;
    t.valor = Numero(r[0]);
    t.abatimento = Numero(r[1]);
    t.valorPago = Numero(r[2]);
    t.multa = Numero(r[3]);
    t.moraDiaria = Numero(r[4]);
    t.juros = Numero(r[5]);
    t.vencimento = r[6];
    t.baixa = r[7];
    t.pagamentos = Numero(r[8]);
    return t;
}

// The day of a date argument; Null means today.
double Dia(const core::Variant& data) {
    return std::floor(data.IsNull() ? core::Clock::Now().Value() : data.AsDateTime().Value());
}

bool LiquidadoAte(const Titulo& t, double dia) { return !t.baixa.IsNull() && std::floor(t.baixa.AsDateTime().Value()) <= dia; }

// Payments made up to the day (bank payments and advances); a settled title without payment
// rows counts its stored paid value.
double Liquidado(const Titulo& t, double dia) {
    if (t.pagamentos == 0 && LiquidadoAte(t, dia)) return t.valorPago;
    return t.pagamentos;
}

double Aberto(const Titulo& t, double dia) {
    if (!t.existe || LiquidadoAte(t, dia)) return 0;
    return std::max(0.0, t.valor - t.abatimento - Liquidado(t, dia));
}

Routine Funcao(const char* nome, std::vector<RoutineParam> params, std::function<core::Variant(CallContext&)> corpo) {
    Routine r;
    r.name = nome;
    r.isFunction = true;
    r.params = std::move(params);
    r.body = std::move(corpo);
    return r;
}

RoutineParam Entrada(const char* nome) { return RoutineParam{nome, false, false, {}}; }
RoutineParam Opcional(const char* nome) { return RoutineParam{nome, false, true, {}}; }

}  // namespace

void RegisterRoutinesPkgTituloPagar(db::engine::Catalog& catalog) {
    // What was paid of the title in all (its stored paid value).
    catalog.Register(routines_pkg_titulo_pagar::Funcao("ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_PAGO", {routines_pkg_titulo_pagar::Entrada("P_SEQUENCIAL")}, [](routines_pkg_titulo_pagar::CallContext& ctx) {
        const routines_pkg_titulo_pagar::Titulo t = routines_pkg_titulo_pagar::LeTitulo(ctx, ctx.args[0], routines_pkg_titulo_pagar::Dia(core::Variant()));
        return t.existe ? core::Variant(t.valorPago) : core::Variant();
    }));
    // What was settled up to the date; the index argument is accepted for the callers'
    // sake: the amounts are kept in the title's own index already.
    catalog.Register(routines_pkg_titulo_pagar::Funcao("ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO",
                            {routines_pkg_titulo_pagar::Entrada("P_SEQUENCIAL"), routines_pkg_titulo_pagar::Opcional("P_DATA"), routines_pkg_titulo_pagar::Opcional("P_INDICE")}, [](routines_pkg_titulo_pagar::CallContext& ctx) {
                                const double dia = routines_pkg_titulo_pagar::Dia(ctx.args[1]);
                                const routines_pkg_titulo_pagar::Titulo t = routines_pkg_titulo_pagar::LeTitulo(ctx, ctx.args[0], dia);
                                if (!t.existe) return core::Variant();
                                return core::Variant(routines_pkg_titulo_pagar::Liquidado(t, dia));
                            }));
    // Value less rebate less what was settled up to the date (today without one); 0 once
    // the title is settled, never below 0.
    catalog.Register(routines_pkg_titulo_pagar::Funcao("ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", {routines_pkg_titulo_pagar::Entrada("P_SEQUENCIAL"), routines_pkg_titulo_pagar::Opcional("P_DATA")},
                            [](routines_pkg_titulo_pagar::CallContext& ctx) {
                                const double dia = routines_pkg_titulo_pagar::Dia(ctx.args[1]);
                                const routines_pkg_titulo_pagar::Titulo t = routines_pkg_titulo_pagar::LeTitulo(ctx, ctx.args[0], dia);
                                if (!t.existe) return core::Variant();
                                return core::Variant(routines_pkg_titulo_pagar::Aberto(t, dia));
                            }));
    // The open value with the fine and the daily mora of the days after the due date, plus
    // the fixed interest; 0 once settled.
    catalog.Register(routines_pkg_titulo_pagar::Funcao("ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO", {routines_pkg_titulo_pagar::Entrada("P_SEQUENCIAL"), routines_pkg_titulo_pagar::Opcional("P_DATA")},
                            [](routines_pkg_titulo_pagar::CallContext& ctx) {
                                const double dia = routines_pkg_titulo_pagar::Dia(ctx.args[1]);
                                const routines_pkg_titulo_pagar::Titulo t = routines_pkg_titulo_pagar::LeTitulo(ctx, ctx.args[0], dia);
                                if (!t.existe) return core::Variant();
                                if (routines_pkg_titulo_pagar::LiquidadoAte(t, dia)) return core::Variant(0.0);
                                double v = routines_pkg_titulo_pagar::Aberto(t, dia) + t.juros;
                                if (!t.vencimento.IsNull()) {
                                    const double atraso = dia - std::floor(t.vencimento.AsDateTime().Value());
                                    if (atraso > 0) v += t.multa + atraso * t.moraDiaria;
                                }
                                return core::Variant(v);
                            }));
    // What an advance title paid of other titles (its compensations at settlement), Null when
    // it paid none; the advance lists take it off the advance's open value.
    catalog.Register(routines_pkg_titulo_pagar::Funcao("ORVEX_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO", {routines_pkg_titulo_pagar::Entrada("P_SEQUENCIAL")},
                            [](routines_pkg_titulo_pagar::CallContext& ctx) {
                                if (ctx.args[0].IsNull()) return core::Variant();
                                db::BindList binds{{"K", ctx.args[0]}};
                                auto rs = ctx.session.Execute(
                                    "SELECT SUM(VALOR_PAGO) FROM ORVEX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO"
                                    " WHERE SEQUENCIAL_TITULO_ADIANTAMENTO = :K",
                                    binds);
                                return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
                            }));
}

}  // namespace server
