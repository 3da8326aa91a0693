// Server routines called inside a statement on PostgreSQL: the database cannot call back into the
// front, so the front runs the statement, computes the calls it met without a result, and runs it
// again with the results in the session's table ora_calls (pg/Functions.sql, ora_call).
#include "platform/db/engine/PgCalls.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/db/engine/Access.h"

namespace db::engine {

namespace {

[[noreturn]] void Ora(int code, const std::string& text) {
    throw core::DatabaseError(code, fmt::format("ORA-{:05d}: {}", code, text));
}

// Results that decide which calls a statement makes next (a CASE on one result calling another)
// need a run each; a statement still meeting new calls after this many is refused.
constexpr int kMaxRuns = 8;

// One "<length>:<bytes>;" or "-;" (Null) of a call's text; false at the end or on a malformed one.
bool NextPiece(std::string_view& text, std::optional<std::string>& piece) {
    if (text.empty()) return false;
    if (text.rfind("-;", 0) == 0) {
        piece.reset();
        text.remove_prefix(2);
        return true;
    }
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    const size_t n = std::strtoul(std::string(text.substr(0, colon)).c_str(), nullptr, 10);
    if (colon + 1 + n >= text.size() || text[colon + 1 + n] != ';') return false;
    piece = std::string(text.substr(colon + 1, n));
    text.remove_prefix(colon + 2 + n);
    return true;
}

core::Variant Number(const std::string& text) {
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return core::Variant(static_cast<int64_t>(d));
    return core::Variant(d);
}

core::Blob FromHex(const std::string& hex) {
    core::Blob out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<unsigned char>(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16)));
    return out;
}

// An argument as the routine would get it on SQLite.
core::Variant Argument(const std::optional<std::string>& tagged) {
    if (!tagged || tagged->empty()) return core::Variant();
    const std::string value = tagged->substr(1);
    switch ((*tagged)[0]) {
        case 'N': return Number(value);
        case 'D': return core::Variant(core::DateTime(std::strtod(value.c_str(), nullptr)));
        case 'B': return core::Variant(FromHex(value));
        default: return value.empty() ? core::Variant() : core::Variant(value);
    }
}

// A result as ora_call hands it back: text its cast reads.
std::optional<std::string> ResultText(const core::Variant& v) {
    switch (v.Type()) {
        case core::VarType::Null: return std::nullopt;
        case core::VarType::Boolean: return v.AsBoolean() ? "1" : "0";
        case core::VarType::Int64: return std::to_string(v.IntRef());
        case core::VarType::Double: return fmt::format("{}", v.DoubleRef());
        case core::VarType::DateTime: return fmt::format("{}", v.DateRef().Value());
        case core::VarType::String:
            if (v.StringRef().empty()) return std::nullopt;
            return v.StringRef();
        case core::VarType::Blob: return std::string(v.BlobRef().begin(), v.BlobRef().end());
    }
    return std::nullopt;
}

VT TypeOfResult(const core::Variant& v) {
    switch (v.Type()) {
        case core::VarType::DateTime: return VT::Date;
        case core::VarType::String: return v.StringRef().empty() ? VT::Unknown : VT::Text;
        case core::VarType::Null: return VT::Unknown;
        default: return VT::Number;
    }
}

// The type the emitter casts a routine's result to.
VT AsEmitted(VT vt) { return vt == VT::Text || vt == VT::Date ? vt : VT::Number; }

// Computes one call and keeps its result for the statement; true when it taught the routine's type.
bool Compute(Session::Impl& s, StorageStatement& keep, const std::string& call) {
    std::string_view text = call;
    std::optional<std::string> name, piece;
    if (!NextPiece(text, name) || !name) Ora(600, "internal error code, arguments: [ora_call], [" + call + "]");
    const std::string key(text);
    std::vector<std::optional<std::string>> given;
    while (NextPiece(text, piece)) given.push_back(piece);
    const Routine* r = s.srv->catalog.Find(*name);
    if (!r) Ora(904, "\"" + *name + "\": invalid identifier");
    if (given.size() > r->params.size())
        Ora(6553, "PLS-306: wrong number or types of arguments in call to '" + r->name + "'");
    std::vector<core::Variant> args(r->params.size());
    for (size_t i = 0; i < r->params.size(); ++i) {
        if (i < given.size()) args[i] = Argument(given[i]);
        else if (r->params[i].hasDefault) args[i] = r->params[i].defaultValue;
        else Ora(6553, "PLS-306: wrong number or types of arguments in call to '" + r->name + "'");
    }
    const core::Variant result = CallRoutine(s, *r, args);
    keep.Reset();
    keep.Bind(1, core::Variant(*name));
    keep.Bind(2, core::Variant("k" + key));
    const auto stored = r->isFunction ? ResultText(result) : std::nullopt;
    keep.Bind(3, stored ? core::Variant(*stored) : core::Variant());
    keep.Step();
    const VT seen = r->isFunction ? TypeOfResult(result) : VT::Unknown;
    if (r->resultType != db::FieldType::Unknown || seen == VT::Unknown) return false;
    std::lock_guard<std::mutex> lock(s.srv->mutex);
    VT& known = s.srv->routineTypes[r->name];
    const bool changed = AsEmitted(known) != AsEmitted(seen);
    known = seen;
    if (changed) ++s.srv->routineTypesVersion;
    return changed;
}

