#include "platform/db/engine/Server.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/core/Errors.h"
#include "platform/db/engine/Access.h"
#include "platform/db/engine/Format.h"
#include "platform/db/engine/Plsql.h"
#include "platform/db/engine/SessionImpl.h"
#include "platform/db/engine/Tokenizer.h"

namespace db::engine {

namespace {

[[noreturn]] void Ora(int code, const std::string& text) {
    throw core::DatabaseError(code, fmt::format("ORA-{:05d}: {}", code, text));
}

void ExecRaw(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        Ora(600, "internal error code, arguments: [sqlite], [" + msg + "]");
    }
}

// Cheap test before the full block check: the first word is BEGIN or DECLARE.
bool MaybeBlock(std::string_view sql) {
    size_t i = 0;
    while (i < sql.size()) {
        if (std::isspace(static_cast<unsigned char>(sql[i]))) {
            ++i;
        } else if (sql.compare(i, 2, "--") == 0) {
            while (i < sql.size() && sql[i] != '\n') ++i;
        } else if (sql.compare(i, 2, "/*") == 0) {
            size_t e = sql.find("*/", i + 2);
            i = e == std::string_view::npos ? sql.size() : e + 2;
        } else {
            break;
        }
    }
    auto word = [&](const char* w) {
        size_t n = std::strlen(w);
        if (i + n > sql.size()) return false;
        for (size_t k = 0; k < n; ++k)
            if (std::toupper(static_cast<unsigned char>(sql[i + k])) != w[k]) return false;
        return i + n == sql.size() || !(std::isalnum(static_cast<unsigned char>(sql[i + n])) || sql[i + n] == '_');
    };
    return word("BEGIN") || word("DECLARE");
}

VT VtOf(const core::Variant& v) {
    switch (v.Type()) {
        case core::VarType::Null: return VT::Null;
        case core::VarType::Boolean:
        case core::VarType::Int64:
        case core::VarType::Double: return VT::Number;
        case core::VarType::String: return v.StringRef().empty() ? VT::Null : VT::Text;
        case core::VarType::DateTime: return VT::Date;
        case core::VarType::Blob: return VT::Blob;
    }
    return VT::Unknown;
}

char VtChar(VT v) {
    switch (v) {
        case VT::Null: return 'n';
        case VT::Number: return 'N';
        case VT::Text: return 'S';
        case VT::Date: return 'D';
        case VT::Blob: return 'B';
        default: return 'u';
    }
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

void BindValue(sqlite3_stmt* st, int idx, const core::Variant& v) {
    switch (v.Type()) {
        case core::VarType::Null: sqlite3_bind_null(st, idx); break;
        case core::VarType::Boolean: sqlite3_bind_int(st, idx, v.AsBoolean() ? 1 : 0); break;
        case core::VarType::Int64: sqlite3_bind_int64(st, idx, v.IntRef()); break;
        case core::VarType::Double: sqlite3_bind_double(st, idx, v.DoubleRef()); break;
        case core::VarType::String:
            if (v.StringRef().empty()) sqlite3_bind_null(st, idx);
            else sqlite3_bind_text(st, idx, v.StringRef().data(), static_cast<int>(v.StringRef().size()), SQLITE_STATIC);
            break;
        case core::VarType::DateTime: sqlite3_bind_double(st, idx, v.DateRef().Value()); break;
        case core::VarType::Blob:
            sqlite3_bind_blob(st, idx, v.BlobRef().data(), static_cast<int>(v.BlobRef().size()), SQLITE_STATIC);
            break;
    }
}

core::Variant ColumnValue(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER: return core::Variant(static_cast<int64_t>(sqlite3_column_int64(st, i)));
        case SQLITE_FLOAT: return core::Variant(sqlite3_column_double(st, i));
        case SQLITE_TEXT: {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            return core::Variant(std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, i))));
        }
        case SQLITE_BLOB: {
            const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(st, i));
            return core::Variant(core::Blob(p, p + sqlite3_column_bytes(st, i)));
        }
        default: return core::Variant();
    }
}

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

const char* kInitSql = R"SQL(
CREATE TABLE IF NOT EXISTS "ORA$SEQ" (OWNER TEXT NOT NULL, NAME TEXT NOT NULL, NEXT_VALUE NUMERIC, INCREMENT_BY NUMERIC,
  MIN_VALUE NUMERIC, MAX_VALUE NUMERIC, CYCLE_FLAG INTEGER, PRIMARY KEY (OWNER, NAME));
CREATE TABLE IF NOT EXISTS "ORA$CONSTRAINTS" (OWNER TEXT NOT NULL, TABLE_NAME TEXT, CONSTRAINT_NAME TEXT NOT NULL,
  COLUMNS TEXT, PRIMARY KEY (OWNER, CONSTRAINT_NAME));
CREATE TABLE IF NOT EXISTS "ORA$VIEWS" (OWNER TEXT NOT NULL, NAME TEXT NOT NULL, SQL TEXT, COLUMNS TEXT,
  PRIMARY KEY (OWNER, NAME));
CREATE TABLE IF NOT EXISTS "SYS$DUAL" ("DUMMY" VARCHAR2(1));
INSERT INTO "SYS$DUAL" SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM "SYS$DUAL");
CREATE TABLE IF NOT EXISTS "SYS$USERS" ("USERNAME" VARCHAR2(128), "USER_ID" NUMBER, "CREATED" DATE,
  "PASSWORD_HASH" VARCHAR2(200), "SALT" VARCHAR2(64));
