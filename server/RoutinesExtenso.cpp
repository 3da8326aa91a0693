// ORVEX.EXTENSO and ORVEX.EXTENSO_ESPANHOL: an amount in words, with the names of the currency
// of an index (ORVEX_FIN.INDICE, by its symbol); reports and notes print them as they come.
#include <string>

#include "platform/core/Extenso.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace {

// A currency's names in Portuguese and in Spanish, by the index's symbol.
struct Moeda {
    const char* cifra;
    const char* pt[4];  // unit, units, cent, cents
    const char* es[4];
};
const Moeda kMoedas[] = {
    {"R$", {"real", "reais", "centavo", "centavos"}, {"real", "reales", "centavo", "centavos"}},
    {"US$", {"dólar", "dólares", "centavo", "centavos"}, {"dólar", "dólares", "centavo", "centavos"}},
    {"₲", {"guarani", "guaranis", "centavo", "centavos"}, {"guaraní", "guaraníes", "céntimo", "céntimos"}},
    {"GS", {"guarani", "guaranis", "centavo", "centavos"}, {"guaraní", "guaraníes", "céntimo", "céntimos"}},
};

// The index's currency, none for an unknown index or one that is no currency (plain number).
const Moeda* MoedaDoIndice(db::engine::CallContext& ctx, const core::Variant& indice) {
    if (indice.IsNull()) return nullptr;
    db::BindList b{{"I", indice}};
    auto rs = ctx.session.Execute("SELECT UPPER(TRIM(CIFRA)) FROM ORVEX_FIN.INDICE WHERE CODIGO_INDICE = :I", b);
    if (rs.rows.empty() || rs.rows[0][0].IsNull()) return nullptr;
    const std::string cifra = rs.rows[0][0].AsString();
    for (const Moeda& m : kMoedas)
        if (cifra == m.cifra) return &m;
    return nullptr;
}

template <class E>
core::Variant PorExtenso(db::engine::CallContext& ctx, bool espanhol) {
    if (ctx.args[0].IsNull()) return core::Variant();
    E extenso;
    const Moeda* m = MoedaDoIndice(ctx, ctx.args[1]);
    const char* const* n = m ? (espanhol ? m->es : m->pt) : nullptr;
    extenso.Moeda = n ? n[0] : "";
    extenso.MoedaPlural = n ? n[1] : "";
    extenso.Centavo = n ? n[2] : "";
    extenso.CentavoPlural = n ? n[3] : "";
    extenso.SetValor(ctx.args[0].AsFloat());
    return core::Variant(extenso.Texto());
}

db::engine::Routine Extenso(const char* nome, std::function<core::Variant(db::engine::CallContext&)> corpo) {
    db::engine::Routine r;
    r.name = nome;
    r.params = {db::engine::RoutineParam{"P_VALOR", false, false, {}},
                db::engine::RoutineParam{"P_CODIGO_INDICE", false, true, core::Variant(int64_t{1})}};
    r.body = std::move(corpo);
    return r;
}

}  // namespace

void RegisterRoutinesExtenso(db::engine::Catalog& catalog) {
    // EXTENSO(value, index = 1): the value in Portuguese words with the index's currency names
    // ("doze reais e cinco centavos"); an index that is no known currency gives the plain number;
    // Null gives Null. Callers strip "reais"/"real" to spell a count.
    catalog.Register(Extenso("ORVEX.EXTENSO", [](db::engine::CallContext& ctx) {
        return PorExtenso<core::Extenso>(ctx, false);
    }));
    // EXTENSO_ESPANHOL(value, index = 1): the same in Spanish ("veintiún guaraníes").
    catalog.Register(Extenso("ORVEX.EXTENSO_ESPANHOL", [](db::engine::CallContext& ctx) {
        return PorExtenso<core::ExtensoEspanhol>(ctx, true);
    }));
}

}  // namespace server
