// ORVEX_FIN.PKG_TITULO_PAGAR: the amounts of a payable title on a date, as the payables
// list and editor show them. Amounts are in the title's own currency (index).
#include <algorithm>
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

struct Titulo {
    bool existe = false;
    double valor = 0, abatimento = 0, valorPago = 0, multa = 0, moraDiaria = 0, juros = 0;
    core::Variant vencimento, baixa;
};

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

Titulo LeTitulo(CallContext& ctx, const core::Variant& chave) {
    Titulo t;
    if (chave.IsNull()) return t;
    db::BindList binds{{"K", chave}};
    auto rs = ctx.session.Execute(
        "SELECT VALOR, ABATIMENTO, VALOR_PAGO, MULTA, MORA_DIARIA, VALOR_JUROS, DATA_VENCIMENTO, DATA_BAIXA "
        "FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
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
    return t;
}

// The day of a date argument; Null means today.
double Dia(const core::Variant& data) {
    return std::floor(data.IsNull() ? core::Clock::Now().Value() : data.AsDateTime().Value());
}

bool LiquidadoAte(const Titulo& t, double dia) { return !t.baixa.IsNull() && std::floor(t.baixa.AsDateTime().Value()) <= dia; }

// Payments made up to the day (bank payments and advances); a settled title without payment
// rows counts its stored paid value.
double Liquidado(CallContext& ctx, const core::Variant& chave, const Titulo& t, double dia) {
    db::BindList binds{{"K", chave}, {"D", core::DateTime(dia + 0.99999)}};
    auto rs = ctx.session.Execute(
        "SELECT NVL((SELECT SUM(VALOR_PAGO) FROM ORVEX_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :K "
        "AND DATA_PAGAMENTO <= :D), 0) + NVL((SELECT SUM(VALOR_PAGO) FROM ORVEX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO "
        "WHERE SEQUENCIAL_TITULO_PAGAR = :K AND DATA <= :D), 0) FROM DUAL",
        binds);
    const double pagamentos = Numero(rs.rows[0][0]);
    if (pagamentos == 0 && LiquidadoAte(t, dia)) return t.valorPago;
    return pagamentos;
}

double Aberto(CallContext& ctx, const core::Variant& chave, const Titulo& t, double dia) {
    if (!t.existe || LiquidadoAte(t, dia)) return 0;
    return std::max(0.0, t.valor - t.abatimento - Liquidado(ctx, chave, t, dia));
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
    catalog.Register(Funcao("ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_PAGO", {Entrada("P_SEQUENCIAL")}, [](CallContext& ctx) {
        const Titulo t = LeTitulo(ctx, ctx.args[0]);
        return t.existe ? core::Variant(t.valorPago) : core::Variant();
    }));
    // What was settled up to the date; the index argument is accepted for the callers'
    // sake: the amounts are kept in the title's own index already.
    catalog.Register(Funcao("ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO",
                            {Entrada("P_SEQUENCIAL"), Opcional("P_DATA"), Opcional("P_INDICE")}, [](CallContext& ctx) {
                                const Titulo t = LeTitulo(ctx, ctx.args[0]);
                                if (!t.existe) return core::Variant();
                                return core::Variant(Liquidado(ctx, ctx.args[0], t, Dia(ctx.args[1])));
                            }));
    // Value less rebate less what was settled up to the date (today without one); 0 once
    // the title is settled, never below 0.
    catalog.Register(Funcao("ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", {Entrada("P_SEQUENCIAL"), Opcional("P_DATA")},
                            [](CallContext& ctx) {
                                const Titulo t = LeTitulo(ctx, ctx.args[0]);
                                if (!t.existe) return core::Variant();
                                return core::Variant(Aberto(ctx, ctx.args[0], t, Dia(ctx.args[1])));
                            }));
    // The open value with the fine and the daily mora of the days after the due date, plus
    // the fixed interest; 0 once settled.
    catalog.Register(Funcao("ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO", {Entrada("P_SEQUENCIAL"), Opcional("P_DATA")},
                            [](CallContext& ctx) {
                                const Titulo t = LeTitulo(ctx, ctx.args[0]);
                                if (!t.existe) return core::Variant();
                                const double dia = Dia(ctx.args[1]);
                                if (LiquidadoAte(t, dia)) return core::Variant(0.0);
                                double v = Aberto(ctx, ctx.args[0], t, dia) + t.juros;
                                if (!t.vencimento.IsNull()) {
                                    const double atraso = dia - std::floor(t.vencimento.AsDateTime().Value());
                                    if (atraso > 0) v += t.multa + atraso * t.moraDiaria;
                                }
                                return core::Variant(v);
                            }));
}

}  // namespace server