CREATE VIEW IF NOT EXISTS "SYS$ALL_USERS" ("USERNAME", "USER_ID", "CREATED") AS
  SELECT "USERNAME", "USER_ID", "CREATED" FROM "SYS$USERS";
CREATE VIEW IF NOT EXISTS "SYS$ALL_TAB_COLUMNS" ("OWNER", "TABLE_NAME", "COLUMN_NAME", "DATA_TYPE", "DATA_LENGTH",
  "DATA_PRECISION", "DATA_SCALE", "NULLABLE", "COLUMN_ID") AS
  SELECT substr(m.name, 1, instr(m.name, '$') - 1), substr(m.name, instr(m.name, '$') + 1), p.name,
         ora_dict('TYPE', p.type), ora_dict('LENGTH', p.type), ora_dict('PRECISION', p.type), ora_dict('SCALE', p.type),
         CASE WHEN p."notnull" THEN 'N' ELSE 'Y' END, p.cid + 1
    FROM sqlite_master m, pragma_table_info(m.name) p
   WHERE m.type = 'table' AND instr(m.name, '$') > 1 AND m.name NOT LIKE 'ORA$%';
-- Roles and their direct grants (to users or to other roles), as USER$ and SYSAUTH$ show them.
CREATE TABLE IF NOT EXISTS "SYS$ROLES" ("ROLE_ID" NUMBER, "NAME" VARCHAR2(128));
CREATE TABLE IF NOT EXISTS "SYS$SYSAUTH$" ("GRANTEE#" NUMBER, "PRIVILEGE#" NUMBER, "SEQUENCE#" NUMBER, "OPTION$" NUMBER);
CREATE VIEW IF NOT EXISTS "SYS$USER$" ("USER#", "NAME", "TYPE#") AS
  SELECT "USER_ID", "USERNAME", 1 FROM "SYS$USERS" UNION ALL SELECT "ROLE_ID", "NAME", 0 FROM "SYS$ROLES";
)SQL";

const std::map<std::string, std::string>& DictionaryDecls() {
    static const std::map<std::string, std::string> decls = {
        {"OWNER", "VARCHAR2(128)"}, {"TABLE_NAME", "VARCHAR2(128)"}, {"COLUMN_NAME", "VARCHAR2(128)"},
        {"DATA_TYPE", "VARCHAR2(128)"}, {"DATA_LENGTH", "NUMBER"}, {"DATA_PRECISION", "NUMBER"},
        {"DATA_SCALE", "NUMBER"}, {"NULLABLE", "VARCHAR2(1)"}, {"COLUMN_ID", "NUMBER"},
        {"USERNAME", "VARCHAR2(128)"}, {"USER_ID", "NUMBER"}, {"CREATED", "DATE"},
        {"USER#", "NUMBER"}, {"NAME", "VARCHAR2(128)"}, {"TYPE#", "NUMBER"}};
    return decls;
}

}  // namespace

