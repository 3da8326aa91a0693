#pragma once
// Internal to the engine: the tables and columns a query has in reach, and how the names it uses
// resolve to them.
#include <string>
#include <vector>

#include "platform/db/engine/SqlTypes.h"

namespace db::engine::sql {

struct Source {
    std::string alias;      // how the statement refers to it
    std::string emitAlias;  // quoted alias in the SQLite text; empty: columns emitted bare
    const TableDef* table = nullptr;
    std::vector<OutColumn> cols;
    bool known = true;
    bool isDual = false;
    bool outer = false;
    std::vector<Expr*> outerConds;
    const TableRef* ref = nullptr;  // the comma item it came from
    size_t item = 0;                // index of that comma item
};

struct Scope {
    std::vector<Source> sources;
    Scope* parent = nullptr;
    bool allowRownum = false;
    bool usedDummy = false;
    int level = 0;  // queries around this one
};

// Where a name chain (column, alias.column, schema.alias.column) leads, from a scope outward.
struct ColumnHit {
    Source* source = nullptr;           // null: nothing in reach has it
    const OutColumn* column = nullptr;  // null with a source: a ROWID, or a source whose columns are unknown
    Scope* scope = nullptr;             // the scope of the source
    bool rowid = false;
};

// ORA-00918 for a bare name two sources have, ORA-00904 for a qualified one the source lacks.
// uncertain: a source without known columns was passed over, so the name may still be its.
ColumnHit ResolveColumn(Scope& from, const std::vector<std::string>& parts, bool& uncertain);

}  // namespace db::engine::sql
