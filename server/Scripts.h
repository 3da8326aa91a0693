#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Connection;
}

namespace server {

// A script compiled into the library: kind "schema" (DDL of one Oracle schema, named
// after it) or "data" (demo rows).
struct EmbeddedScript {
    std::string_view kind;
    std::string_view name;
    std::string_view text;
};
const std::vector<EmbeddedScript>& EmbeddedScripts();
// The script of that kind and name; nullptr when there is none.
const EmbeddedScript* FindScript(std::string_view kind, std::string_view name);
// The scripts of that kind named `prefix` or `prefix-<part>` (every one of the kind when the
// prefix is empty), the plain name first and the parts in name order. A subsystem keeps its
// tables in a file of its own (schema/ORVEX_VEN-icms.sql) beside the schema's main file.
std::vector<const EmbeddedScript*> ScriptsOf(std::string_view kind, std::string_view prefix);

// Splits a script into statements at each ';' outside quotes and comments; the ';' is
// dropped (the server refuses it inside a statement) and blank statements are skipped.
std::vector<std::string> SplitStatements(std::string_view script);

// Runs every statement of a script, in order; the first failure propagates with the
// statement's first line appended so that a broken script names its culprit.
void RunScript(db::Connection& connection, std::string_view script);
// RunScript over statements already split.
void RunStatements(db::Connection& connection, const std::vector<std::string>& statements);

// The same statements with the plain columns that `ALTER TABLE S.T ADD ...` gives a table made
// by an earlier `CREATE TABLE S.T (...)` of the list written into that CREATE TABLE instead, in
// their order and before its table constraints, and those ALTER statements dropped: the database
// they make has the same tables, while SQLite re-reads its whole schema after each added column.
// A table takes columns only until a statement other than such an ALTER names it (a view, a row,
// an index, another change); keys, checks, references and NOT NULL without DEFAULT stay ALTERs,
// and so does an ALTER any of whose items cannot move.
std::vector<std::string> FoldAddedColumns(const std::vector<std::string>& statements);

}  // namespace server