// Rewrites one column of a CREATE TABLE text as the engine writes it: "COL" DECL [DEFAULT (..)] [NOT NULL] ...
std::string ModifyColumnSql(const std::string& createSql, const ColumnChange& ch) {
    size_t open = createSql.find('(');
    if (open == std::string::npos) return createSql;
    // top-level items of the column list
    std::vector<std::pair<size_t, size_t>> items;
    int depth = 0;
    char quote = 0;
    size_t start = open + 1;
    for (size_t i = open + 1; i < createSql.size(); ++i) {
        char c = createSql[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') quote = c;
        else if (c == '(') ++depth;
        else if (c == ')') {
            if (depth == 0) {
                items.emplace_back(start, i);
                break;
            }
            --depth;
        } else if (c == ',' && depth == 0) {
            items.emplace_back(start, i);
            start = i + 1;
        }
    }
    const std::string wanted = QuoteIdent(ch.column);
    for (auto [b, e] : items) {
        std::string item = createSql.substr(b, e - b);
        size_t lead = item.find_first_not_of(" \n\t");
        if (lead == std::string::npos || item.compare(lead, wanted.size(), wanted) != 0) continue;
        size_t declStart = lead + wanted.size();
        while (declStart < item.size() && item[declStart] == ' ') ++declStart;
        size_t declEnd = declStart;
        int d = 0;
        while (declEnd < item.size() && (d > 0 || item[declEnd] != ' ')) {
            if (item[declEnd] == '(') ++d;
            if (item[declEnd] == ')') --d;
            ++declEnd;
        }
        std::string decl = ch.decl.empty() ? item.substr(declStart, declEnd - declStart) : ch.decl;
        std::string rest = item.substr(declEnd);
        if (ch.setDefault) {
            size_t p = rest.find(" DEFAULT (");
            if (p != std::string::npos) {
                size_t q = p + 10;
                int dd = 1;
                while (q < rest.size() && dd > 0) {
                    if (rest[q] == '(') ++dd;
                    if (rest[q] == ')') --dd;
                    ++q;
                }
                rest.erase(p, q - p);
            }
            if (!ch.defaultSql.empty()) rest = " DEFAULT (" + ch.defaultSql + ")" + rest;
        }
        if (ch.notNull >= 0) {
            size_t p = rest.find(" NOT NULL");
            if (p != std::string::npos) rest.erase(p, 9);
            if (ch.notNull == 1) rest += " NOT NULL";
        }
        return createSql.substr(0, b) + (b == open + 1 ? "" : " ") + wanted + " " + decl + rest + createSql.substr(e);
    }
    return createSql;
}

// ====================================================================== Session::Impl

Session::Impl::~Impl() {
    for (auto& [sql, c] : statements)
        if (c.stmt) sqlite3_finalize(c.stmt);
    if (seqUpdate) sqlite3_finalize(seqUpdate);
    if (seqOwner) sqlite3_finalize(seqOwner);
    if (db) {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
}

void Session::Impl::Exec(const std::string& sql) {
    auto& c = statements[sql];
    if (!c.stmt && sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &c.stmt, nullptr) != SQLITE_OK)
        Fail(sqlite3_errcode(db), nullptr);
    int rc = sqlite3_step(c.stmt);
    std::string msg = rc == SQLITE_DONE || rc == SQLITE_ROW ? "" : sqlite3_errmsg(db);
    sqlite3_reset(c.stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        if (pending) {
            auto p = pending;
            pending = nullptr;
            std::rethrow_exception(p);
        }
        Ora(600, "internal error code, arguments: [sqlite], [" + msg + "]");
    }
}

void Session::Impl::PushSavepoint() {
    std::string name = fmt::format("ora_sp{}", savepoints.size() + 1);
    Exec("SAVEPOINT " + name);
    savepoints.push_back(name);
}

void Session::Impl::ReleaseSavepoint() {
    std::string name = savepoints.back();
    savepoints.pop_back();
    Exec("RELEASE " + name);
}

void Session::Impl::RollbackSavepoint() {
    std::string name = savepoints.back();
    savepoints.pop_back();
    // a failed statement may have ended the transaction already
    try {
        Exec("ROLLBACK TO " + name);
        Exec("RELEASE " + name);
    } catch (const core::DatabaseError&) {
    }
}

double Session::Impl::NextVal(const std::string& schema, const std::string& name) {
    if (!seqOwner)
        sqlite3_prepare_v3(db, "SELECT OWNER FROM \"ORA$SEQ\" WHERE NAME = ?1", -1, SQLITE_PREPARE_PERSISTENT, &seqOwner, nullptr);
    if (!seqUpdate)
        sqlite3_prepare_v3(db,
                           "UPDATE \"ORA$SEQ\" SET NEXT_VALUE = CASE WHEN NEXT_VALUE + INCREMENT_BY > MAX_VALUE "
                           "OR NEXT_VALUE + INCREMENT_BY < MIN_VALUE THEN CASE WHEN CYCLE_FLAG = 1 THEN "
                           "CASE WHEN INCREMENT_BY > 0 THEN MIN_VALUE ELSE MAX_VALUE END ELSE NULL END "
                           "ELSE NEXT_VALUE + INCREMENT_BY END WHERE OWNER = ?1 AND NAME = ?2 "
                           "RETURNING NEXT_VALUE - INCREMENT_BY, NEXT_VALUE",
                           -1, SQLITE_PREPARE_PERSISTENT, &seqUpdate, nullptr);
    std::string owner = schema;
    if (owner.empty()) {
        sqlite3_reset(seqOwner);
        sqlite3_bind_text(seqOwner, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::string> owners;
        while (sqlite3_step(seqOwner) == SQLITE_ROW)
            owners.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(seqOwner, 0)));
        sqlite3_reset(seqOwner);
        for (const auto& s : srv->schemas)
            if (owner.empty() && std::find(owners.begin(), owners.end(), s) != owners.end()) owner = s;
        if (owner.empty()) Ora(2289, "sequence does not exist");
    }
    sqlite3_reset(seqUpdate);
    sqlite3_bind_text(seqUpdate, 1, owner.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(seqUpdate, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(seqUpdate);
    if (rc != SQLITE_ROW) {
        std::string msg = sqlite3_errmsg(db);
        sqlite3_reset(seqUpdate);
        if (rc == SQLITE_DONE) Ora(2289, "sequence does not exist");
        Ora(600, "internal error code, arguments: [sqlite], [" + msg + "]");
    }
    double value = sqlite3_column_double(seqUpdate, 0);
    bool exhausted = sqlite3_column_type(seqUpdate, 1) == SQLITE_NULL;
    sqlite3_reset(seqUpdate);
    if (exhausted && std::isnan(value)) Ora(8004, "sequence " + name + ".NEXTVAL exceeds MAXVALUE and cannot be instantiated");
    currval[owner + "." + name] = value;
    currval["." + name] = value;
    return value;
}

double Session::Impl::CurrVal(const std::string& schema, const std::string& name) {
    auto it = currval.find(schema + "." + name);
    if (it == currval.end())
        Ora(8002, "sequence " + name + ".CURRVAL is not yet defined in this session");
    return it->second;
}

bool Session::Impl::IsSchema(const std::string& name) {
    return std::find(srv->schemas.begin(), srv->schemas.end(), name) != srv->schemas.end();
}

std::string Session::Impl::IndexSchema(const std::string& schema, const std::string& index) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?1", -1, &st, nullptr);
    std::string found;
    for (const auto& s : srv->schemas) {
        if (!schema.empty() && s != schema) continue;
        std::string phys = s + "$" + index;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, phys.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            found = s;
            break;
        }
    }
    sqlite3_finalize(st);
    return found;
}

