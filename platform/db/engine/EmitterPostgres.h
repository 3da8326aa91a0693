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
    Em WriteConvert(Em v, const ColumnDef& col, const TableDef& table) override;

protected:
    const sql::Builtin* FindBuiltin(const std::string& name) const override;
    std::string BindSql(int index, const ColType& type) const override;
    std::string RowidSql(const std::string& alias) const override;
    std::string LimitSql(const std::string& limit) const override;
    std::string LeastSql(const std::string& a, const std::string& b) const override;
    std::string Derived(const std::string& sql) const override;
    std::string SequenceSql(bool next, const std::string& schema, const std::string& name) const override;
};

// The PostgreSQL type a column of this Oracle declaration is stored as.
std::string PostgresType(const ColType& type);

}  // namespace db::engine::sql
