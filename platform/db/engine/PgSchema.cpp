#include "platform/db/engine/PgSchema.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "platform/db/engine/Storage.h"

namespace db::engine {

namespace {

const char* kBookkeepingSql = R"SQL(
CREATE SCHEMA IF NOT EXISTS "SYS";
CREATE TABLE IF NOT EXISTS "SYS"."ORA$CONSTRAINTS" (OWNER text NOT NULL, TABLE_NAME text, CONSTRAINT_NAME text NOT NULL,
  COLUMNS text, PRIMARY KEY (OWNER, CONSTRAINT_NAME));
CREATE TABLE IF NOT EXISTS "SYS"."ORA$TEMPORARY" (OWNER text NOT NULL, NAME text NOT NULL, ON_COMMIT text,
  PRIMARY KEY (OWNER, NAME));
CREATE TABLE IF NOT EXISTS "SYS"."ORA$VIEWS" (OWNER text NOT NULL, NAME text NOT NULL, SQL text, COLUMNS text,
  PRIMARY KEY (OWNER, NAME));
CREATE TABLE IF NOT EXISTS "SYS"."DUAL" ("DUMMY" text);
COMMENT ON COLUMN "SYS"."DUAL"."DUMMY" IS 'VARCHAR2(1)';
INSERT INTO "SYS"."DUAL" SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM "SYS"."DUAL");
-- The accounts, roles and grants, as SYS keeps them on SQLite.
CREATE TABLE IF NOT EXISTS "SYS"."USERS" ("USERNAME" varchar(128), "USER_ID" numeric, "CREATED" double precision,
  "PASSWORD_HASH" varchar(200), "SALT" varchar(64));
COMMENT ON COLUMN "SYS"."USERS"."USERNAME" IS 'VARCHAR2(128)';
COMMENT ON COLUMN "SYS"."USERS"."USER_ID" IS 'NUMBER';
COMMENT ON COLUMN "SYS"."USERS"."CREATED" IS 'DATE';
COMMENT ON COLUMN "SYS"."USERS"."PASSWORD_HASH" IS 'VARCHAR2(200)';
COMMENT ON COLUMN "SYS"."USERS"."SALT" IS 'VARCHAR2(64)';
CREATE TABLE IF NOT EXISTS "SYS"."ROLES" ("ROLE_ID" numeric, "NAME" varchar(128));
COMMENT ON COLUMN "SYS"."ROLES"."ROLE_ID" IS 'NUMBER';
COMMENT ON COLUMN "SYS"."ROLES"."NAME" IS 'VARCHAR2(128)';
CREATE TABLE IF NOT EXISTS "SYS"."SYSAUTH$" ("GRANTEE#" numeric, "PRIVILEGE#" numeric, "SEQUENCE#" numeric,
  "OPTION$" numeric);
COMMENT ON COLUMN "SYS"."SYSAUTH$"."GRANTEE#" IS 'NUMBER';
COMMENT ON COLUMN "SYS"."SYSAUTH$"."PRIVILEGE#" IS 'NUMBER';
COMMENT ON COLUMN "SYS"."SYSAUTH$"."SEQUENCE#" IS 'NUMBER';
COMMENT ON COLUMN "SYS"."SYSAUTH$"."OPTION$" IS 'NUMBER';
CREATE TABLE IF NOT EXISTS "SYS"."OBJAUTH" ("GRANTEE" text NOT NULL, "OWNER" text NOT NULL, "NAME" text NOT NULL,
  "PRIVILEGE" text NOT NULL, PRIMARY KEY ("GRANTEE", "OWNER", "NAME", "PRIVILEGE"));
-- DUAL's UPDATE (the framework's write-nothing statement) is granted to the logins that write
DELETE FROM "SYS"."OBJAUTH" WHERE "GRANTEE" = 'PUBLIC' AND "OWNER" = 'SYS' AND "NAME" = 'DUAL' AND "PRIVILEGE" = 'UPDATE';
INSERT INTO "SYS"."OBJAUTH" VALUES ('PUBLIC', 'SYS', 'DUAL', 'SELECT'),
  ('PUBLIC', 'SYS', 'ALL_USERS', 'SELECT'), ('PUBLIC', 'SYS', 'ALL_TAB_COLUMNS', 'SELECT'),
  ('PUBLIC', 'SYS', 'USER$', 'SELECT'), ('PUBLIC', 'SYS', 'SYSAUTH$', 'SELECT'), ('PUBLIC', 'SYS', 'ROLES', 'SELECT')
  ON CONFLICT DO NOTHING;
