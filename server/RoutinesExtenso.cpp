// ORVEX.EXTENSO, ORVEX.EXTENSO_ESPANHOL and ORVEX.EXTENSO_INGLES: an amount in words, with the names of the currency
// of an index (ORVEX_FIN.INDICE, by its symbol); reports and notes print them as they come.
#include <cmath>
#include <string>

#include "platform/core/Errors.h"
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
    const char* en[4];
};
const Moeda kMoedas[] = {
    {"R$", {"real", "reais", "centavo", "centavos"}, {"real", "reales", "centavo", "centavos"},
     {"real", "reais", "cent", "cents"}},
    {"US$", {"dólar", "dólares", "centavo", "centavos"}, {"dólar", "dólares", "centavo", "centavos"},
     {"dollar", "dollars", "cent", "cents"}},
    {"₲", {"guarani", "guaranis", "centavo", "centavos"}, {"guaraní", "guaraníes", "céntimo", "céntimos"},
     {"guarani", "guaranis", "cent", "cents"}},
    {"GS", {"guarani", "guaranis", "centavo", "centavos"}, {"guaraní", "guaraníes", "céntimo", "céntimos"},
     {"guarani", "guaranis", "cent", "cents"}},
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

// A whole number in English words, short scale ("one hundred twenty-one thousand").
std::string NumeroIngles(long long n) {
    static const char* const unidades[] = {"zero",    "one",     "two",       "three",    "four",
                                           "five",    "six",     "seven",     "eight",    "nine",
                                           "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                           "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const dezenas[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    static const std::pair<long long, const char*> escalas[] = {
        {1000000000000LL, "trillion"}, {1000000000LL, "billion"}, {1000000LL, "million"}, {1000LL, "thousand"}};
    if (n < 20) return unidades[n];
    if (n < 100) return std::string(dezenas[n / 10]) + (n % 10 ? std::string("-") + unidades[n % 10] : "");
    if (n < 1000)
        return std::string(unidades[n / 100]) + " hundred" + (n % 100 ? " " + NumeroIngles(n % 100) : "");
    for (const auto& [valor, nome] : escalas)
        if (n >= valor) return NumeroIngles(n / valor) + " " + nome + (n % valor ? " " + NumeroIngles(n % valor) : "");
    return {};
}

// "twelve reais and five cents"; without currency names the plain number (cents as a fraction).
core::Variant PorExtensoIngles(db::engine::CallContext& ctx) {
    if (ctx.args[0].IsNull()) return core::Variant();
    const long long centavos = std::llround(std::fabs(ctx.args[0].AsFloat()) * 100);
    if (centavos >= 1000000000000000LL * 100) throw core::Exception("Valor muito grande para o extenso");
    const long long inteiro = centavos / 100, fracao = centavos % 100;
    const Moeda* m = MoedaDoIndice(ctx, ctx.args[1]);
    if (!m) {
        std::string t = NumeroIngles(inteiro);
        if (fracao) t += " and " + std::to_string(fracao) + "/100";
        return core::Variant(t);
    }
    std::string t;
    if (inteiro) t = NumeroIngles(inteiro) + " " + (inteiro == 1 ? m->en[0] : m->en[1]);
    if (fracao) t += (t.empty() ? "" : " and ") + NumeroIngles(fracao) + " " + (fracao == 1 ? m->en[2] : m->en[3]);
    if (t.empty()) t = std::string("zero ") + m->en[1];
    return core::Variant(t);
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
    // EXTENSO_INGLES(value, index = 1): the same in English ("twelve reais and five cents").
    catalog.Register(Extenso("ORVEX.EXTENSO_INGLES", PorExtensoIngles));
}

}  // namespace server
