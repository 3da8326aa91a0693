#pragma once
// Internal to the engine: the emitter of PostgreSQL statements. Values keep the representation the
// SQLite engine gives them (dates as day numbers, '' as Null), so the same ora_* functions take
// the same arguments on both engines; what PostgreSQL has natively (sequences, row ids, typed
// parameters) is used as it is.
#include "platform/db/engine/EmitterSqlite.h"

namespace db::engine::sql {

class PostgresEmitter final : public SqliteEmitter {
public:
    using SqliteEmitter::SqliteEmitter;

    std::string NullSafeEqual(const std::string& a, const std::string& b) const override;
    std::string DecodeEqual(const Em& x, const Em& search, const Em& first) override;
    bool DecodeKeys(VT first) const override;
    std::string DecodeKey(const Em& v, const Em& first) const override;
    bool ReplaceChains() const override { return false; }
    Em WriteConvert(Em v, const ColumnDef& col, const TableDef& table) override;

protected:
    const sql::Builtin* FindBuiltin(const std::string& name) const override;
    std::string BindSql(int index, const ColType& type) const override;
    std::string RowidSql(const std::string& alias) const override;
    std::string LimitSql(const std::string& limit) const override;
    std::string LeastSql(const std::string& a, const std::string& b) const override;
    std::string Derived(const std::string& sql) const override;
    // PostgreSQL's comma binds looser than JOIN: an outer join's ON could not read the tables before it.
    std::string ListJoin() const override { return " CROSS JOIN "; }
    std::string SequenceSql(bool next, const std::string& schema, const std::string& name) const override;
    Em RoutineCall(const Routine& r, const std::vector<Em>& args) override;
    std::string RowsOfCall(const std::string& call, const std::vector<OutColumn>& cols) override;
    // a number as the SQLite concatenation writes it (no text[] argument takes a numeric)
    std::string CatPart(const Em& v) override {
        return v.t.vt == VT::Number ? "ora_txt(" + v.sql + ")" : SqliteEmitter::CatPart(v);
    }
    // numeric, as every other number: dates are double precision
    Em DaysBetween(Em difference) override { return Em{difference.sql + "::numeric", difference.t}; }
    // A Null of the type: the branches of a UNION must agree on theirs.
    Em CastSql(const Em& v, const ColType& t) override;
    // PostgreSQL types a NULL of the first branches as text, which a later branch's number or date then fails
    bool TypedCompoundNulls() const override { return true; }
};

// The PostgreSQL type a column of this Oracle declaration is stored as.
std::string PostgresType(const ColType& type);

}  // namespace db::engine::sql
