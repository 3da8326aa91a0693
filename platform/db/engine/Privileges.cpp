#include "platform/db/engine/Privileges.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/db/engine/Access.h"
#include "platform/db/engine/Tokenizer.h"

namespace db::engine {

namespace privileges {

[[noreturn]] void Ora(int code, const std::string& text) {
    throw core::DatabaseError(code, fmt::format("ORA-{:05d}: {}", code, text));
}

[[noreturn]] void Insufficient() { Ora(1031, "insufficient privileges"); }

// ------------------------------------------------------------------ parsing

class Words {
public:
    explicit Words(std::string_view sql) : t_(Tokenize(sql)) {}
    const Token& Cur() const { return t_[i_]; }
    bool Word(const char* w) const { return t_[i_].IsWord(w); }
    bool Accept(const char* w) {
        if (!Word(w)) return false;
        ++i_;
        return true;
    }
    bool AcceptOp(const char* o) {
        if (!t_[i_].IsOp(o)) return false;
        ++i_;
        return true;
    }
    void Expect(const char* w, int code, const char* text) {
        if (!Accept(w)) Ora(code, text);
    }
    bool AtEnd() const { return t_[i_].kind == TokenKind::End; }
    // A name: unquoted names read upper-case, quoted ones as written.
    std::string Name(int code, const char* text) {
        const Token& t = t_[i_];
        if (t.kind == TokenKind::Identifier) {
            ++i_;
            return UpperAscii(t.text);
        }
        if (t.kind == TokenKind::QuotedIdentifier) {
            ++i_;
            return t.text;
        }
        Ora(code, text);
    }
    // A password is case-sensitive as typed, quoted or not.
    std::string Password() {
        const Token& t = t_[i_];
        if (t.kind != TokenKind::Identifier && t.kind != TokenKind::QuotedIdentifier)
            Ora(988, "missing or invalid password(s)");
        ++i_;
        return t.text;
    }

private:
    std::vector<Token> t_;
    size_t i_ = 0;
};

bool IsObjectPrivilege(const std::string& w) {
    return w == "SELECT" || w == "INSERT" || w == "UPDATE" || w == "DELETE" || w == "EXECUTE" || w == "ALL";
}

void ParseGrantOrRevoke(Words& w, AccountStatement& st, bool grant) {
    do {
        std::string p = w.Name(990, "missing or invalid privilege");
        if (p == "ALL") w.Accept("PRIVILEGES");
        // GRANT SELECT ANY TABLE ON SCHEMA s: every object of the schema
        if (w.Accept("ANY")) w.Name(990, "missing or invalid privilege");
        st.privileges.push_back(p);
    } while (w.AcceptOp(","));
    const bool onObject = w.Accept("ON");
    if (onObject) {
        for (const auto& p : st.privileges)
            if (!IsObjectPrivilege(p)) Ora(990, "missing or invalid privilege");
        if (w.Accept("SCHEMA")) {
            st.schema = w.Name(1918, "user does not exist");
            st.object = "*";
        } else {
            std::string a = w.Name(903, "invalid table name");
            if (w.AcceptOp(".")) {
                st.schema = a;
                st.object = w.Name(903, "invalid table name");
                // a routine of a package
                if (w.AcceptOp(".")) st.object += "." + w.Name(903, "invalid table name");
            } else {
                st.object = a;
            }
        }
        st.op = grant ? AccountStatement::Op::GrantObject : AccountStatement::Op::RevokeObject;
    } else {
        st.op = grant ? AccountStatement::Op::GrantRole : AccountStatement::Op::RevokeRole;
    }
    if (grant) w.Expect("TO", 905, "missing keyword");
    else w.Expect("FROM", 905, "missing keyword");
    do st.grantees.push_back(w.Name(987, "missing or invalid username(s)"));
    while (w.AcceptOp(","));
    if (grant && w.Accept("WITH")) {
        w.Accept("GRANT");
        w.Accept("ADMIN");
        w.Accept("OPTION");
    }
    if (!w.AtEnd()) Ora(933, "SQL command not properly ended");
}

}  // namespace

const char* PrivilegeName(Privilege p) {
    switch (p) {
        case Privilege::Select: return "SELECT";
        case Privilege::Insert: return "INSERT";
        case Privilege::Update: return "UPDATE";
        case Privilege::Delete: return "DELETE";
        case Privilege::Execute: return "EXECUTE";
    }
    return "";
}

AccountStatement ParseAccountStatement(std::string_view sql) {
    AccountStatement st;
    // most statements are queries and DML: not worth tokenizing twice
    size_t b = sql.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return st;
    const std::string first = UpperAscii(sql.substr(b, 6));
    if (first.rfind("SELECT", 0) == 0 || first.rfind("INSERT", 0) == 0 || first.rfind("UPDATE", 0) == 0 ||
        first.rfind("DELETE", 0) == 0 || first.rfind("WITH", 0) == 0 || first[0] == '(')
        return st;
    privileges::Words w(sql);
    if (w.Accept("GRANT")) {
        privileges::ParseGrantOrRevoke(w, st, true);
    } else if (w.Accept("REVOKE")) {
        privileges::ParseGrantOrRevoke(w, st, false);
    } else if (const bool create = w.Word("CREATE"); create || w.Word("ALTER")) {
        w.Accept(create ? "CREATE" : "ALTER");
        if (w.Accept("USER")) {
            st.op = create ? AccountStatement::Op::CreateUser : AccountStatement::Op::AlterUser;
            st.user = w.Name(1935, "missing user or role name");
            if (w.Accept("IDENTIFIED")) {
                w.Expect("BY", 988, "missing or invalid password(s)");
                st.password = w.Password();
            } else if (create) {
                privileges::Ora(988, "missing or invalid password(s)");
            }
        } else if (create && w.Accept("ROLE")) {
            st.op = AccountStatement::Op::CreateRole;
            st.user = w.Name(1937, "missing or invalid role name");
        }
    } else if (w.Accept("DROP")) {
        if (w.Accept("USER")) {
            st.op = AccountStatement::Op::DropUser;
            st.user = w.Name(1935, "missing user or role name");
        } else if (w.Accept("ROLE")) {
            st.op = AccountStatement::Op::DropRole;
            st.user = w.Name(1937, "missing or invalid role name");
        }
    }
    return st;
}

// ------------------------------------------------------------------ the grant tables

namespace privileges {

const char* kPrivilegeSql = R"SQL(
CREATE TABLE IF NOT EXISTS "SYS$OBJAUTH" ("GRANTEE" TEXT NOT NULL, "OWNER" TEXT NOT NULL, "NAME" TEXT NOT NULL,
  "PRIVILEGE" TEXT NOT NULL, PRIMARY KEY ("GRANTEE", "OWNER", "NAME", "PRIVILEGE"));
INSERT OR IGNORE INTO "SYS$OBJAUTH" VALUES ('PUBLIC', 'SYS', 'DUAL', 'SELECT');
-- "UPDATE DUAL SET DUMMY = DUMMY" is how the framework makes a cached update write nothing: the
-- logins that write are granted it, not everyone (an update left open would hold every writer)
DELETE FROM "SYS$OBJAUTH" WHERE "GRANTEE" = 'PUBLIC' AND "OWNER" = 'SYS' AND "NAME" = 'DUAL' AND "PRIVILEGE" = 'UPDATE';
INSERT OR IGNORE INTO "SYS$OBJAUTH" VALUES ('PUBLIC', 'SYS', 'ALL_USERS', 'SELECT');
INSERT OR IGNORE INTO "SYS$OBJAUTH" VALUES ('PUBLIC', 'SYS', 'ALL_TAB_COLUMNS', 'SELECT');
INSERT OR IGNORE INTO "SYS$OBJAUTH" VALUES ('PUBLIC', 'SYS', 'USER$', 'SELECT');
INSERT OR IGNORE INTO "SYS$OBJAUTH" VALUES ('PUBLIC', 'SYS', 'SYSAUTH$', 'SELECT');
INSERT OR IGNORE INTO "SYS$OBJAUTH" VALUES ('PUBLIC', 'SYS', 'ROLES', 'SELECT');
)SQL";

// The grant tables' SQL is written for SQLite ("SYS$T", ?N); on PostgreSQL they are "SYS"."T" and $N.
std::string ForEngine(const Session::Impl& s, std::string sql) {
    if (s.db) return sql;
    std::string out;
    out.reserve(sql.size() + 16);
    for (size_t i = 0; i < sql.size(); ++i) {
        if (sql.compare(i, 5, "\"SYS$") == 0) {
            out += "\"SYS\".\"";
            i += 4;
        } else if (sql[i] == '?' && i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1]))) {
            out += '$';
        } else {
            out += sql[i];
        }
    }
    return out;
}

