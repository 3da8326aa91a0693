// Server functions read by the outside-service integrations.
#include <cctype>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

void RegisterRoutinesIntegracoes(db::engine::Catalog& catalog) {
    // The digits of a text, in order (Null for Null): document numbers compared whatever
    // separators they were typed with.
    db::engine::Routine r;
    r.name = "ORVEX.SO_NUMERO";
    r.isFunction = true;
    r.params = {db::engine::RoutineParam{"P_TEXTO", false, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant();
        std::string out;
        for (char c : ctx.args[0].AsString())
            if (std::isdigit(static_cast<unsigned char>(c))) out += c;
        return out.empty() ? core::Variant() : core::Variant(out);
    };
    catalog.Register(std::move(r));
}

}  // namespace server