std::shared_ptr<const TableDef> Session::Impl::Load(const std::string& schema, const std::string& name) {
    std::string phys = schema + "$" + name;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = ?1 AND type IN ('table', 'view')", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, phys.c_str(), -1, SQLITE_TRANSIENT);
    std::string type;
    if (sqlite3_step(st) == SQLITE_ROW) type = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    if (type.empty()) return nullptr;
    auto def = std::make_shared<TableDef>();
    def->schema = schema;
    def->name = name;
    def->isView = type == "view";
    def->sqlRef = QuoteIdent(phys);
    std::string columnsText;
    bool registered = false;
    if (def->isView) {
        sqlite3_prepare_v2(db, "SELECT COLUMNS FROM \"ORA$VIEWS\" WHERE OWNER = ?1 AND NAME = ?2", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, schema.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            registered = true;
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            columnsText = p ? p : "";
        }
        sqlite3_finalize(st);
    }
    if (registered) {
        size_t pos = 0;
        while (pos < columnsText.size()) {
            size_t nl = columnsText.find('\n', pos);
            std::string line = columnsText.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
            pos = nl == std::string::npos ? columnsText.size() : nl + 1;
            size_t tab = line.find('\t');
            ColumnDef c;
            c.name = line.substr(0, tab);
            c.decl = tab == std::string::npos ? "" : line.substr(tab + 1);
            c.type = TypeFromDecl(c.decl);
            def->columns.push_back(c);
        }
        return def;
    }
    std::string pragma = "PRAGMA table_info(" + QuoteIdent(phys) + ")";
    sqlite3_prepare_v2(db, pragma.c_str(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ColumnDef c;
        c.name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        const unsigned char* t = sqlite3_column_text(st, 2);
        c.decl = t ? reinterpret_cast<const char*>(t) : "";
        if (c.decl.empty() && schema == "SYS") {
            auto it = DictionaryDecls().find(c.name);
            if (it != DictionaryDecls().end()) c.decl = it->second;
        }
        c.type = TypeFromDecl(c.decl);
        c.notNull = sqlite3_column_int(st, 3) != 0;
        def->columns.push_back(c);
    }
    sqlite3_finalize(st);
    return def;
}

const TableDef* Session::Impl::FindTable(const std::string& schema, const std::string& name) {
    auto lookup = [&](const std::string& s) -> const TableDef* {
        std::string key = s + "." + name;
        {
            std::lock_guard<std::mutex> lock(srv->mutex);
            uint64_t v = srv->schemaVersion.load();
            if (srv->tablesVersion != v) {
                srv->tables.clear();
                srv->tablesVersion = v;
            }
            auto it = srv->tables.find(key);
            if (it != srv->tables.end()) return it->second.get();
        }
        auto def = Load(s, name);
        std::lock_guard<std::mutex> lock(srv->mutex);
        auto& slot = srv->tables[key];
        slot = def;
        return slot.get();
    };
    if (!schema.empty()) return IsSchema(schema) ? lookup(schema) : nullptr;
    for (const auto& s : srv->schemas)
        if (const TableDef* t = lookup(s)) return t;
    return nullptr;
}

void Session::Impl::Fail(int rc, const Translation* tr) {
    if (pending) {
        auto p = pending;
        pending = nullptr;
        std::rethrow_exception(p);
    }
    std::string msg = sqlite3_errmsg(db);
    auto after = [&](const char* prefix) -> std::string {
        size_t p = msg.find(prefix);
        return p == std::string::npos ? std::string() : msg.substr(p + std::strlen(prefix));
    };
    auto splitPhys = [&](const std::string& tableCol, std::string& s, std::string& t, std::string& c) {
        size_t dot = tableCol.find('.');
        std::string table = tableCol.substr(0, dot);
        c = dot == std::string::npos ? "" : tableCol.substr(dot + 1);
        size_t dollar = table.find('$');
        s = dollar == std::string::npos ? "" : table.substr(0, dollar);
        t = dollar == std::string::npos ? table : table.substr(dollar + 1);
    };
    int base = rc & 0xFF;
    if (base == SQLITE_BUSY || base == SQLITE_LOCKED)
        Ora(54, "resource busy and acquire with NOWAIT specified or timeout expired");
    if (msg.rfind("UNIQUE constraint failed: ", 0) == 0) {
        std::string list = after("UNIQUE constraint failed: ");
        std::string s, t, cols, c;
        size_t pos = 0;
        while (pos < list.size()) {
            size_t comma = list.find(", ", pos);
            std::string one = list.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
            pos = comma == std::string::npos ? list.size() : comma + 2;
            splitPhys(one, s, t, c);
            cols += (cols.empty() ? "" : ",") + c;
        }
        std::string cname;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT CONSTRAINT_NAME FROM \"ORA$CONSTRAINTS\" WHERE OWNER = ?1 AND TABLE_NAME = ?2 AND COLUMNS = ?3",
                               -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, s.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, t.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, cols.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) cname = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
        if (t == "SEQ" && s == "ORA") Ora(955, "name is already used by an existing object");
        Ora(1, fmt::format("unique constraint ({}.{}) violated", s, cname.empty() ? t : cname));
    }
    if (msg.rfind("NOT NULL constraint failed: ", 0) == 0) {
        std::string s, t, c;
        splitPhys(after("NOT NULL constraint failed: "), s, t, c);
        if (tr && tr->isUpdate) Ora(1407, fmt::format("cannot update (\"{}\".\"{}\".\"{}\") to NULL", s, t, c));
        Ora(1400, fmt::format("cannot insert NULL into (\"{}\".\"{}\".\"{}\")", s, t, c));
    }
    if (msg.rfind("CHECK constraint failed: ", 0) == 0) {
        std::string owner = tr && !tr->targetTable.empty() ? tr->targetTable.substr(0, tr->targetTable.find('.')) : "";
        Ora(2290, fmt::format("check constraint ({}.{}) violated", owner, after("CHECK constraint failed: ")));
    }
    if (msg.find("already exists") != std::string::npos) Ora(955, "name is already used by an existing object");
    if (msg.rfind("no such table", 0) == 0 || msg.rfind("no such view", 0) == 0) Ora(942, "table or view does not exist");
    if (msg.rfind("no such index", 0) == 0) Ora(1418, "specified index does not exist");
    if (msg.rfind("no such column: ", 0) == 0) {
        std::string col = after("no such column: ");
        std::string quoted;
        size_t pos = 0;
        while (pos <= col.size()) {
            size_t dot = col.find('.', pos);
            quoted += (quoted.empty() ? "\"" : ".\"") + col.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos) + "\"";
            if (dot == std::string::npos) break;
            pos = dot + 1;
        }
        Ora(904, quoted + ": invalid identifier");
    }
    if (msg.rfind("ambiguous column name", 0) == 0) Ora(918, "column ambiguously defined");
    if (msg.find("misuse of aggregate") != std::string::npos || msg.find("misuse of window") != std::string::npos)
        Ora(934, "group function is not allowed here");
    if (msg.find("syntax error") != std::string::npos || msg.find("incomplete input") != std::string::npos)
        Ora(933, "SQL command not properly ended");
    if (msg.find("datatype mismatch") != std::string::npos) Ora(932, "inconsistent datatypes");
    if (msg.find("SELECTs to the left and right") != std::string::npos)
        Ora(1789, "query block has incorrect number of result columns");
    if (msg.find("sub-select returns") != std::string::npos || msg.find("row value misused") != std::string::npos)
        Ora(913, "too many values");
    if (msg.find("may not be modified") != std::string::npos || msg.find("cannot modify") != std::string::npos)
        Ora(1732, "data manipulation operation not legal on this view");
    if (msg.find("no such function") != std::string::npos) Ora(904, "\"" + after("no such function: ") + "\": invalid identifier");
    Ora(600, "internal error code, arguments: [sqlite], [" + msg + "]");
}

