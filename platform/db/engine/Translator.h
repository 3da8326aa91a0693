#pragma once
// Internal to the engine: Oracle statement -> statements of the storage engine (SQLite or PostgreSQL).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/Types.h"
#include "platform/db/engine/Privileges.h"

namespace db::engine {

class Catalog;

[[noreturn]] void OraFail(int code, const std::string& text);

// Value class of an expression as far as the translator can tell.
enum class VT { Unknown, Null, Number, Text, Date, Blob, Clob };

struct ColType {
    VT vt = VT::Unknown;
    db::FieldType ft = db::FieldType::Unknown;
    int size = 0;
    int precision = 0;
    int scale = 0;
};

// The Oracle type kept as the SQLite declared type ("VARCHAR2(40)", "NUMBER(15,2)", "DATE", "LONG_TEXT" ...).
ColType TypeFromDecl(std::string_view decl);
// Oracle dictionary facts of a declared type: DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE.
struct DictType {
    std::string dataType;
    int length = 0;
    int precision = -1;  // -1: NULL
    int scale = -1;
};
DictType DictTypeFromDecl(std::string_view decl);

struct ColumnDef {
    std::string name;
    std::string decl;
    ColType type;
    bool notNull = false;
};

struct TableDef {
    std::string schema;
    std::string name;
    bool isView = false;
    std::string sqlRef;  // how SQLite names it: "S$T"
    bool temporary = false;  // global temporary: sqlRef names the session's private copy
    bool frontCalls = false;  // a view whose rows call routines the front computes (PostgreSQL)
    std::vector<ColumnDef> columns;
    int Find(const std::string& column) const;
};

// What the translator needs to know of the database.
class SchemaSource {
public:
    virtual ~SchemaSource() = default;
    // schema empty: the first schema (in attach order) that has it. Null when absent.
    virtual const TableDef* FindTable(const std::string& schema, const std::string& name) = 0;
    virtual bool IsSchema(const std::string& name) = 0;
    virtual const std::vector<std::string>& Schemas() = 0;
    // The schema holding an index; empty when there is none.
    virtual std::string IndexSchema(const std::string& schema, const std::string& index) = 0;
    // The schema holding a sequence kept by the storage engine itself; empty when there is none.
    virtual std::string SequenceSchema(const std::string& schema, const std::string& /*sequence*/) { return schema; }
    // Told of each object a statement uses while it is translated; throws when the reader may not.
    virtual void Using(const ObjectUse&) {}
    // The type a server routine without a declared one was seen to give (Unknown: not seen yet).
    virtual VT RoutineType(const std::string& /*routine*/) { return VT::Unknown; }
};

enum class StmtKind { Query, Dml, Ddl, Commit, Rollback, NoOp, SetRole, AlterSession, Account };

struct OutColumn {
    std::string name;
    ColType type;
};

struct BindTypeInfo {
    std::string name;  // upper-case
    VT vt = VT::Unknown;
    int size = 0;
};

// ALTER TABLE ... MODIFY of one column: applied to the stored table definition.
struct ColumnChange {
    std::string table;  // SQLite name
    std::string column;
    std::string decl;   // new declared type; empty: kept
    bool setDefault = false;
    std::string defaultSql;  // SQLite expression; empty with setDefault: DEFAULT dropped
    int notNull = -1;        // -1 kept, 0 NULL, 1 NOT NULL
};

// A column of a query's own list that counts (COUNT(...) OVER ()) or sums (SUM(...) OVER ()) over
// every row of the query.
struct WholeSetColumn {
    size_t column = 0;
    bool sum = false;
};

struct Translation {
    StmtKind kind = StmtKind::NoOp;
    std::vector<std::string> statements;  // run in order; the last one gives the rows of a query
    std::vector<std::string> bindNames;   // ?1..?N (upper-case names)
    std::vector<OutColumn> columns;       // select list of a query
    std::vector<std::string> intoBinds;   // SELECT ... INTO :a, :b
    bool sideEffects = false;             // calls routines
    bool frontCalls = false;              // routines the front computes for the engine (PostgreSQL)
    std::vector<std::string> guessedRoutines;  // ... whose result type is a guess
    bool lock = false;                    // FOR UPDATE or LOCK TABLE: takes the write lock
    bool nowait = false;                  // ... without waiting
    std::string targetTable;              // SCHEMA.TABLE written by a DML statement
    bool isUpdate = false;
    bool isInsert = false;
    std::string role, rolePassword;                                 // SET ROLE
    std::vector<std::pair<std::string, std::string>> settings;     // ALTER SESSION SET name = value
    std::vector<ColumnChange> columnChanges;                       // ALTER TABLE ... MODIFY
    std::vector<ObjectUse> uses;                                   // objects read, written or called
    std::vector<std::string> ddlSchemas;                           // schemas DDL changes
    AccountStatement account;                                      // GRANT, CREATE USER ...
    // On SQLite, a query whose own list counts or sums over the whole set: the same statement with
    // each such column giving its operand per row (a count's 1), for the engine to total as the rows
    // are read, where SQLite would keep every row to give them.
    std::vector<WholeSetColumn> wholeSet;
    std::string wholeSetStatement;
};

// The engine whose SQL a translation is written in.
enum class TargetEngine { Sqlite, Postgres };

// Translates one Oracle statement. Raises core::DatabaseError with an ORA code.
Translation Translate(std::string_view sql, const std::vector<BindTypeInfo>& binds, SchemaSource& schema,
                      const Catalog& catalog, TargetEngine engine = TargetEngine::Sqlite);
// With the statement dump on, records a statement that failed when it ran, with its ORA error.
void DumpRunError(std::string_view sql, const std::string& error);

// SQL quoting helpers.
std::string QuoteIdent(std::string_view name);
std::string QuoteString(std::string_view text);
// The SQLite name of a schema object: one database holds every schema, "SCHEMA$NAME".
std::string PhysName(std::string_view schema, std::string_view name);

}  // namespace db::engine
