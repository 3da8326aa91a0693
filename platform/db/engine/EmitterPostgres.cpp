#include "platform/db/engine/EmitterPostgres.h"

#include <fmt/format.h>

#include <string_view>

#include "platform/db/engine/Builtins.h"
#include "platform/db/engine/Catalog.h"

namespace db::engine::sql {

namespace emitter_postgres {

Em ListAgg(BuiltinCall& c) {
    c.Need(1, 2);
    std::vector<std::string> a = c.Texts();
    if (a.size() == 1) a.push_back(c.Name() == "LISTAGG" ? "''" : "','");
    return Em{"string_agg((" + a[0] + ")::text, " + a[1] + ")" + c.Over(), TText(4000)};
}

Em SysGuid(BuiltinCall&) { return Em{"upper(replace(gen_random_uuid()::text, '-', ''))", TText(32)}; }

Em Vsize(BuiltinCall& c) { return Em{CallSql("octet_length", c.Texts()), TNumber()}; }

struct Named {
    std::string_view name;
    Builtin builtin;
};

// Only those whose SQLite call has no PostgreSQL function of its name.
constexpr Named kPostgresBuiltins[] = {
    {"LISTAGG", {ListAgg, true}},
    {"WM_CONCAT", {ListAgg, true}},
    {"SYS_GUID", {SysGuid}},
    {"VSIZE", {Vsize}},
};

}  // namespace

std::string PostgresType(const ColType& type) {
    switch (type.vt) {
        // the column itself rounds to its scale and refuses what its precision cannot hold
        case VT::Number:
            return type.precision > 0 ? fmt::format("numeric({}, {})", type.precision, type.scale) : "numeric";
        case VT::Text: return type.size > 0 ? fmt::format("varchar({})", type.size) : "text";
        // a day number with the time as its fraction, as the modules compute with it
        case VT::Date: return "double precision";
        case VT::Blob: return "bytea";
        default: return "text";
    }
}

// Text and numbers the column's own type checks; '' is stored as Null, as Oracle has it.
Em PostgresEmitter::WriteConvert(Em v, const ColumnDef& col, const TableDef& table) {
    const VT target = col.type.vt;
    if (TextLike(target) && TextLike(v.t.vt)) return Em{"nullif(" + v.sql + ", '')", v.t};
    if (target == VT::Number && v.t.vt == VT::Number) return v;
    return SqliteEmitter::WriteConvert(std::move(v), col, table);
}

std::string PostgresEmitter::NullSafeEqual(const std::string& a, const std::string& b) const {
    return a + " IS NOT DISTINCT FROM " + b;
}

// Each side converted to the first search value's type before PostgreSQL sees them: it would
// read a text literal as the other side's type, a number ("@"::numeric fails outright).
namespace emitter_postgres {

std::string DecodeSide(const Em& v, VT as) {
    if (v.t.vt == VT::Null) return "NULL";
    if (TextLike(as)) return v.t.vt == VT::Number ? "ora_txt(" + v.sql + ")" : "(" + AsText(v) + ")::text";
    return TextLike(v.t.vt) || v.t.vt == VT::Unknown ? "ora_num((" + v.sql + ")::text)" : "(" + v.sql + ")::numeric";
}

}  // namespace

std::string PostgresEmitter::DecodeEqual(const Em& x, const Em& search, const Em& first) {
    const VT as = first.t.vt == VT::Null ? x.t.vt : first.t.vt;
    if (!TextLike(as) && as != VT::Number) return SqliteEmitter::DecodeEqual(x, search, first);
    return NullSafeEqual(emitter_postgres::DecodeSide(x, as), emitter_postgres::DecodeSide(search, as));
}

bool PostgresEmitter::DecodeKeys(VT first) const { return TextLike(first) || first == VT::Number; }

// a null is a key no text (chr(1) alone) or number (NaN, equal to itself there) of the rows is
std::string PostgresEmitter::DecodeKey(const Em& v, const Em& first) const {
    const VT as = first.t.vt;
    return "coalesce(" + emitter_postgres::DecodeSide(v, as) + (TextLike(as) ? ", chr(1))" : ", 'NaN'::numeric)");
}

const sql::Builtin* PostgresEmitter::FindBuiltin(const std::string& name) const {
    for (const emitter_postgres::Named& n : emitter_postgres::kPostgresBuiltins)
        if (n.name == name) return &n.builtin;
    return SqliteEmitter::FindBuiltin(name);
}

// A parameter of a known type is cast to it: PostgreSQL cannot choose between the ora_* functions
// that take a number and those that take a text from an untyped one.
std::string PostgresEmitter::BindSql(int index, const ColType& type) const {
    if (type.ft == db::FieldType::Blob) return fmt::format("${}::bytea", index);
    switch (type.vt) {
        case VT::Number: return fmt::format("${}::numeric", index);
        case VT::Text: return fmt::format("${}::text", index);
        case VT::Date: return fmt::format("${}::double precision", index);
        // a Null of no type is a Null of every type: PostgreSQL could not type a parameter whose
        // first use is ":X IS NULL"
        case VT::Null: return "NULL";
        default: return fmt::format("${}", index);
    }
}

std::string PostgresEmitter::RowidSql(const std::string& alias) const { return "(" + alias + ".ctid)::text"; }

// PostgreSQL refuses a negative LIMIT; a Null one is no limit.
std::string PostgresEmitter::LimitSql(const std::string& limit) const {
    return "nullif(greatest(" + limit + ", -1), -1)";
}

std::string PostgresEmitter::LeastSql(const std::string& a, const std::string& b) const {
    return "least(" + a + ", " + b + ")";
}

std::string PostgresEmitter::Derived(const std::string& sql) const { return "(" + sql + ") AS \"__d\""; }

// Resolved here: PostgreSQL would report a missing sequence as a missing table.
std::string PostgresEmitter::SequenceSql(bool next, const std::string& schema, const std::string& name) const {
    const std::string owner = schema_.SequenceSchema(schema, name);
    if (owner.empty()) OraFail(2289, "sequence does not exist");
    return fmt::format("{}({})::numeric", next ? "nextval" : "currval",
                       QuoteString(QuoteIdent(owner) + "." + QuoteIdent(name)));
}

Em PostgresEmitter::CastSql(const Em& v, const ColType& t) {
    if (v.t.vt == VT::Null && t.vt != VT::Unknown) return Em{"NULL::" + PostgresType(ColType{t.vt}), t};
    return SqliteEmitter::CastSql(v, t);
}

// The front computes the routine (ora_call in pg/Functions.sql): each argument goes as text tagged
// with its type, and the result comes back as text cast to the type the routine gives.
Em PostgresEmitter::RoutineCall(const Routine& r, const std::vector<Em>& args) {
    tr_.sideEffects = true;
    tr_.frontCalls = true;
    std::string list;
    for (const Em& v : args) {
        std::string tagged;
        switch (v.t.vt) {
            case VT::Null: tagged = "NULL::text"; break;
            case VT::Number: tagged = "'N' || (" + v.sql + ")::text"; break;
            case VT::Date: tagged = "'D' || (" + v.sql + ")::text"; break;
            case VT::Blob: tagged = "'B' || encode(" + v.sql + ", 'hex')"; break;
            default: tagged = "'S' || (" + v.sql + ")::text"; break;
        }
        list += (list.empty() ? "" : ", ") + tagged;
    }
    const std::string call =
        "ora_call(" + QuoteString(r.name) + ", " + (list.empty() ? "'{}'::text[]" : "ARRAY[" + list + "]") + ")";
    ColType type = TypeOfField(r.resultType);
    if (type.vt == VT::Unknown) {
        type.vt = schema_.RoutineType(r.name);
        if (type.vt == VT::Unknown) tr_.guessedRoutines.push_back(r.name);
    }
    switch (type.vt) {
        case VT::Text: return Em{call, TText(4000)};
        case VT::Date: return Em{"(" + call + ")::double precision", TDate()};
        // most routines the modules call inside SQL give amounts: a text one is learnt on its first run
        default: return Em{"(" + call + ")::numeric", TNumber()};
    }
}

// Null until the front has computed the call (ora_call): no rows on that first run.
std::string PostgresEmitter::RowsOfCall(const std::string& call, const std::vector<OutColumn>& cols) {
    std::string list;
    for (size_t i = 0; i < cols.size(); ++i) {
        const std::string cell = fmt::format("(\"__e\".value ->> {})", i);
        std::string typed = cell;
        if (cols[i].type.vt == VT::Number) typed += "::numeric";
        else if (cols[i].type.vt == VT::Date) typed += "::double precision";
        list += (i ? ", " : "") + typed + " AS " + QuoteIdent(cols[i].name);
    }
    return "SELECT " + list + " FROM json_array_elements((" + call + ")::json) AS \"__e\"(value)";
}

}  // namespace db::engine::sql