// ====================================================================== Session

Session::Session(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) { impl_->self = this; }
Session::~Session() = default;

SessionState& Session::State() { return impl_->state; }
Server& Session::GetServer() { return *impl_->server; }
std::string Session::UserName() const { return impl_->state.user; }
bool Session::InTransaction() const { return impl_->clientTx; }

void Session::StartTransaction() {
    Impl& I = *impl_;
    I.clientTx = true;
    if (sqlite3_get_autocommit(I.db)) I.Exec("BEGIN");
}

void Session::Commit() {
    Impl& I = *impl_;
    I.clientTx = false;
    if (!sqlite3_get_autocommit(I.db)) {
        I.Exec("COMMIT");
        for (const auto& name : I.savepoints) I.Exec("SAVEPOINT " + name);
    }
}

void Session::Rollback() {
    Impl& I = *impl_;
    I.clientTx = false;
    if (!sqlite3_get_autocommit(I.db)) {
        I.Exec("ROLLBACK");
        for (const auto& name : I.savepoints) I.Exec("SAVEPOINT " + name);
    }
}

void Session::ServerCommit() {
    Impl& I = *impl_;
    if (!sqlite3_get_autocommit(I.db)) I.Exec("COMMIT");
    if (I.clientTx) I.Exec("BEGIN");
    for (const auto& name : I.savepoints) I.Exec("SAVEPOINT " + name);
}

void Session::ServerRollback() {
    Impl& I = *impl_;
    if (!sqlite3_get_autocommit(I.db)) I.Exec("ROLLBACK");
    if (I.clientTx) I.Exec("BEGIN");
    for (const auto& name : I.savepoints) I.Exec("SAVEPOINT " + name);
}

std::string Session::Translate(std::string_view sql) {
    Translation t = db::engine::Translate(sql, {}, *impl_, impl_->srv->catalog);
    std::string out;
    for (const auto& s : t.statements) out += (out.empty() ? "" : ";\n") + s;
    return out;
}