// A statement PostgreSQL refused for the types of its routine calls before any ran: routines
// whose type was only guessed are taken for text from now on (their first result corrects it).
// A text beside a guessed number (CASE ... ELSE ' ', DECODE's search) is cast to it: 22P02, or
// ORA-01722 where the conversion is Oracle's.
bool Mistyped(Session::Impl& s, const Translation& tr, const std::string& why) {
    const bool types = why.find("[42883]") != std::string::npos || why.find("[42804]") != std::string::npos ||
                       why.find("[22P02]") != std::string::npos || why.rfind("ORA-01722", 0) == 0;
    if (tr.guessedRoutines.empty() || !types) return false;
    std::lock_guard<std::mutex> lock(s.srv->mutex);
    for (const auto& name : tr.guessedRoutines) s.srv->routineTypes[name] = VT::Text;
    ++s.srv->routineTypesVersion;
    return true;
}

}  // namespace

void RunPostgresWithCalls(Session::Impl& s, std::shared_ptr<const Translation>& tr,
                          const std::function<std::shared_ptr<const Translation>()>& translateAgain,
                          const std::function<void(const Translation&)>& run) {
    const bool outermost = s.frontCallDepth == 0;
    struct Depth {
        int& d;
        ~Depth() { --d; }
    } depth{++s.frontCallDepth};
    if (outermost) s.storage->Exec("DELETE FROM pg_temp.ora_calls");
    // One statement sees one SYSDATE, as on Oracle, however many runs it takes: a run a second
    // later would meet calls with a new date as their argument, and a long one never ends.
    // The routines computed meanwhile read the clock itself.
    struct Pin {
        Session::Impl& s;
        std::string value;  // the statement's SYSDATE as the setting holds it; empty: none
        void Put(const std::string& v) {
            auto st = s.storage->Prepare("SELECT set_config('orvex.sysdate', $1, false)");
            st->Bind(1, core::Variant(v));
            st->Step();
            s.sysdatePinned = !v.empty();
        }
        ~Pin() {
            if (!s.sysdatePinned) return;
            try {
                Put("");
            } catch (const core::DatabaseError&) {
                // an aborted transaction takes the setting back with it
                s.sysdatePinned = false;
            }
        }
    } pin{s, {}};
    if (outermost && !core::Clock::IsFixed()) {
        auto st = s.storage->Prepare("SELECT set_config('orvex.sysdate', ora.ora_sysdate()::text, false)");
        st->Step();
        pin.value = st->Column(0).AsString();
        s.sysdatePinned = !pin.value.empty();
    }
    std::set<std::string> done;
    bool guessedAgain = false;
    for (int runs = 1;; ++runs) {
        TakePostgresCalls(*s.storage);
        // a run's own writes go back after it; the routines' writes stay the statement's
        const bool tx = s.storage->InTransaction();
        if (tx) s.storage->Exec("SAVEPOINT ora_run");
        std::exception_ptr failure;
        std::string why;
        try {
            run(*tr);
        } catch (const core::DatabaseError& e) {
            failure = std::current_exception();
            why = e.what();
        }
        const std::vector<std::string> calls = TakePostgresCalls(*s.storage);
        for (const auto& call : calls)
            if (done.count(call)) Ora(600, "internal error code, arguments: [ora_call], [result lost], [" + call + "]");
        const bool last = calls.empty() && !(failure && !guessedAgain && Mistyped(s, *tr, why));
        if (last || runs >= kMaxRuns) {
            if (failure) std::rethrow_exception(failure);
            if (!last)
                Ora(6553, fmt::format("PLS-801: a statement calling server routines still met new calls after {} runs",
                                      kMaxRuns));
            if (tx) s.storage->Exec("RELEASE SAVEPOINT ora_run");
            return;
        }
        if (tx) s.storage->Exec("ROLLBACK TO SAVEPOINT ora_run; RELEASE SAVEPOINT ora_run");
        bool retype = calls.empty();
        guessedAgain = guessedAgain || calls.empty();
        if (!calls.empty()) {
            if (s.sysdatePinned) pin.Put("");
            auto keep = s.storage->Prepare(
                "INSERT INTO pg_temp.ora_calls (routine, arguments, result) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING");
            for (const auto& call : calls)
                if (done.insert(call).second) retype = Compute(s, *keep, call) || retype;
            if (!pin.value.empty()) pin.Put(pin.value);
        }
        if (retype) tr = translateAgain();
    }
}

}  // namespace db::engine
