#pragma once
// Internal to the engine: the schemas of a PostgreSQL database as the translator sees them. Each
// Oracle schema is a PostgreSQL schema; a column's Oracle declaration is kept as its comment,
// the engine's own bookkeeping lives in the schema SYS.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/engine/Translator.h"

namespace db::engine {

class StorageConnection;

// Creates SYS with DUAL and the bookkeeping tables when they are missing; safe while other
// connections do the same.
void InitPostgresBookkeeping(StorageConnection& db);

class PostgresSchemaSource : public SchemaSource {
public:
    // schemas: unqualified names are searched in this order, then SYS.
    PostgresSchemaSource(StorageConnection& db, std::vector<std::string> schemas);
    ~PostgresSchemaSource() override;

    const TableDef* FindTable(const std::string& schema, const std::string& name) override;
    bool IsSchema(const std::string& name) override;
    const std::vector<std::string>& Schemas() override { return schemas_; }
    std::string IndexSchema(const std::string& schema, const std::string& index) override;
    std::string SequenceSchema(const std::string& schema, const std::string& sequence) override;
    // Definitions read before DDL changed them are read again.
    void Forget() { tables_.clear(); }

private:
    std::shared_ptr<const TableDef> Load(const std::string& schema, const std::string& name);
    // The schema of the named object the query lists, in the order names resolve.
    std::string Owner(const char* sql, const std::string& schema, const std::string& name);

    StorageConnection& db_;
    std::vector<std::string> schemas_;
    std::map<std::string, std::shared_ptr<const TableDef>> tables_;
};

// The search path that resolves unqualified sequence names as Oracle resolves names.
std::string PostgresSearchPath(const std::vector<std::string>& schemas);

}  // namespace db::engine
