#pragma once
// Internal to the engine: what a statement needs of the session's privileges.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace db::engine {

enum class Privilege { Select, Insert, Update, Delete, Execute };
const char* PrivilegeName(Privilege p);

// A table, view or routine package a statement reads, writes or calls.
struct ObjectUse {
    ObjectUse() = default;
    ObjectUse(std::string s, std::string n, Privilege p = Privilege::Select, bool seq = false)
        : schema(std::move(s)), name(std::move(n)), privilege(p), sequence(seq) {}
    std::string schema;
    std::string name;
    Privilege privilege = Privilege::Select;
    bool sequence = false;
    std::string routine;  // EXECUTE of a package routine: "PACKAGE.ROUTINE"
};

// GRANT, REVOKE, CREATE/ALTER/DROP USER and CREATE/DROP ROLE.
struct AccountStatement {
    enum class Op { None, CreateUser, AlterUser, DropUser, CreateRole, DropRole, GrantObject, RevokeObject, GrantRole, RevokeRole };
    Op op = Op::None;
    std::string user, password;           // CREATE/ALTER/DROP USER, CREATE/DROP ROLE
    std::vector<std::string> privileges;  // object privileges, or the roles granted
    std::string schema, object;           // object "*": every object of the schema (ON SCHEMA)
    std::vector<std::string> grantees;
};

// The account statement the text holds; Op::None when it is another statement.
// core::DatabaseError with an ORA code when it is one but malformed.
AccountStatement ParseAccountStatement(std::string_view sql);

}  // namespace db::engine
