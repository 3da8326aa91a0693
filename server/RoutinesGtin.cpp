// ORVEX.VALIDA_GTIN: whether a text is a GTIN a tax authority accepts; the NF-e items offer a
// registered GTIN-14 only when it is.
#include <cctype>
#include <string>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace routines_gtin {

// GTIN-8, 12, 13 or 14, digits only, with the modulo-10 check digit (weights 3 and 1 from the
// right) and not all zeros.
bool GtinValido(const std::string& gtin) {
    const size_t n = gtin.size();
    if (n != 8 && n != 12 && n != 13 && n != 14) return false;
    int soma = 0;
    bool algumNaoZero = false;
    for (size_t i = 0; i < n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(gtin[i]))) return false;
        if (gtin[i] != '0') algumNaoZero = true;
    }
    if (!algumNaoZero) return false;
    for (size_t i = 0; i + 1 < n; ++i) {
        const int d = gtin[n - 2 - i] - '0';
        soma += (i % 2 == 0) ? d * 3 : d;
    }
    return (10 - soma % 10) % 10 == gtin[n - 1] - '0';
}

}  // namespace routines_gtin

void RegisterRoutinesGtin(db::engine::Catalog& catalog) {
    // VALIDA_GTIN(gtin): 1 for a valid GTIN, 0 otherwise (Null included).
    db::engine::Routine r;
    r.name = "ORVEX.VALIDA_GTIN";
    r.isFunction = true;
    r.params = {db::engine::RoutineParam{"P_GTIN", false, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant(int64_t{0});
        return core::Variant(int64_t{routines_gtin::GtinValido(ctx.args[0].AsString()) ? 1 : 0});
    };
    catalog.Register(std::move(r));
}

}  // namespace server
