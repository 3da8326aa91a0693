#pragma once
// Internal to the engine: the privilege checks of a session.
#include <string>

#include "platform/db/engine/Privileges.h"
#include "platform/db/engine/SessionImpl.h"

struct sqlite3;

namespace db::engine {

// The grant tables and the grants every session has (the dictionary views, DUAL).
void InitPrivilegeTables(sqlite3* db);

// Refuses a statement whose objects the session may not use, or DDL on a schema it does not own.
void CheckStatement(Session::Impl& session, const Translation& tr);

// Refuses SET ROLE of a role without password that was not granted to the session's user.
void CheckRoleGranted(Session::Impl& session, const std::string& role);

// Runs GRANT, REVOKE, CREATE/ALTER/DROP USER or CREATE/DROP ROLE.
void RunAccountStatement(Session::Impl& session, const AccountStatement& st);

// Calls a server routine after checking EXECUTE on it; the routine runs with its owner's rights.
core::Variant CallRoutine(Session::Impl& session, const Routine& routine, std::vector<core::Variant>& args);

// Statements run inside it are not checked (the server's own work on behalf of a session).
class DefinerRights {
public:
    explicit DefinerRights(Session::Impl& s) : s_(s) { ++s_.definerDepth; }
    ~DefinerRights() { --s_.definerDepth; }
    DefinerRights(const DefinerRights&) = delete;
    DefinerRights& operator=(const DefinerRights&) = delete;

private:
    Session::Impl& s_;
};

}  // namespace db::engine