ResultSet Session::Execute(std::string_view sql, BindList& binds) {
    Impl& I = *impl_;
    Server::Impl& srv = *I.srv;
    if (MaybeBlock(sql) && IsPlsqlBlock(sql)) {
        // a block that runs itself through EXECUTE IMMEDIATE would recurse until the stack ends
        if (I.blockDepth >= 50) Ora(36, "maximum number of recursive SQL levels (50) exceeded");
        struct Depth {
            int& d;
            ~Depth() { --d; }
        } depth{++I.blockDepth};
        I.PushSavepoint();
        try {
            RunPlsqlBlock(*this, sql, binds);
        } catch (...) {
            I.RollbackSavepoint();
            throw;
        }
        I.ReleaseSavepoint();
        return ResultSet{};
    }

    // translation, cached per text and bind types
    std::string key;
    key.reserve(sql.size() + binds.size() * 12 + 2);
    key.append(sql);
    key += '\x01';
    std::vector<BindTypeInfo> bindTypes;
    bindTypes.reserve(binds.size());
    for (const auto& b : binds) {
        BindTypeInfo bt{UpperAscii(b.name), VtOf(b.value), 0};
        if (bt.vt == VT::Text) bt.size = static_cast<int>(Utf8Length(b.value.StringRef()));
        key += bt.name;
        key += ':';
        key += VtChar(bt.vt);
        key += ';';
        bindTypes.push_back(std::move(bt));
    }
    std::shared_ptr<const Translation> tr;
    {
        std::lock_guard<std::mutex> lock(srv.mutex);
        uint64_t v = srv.schemaVersion.load();
        if (srv.translationsVersion != v || srv.translationsCatalog != srv.catalog.Version()) {
            srv.translations.clear();
            srv.translationsVersion = v;
            srv.translationsCatalog = srv.catalog.Version();
        }
        auto it = srv.translations.find(key);
        if (it != srv.translations.end()) tr = it->second;
    }
    if (!tr) {
        tr = std::make_shared<const Translation>(db::engine::Translate(sql, bindTypes, I, srv.catalog));
        std::lock_guard<std::mutex> lock(srv.mutex);
        if (srv.translations.size() > 4096) srv.translations.clear();
        srv.translations[key] = tr;
    }

    CheckStatement(I, *tr);
    ResultSet rs;
    switch (tr->kind) {
        case StmtKind::Account: RunAccountStatement(I, tr->account); return rs;
        case StmtKind::Commit: ServerCommit(); return rs;
        case StmtKind::Rollback: ServerRollback(); return rs;
        case StmtKind::NoOp: return rs;
        case StmtKind::SetRole:
            if (!tr->role.empty()) {
                if (srv.roleCheck && !srv.roleCheck(tr->role, tr->rolePassword))
                    Ora(1979, "missing or invalid password for role '" + tr->role + "'");
                if (tr->rolePassword.empty()) CheckRoleGranted(I, tr->role);
                if (std::find(I.state.roles.begin(), I.state.roles.end(), tr->role) == I.state.roles.end())
                    I.state.roles.push_back(tr->role);
            } else {
                I.state.roles.clear();
            }
            return rs;
        case StmtKind::AlterSession:
            for (const auto& [name, value] : tr->settings) {
                if (name == "NLS_DATE_FORMAT") I.state.nlsDateFormat = value;
                else if (name == "NLS_NUMERIC_CHARACTERS") {
                    if (value.size() != 2 || value[0] == value[1]) Ora(12705, "Cannot access NLS data files or invalid environment specified");
                    I.state.nlsNumericChars = value;
                } else if (name == "NLS_DATE_LANGUAGE" || name == "NLS_LANGUAGE") I.state.nlsDateLanguage = value;
            }
            return rs;
        default: break;
    }

    // binds by name
    std::vector<const core::Variant*> values(tr->bindNames.size(), nullptr);
    for (size_t i = 0; i < tr->bindNames.size(); ++i) {
        for (const auto& b : binds)
            if (SameName(b.name, tr->bindNames[i])) {
                values[i] = &b.value;
                break;
            }
        if (!values[i]) Ora(1008, "not all variables bound");
    }

    const bool needSavepoint = tr->kind != StmtKind::Query || tr->sideEffects || tr->statements.size() > 1;
    if (needSavepoint) I.PushSavepoint();
    std::vector<std::vector<core::Variant>> raw;
    int columnCount = 0;
    sqlite3_stmt* lastStmt = nullptr;
    std::vector<std::string> sqliteNames, sqliteDecls;
    try {
        for (size_t n = 0; n < tr->statements.size(); ++n) {
            const std::string& text = tr->statements[n];
            const bool last = n + 1 == tr->statements.size();
            if (I.statements.size() > 2000 && I.savepoints.size() <= 1) {
                // texts built with literals would grow the cache without end
                for (auto it = I.statements.begin(); it != I.statements.end();) {
                    if (!it->second.busy && it->first.rfind("SAVEPOINT", 0) != 0 && it->first.rfind("RELEASE", 0) != 0 &&
                        it->first.rfind("ROLLBACK", 0) != 0) {
                        sqlite3_finalize(it->second.stmt);
                        it = I.statements.erase(it);
                    } else {
                        ++it;
                    }
                }
            }
            auto& cached = I.statements[text];
            sqlite3_stmt* st = cached.stmt;
            // DDL runs once: it is not kept
            bool temporary = tr->kind == StmtKind::Ddl;
            if (st && cached.busy) {
                st = nullptr;
                temporary = true;
            }
            if (!st) {
                if (sqlite3_prepare_v3(I.db, text.c_str(), -1, temporary ? 0 : SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK)
                    I.Fail(sqlite3_extended_errcode(I.db), tr.get());
                if (!temporary) cached.stmt = st;
            }
            const int params = sqlite3_bind_parameter_count(st);
            for (int p = 1; p <= params; ++p) {
                if (!sqlite3_bind_parameter_name(st, p)) continue;
                if (static_cast<size_t>(p) > values.size()) Ora(1008, "not all variables bound");
                BindValue(st, p, *values[static_cast<size_t>(p - 1)]);
            }
            if (!temporary) cached.busy = true;
            int rc;
            const int cols = sqlite3_column_count(st);
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                if (!last) continue;
                std::vector<core::Variant> row;
                row.reserve(static_cast<size_t>(cols));
                for (int i = 0; i < cols; ++i) row.push_back(ColumnValue(st, i));
                raw.push_back(std::move(row));
            }
            if (last) {
                columnCount = cols;
                lastStmt = st;
                for (int i = 0; i < cols; ++i) {
                    sqliteNames.emplace_back(sqlite3_column_name(st, i));
                    const char* d = sqlite3_column_decltype(st, i);
                    sqliteDecls.emplace_back(d ? d : "");
                }
            }
            if (!temporary) cached.busy = false;
            if (rc != SQLITE_DONE) {
                int code = sqlite3_extended_errcode(I.db);
                try {
                    I.Fail(code, tr.get());
                } catch (...) {
                    sqlite3_reset(st);
                    sqlite3_clear_bindings(st);
                    if (temporary) sqlite3_finalize(st);
                    throw;
                }
            }
            if (last && tr->kind != StmtKind::Query) rs.rowsAffected = sqlite3_changes(I.db);
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            if (temporary) {
                sqlite3_finalize(st);
                lastStmt = nullptr;
            }
        }
        if (needSavepoint) I.ReleaseSavepoint();
    } catch (...) {
        if (I.pending) I.pending = nullptr;
        if (needSavepoint) I.RollbackSavepoint();
        throw;
    }
    (void)lastStmt;
    if (!tr->columnChanges.empty()) {
        // declared types live in the stored table definition, which SQLite lets us rewrite
        I.PushSavepoint();
        try {
            for (const ColumnChange& ch : tr->columnChanges) {
                sqlite3_stmt* st = nullptr;
                sqlite3_prepare_v2(I.db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &st, nullptr);
                sqlite3_bind_text(st, 1, ch.table.c_str(), -1, SQLITE_TRANSIENT);
                std::string createSql;
                if (sqlite3_step(st) == SQLITE_ROW) createSql = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                sqlite3_finalize(st);
                std::string changed = ModifyColumnSql(createSql, ch);
                if (changed == createSql) continue;
                ExecRaw(I.db, "PRAGMA writable_schema = ON");
                sqlite3_prepare_v2(I.db, "UPDATE sqlite_master SET sql = ?1 WHERE type = 'table' AND name = ?2", -1, &st, nullptr);
                sqlite3_bind_text(st, 1, changed.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 2, ch.table.c_str(), -1, SQLITE_TRANSIENT);
                int rc = sqlite3_step(st);
                sqlite3_finalize(st);
                int version = 0;
                sqlite3_prepare_v2(I.db, "PRAGMA schema_version", -1, &st, nullptr);
                if (sqlite3_step(st) == SQLITE_ROW) version = sqlite3_column_int(st, 0);
                sqlite3_finalize(st);
                ExecRaw(I.db, fmt::format("PRAGMA schema_version = {}", version + 1));
                ExecRaw(I.db, "PRAGMA writable_schema = RESET");
                if (rc != SQLITE_DONE) Ora(600, "internal error code, arguments: [sqlite], [column change]");
            }
            I.ReleaseSavepoint();
        } catch (...) {
            I.RollbackSavepoint();
            throw;
        }
    }
    if (tr->kind == StmtKind::Ddl) {
        ++srv.schemaVersion;
        ServerCommit();
    }

    // columns and values as the client sees them
    std::vector<ColType> types;
    std::vector<std::string> names;
    const bool fromTranslator = static_cast<int>(tr->columns.size()) == columnCount;
    for (int i = 0; i < columnCount; ++i) {
        if (fromTranslator && !tr->columns[static_cast<size_t>(i)].name.empty()) {
            names.push_back(tr->columns[static_cast<size_t>(i)].name);
            ColType t = tr->columns[static_cast<size_t>(i)].type;
            if (t.ft == db::FieldType::Unknown && !sqliteDecls[static_cast<size_t>(i)].empty())
                t = TypeFromDecl(sqliteDecls[static_cast<size_t>(i)]);
            types.push_back(t);
        } else {
            names.push_back(sqliteNames[static_cast<size_t>(i)]);
            types.push_back(TypeFromDecl(sqliteDecls[static_cast<size_t>(i)]));
        }
    }
    const char dec = I.DecimalChar();
    for (int i = 0; i < columnCount; ++i) {
        ColType& t = types[static_cast<size_t>(i)];
        if (t.ft == db::FieldType::Unknown) {
            for (const auto& row : raw) {
                const core::Variant& v = row[static_cast<size_t>(i)];
                if (v.IsNull()) continue;
                if (v.IsNumeric()) t.ft = db::FieldType::Float;
                else if (v.Type() == core::VarType::Blob) t.ft = db::FieldType::Blob;
                else t.ft = db::FieldType::String;
                break;
            }
            if (t.ft == db::FieldType::Unknown) t.ft = db::FieldType::String;
        }
        if (t.ft == db::FieldType::String && t.size <= 0) {
            int size = 1;
            for (const auto& row : raw) {
                const core::Variant& v = row[static_cast<size_t>(i)];
                if (v.IsString()) size = std::max(size, static_cast<int>(Utf8Length(v.StringRef())));
            }
            t.size = size;
        }
        for (auto& row : raw) {
            core::Variant& v = row[static_cast<size_t>(i)];
            if (v.IsNull()) continue;
            switch (t.ft) {
                case db::FieldType::DateTime:
                case db::FieldType::Date:
                    if (v.IsNumeric()) v = core::Variant(core::DateTime(v.AsFloat()));
                    else if (v.IsString()) {
                        try {
                            v = core::Variant(ora::ParseDateImplicit(v.StringRef(), I.state.nlsDateFormat, I.state.nlsDateLanguage));
                        } catch (const core::DatabaseError&) {
                        }
                    }
                    break;
                case db::FieldType::Float:
                    if (v.Type() == core::VarType::Int64) v = core::Variant(static_cast<double>(v.IntRef()));
                    else if (v.IsString()) {
                        double d;
                        if (ora::TryParseNumber(v.StringRef(), dec, I.GroupChar(), d)) v = core::Variant(d);
                    }
                    break;
                case db::FieldType::Integer:
                case db::FieldType::Smallint:
                    if (v.Type() == core::VarType::Double) v = core::Variant(static_cast<int64_t>(std::llround(v.DoubleRef())));
                    else if (v.IsString()) {
                        double d;
                        if (ora::TryParseNumber(v.StringRef(), dec, I.GroupChar(), d)) v = core::Variant(static_cast<int64_t>(std::llround(d)));
                    }
                    break;
                case db::FieldType::String:
                case db::FieldType::Memo:
                    if (v.Type() == core::VarType::Int64) v = core::Variant(std::to_string(v.IntRef()));
                    else if (v.Type() == core::VarType::Double) v = core::Variant(ora::NumberText(v.DoubleRef(), dec));
                    else if (v.Type() == core::VarType::Blob) v = core::Variant(std::string(v.BlobRef().begin(), v.BlobRef().end()));
                    break;
                case db::FieldType::Blob:
                    if (v.IsString()) v = core::Variant(core::Blob(v.StringRef().begin(), v.StringRef().end()));
                    break;
                default: break;
            }
        }
    }

    if (!tr->intoBinds.empty()) {
        if (tr->kind == StmtKind::Query) {
            if (raw.empty()) Ora(1403, "no data found");
            if (raw.size() > 1) Ora(1422, "exact fetch returns more than requested number of rows");
        } else if (raw.size() > 1) {
            Ora(1422, "exact fetch returns more than requested number of rows");
        }
        for (size_t k = 0; k < tr->intoBinds.size() && k < static_cast<size_t>(columnCount); ++k) {
            core::Variant value = raw.empty() ? core::Variant() : raw[0][k];
            BindParam* target = nullptr;
            for (auto& b : binds)
                if (SameName(b.name, tr->intoBinds[k])) target = &b;
            if (!target) {
                binds.push_back(BindParam{tr->intoBinds[k], {}, types[k].ft, ParamDirection::Output});
                target = &binds.back();
            }
            target->value = value;
        }
    }

    if (tr->kind == StmtKind::Query) {
        rs.isQuery = true;
        rs.columns.reserve(static_cast<size_t>(columnCount));
        for (int i = 0; i < columnCount; ++i) {
            const ColType& t = types[static_cast<size_t>(i)];
            ColumnInfo ci;
            ci.name = names[static_cast<size_t>(i)];
            ci.type = t.ft;
            ci.size = t.ft == db::FieldType::String ? t.size : 0;
            ci.precision = t.precision;
            ci.scale = t.scale;
            rs.columns.push_back(std::move(ci));
        }
        rs.rows = std::move(raw);
    }
    return rs;
}