struct Stmt {
    Stmt(Session::Impl& s, const std::string& sql) : st_(s.storage->Prepare(ForEngine(s, sql))) {}
    Stmt& Bind(const std::string& text) {
        st_->Bind(++n_, core::Variant(text));
        return *this;
    }
    Stmt& Bind(int64_t v) {
        st_->Bind(++n_, core::Variant(v));
        return *this;
    }
    bool Step() { return st_->Step(); }
    std::string Text(int i) const {
        core::Variant v = st_->Column(i);
        return v.IsNull() ? "" : v.AsString();
    }
    int64_t Int(int i) const { return st_->Column(i).AsInteger(); }

private:
    std::unique_ptr<StorageStatement> st_;
    int n_ = 0;
};

bool Enforced(const Session::Impl& s) { return !s.srv->administrator.empty() && s.definerDepth == 0; }

// A write inside a routine that does not declare one answers to the caller's rights.
bool CheckedWrite(const Session::Impl& s, const ObjectUse& u) {
    return !s.srv->administrator.empty() && s.readingDepth > 0 && u.privilege != Privilege::Select &&
           u.privilege != Privilege::Execute;
}

bool IsAdministrator(const Session::Impl& s) {
    return s.state.user == "SYS" || s.state.user == s.srv->administrator;
}

