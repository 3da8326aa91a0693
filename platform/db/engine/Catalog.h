#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/Types.h"

namespace db::engine {

class Session;
struct SessionState;

struct RoutineParam {
    std::string name;          // upper-case
    bool out = false;          // OUT or IN OUT: the routine may write args[i]
    bool hasDefault = false;
    core::Variant defaultValue;
};

// What a server routine sees of its call.
struct CallContext {
    Session& session;               // to run SQL inside the same session
    SessionState& state;            // user, package variables, NLS
    std::vector<core::Variant>& args;  // one per declared parameter, defaults filled in
};

// A package routine of the server written in C++, registered by its dotted name
// ("ORVEX.PKG_ORVEX.GET_EMPRESA", "ORVEX.SET_NLS_PARAMETERS").
struct Routine {
    std::string name;  // upper-case dotted name
    bool isFunction = true;
    std::vector<RoutineParam> params;
    std::function<core::Variant(CallContext&)> body;  // the result is ignored for procedures
    // Type of the result as SQL reports it (DateTime makes the result a date in SQL expressions);
    // Unknown: taken from the value.
    db::FieldType resultType = db::FieldType::Unknown;
    // Whether it changes stored rows: procedures are taken to, functions not, unless they say
    // otherwise. Read-only logins are granted only routines that do not, and what such a routine
    // writes anyway is checked against the caller's own rights.
    enum class Effect { ByKind, ReadsOnly, Writes };
    Effect effect = Effect::ByKind;
    bool Writes() const { return effect == Effect::Writes || (effect == Effect::ByKind && !isFunction); }
    // A routine answering rows, selected as TABLE(pkg.fn(...)) in FROM: its columns (upper-case)
    // and their types; its body gives the rows as RowsText does. Empty for every other routine.
    std::vector<std::pair<std::string, db::FieldType>> rowColumns;
};

using RoutineRows = std::vector<std::vector<core::Variant>>;
// A routine answering rows: the body's rows travel as the text of a JSON array of arrays, one
// value per column (dates as day numbers), which each engine's statement reads back into columns.
Routine RowsRoutine(std::string name, std::vector<RoutineParam> params,
                    std::vector<std::pair<std::string, db::FieldType>> columns,
                    std::function<RoutineRows(CallContext&)> body);
std::string RowsText(const RoutineRows& rows);

// The server catalog: routines and package variables by dotted name.
class Catalog {
public:
    void Register(Routine routine);  // replaces one of the same name
    // Finds by full or schema-less dotted name, case-insensitive.
    const Routine* Find(std::string_view dottedName) const;
    // Whether a routine's full name starts with the prefix ("ORVEX.PKG_ORVEX.").
    bool HasPrefix(std::string_view prefix) const;
    // Every routine, by full name.
    const std::map<std::string, Routine>& Routines() const { return routines_; }
    // Package variables with their initial value; each session has its own copy.
    void RegisterVariable(std::string_view dottedName, core::Variant initial);
    const std::map<std::string, core::Variant>& Variables() const { return variables_; }
    bool IsVariable(std::string_view dottedName) const;
    // The registered full name of a variable given by full or schema-less name; empty when none.
    std::string VariableName(std::string_view dottedName) const;
    // Row hooks, the stand-in of triggers: after every INSERT, UPDATE or DELETE on the table
    // ("SCHEMA.TABLE") the procedure (no arguments) runs in the same session, inside the
    // statement, so that its failure undoes the statement. Statements the hook itself runs do
    // not fire hooks again. With a key column the procedure takes one argument and runs once
    // for every distinct value of that column among the rows the statement inserted, deleted or
    // changed (before or after), so that it keeps exactly what those rows stand for.
    struct RowHookDef {
        std::string procedure;
        std::string keyColumn;  // empty: the procedure runs once, without arguments
    };
    void RegisterRowHook(std::string_view table, std::string_view procedure, std::string_view keyColumn = {});
    // The hook of the table, or nullptr.
    const RowHookDef* RowHook(std::string_view table) const;
    // Changes whenever a routine or variable is registered (translations depend on it).
    uint64_t Version() const { return version_; }

private:
    std::map<std::string, Routine> routines_;
    std::map<std::string, core::Variant> variables_;
    std::map<std::string, RowHookDef> rowHooks_;
    uint64_t version_ = 0;
};

}  // namespace db::engine