// ====================================================================== Server

Server::Server(Options options) : impl_(std::make_unique<Impl>()) {
    Impl& S = *impl_;
    S.options = std::move(options);
    for (const auto& s : S.options.schemas) {
        std::string u = UpperAscii(s);
        if (std::find(S.schemas.begin(), S.schemas.end(), u) == S.schemas.end()) S.schemas.push_back(u);
    }
    if (std::find(S.schemas.begin(), S.schemas.end(), "SYS") == S.schemas.end()) S.schemas.push_back("SYS");
    if (S.options.dataDir.empty()) {
        S.uri = "file:" + S.options.memoryName + "?mode=memory&cache=shared";
    } else {
        std::filesystem::create_directories(S.options.dataDir);
        S.uri = DatabasePath(S.options.dataDir);
    }
    int rc = sqlite3_open_v2(S.uri.c_str(), &S.keeper, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = S.keeper ? sqlite3_errmsg(S.keeper) : "out of memory";
        sqlite3_close_v2(S.keeper);
        S.keeper = nullptr;
        Ora(1034, "ORACLE not available (" + msg + ")");
    }
    sqlite3_busy_timeout(S.keeper, 5000);
    if (!S.options.dataDir.empty()) ExecRaw(S.keeper, "PRAGMA journal_mode=WAL");
    ExecRaw(S.keeper, kInitSql);
    InitPrivilegeTables(S.keeper);
}