std::string Key(const std::string& owner, const std::string& name, const std::string& privilege) {
    return owner + '\x01' + name + '\x01' + privilege;
}

// The grants of the user, PUBLIC and the enabled roles (with the roles granted to them).
const GrantCache& Grants(Session::Impl& s) {
    std::string who = s.state.user;
    for (const auto& r : s.state.roles) who += '\x02' + r;
    const uint64_t version = s.srv->grantsVersion.load();
    GrantCache& c = s.grants;
    if (c.version == version && c.who == who) return c;
    c.version = version;
    c.who = who;
    c.grants.clear();
    c.objects.clear();
    std::string roles;
    for (const auto& r : s.state.roles) roles += (roles.empty() ? "" : ", ") + QuoteString(r);
    std::string sql = "WITH RECURSIVE r(id) AS (SELECT \"ROLE_ID\" FROM \"SYS$ROLES\" WHERE \"NAME\" IN (" +
                      (roles.empty() ? std::string("NULL") : roles) +
                      ") UNION SELECT a.\"PRIVILEGE#\" FROM \"SYS$SYSAUTH$\" a JOIN r ON a.\"GRANTEE#\" = r.id) "
                      "SELECT \"OWNER\", \"NAME\", \"PRIVILEGE\" FROM \"SYS$OBJAUTH\" WHERE \"GRANTEE\" IN (?1, 'PUBLIC') "
                      "OR \"GRANTEE\" IN (SELECT \"NAME\" FROM \"SYS$ROLES\" WHERE \"ROLE_ID\" IN (SELECT id FROM r))";
    Stmt st(s, sql);
    st.Bind(s.state.user);
    while (st.Step()) {
        c.grants.insert(Key(st.Text(0), st.Text(1), st.Text(2)));
        c.objects.insert(st.Text(0) + '\x01' + st.Text(1));
    }
    return c;
}

// Whether the session may use the object; throws the error Oracle gives when not.
void CheckUse(Session::Impl& s, const ObjectUse& u) {
    // The accounts are the server's alone.
    if (u.schema == "SYS" && u.name == "USERS") {
        if (s.state.user != "SYS") Ora(942, "table or view does not exist");
        return;
    }
    if (IsAdministrator(s) || s.state.user == u.schema) return;
    const GrantCache& g = Grants(s);
    const char* p = PrivilegeName(u.privilege);
    if (g.grants.count(Key(u.schema, u.name, p)) || g.grants.count(Key(u.schema, "*", p))) return;
    // a routine may be granted alone, apart from its package
    if (!u.routine.empty() && g.grants.count(Key(u.schema, u.routine, p))) return;
    if (g.objects.count(u.schema + '\x01' + u.name) || g.objects.count(u.schema + "\x01*")) Insufficient();
    if (u.privilege == Privilege::Execute) Ora(904, "\"" + u.schema + "\".\"" + u.name + "\": invalid identifier");
    if (u.sequence) Ora(2289, "sequence does not exist");
    Ora(942, "table or view does not exist");
}

bool UserExists(Session::Impl& s, const std::string& name, int64_t* id = nullptr) {
    Stmt st(s, "SELECT \"USER_ID\" FROM \"SYS$USERS\" WHERE \"USERNAME\" = ?1");
    st.Bind(name);
    if (!st.Step()) return false;
    if (id) *id = st.Int(0);
    return true;
}

bool RoleExists(Session::Impl& s, const std::string& name, int64_t* id = nullptr) {
    Stmt st(s, "SELECT \"ROLE_ID\" FROM \"SYS$ROLES\" WHERE \"NAME\" = ?1");
    st.Bind(name);
    if (!st.Step()) return false;
    if (id) *id = st.Int(0);
    return true;
}

