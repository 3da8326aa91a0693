#pragma once
// Internal to the engine: the schemas of a PostgreSQL database as the translator sees them. Each
// Oracle schema is a PostgreSQL schema; a column's Oracle declaration is kept as its comment,
// the engine's own bookkeeping lives in the schema SYS.
#include <memory>
#include <string>
#include <vector>

#include "platform/db/engine/Translator.h"

namespace db::engine {

class StorageConnection;

// Creates SYS with DUAL and the bookkeeping tables, and the schemas named, when they are missing;
// safe while other connections do the same.
void InitPostgresSchemas(StorageConnection& db, const std::vector<std::string>& schemas);

// A table or view of a schema; null when there is none.
std::shared_ptr<const TableDef> LoadPostgresTable(StorageConnection& db, const std::string& schema,
                                                  const std::string& name);

enum class PostgresObject { Index, Sequence };
// The schema holding the object: the one given, else the first of `search` that has it; empty
// when none has.
std::string PostgresOwner(StorageConnection& db, PostgresObject kind, const std::string& schema,
                          const std::string& name, const std::vector<std::string>& search);

// A global temporary table: the table in its schema only describes it, each session keeps its rows
// in a temporary table of its own, which PostgreSQL empties at commit when the table says so.
std::string PostgresTemporaryName(const std::string& schema, const std::string& name);
// Makes the session's temporary tables of those defined since the last call, and gives those it
// has the columns added to their tables since; a copy whose table is gone or was made again with
// other columns is made anew.
void SyncPostgresTemporaryTables(StorageConnection& db);
// Makes a connection a closed session leaves as a new one would be for the next: nothing open,
// no setting, its temporary tables empty. Those are kept, so a session does not make them again.
void ResetPostgresConnection(StorageConnection& db);
// Adds a column of a global temporary table to a session's copy (either engine's SQL).
std::string CopyColumnSql(const std::string& copy, const std::string& column, const std::string& type,
                          const std::string& defaultSql, bool notNull);

// The search path that finds unqualified names in the order Oracle's resolve.
std::string PostgresSearchPath(const std::vector<std::string>& schemas);

}  // namespace db::engine
