// The point of sale's value format for the CF-e and NFC-e tag layouts (ORVEX_PDV.FORMAT_VALOR_NFCE).
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {
namespace routines_sat {

// Callers rely on: the value rounded half away from zero to the decimals given, written with
// a full stop and exactly that many decimals, no thousands separator ("1234.50"); Null for Null.
core::Variant FormatValorNfce(db::engine::CallContext& ctx) {
    if (ctx.args[0].IsNull()) return core::Variant();
    const int casas = ctx.args[1].IsNull() ? 2 : static_cast<int>(ctx.args[1].AsFloat());
    const double escala = std::pow(10.0, casas);
    const double v = ctx.args[0].AsFloat();
    const double arredondado = std::round(std::fabs(v) * escala + 1e-9) / escala;
    char texto[64];
    std::snprintf(texto, sizeof texto, "%s%.*f", v < 0 && arredondado != 0 ? "-" : "", casas, arredondado);
    return core::Variant(std::string(texto));
}

}  // namespace routines_sat

void RegisterRoutinesSat(db::engine::Catalog& catalog) {
    db::engine::Routine r;
    r.name = "ORVEX_PDV.FORMAT_VALOR_NFCE";
    r.isFunction = true;
    r.params = {db::engine::RoutineParam{"P_VALOR", false, false, {}},
                db::engine::RoutineParam{"P_CASAS", false, false, {}}};
    r.body = routines_sat::FormatValorNfce;
    r.effect = db::engine::Routine::Effect::ReadsOnly;
    catalog.Register(std::move(r));
}

}  // namespace server
