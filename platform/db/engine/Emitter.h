#pragma once
// Internal to the engine: what the statement translator asks of the engine the rows live in. Each
// engine has its own emitter; the tree, name resolution and typing are shared (SqlTree.h, SqlScope.h).
#include <memory>
#include <string>
#include <vector>

#include "platform/db/engine/SqlScope.h"

namespace db::engine {
class Catalog;
}

namespace db::engine::sql {

class Parser;

class Emitter {
public:
    virtual ~Emitter() = default;

    // A query; targets: the column types an INSERT ... SELECT writes into.
    virtual std::string EmitQuery(Query& q, Scope* parent, std::vector<OutColumn>* out,
                                  const std::vector<ColType>* targets = nullptr) = 0;
    virtual Em E(Expr& e, Scope& sc) = 0;
    // A value as a column of the table stores it.
    virtual Em WriteConvert(Em v, const ColumnDef& col, const TableDef& table) = 0;
    virtual Source TableSource(const std::vector<std::string>& name, const std::string& alias,
                               Privilege use = Privilege::Select) = 0;
    // The statement with the subqueries lifted while it was emitted.
    virtual std::string WithLifted(const std::string& sql) const = 0;
    // The OVER clause of an analytic call; empty without one.
    virtual std::string Over(Expr& e, Scope& sc) = 0;
    // a = b where two Nulls count as equal too, as DECODE compares.
    virtual std::string NullSafeEqual(const std::string& a, const std::string& b) const { return a + " IS " + b; }
    // DECODE's test of expr against one search value of another type than expr's: both are
    // compared as the type of the first search value, as Oracle does.
    virtual std::string DecodeEqual(const Em& x, const Em& search, const Em& first) {
        return "ora_deq(" + x.sql + ", " + search.sql + ", " + first.sql + ")";
    }

    // A DECODE's value or search value as DecodeEqual compares them, for a CASE that takes the
    // value once (CASE key WHEN key ...), where two nulls are one key; DecodeKeys: the engine has
    // such keys for a first search value of that type.
    virtual bool DecodeKeys(VT) const { return true; }
    virtual std::string DecodeKey(const Em& v, const Em& first) const {
        return "ora_dkey(" + (v.t.vt == VT::Null ? std::string("NULL") : v.sql) + ", " + first.sql + ")";
    }

    // REPLACE of a REPLACE is one ora_replace call with the pairs in turn: the engine's takes them.
    virtual bool ReplaceChains() const { return true; }

    bool noBinds = false;  // a bind variable is an error (DDL)
    bool lift = false;     // deep subqueries that read nothing around them move to the WITH
    // The next query emitted is the statement's own: its counts and sums over the whole set may
    // be left to the engine (Translation::wholeSet).
    bool wholeSet = false;
};

std::unique_ptr<Emitter> MakeEmitter(TargetEngine engine, Parser& parser, SchemaSource& schema,
                                     const Catalog& catalog, const std::vector<BindTypeInfo>& binds,
                                     Translation& tr);

}  // namespace db::engine::sql
