#pragma once
// Internal to the engine: the built-in functions of the dialect, each with the emitter of its call.
#include <string>
#include <vector>

#include "platform/db/engine/Emitter.h"

namespace db::engine::sql {

// One call of a built-in function as its emitter sees it.
struct BuiltinCall {
    Expr& e;
    Scope& sc;
    Emitter& em;
    bool declined = false;  // not this built-in after all: the name may be a routine's

    const std::string& Name() const { return e.s; }
    Em Arg(size_t i) { return em.E(*e.a[i], sc); }
    // ORA-00909 unless the call has lo..hi arguments.
    void Need(size_t lo, size_t hi) const;
    // The arguments from `from` on, as text / as they are.
    std::vector<std::string> Texts(size_t from = 0);
    std::vector<std::string> Plain(size_t from = 0);
    std::string Over() { return em.Over(e, sc); }
};

struct Builtin {
    Em (*emit)(BuiltinCall&);
    bool analytic = false;  // takes OVER (...); the others refuse it
};

// The built-ins of the SQLite emitter by upper-case name; null for any other name.
const Builtin* FindSqliteBuiltin(const std::string& name);

// fn(arg, arg, ...)
std::string CallSql(const std::string& fn, const std::vector<std::string>& args);

}  // namespace db::engine::sql