bool SequenceExists(Session::Impl& s, const std::string& schema, const std::string& name) {
    if (!s.db) return !s.SequenceSchema(schema, name).empty();
    Stmt st(s, "SELECT 1 FROM \"ORA$SEQ\" WHERE OWNER = ?1 AND NAME = ?2");
    st.Bind(schema).Bind(name);
    return st.Step();
}

void Write(Session::Impl& s, const std::string& sql, const std::vector<std::string>& binds) {
    Stmt st(s, sql);
    for (const auto& b : binds) st.Bind(b);
    st.Step();
}

void GrantObject(Session::Impl& s, const AccountStatement& st, bool grant) {
    std::string schema = st.schema;
    if (schema.empty()) schema = s.state.user;
    if (!IsAdministrator(s) && s.state.user != schema) Insufficient();
    // packages have no entry of their own: a routine of the package makes it known
    if (st.object != "*" && !s.FindTable(schema, st.object) && !s.srv->catalog.Find(schema + "." + st.object) &&
        !s.srv->catalog.HasPrefix(schema + "." + st.object + ".") && !SequenceExists(s, schema, st.object))
        Ora(942, "table or view does not exist");
    std::vector<std::string> privileges;
    for (const auto& p : st.privileges) {
        if (p == "ALL") privileges.insert(privileges.end(), {"SELECT", "INSERT", "UPDATE", "DELETE", "EXECUTE"});
        else privileges.push_back(p);
    }
    for (const auto& who : st.grantees) {
        if (who != "PUBLIC" && !UserExists(s, who) && !RoleExists(s, who))
            Ora(1917, "user or role '" + who + "' does not exist");
        for (const auto& p : privileges)
            Write(s,
                  grant ? "INSERT INTO \"SYS$OBJAUTH\" VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO NOTHING"
                        : "DELETE FROM \"SYS$OBJAUTH\" WHERE \"GRANTEE\" = ?1 AND \"OWNER\" = ?2 AND \"NAME\" = ?3 AND \"PRIVILEGE\" = ?4",
                  {who, schema, st.object, p});
    }
}

void GrantRole(Session::Impl& s, const AccountStatement& st, bool grant) {
    if (!IsAdministrator(s)) Insufficient();
    for (const auto& role : st.privileges) {
        int64_t roleId = 0;
        if (!RoleExists(s, role, &roleId)) Ora(1919, "role '" + role + "' does not exist");
        for (const auto& who : st.grantees) {
            int64_t id = 0;
            if (!UserExists(s, who, &id) && !RoleExists(s, who, &id))
                Ora(1917, "user or role '" + who + "' does not exist");
            Stmt del(s, "DELETE FROM \"SYS$SYSAUTH$\" WHERE \"GRANTEE#\" = ?1 AND \"PRIVILEGE#\" = ?2");
            del.Bind(id).Bind(roleId).Step();
            if (!grant) continue;
            Stmt ins(s,
                     "INSERT INTO \"SYS$SYSAUTH$\" (\"GRANTEE#\", \"PRIVILEGE#\", \"SEQUENCE#\", \"OPTION$\") "
                     "SELECT ?1, ?2, COALESCE(MAX(\"SEQUENCE#\"), 0) + 1, 0 FROM \"SYS$SYSAUTH$\"");
            ins.Bind(id).Bind(roleId).Step();
        }
    }
}

void UserStatement(Session::Impl& s, const AccountStatement& st) {
    using Op = AccountStatement::Op;
    const bool own = st.op == Op::AlterUser && st.user == s.state.user;
    if (!IsAdministrator(s) && !own) Insufficient();
    const bool exists = UserExists(s, st.user) || RoleExists(s, st.user);
    if (st.op == Op::CreateUser || st.op == Op::CreateRole) {
        if (exists) Ora(1920, "user name '" + st.user + "' conflicts with another user or role name");
    } else if (!exists) {
        Ora(st.op == Op::DropRole ? 1919 : 1918, (st.op == Op::DropRole ? "role '" : "user '") + st.user + "' does not exist");
    }
    switch (st.op) {
        case Op::CreateUser:
        case Op::AlterUser:
            if (!s.srv->accountHooks.setPassword) Ora(1031, "insufficient privileges");
            if (st.password.empty()) Ora(988, "missing or invalid password(s)");
            s.srv->accountHooks.setPassword(*s.self, st.user, st.password, st.op == Op::CreateUser);
            break;
        case Op::DropUser:
            if (st.user == s.state.user || st.user == s.srv->administrator || st.user == "SYS") Ora(1940, "cannot drop a user that is currently connected");
            Write(s, "DELETE FROM \"SYS$USERS\" WHERE \"USERNAME\" = ?1", {st.user});
            Write(s, "DELETE FROM \"SYS$OBJAUTH\" WHERE \"GRANTEE\" = ?1", {st.user});
            break;
        case Op::CreateRole:
            Write(s,
                  "INSERT INTO \"SYS$ROLES\" (\"ROLE_ID\", \"NAME\") SELECT CASE WHEN MAX(\"ROLE_ID\") > 1000 THEN MAX(\"ROLE_ID\") ELSE 1000 END + 1, ?1 FROM \"SYS$ROLES\"",
                  {st.user});
            break;
        case Op::DropRole:
            Write(s, "DELETE FROM \"SYS$SYSAUTH$\" WHERE \"PRIVILEGE#\" = (SELECT \"ROLE_ID\" FROM \"SYS$ROLES\" WHERE \"NAME\" = ?1)",
                  {st.user});
            Write(s, "DELETE FROM \"SYS$ROLES\" WHERE \"NAME\" = ?1", {st.user});
            Write(s, "DELETE FROM \"SYS$OBJAUTH\" WHERE \"GRANTEE\" = ?1", {st.user});
            break;
        default: break;
    }
}

}  // namespace

