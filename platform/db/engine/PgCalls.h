#pragma once
// Internal to the engine: server routines called inside a statement on PostgreSQL, which the front
// computes for the database.
#include <functional>
#include <memory>

#include "platform/db/engine/SessionImpl.h"

namespace db::engine {

// Runs a statement that calls routines (Translation::frontCalls) until every call it makes has its
// result: after a run that met calls without one, what it wrote is taken back, the front computes
// them and runs it again. A result that teaches a routine's type has the statement translated again.
void RunPostgresWithCalls(Session::Impl& session, std::shared_ptr<const Translation>& tr,
                          const std::function<std::shared_ptr<const Translation>()>& translateAgain,
                          const std::function<void(const Translation&)>& run);

// The session's table of the results, made when its connection opens.
inline constexpr const char* kPostgresCallsTableSql =
    "CREATE TEMP TABLE IF NOT EXISTS ora_calls (routine text NOT NULL, arguments text NOT NULL, result text, "
    "PRIMARY KEY (routine, arguments))";
// The keys the statement triggers of a keyed row hook record for the session (pg/Functions.sql).
inline constexpr const char* kPostgresHookKeysTableSql = "CREATE TEMP TABLE IF NOT EXISTS ora_hook_keys (k text)";

}  // namespace db::engine
