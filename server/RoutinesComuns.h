#pragma once
// Small pieces several server routine files share.
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/engine/Catalog.h"

namespace server {

// The values of the query's first column joined by ", " down the rows; Null without any.
core::Variant ValoresJuntos(db::engine::CallContext& ctx, const std::string& sql, db::BindList binds);

}  // namespace server