CREATE OR REPLACE VIEW "SYS"."ALL_USERS" ("USERNAME", "USER_ID", "CREATED") AS
  SELECT "USERNAME", "USER_ID", "CREATED" FROM "SYS"."USERS";
CREATE OR REPLACE VIEW "SYS"."USER$" ("USER#", "NAME", "TYPE#") AS
  SELECT "USER_ID", "USERNAME", 1::numeric FROM "SYS"."USERS" UNION ALL SELECT "ROLE_ID", "NAME", 0 FROM "SYS"."ROLES";
-- The tables of the schemas (not views, not the bookkeeping), typed by the declaration each column keeps.
CREATE OR REPLACE VIEW "SYS"."ALL_TAB_COLUMNS" ("OWNER", "TABLE_NAME", "COLUMN_NAME", "DATA_TYPE", "DATA_LENGTH",
  "DATA_PRECISION", "DATA_SCALE", "NULLABLE", "COLUMN_ID") AS
  SELECT n.nspname::text, c.relname::text, a.attname::text, ora.ora_dict('TYPE', d.decl),
         ora.ora_dict('LENGTH', d.decl)::numeric, ora.ora_dict('PRECISION', d.decl)::numeric,
         ora.ora_dict('SCALE', d.decl)::numeric, CASE WHEN a.attnotnull THEN 'N' ELSE 'Y' END,
         row_number() OVER (PARTITION BY c.oid ORDER BY a.attnum)::numeric
    FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
    JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
    CROSS JOIN LATERAL (SELECT coalesce(col_description(c.oid, a.attnum), 'VARCHAR2(4000)') AS decl) d
   WHERE c.relkind IN ('r', 'p') AND n.nspname !~ '^(pg_|information_schema$|ora$|public$)'
     AND c.relname NOT LIKE 'ORA$%';
)SQL";

// A column made without the translator has no declaration kept: one from its PostgreSQL type.
std::string DeclOfPostgresType(const std::string& type) {
    if (type.rfind("numeric", 0) == 0 || type == "bigint" || type == "integer" || type == "smallint") return "NUMBER";
    if (type == "double precision") return "DATE";
    if (type == "bytea") return "BLOB";
    return "VARCHAR2(4000)";
}

std::string Text(StorageStatement& st, int column) {
    core::Variant v = st.Column(column);
    return v.IsNull() ? "" : v.AsString();
}

// Marks SYS as holding this bookkeeping, so that a start finds it there with one look.
std::string BookkeepingVersion() {
    uint64_t h = 1469598103934665603ull;
    for (const char* p = kBookkeepingSql; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
    return fmt::format("orvex bookkeeping {:016x}", h);
}

bool Complete(StorageConnection& db, const std::vector<std::string>& schemas) {
    std::string names;
    for (const auto& s : schemas) names += (names.empty() ? "" : ",") + s;
    auto st = db.Prepare(
        "SELECT obj_description(oid, 'pg_namespace') = $1 AND (SELECT count(*) FROM pg_namespace "
        "WHERE nspname = ANY (string_to_array($2, ','))) = $3::integer FROM pg_namespace WHERE nspname = 'SYS'");
    st->Bind(1, core::Variant(BookkeepingVersion()));
    st->Bind(2, core::Variant(names));
    st->Bind(3, core::Variant(std::to_string(schemas.size())));
    return st->Step() && st->Column(0).AsBoolean();
}

}  // namespace

void InitPostgresSchemas(StorageConnection& db, const std::vector<std::string>& schemas) {
    // every start but an installation's first finds them all there
    if (Complete(db, schemas)) return;
    const bool own = !db.InTransaction();
    if (own) db.Begin();
    try {
        // IF NOT EXISTS still fails when two connections create the same schema at once
        db.Exec("SELECT pg_advisory_xact_lock(7175)");
        db.Exec(kBookkeepingSql);
        for (const auto& s : schemas) db.Exec("CREATE SCHEMA IF NOT EXISTS " + QuoteIdent(s));
        db.Exec("COMMENT ON SCHEMA \"SYS\" IS '" + BookkeepingVersion() + "'");
        if (own) db.Commit();
    } catch (...) {
        if (own && db.InTransaction()) db.Rollback();
        throw;
    }
}

std::string PostgresSearchPath(const std::vector<std::string>& schemas) {
    std::string path;
    for (const auto& s : schemas) path += (path.empty() ? "" : ", ") + QuoteIdent(s);
    return path;
}