void Session::Impl::Using(const ObjectUse& use) {
    if (privileges::Enforced(*this) || privileges::CheckedWrite(*this, use)) privileges::CheckUse(*this, use);
}

void InitPrivilegeTables(sqlite3* db) {
    char* err = nullptr;
    if (sqlite3_exec(db, privileges::kPrivilegeSql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        privileges::Ora(600, "internal error code, arguments: [sqlite], [" + msg + "]");
    }
}

void CheckStatement(Session::Impl& s, const Translation& tr) {
    if (!privileges::Enforced(s)) {
        for (const auto& u : tr.uses)
            if (privileges::CheckedWrite(s, u)) privileges::CheckUse(s, u);
        return;
    }
    if (tr.kind == StmtKind::Ddl) {
        for (const auto& schema : tr.ddlSchemas)
            if (!privileges::IsAdministrator(s) && s.state.user != schema) privileges::Insufficient();
    }
    for (const auto& u : tr.uses) privileges::CheckUse(s, u);
}

void CheckRoleGranted(Session::Impl& s, const std::string& role) {
    if (!privileges::Enforced(s) || privileges::IsAdministrator(s)) return;
    privileges::Stmt st(s,
            "SELECT 1 FROM \"SYS$SYSAUTH$\" a JOIN \"SYS$ROLES\" r ON r.\"ROLE_ID\" = a.\"PRIVILEGE#\" "
            "JOIN \"SYS$USERS\" u ON u.\"USER_ID\" = a.\"GRANTEE#\" WHERE r.\"NAME\" = ?1 AND u.\"USERNAME\" = ?2");
    st.Bind(role).Bind(s.state.user);
    if (!st.Step()) privileges::Ora(1924, "role '" + role + "' not granted or does not exist");
}

void RunAccountStatement(Session::Impl& s, const AccountStatement& st) {
    using Op = AccountStatement::Op;
    DefinerRights rights(s);
    switch (st.op) {
        case Op::GrantObject: privileges::GrantObject(s, st, true); break;
        case Op::RevokeObject: privileges::GrantObject(s, st, false); break;
        case Op::GrantRole: privileges::GrantRole(s, st, true); break;
        case Op::RevokeRole: privileges::GrantRole(s, st, false); break;
        case Op::None: return;
        default: privileges::UserStatement(s, st); break;
    }
    ++s.srv->grantsVersion;
}

core::Variant CallRoutine(Session::Impl& s, const Routine& routine, std::vector<core::Variant>& args) {
    if (privileges::Enforced(s)) {
        // "SCHEMA.PACKAGE.ROUTINE" or "SCHEMA.ROUTINE": the grant is on the package or routine
        const std::string& n = routine.name;
        size_t dot = n.find('.');
        if (dot != std::string::npos) {
            size_t end = n.find('.', dot + 1);
            ObjectUse use{n.substr(0, dot), n.substr(dot + 1, end == std::string::npos ? end : end - dot - 1),
                          Privilege::Execute};
            use.routine = n.substr(dot + 1);
            privileges::CheckUse(s, use);
        }
    }
    DefinerRights rights(s);
    struct Reading {
        Session::Impl& s;
        bool on;
        ~Reading() { s.readingDepth -= on; }
    } reading{s, !routine.Writes()};
    s.readingDepth += reading.on;
    CallContext ctx{*s.self, s.CurrentState(), args};
    return routine.body(ctx);
}

}  // namespace db::engine
