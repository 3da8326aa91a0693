#pragma once
#include <string_view>

#include "platform/db/Connection.h"

namespace db::engine {

class Session;

// Runs an anonymous PL/SQL block (DECLARE ... / BEGIN ... END;) inside the session.
// Bind variables are read from and written back to binds. Raises core::DatabaseError.
void RunPlsqlBlock(Session& session, std::string_view block, BindList& binds);

// True when the statement is a PL/SQL block rather than a SQL statement.
bool IsPlsqlBlock(std::string_view sql);

}  // namespace db::engine