std::shared_ptr<const TableDef> LoadPostgresTable(StorageConnection& db, const std::string& schema,
                                                  const std::string& name) {
    auto st = db.Prepare(
        "SELECT a.attname, coalesce(col_description(c.oid, a.attnum), ''), a.attnotnull, c.relkind, "
        "format_type(a.atttypid, a.atttypmod) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
        "JOIN pg_attribute a ON a.attrelid = c.oid WHERE n.nspname = $1 AND c.relname = $2 "
        "AND c.relkind IN ('r', 'v', 'p') AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum");
    st->Bind(1, core::Variant(schema));
    st->Bind(2, core::Variant(name));
    auto def = std::make_shared<TableDef>();
    def->schema = schema;
    def->name = name;
    def->sqlRef = QuoteIdent(schema) + "." + QuoteIdent(name);
    auto temporary = db.Prepare("SELECT 1 FROM \"SYS\".\"ORA$TEMPORARY\" WHERE owner = $1 AND name = $2");
    temporary->Bind(1, core::Variant(schema));
    temporary->Bind(2, core::Variant(name));
    if (temporary->Step()) {
        def->sqlRef = PostgresTemporaryName(schema, name);
        def->temporary = true;
    }
    while (st->Step()) {
        ColumnDef col;
        col.name = Text(*st, 0);
        col.decl = Text(*st, 1);
        if (col.decl.empty()) col.decl = DeclOfPostgresType(Text(*st, 4));
        col.type = TypeFromDecl(col.decl);
        col.notNull = st->Column(2).AsBoolean();
        def->isView = Text(*st, 3) == "v";
        def->columns.push_back(std::move(col));
    }
    if (def->columns.empty()) return nullptr;
    if (def->isView) {
        // ora_call in the view or in a view it reads
        auto calls = db.Prepare(
            "WITH RECURSIVE v(oid) AS (SELECT to_regclass($1)::oid UNION SELECT d.refobjid FROM v "
            "JOIN pg_rewrite r ON r.ev_class = v.oid JOIN pg_depend d ON d.classid = 'pg_rewrite'::regclass "
            "AND d.objid = r.oid AND d.refclassid = 'pg_class'::regclass AND d.refobjid <> v.oid) "
            "SELECT 1 FROM v JOIN pg_rewrite r ON r.ev_class = v.oid JOIN pg_depend d ON d.classid = "
            "'pg_rewrite'::regclass AND d.objid = r.oid AND d.refclassid = 'pg_proc'::regclass JOIN pg_proc p ON "
            "p.oid = d.refobjid WHERE p.proname = 'ora_call' LIMIT 1");
        calls->Bind(1, core::Variant(def->sqlRef));
        def->frontCalls = calls->Step();
    }
    return def;
}

std::string PostgresTemporaryName(const std::string& schema, const std::string& name) {
    return "pg_temp." + QuoteIdent(schema + "$" + name);
}

