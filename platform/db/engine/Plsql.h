#pragma once
#include <string_view>

#include "platform/db/Connection.h"

namespace db::engine {

class Session;

// Runs an anonymous PL/SQL block (DECLARE ... / BEGIN ... END;) inside the session.
// Bind variables are read from binds; those the block assigns (:x := ..., OUT arguments,
// SELECT ... INTO :x) are written back, and added when the caller did not pass them.
// Expressions and SQL statements run through the session, so the engine's SQL functions
// work in them. COMMIT and ROLLBACK act on the whole session. The caller (Session::Execute)
// wraps the call in a savepoint, so an error leaving the block undoes its own uncommitted work.
// Raises core::DatabaseError: ORA-06550 with a PLS- text for syntax and name errors, otherwise
// the server's error as raised (ORA-00001, ORA-01403, ORA-20001 of RAISE_APPLICATION_ERROR ...).
void RunPlsqlBlock(Session& session, std::string_view block, BindList& binds);

// True when the statement is a PL/SQL block rather than a SQL statement.
bool IsPlsqlBlock(std::string_view sql);

}  // namespace db::engine