Server::~Server() {
    if (impl_->keeper) sqlite3_close_v2(impl_->keeper);
}

std::string Server::DatabasePath(const std::string& dataDir) { return (std::filesystem::path(dataDir) / "orvex.db").string(); }

Catalog& Server::GetCatalog() { return impl_->catalog; }
const Server::Options& Server::GetOptions() const { return impl_->options; }
void Server::SetAuthenticator(Authenticator auth) { impl_->authenticator = std::move(auth); }
void Server::SetRoleCheck(RoleCheck check) { impl_->roleCheck = std::move(check); }
void Server::SetAdministrator(const std::string& user) { impl_->administrator = UpperAscii(user); }
void Server::SetAccountHooks(AccountHooks hooks) { impl_->accountHooks = std::move(hooks); }

void Server::ClearTranslationCache() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->translations.clear();
}

std::unique_ptr<Session> Server::Connect(const std::string& user, const std::string& password) {
    SessionState st;
    st.user = UpperAscii(user);
    if (impl_->authenticator && !impl_->authenticator(st.user, password, st))
        Ora(1017, "invalid username/password; logon denied");
    return OpenSession(st.user, st.uid);
}

std::unique_ptr<Session> Server::OpenSession(const std::string& user, int64_t uid) {
    auto impl = std::make_unique<Session::Impl>();
    impl->server = this;
    impl->srv = impl_.get();
    int rc = sqlite3_open_v2(impl_->uri.c_str(), &impl->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) Ora(1034, "ORACLE not available");
    sqlite3_busy_timeout(impl->db, 5000);
    RegisterFunctions(impl->db, impl.get());
    ExecRaw(impl->db, "PRAGMA case_sensitive_like = ON; PRAGMA trusted_schema = ON; PRAGMA read_uncommitted = 1;");
    impl->state.user = UpperAscii(user);
    impl->state.uid = uid;
    for (const auto& [name, value] : impl_->catalog.Variables()) impl->state.variables[name] = value;
    return std::make_unique<Session>(std::move(impl));
}

}  // namespace db::engine