void SyncPostgresTemporaryTables(StorageConnection& db) {
    // a copy kept from an earlier session whose table is gone or was made again with other
    // columns is made anew
    auto stale = db.Prepare(
        "SELECT c.relname FROM pg_class c LEFT JOIN \"SYS\".\"ORA$TEMPORARY\" t ON t.owner || '$' || t.name = c.relname "
        "WHERE c.relnamespace = pg_my_temp_schema() AND c.relkind = 'r' AND c.relname NOT IN ('ora_calls', 'ora_hook_keys') AND "
        "(t.owner IS NULL OR to_regclass(quote_ident(t.owner) || '.' || quote_ident(t.name)) IS NULL OR EXISTS ("
        "SELECT 1 FROM pg_attribute a WHERE a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped AND NOT EXISTS ("
        "SELECT 1 FROM pg_attribute b WHERE b.attrelid = to_regclass(quote_ident(t.owner) || '.' || quote_ident(t.name)) "
        "AND b.attname = a.attname AND NOT b.attisdropped AND b.atttypid = a.atttypid AND b.atttypmod = a.atttypmod)))");
    std::vector<std::string> drops;
    while (stale->Step()) drops.push_back("DROP TABLE pg_temp." + QuoteIdent(Text(*stale, 0)));
    for (const auto& sql : drops) db.Exec(sql);
    auto st = db.Prepare(
        "SELECT t.owner, t.name, t.on_commit FROM \"SYS\".\"ORA$TEMPORARY\" t WHERE t.owner = ANY (current_schemas(false)) "
        "AND to_regclass(quote_ident(t.owner) || '.' || quote_ident(t.name)) IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
        "pg_class c WHERE c.relnamespace = pg_my_temp_schema() AND c.relname = t.owner || '$' || t.name)");
    std::vector<std::string> creates;
    while (st->Step()) {
        const std::string owner = Text(*st, 0), name = Text(*st, 1);
        creates.push_back("CREATE TEMP TABLE " + QuoteIdent(owner + "$" + name) + " (LIKE " + QuoteIdent(owner) + "." +
                          QuoteIdent(name) + " INCLUDING DEFAULTS INCLUDING CONSTRAINTS) ON COMMIT " +
                          (Text(*st, 2) == "DELETE" ? "DELETE ROWS" : "PRESERVE ROWS"));
    }
    auto added = db.Prepare(
        "SELECT c.relname, a.attname, format_type(a.atttypid, a.atttypmod), coalesce(pg_get_expr(d.adbin, d.adrelid), ''), "
        "a.attnotnull FROM \"SYS\".\"ORA$TEMPORARY\" t JOIN pg_class c ON c.relnamespace = pg_my_temp_schema() "
        "AND c.relname = t.owner || '$' || t.name JOIN pg_attribute a ON a.attrelid = to_regclass(quote_ident(t.owner) "
        "|| '.' || quote_ident(t.name)) AND a.attnum > 0 AND NOT a.attisdropped LEFT JOIN pg_attrdef d ON "
        "d.adrelid = a.attrelid AND d.adnum = a.attnum WHERE t.owner = ANY (current_schemas(false)) AND NOT EXISTS "
        "(SELECT 1 FROM pg_attribute x WHERE x.attrelid = c.oid AND x.attname = a.attname AND NOT x.attisdropped) "
        "ORDER BY c.relname, a.attnum");
    while (added->Step())
        creates.push_back(CopyColumnSql("pg_temp." + QuoteIdent(Text(*added, 0)), Text(*added, 1), Text(*added, 2),
                                        Text(*added, 3), added->Column(4).AsBoolean()));
    for (const auto& sql : creates) db.Exec(sql);
}

void ResetPostgresConnection(StorageConnection& db) {
    // emptied whole, not row by row: nothing vacuums a temporary table
    db.Exec(R"(DO $orvex$
DECLARE r record; filled boolean;
BEGIN
  FOR r IN SELECT c.relname FROM pg_class c WHERE c.relnamespace = pg_my_temp_schema() AND c.relkind = 'r' LOOP
    EXECUTE format('SELECT EXISTS (SELECT 1 FROM pg_temp.%I)', r.relname) INTO filled;
    IF filled THEN EXECUTE format('TRUNCATE pg_temp.%I', r.relname); END IF;
  END LOOP;
END $orvex$;
CLOSE ALL; SET SESSION AUTHORIZATION DEFAULT; RESET ALL; DEALLOCATE ALL; UNLISTEN *;
SELECT pg_advisory_unlock_all(); DISCARD PLANS; DISCARD SEQUENCES)");
}

std::string CopyColumnSql(const std::string& copy, const std::string& column, const std::string& type,
                          const std::string& defaultSql, bool notNull) {
    // without a default the copy's rows could not take a NOT NULL column
    const bool filled = !defaultSql.empty();
    return "ALTER TABLE " + copy + " ADD COLUMN " + QuoteIdent(column) + (type.empty() ? "" : " " + type) +
           (filled ? " DEFAULT " + defaultSql : "") + (filled && notNull ? " NOT NULL" : "");
}

std::string PostgresOwner(StorageConnection& db, PostgresObject kind, const std::string& schema,
                          const std::string& name, const std::vector<std::string>& search) {
    // The catalog tables, not the pg_sequences and pg_indexes views: those open every
    // relation of that name, and one another session drops meanwhile fails the lookup.
    auto st = db.Prepare(std::string("SELECT n.nspname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                     "WHERE c.relname = $1 AND c.relkind ") +
                         (kind == PostgresObject::Index ? "IN ('i', 'I')" : "= 'S'"));
    st->Bind(1, core::Variant(name));
    std::vector<std::string> owners;
    while (st->Step()) owners.push_back(Text(*st, 0));
    auto has = [&](const std::string& s) { return std::find(owners.begin(), owners.end(), s) != owners.end(); };
    if (!schema.empty()) return has(schema) ? schema : "";
    for (const auto& s : search)
        if (has(s)) return s;
    return "";
}

}  // namespace db::engine
