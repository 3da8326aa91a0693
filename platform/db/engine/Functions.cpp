// The Oracle SQL functions, installed on every session's SQLite connection.
#include <fmt/format.h>
#include <sqlite3.h>

#include <pwd.h>
#include <unistd.h>
#include <cmath>
#include <cstring>
#include <regex>
#include <string_view>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/engine/Format.h"
#include "platform/db/engine/Access.h"
#include "platform/db/engine/Tokenizer.h"

namespace db::engine {

namespace {

constexpr unsigned kDateSubtype = 'D';

Session::Impl* S(sqlite3_context* c) { return static_cast<Session::Impl*>(sqlite3_user_data(c)); }

template <typename F>
void Guard(sqlite3_context* c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Session::Impl* s = S(c);
        if (!s->pending) s->pending = std::current_exception();
        sqlite3_result_error(c, e.what(), -1);
    } catch (...) {
        Session::Impl* s = S(c);
        if (!s->pending) s->pending = std::current_exception();
        sqlite3_result_error(c, "aborted", -1);
    }
}

[[noreturn]] void Fail(int code, const std::string& text) {
    throw core::DatabaseError(code, fmt::format("ORA-{:05d}: {}", code, text));
}

bool Null(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }
bool IsNum(sqlite3_value* v) {
    int t = sqlite3_value_type(v);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

std::string RawText(sqlite3_value* v) {
    const unsigned char* p = sqlite3_value_text(v);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_value_bytes(v))) : std::string();
}

std::string Text(Session::Impl* s, sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return std::to_string(sqlite3_value_int64(v));
        case SQLITE_FLOAT:
            if (sqlite3_value_subtype(v) == kDateSubtype)
                return ora::FormatDate(core::DateTime(sqlite3_value_double(v)), s->state.nlsDateFormat, s->state.nlsDateLanguage);
            return ora::NumberText(sqlite3_value_double(v), s->DecimalChar());
        default: return RawText(v);
    }
}

double Num(Session::Impl* s, sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(v));
        case SQLITE_FLOAT: return sqlite3_value_double(v);
        default: return ora::ParseNumber(RawText(v), s->DecimalChar(), s->GroupChar());
    }
}

double DateVal(Session::Impl* s, sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(v));
        case SQLITE_FLOAT: return sqlite3_value_double(v);
        default: return ora::ParseDateImplicit(RawText(v), s->state.nlsDateFormat, s->state.nlsDateLanguage).Value();
    }
}

// Text() read in place when the value is text already; `keep` holds any other value's text.
std::string_view TextOf(Session::Impl* s, sqlite3_value* v, std::string& keep) {
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_TEXT) {
        const unsigned char* p = sqlite3_value_text(v);
        if (p) return {reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_value_bytes(v))};
    }
    if (type == SQLITE_NULL) return {};
    keep = Text(s, v);
    return keep;
}

void ResultText(sqlite3_context* c, std::string_view t) {
    if (t.empty()) return sqlite3_result_null(c);
    // SQLite takes the copy as it is: ended by a zero, so that a function or a read that wants
    // it ended does not copy it again; a text holding a zero goes by its length.
    char* copy = static_cast<char*>(sqlite3_malloc64(t.size() + 1));
    if (!copy) return sqlite3_result_error_nomem(c);
    std::memcpy(copy, t.data(), t.size());
    copy[t.size()] = '\0';
    const bool zero = std::memchr(copy, '\0', t.size()) != nullptr;
    sqlite3_result_text(c, copy, zero ? static_cast<int>(t.size()) : -1, sqlite3_free);
}

void ResultNum(sqlite3_context* c, double v) {
    if (std::isinf(v)) Fail(1426, "numeric overflow");
    if (std::isnan(v)) {
        sqlite3_result_double(c, v);
        return;
    }
    if (std::floor(v) == v && std::fabs(v) < 9e15) sqlite3_result_int64(c, static_cast<sqlite3_int64>(v));
    else sqlite3_result_double(c, v);
}

void ResultDate(sqlite3_context* c, double v) {
    ora::CheckDateRange(v);
    sqlite3_result_double(c, v);
    sqlite3_result_subtype(c, kDateSubtype);
}


// UTF-8 text as code points and back.
std::vector<uint32_t> Decode(std::string_view s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
        } else {
            out.push_back(core::text::NextCodePoint(s, i, core::text::Utf8Invalid::AsByte));
        }
    }
    return out;
}

std::string Encode(const std::vector<uint32_t>& cps, size_t from = 0, size_t count = std::string::npos) {
    std::string out;
    size_t end = count == std::string::npos ? cps.size() : std::min(cps.size(), from + count);
    for (size_t i = from; i < end; ++i) core::text::AppendUtf8(out, static_cast<char32_t>(cps[i]));
    return out;
}

core::Variant ToVariant(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: return core::Variant(static_cast<int64_t>(sqlite3_value_int64(v)));
        case SQLITE_FLOAT:
            if (sqlite3_value_subtype(v) == kDateSubtype) return core::Variant(core::DateTime(sqlite3_value_double(v)));
            return core::Variant(sqlite3_value_double(v));
        case SQLITE_TEXT: return core::Variant(RawText(v));
        case SQLITE_BLOB: {
            const auto* p = static_cast<const unsigned char*>(sqlite3_value_blob(v));
            return core::Variant(core::Blob(p, p + sqlite3_value_bytes(v)));
        }
        default: return core::Variant();
    }
}

void ResultVariant(sqlite3_context* c, const core::Variant& v) {
    switch (v.Type()) {
        case core::VarType::Null: sqlite3_result_null(c); break;
        case core::VarType::Boolean: sqlite3_result_int(c, v.AsBoolean() ? 1 : 0); break;
        case core::VarType::Int64: sqlite3_result_int64(c, v.IntRef()); break;
        case core::VarType::Double: sqlite3_result_double(c, v.DoubleRef()); break;
        case core::VarType::String: ResultText(c, v.StringRef()); break;
        case core::VarType::DateTime: ResultDate(c, v.DateRef().Value()); break;
        case core::VarType::Blob:
            sqlite3_result_blob(c, v.BlobRef().data(), static_cast<int>(v.BlobRef().size()), SQLITE_TRANSIENT);
            break;
    }
}

std::string NlsLanguage(Session::Impl* s, sqlite3_value* nls) {
    if (!nls || Null(nls)) return s->state.nlsDateLanguage;
    std::string t = UpperAscii(RawText(nls));
    size_t p = t.find("NLS_DATE_LANGUAGE");
    if (p == std::string::npos) return s->state.nlsDateLanguage;
    p = t.find('=', p);
    std::string v = p == std::string::npos ? "" : t.substr(p + 1);
    while (!v.empty() && (v.front() == ' ' || v.front() == '\'' || v.front() == '"')) v.erase(0, 1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\'' || v.back() == '"')) v.pop_back();
    return v;
}

#define FN(name) void name(sqlite3_context* c, int argc, sqlite3_value** argv)
#define UNUSED_ARGS (void)argc, (void)argv

// ---- session values
FN(fSysdate) {
    UNUSED_ARGS;
    Guard(c, [&] {
        double v = core::Clock::Now().Value();
        ResultDate(c, std::round(v * 86400.0) / 86400.0);
    });
}
FN(fUser) {
    UNUSED_ARGS;
    ResultText(c, S(c)->state.user);
}
FN(fSessionTimeZone) {
    UNUSED_ARGS;
    ResultText(c, S(c)->state.sessionTimeZone);
}
FN(fUid) {
    UNUSED_ARGS;
    sqlite3_result_int64(c, S(c)->state.uid);
}
FN(fNextval) {
    UNUSED_ARGS;
    Guard(c, [&] { ResultNum(c, S(c)->NextVal(RawText(argv[0]), RawText(argv[1]))); });
}
FN(fCurrval) {
    UNUSED_ARGS;
    Guard(c, [&] { ResultNum(c, S(c)->CurrVal(RawText(argv[0]), RawText(argv[1]))); });
}
FN(fVar) {
    UNUSED_ARGS;
    Guard(c, [&] {
        Session::Impl* s = S(c);
        std::string name = RawText(argv[0]);
        auto it = s->CurrentState().variables.find(name);
        if (it != s->CurrentState().variables.end()) return ResultVariant(c, it->second);
        auto ct = s->srv->catalog.Variables().find(name);
        if (ct != s->srv->catalog.Variables().end()) return ResultVariant(c, ct->second);
        sqlite3_result_null(c);
    });
}
FN(fCall) {
    Guard(c, [&] {
        Session::Impl* s = S(c);
        std::string name = RawText(argv[0]);
        const Routine* r = s->srv->catalog.Find(name);
        if (!r) Fail(904, "\"" + name + "\": invalid identifier");
        size_t given = static_cast<size_t>(argc - 1);
        if (given > r->params.size())
            Fail(6553, "PLS-306: wrong number or types of arguments in call to '" + r->name + "'");
        std::vector<core::Variant> args(r->params.size());
        for (size_t i = 0; i < r->params.size(); ++i) {
            if (i < given) args[i] = ToVariant(argv[i + 1]);
            else if (r->params[i].hasDefault) args[i] = r->params[i].defaultValue;
            else Fail(6553, "PLS-306: wrong number or types of arguments in call to '" + r->name + "'");
        }
        core::Variant result = CallRoutine(*s, *r, args);
        if (r->isFunction) ResultVariant(c, result);
        else sqlite3_result_null(c);
    });
}
FN(fRaise) {
    UNUSED_ARGS;
    Guard(c, [&] { Fail(static_cast<int>(sqlite3_value_int(argv[0])), RawText(argv[1])); });
}
FN(fAsDate) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] { ResultDate(c, DateVal(S(c), argv[0])); });
}

// ---- conversions
FN(fDText) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] {
        Session::Impl* s = S(c);
        if (!IsNum(argv[0])) return ResultText(c, RawText(argv[0]));
        ResultText(c, ora::FormatDate(core::DateTime(DateVal(s, argv[0])), s->state.nlsDateFormat, s->state.nlsDateLanguage));
    });
}
FN(fTxt) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] { ResultText(c, Text(S(c), argv[0])); });
}
FN(fNum) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    if (IsNum(argv[0])) return sqlite3_result_value(c, argv[0]);
    Guard(c, [&] { ResultNum(c, Num(S(c), argv[0])); });
}
FN(fWScale) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] {
        const int precision = sqlite3_value_int(argv[1]), scale = sqlite3_value_int(argv[2]);
        const double v = ora::RoundNumber(Num(S(c), argv[0]), scale);
        if (!(std::fabs(v) < std::pow(10.0, precision - scale)))
            Fail(1438, "value larger than specified precision allowed for this column");
        ResultNum(c, v);
    });
}
FN(fWDate) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] {
        if (sqlite3_value_type(argv[0]) == SQLITE_BLOB) Fail(932, "inconsistent datatypes: expected DATE got BLOB");
        ResultDate(c, DateVal(S(c), argv[0]));
    });
}
FN(fWTxt) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] {
        std::string t = Text(S(c), argv[0]);
        int64_t max = sqlite3_value_int64(argv[1]);
        if (max > 0) {
            size_t len = core::text::Length(t);
            if (static_cast<int64_t>(len) > max)
                Fail(12899, fmt::format("value too large for column {} (actual: {}, maximum: {})", RawText(argv[2]), len, max));
        }
        ResultText(c, t);
    });
}
FN(fCat) {
    Guard(c, [&] {
        std::string out, keep;
        for (int i = 0; i < argc; ++i) out += TextOf(S(c), argv[i], keep);
        ResultText(c, out);
    });
    (void)argc;
}
FN(fDiv) {
    UNUSED_ARGS;
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] {
        double b = Num(S(c), argv[1]);
        if (b == 0) Fail(1476, "divisor is equal to zero");
        ResultNum(c, Num(S(c), argv[0]) / b);
    });
}
FN(fDeq) {
    UNUSED_ARGS;
    bool na = Null(argv[0]), nb = Null(argv[1]);
    if (na || nb) return sqlite3_result_int(c, na && nb);
    Guard(c, [&] {
        Session::Impl* s = S(c);
        sqlite3_value* first = argv[2];
        bool numeric = Null(first) ? IsNum(argv[0]) : IsNum(first);
        if (numeric) return sqlite3_result_int(c, Num(s, argv[0]) == Num(s, argv[1]));
        sqlite3_result_int(c, Text(s, argv[0]) == Text(s, argv[1]));
    });
}
// DECODE's value or one search value, as ora_deq compares them (as the first search value's type),
// for a CASE that takes the value once: a null (or empty text) is a blob no other value equals.
FN(fDkey) {
    UNUSED_ARGS;
    static const char kNull = 0;
    if (Null(argv[0])) return sqlite3_result_blob(c, &kNull, 1, SQLITE_STATIC);
    Guard(c, [&] {
        Session::Impl* s = S(c);
        if (Null(argv[1]) ? IsNum(argv[0]) : IsNum(argv[1])) return ResultNum(c, Num(s, argv[0]));
        const std::string t = Text(s, argv[0]);
        if (t.empty()) return sqlite3_result_blob(c, &kNull, 1, SQLITE_STATIC);
        ResultText(c, t);
    });
}
FN(fLike) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] {
        if (IsNum(argv[1])) ResultNum(c, Num(S(c), argv[0]));
        else ResultText(c, Text(S(c), argv[0]));
    });
}
FN(fToCharDate) {
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] {
        Session::Impl* s = S(c);
        ResultText(c, ora::FormatDate(core::DateTime(DateVal(s, argv[0])), RawText(argv[1]), NlsLanguage(s, argc > 2 ? argv[2] : nullptr)));
    });
}
FN(fToCharNum) {
    UNUSED_ARGS;
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] {
        Session::Impl* s = S(c);
        ResultText(c, ora::FormatNumber(Num(s, argv[0]), RawText(argv[1]), s->DecimalChar(), s->GroupChar()));
    });
}
FN(fToChar) {
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] {
        Session::Impl* s = S(c);
        if (argc < 2) return ResultText(c, Text(s, argv[0]));
        if (Null(argv[1])) return sqlite3_result_null(c);
        std::string fmtText = RawText(argv[1]);
        bool dateValue = sqlite3_value_subtype(argv[0]) == kDateSubtype;
        if (!dateValue && ora::IsNumberFormat(fmtText))
            return ResultText(c, ora::FormatNumber(Num(s, argv[0]), fmtText, s->DecimalChar(), s->GroupChar()));
        ResultText(c, ora::FormatDate(core::DateTime(DateVal(s, argv[0])), fmtText, NlsLanguage(s, argc > 2 ? argv[2] : nullptr)));
    });
}
FN(fToDate) {
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] {
        Session::Impl* s = S(c);
        if (IsNum(argv[0])) return ResultDate(c, sqlite3_value_double(argv[0]));
        std::string t = RawText(argv[0]);
        if (argc > 1 && !Null(argv[1])) return ResultDate(c, ora::ParseDate(t, RawText(argv[1]), s->state.nlsDateLanguage).Value());
        ResultDate(c, ora::ParseDateImplicit(t, s->state.nlsDateFormat, s->state.nlsDateLanguage).Value());
    });
}
FN(fToNumber) {
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] {
        Session::Impl* s = S(c);
        if (IsNum(argv[0])) return sqlite3_result_value(c, argv[0]);
        if (argc > 1 && !Null(argv[1]))
            return ResultNum(c, ora::ParseNumberFormat(RawText(argv[0]), RawText(argv[1]), s->DecimalChar(), s->GroupChar()));
        ResultNum(c, Num(s, argv[0]));
    });
}

// ---- TRUNC / ROUND
FN(fTruncDate) {
    UNUSED_ARGS;
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] { ResultDate(c, ora::TruncDate(core::DateTime(DateVal(S(c), argv[0])), RawText(argv[1])).Value()); });
}
FN(fRoundDate) {
    UNUSED_ARGS;
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] { ResultDate(c, ora::RoundDate(core::DateTime(DateVal(S(c), argv[0])), RawText(argv[1])).Value()); });
}
FN(fTruncNum) {
    UNUSED_ARGS;
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] { ResultNum(c, ora::TruncNumber(Num(S(c), argv[0]), static_cast<int>(Num(S(c), argv[1])))); });
}
FN(fRoundNum) {
    UNUSED_ARGS;
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] { ResultNum(c, ora::RoundNumber(Num(S(c), argv[0]), static_cast<int>(Num(S(c), argv[1])))); });
}
FN(fTruncAny) {
    if (sqlite3_value_subtype(argv[0]) == kDateSubtype || (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_TEXT)) {
        if (Null(argv[0])) return sqlite3_result_null(c);
        Guard(c, [&] { ResultDate(c, ora::TruncDate(core::DateTime(DateVal(S(c), argv[0])), argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_TEXT ? RawText(argv[1]) : "DD").Value()); });
        return;
    }
    fTruncNum(c, argc, argv);
}
FN(fRoundAny) {
    if (sqlite3_value_subtype(argv[0]) == kDateSubtype || (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_TEXT)) {
        if (Null(argv[0])) return sqlite3_result_null(c);
        Guard(c, [&] { ResultDate(c, ora::RoundDate(core::DateTime(DateVal(S(c), argv[0])), argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_TEXT ? RawText(argv[1]) : "DD").Value()); });
        return;
    }
    fRoundNum(c, argc, argv);
}

// True when every byte is ASCII: its characters are then its bytes.
bool Ascii(std::string_view t) {
    for (const char ch : t)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

// ---- text
FN(fSubstr) {
    for (int i = 0; i < argc; ++i)
        if (Null(argv[i])) return sqlite3_result_null(c);
    Guard(c, [&] {
        Session::Impl* s = S(c);
        std::string keep;
        const std::string_view t = TextOf(s, argv[0], keep);
        // characters are bytes in a plain-ASCII text: no decoding
        const bool ascii = Ascii(t);
        std::vector<uint32_t> cps;
        if (!ascii) cps = Decode(t);
        long len = static_cast<long>(ascii ? t.size() : cps.size());
        long p = static_cast<long>(std::trunc(Num(s, argv[1])));
        if (p == 0) p = 1;
        if (p < 0) p = len + p + 1;
        if (p < 1 || p > len) return sqlite3_result_null(c);
        long n = len - p + 1;
        if (argc > 2) {
            double want = std::trunc(Num(s, argv[2]));
            if (want < 1) return sqlite3_result_null(c);
            n = std::min(n, static_cast<long>(want));
        }
        if (ascii) return ResultText(c, t.substr(static_cast<size_t>(p - 1), static_cast<size_t>(n)));
        ResultText(c, Encode(cps, static_cast<size_t>(p - 1), static_cast<size_t>(n)));
    });
}
FN(fInstr) {
    for (int i = 0; i < argc; ++i)
        if (Null(argv[i])) return sqlite3_result_null(c);
    Guard(c, [&] {
        Session::Impl* s = S(c);
        auto hay = Decode(Text(s, argv[0]));
        auto needle = Decode(Text(s, argv[1]));
        long pos = argc > 2 ? static_cast<long>(Num(s, argv[2])) : 1;
        long occ = argc > 3 ? static_cast<long>(Num(s, argv[3])) : 1;
        if (occ < 1) Fail(1428, fmt::format("argument '{}' is out of range", occ));
        long len = static_cast<long>(hay.size()), nl = static_cast<long>(needle.size());
        if (pos == 0 || nl == 0) return sqlite3_result_int(c, 0);
        auto matchAt = [&](long i) {
            if (i < 0 || i + nl > len) return false;
            for (long k = 0; k < nl; ++k)
                if (hay[static_cast<size_t>(i + k)] != needle[static_cast<size_t>(k)]) return false;
            return true;
        };
        long found = 0;
        if (pos > 0) {
            for (long i = pos - 1; i + nl <= len; ++i)
                if (matchAt(i) && ++found == occ) return sqlite3_result_int64(c, i + 1);
        } else {
            for (long i = len + pos; i >= 0; --i)
                if (matchAt(i) && ++found == occ) return sqlite3_result_int64(c, i + 1);
        }
        sqlite3_result_int(c, 0);
    });
}
FN(fLength) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] {
        std::string keep;
        sqlite3_result_int64(c, static_cast<sqlite3_int64>(core::text::Length(TextOf(S(c), argv[0], keep))));
    });
}
FN(fUpper) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] { ResultText(c, core::text::UpperCase(Text(S(c), argv[0]))); });
}
FN(fLower) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] { ResultText(c, core::text::LowerCase(Text(S(c), argv[0]))); });
}
FN(fInitcap) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] {
        auto cps = Decode(core::text::LowerCase(Text(S(c), argv[0])));
        bool start = true;
        std::string out;
        for (uint32_t cp : cps) {
            std::string ch = Encode({cp});
            bool alnum = cp >= 0x80 || std::isalnum(static_cast<int>(cp));
            out += start && alnum ? core::text::UpperCase(ch) : ch;
            start = !alnum;
        }
        ResultText(c, out);
    });
}
void TrimImpl(sqlite3_context* c, sqlite3_value* sv, sqlite3_value* setv, bool left, bool right) {
    if (Null(sv) || (setv && Null(setv))) return sqlite3_result_null(c);
    Guard(c, [&] {
        std::string keep[2];
        const std::string_view text = TextOf(S(c), sv, keep[0]);
        const std::string_view chars = setv ? TextOf(S(c), setv, keep[1]) : std::string_view(" ");
        // characters are bytes in plain-ASCII texts: no decoding
        if (Ascii(text) && Ascii(chars)) {
            size_t b = 0, e = text.size();
            if (left)
                while (b < e && chars.find(text[b]) != std::string_view::npos) ++b;
            if (right)
                while (e > b && chars.find(text[e - 1]) != std::string_view::npos) --e;
            return ResultText(c, text.substr(b, e - b));
        }
        auto cps = Decode(text);
        auto set = Decode(chars);
        auto in = [&](uint32_t cp) { return std::find(set.begin(), set.end(), cp) != set.end(); };
        size_t b = 0, e = cps.size();
        if (left)
            while (b < e && in(cps[b])) ++b;
        if (right)
            while (e > b && in(cps[e - 1])) --e;
        ResultText(c, Encode(cps, b, e - b));
    });
}
FN(fLtrim) { TrimImpl(c, argv[0], argc > 1 ? argv[1] : nullptr, true, false); }
FN(fRtrim) { TrimImpl(c, argv[0], argc > 1 ? argv[1] : nullptr, false, true); }
FN(fTrim) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    std::string mode = RawText(argv[0]);
    if (!Null(argv[2]) && core::text::Length(RawText(argv[2])) != 1) {
        Guard(c, [&] { Fail(30001, "trim set should have only one character"); });
        return;
    }
    TrimImpl(c, argv[1], argv[2], mode != "TRAILING", mode != "LEADING");
}

// LPAD/RPAD of plain-ASCII texts: cut to n, or filled with the pad repeated from its start.
std::string PadAscii(std::string_view t, size_t n, std::string_view pad, bool left) {
    if (t.size() >= n) return std::string(t.substr(0, n));
    std::string out;
    out.reserve(n);
    if (!left) out.append(t);
    for (size_t i = 0; i < n - t.size(); ++i) out.push_back(pad[i % pad.size()]);
    if (left) out.append(t);
    return out;
}

void PadImpl(sqlite3_context* c, int argc, sqlite3_value** argv, bool left) {
    for (int i = 0; i < argc; ++i)
        if (Null(argv[i])) return sqlite3_result_null(c);
    Guard(c, [&] {
        Session::Impl* s = S(c);
        std::string keep[2];
        const std::string_view t = TextOf(s, argv[0], keep[0]);
        long n = static_cast<long>(std::trunc(Num(s, argv[1])));
        if (n <= 0) return sqlite3_result_null(c);
        const std::string_view padText = argc > 2 ? TextOf(s, argv[2], keep[1]) : std::string_view(" ");
        if (Ascii(t) && Ascii(padText) && !padText.empty()) return ResultText(c, PadAscii(t, static_cast<size_t>(n), padText, left));
        auto cps = Decode(t);
        auto pad = Decode(padText);
        if (static_cast<long>(cps.size()) >= n) return ResultText(c, Encode(cps, 0, static_cast<size_t>(n)));
        std::vector<uint32_t> fill;
        while (static_cast<long>(fill.size() + cps.size()) < n) fill.push_back(pad[fill.size() % pad.size()]);
        std::vector<uint32_t> out = left ? fill : cps;
        const auto& tail = left ? cps : fill;
        out.insert(out.end(), tail.begin(), tail.end());
        ResultText(c, Encode(out));
    });
}
FN(fLpad) { PadImpl(c, argc, argv, true); }
FN(fRpad) { PadImpl(c, argc, argv, false); }
// REPLACE(text, from, to), or of a chain of them: REPLACE(text, from1, to1, from2, to2, ...)
// replaces each pair's in turn, null once the text is empty, as nested calls give it.
FN(fReplace) {
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] {
        Session::Impl* s = S(c);
        std::string keep[3], out[2];
        std::string_view text = TextOf(s, argv[0], keep[0]);
        for (int i = 1, next = 0; i < argc; i += 2) {
            if (text.empty()) return sqlite3_result_null(c);
            const std::string_view from = TextOf(s, argv[i], keep[1]);
            const std::string_view to = i + 1 < argc ? TextOf(s, argv[i + 1], keep[2]) : std::string_view();
            size_t p = from.empty() ? std::string_view::npos : text.find(from);
            if (p == std::string_view::npos) continue;
            std::string& o = out[next];
            next ^= 1;
            o.clear();
            o.reserve(text.size());
            size_t pos = 0;
            for (; p != std::string_view::npos; pos = p + from.size(), p = text.find(from, pos)) {
                o.append(text.substr(pos, p - pos));
                o.append(to);
            }
            o.append(text.substr(pos));
            text = o;
        }
        ResultText(c, text);
    });
}
FN(fTranslate) {
    UNUSED_ARGS;
    for (int i = 0; i < 3; ++i)
        if (Null(argv[i])) return sqlite3_result_null(c);
    Guard(c, [&] {
        Session::Impl* s = S(c);
        auto src = Decode(Text(s, argv[0])), from = Decode(Text(s, argv[1])), to = Decode(Text(s, argv[2]));
        std::vector<uint32_t> out;
        for (uint32_t cp : src) {
            auto it = std::find(from.begin(), from.end(), cp);
            if (it == from.end()) out.push_back(cp);
            else if (static_cast<size_t>(it - from.begin()) < to.size()) out.push_back(to[static_cast<size_t>(it - from.begin())]);
        }
        ResultText(c, Encode(out));
    });
}
FN(fChr) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] { ResultText(c, Encode({static_cast<uint32_t>(Num(S(c), argv[0]))})); });
}
FN(fAscii) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] {
        auto cps = Decode(Text(S(c), argv[0]));
        if (cps.empty()) return sqlite3_result_null(c);
        sqlite3_result_int64(c, cps[0]);
    });
}

// ---- numbers
template <double (*F)(double)>
FN(fMath1) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] { ResultNum(c, F(Num(S(c), argv[0]))); });
}
double Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
double Sqrt(double v) {
    if (v < 0) Fail(1428, "argument '" + ora::NumberText(v, '.') + "' is out of range");
    return std::sqrt(v);
}
double Ln(double v) {
    if (v <= 0) Fail(1428, "argument '" + ora::NumberText(v, '.') + "' is out of range");
    return std::log(v);
}
double Abs(double v) { return std::fabs(v); }
double Ceil(double v) { return std::ceil(v); }
double Floor(double v) { return std::floor(v); }
double Exp(double v) { return std::exp(v); }
// A number as digits over a power of ten, from its shortest decimal text (what the user wrote).
struct Decimal {
    __int128 digits = 0;
    int scale = 0;  // value = digits / 10^scale
};
bool ToDecimal(double v, Decimal& out) {
    if (!std::isfinite(v)) return false;
    const std::string text = fmt::format("{}", v);
    size_t i = 0;
    const bool negative = text[0] == '-';
    if (negative) ++i;
    int digits = 0, fraction = 0, exponent = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            point = true;
        } else if (c >= '0' && c <= '9') {
            out.digits = out.digits * 10 + (c - '0');
            if (++digits > 18) return false;
            if (point) ++fraction;
        } else if (c == 'e') {
            exponent = std::atoi(text.c_str() + i + 1);
            break;
        } else {
            return false;
        }
    }
    out.scale = fraction - exponent;
    for (; out.scale < 0; ++out.scale) out.digits *= 10;
    if (out.scale > 18 || out.digits > static_cast<__int128>(1) * 1000000000000000000LL) return false;
    if (negative) out.digits = -out.digits;
    return true;
}
// MOD as Oracle's NUMBER gives it: exact, with the sign of the dividend.
FN(fMod) {
    UNUSED_ARGS;
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] {
        if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
            const sqlite3_int64 a = sqlite3_value_int64(argv[0]), b = sqlite3_value_int64(argv[1]);
            return sqlite3_result_int64(c, b == 0 ? a : b == -1 ? 0 : a % b);
        }
        double a = Num(S(c), argv[0]), b = Num(S(c), argv[1]);
        if (b == 0) return ResultNum(c, a);
        Decimal da, db;
        if (ToDecimal(a, da) && ToDecimal(b, db)) {
            // both to one scale: at most 18 + 18 digits, inside 128 bits
            while (da.scale < db.scale) da.digits *= 10, ++da.scale;
            while (db.scale < da.scale) db.digits *= 10, ++db.scale;
            const __int128 r = da.digits % db.digits;
            const long long whole = static_cast<long long>(r / 1000000000000000000LL);
            const long long rest = static_cast<long long>(r % 1000000000000000000LL);
            const std::string text = fmt::format("{}{}{:018d}e-{}", r < 0 ? "-" : "", whole ? std::to_string(std::llabs(whole)) : "",
                                                 std::llabs(rest), da.scale);
            return ResultNum(c, std::strtod(text.c_str(), nullptr));
        }
        ResultNum(c, a - b * std::trunc(a / b));
    });
}
FN(fRemainder) {
    UNUSED_ARGS;
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] {
        double a = Num(S(c), argv[0]), b = Num(S(c), argv[1]);
        if (b == 0) Fail(1476, "divisor is equal to zero");
        ResultNum(c, a - b * std::round(a / b));
    });
}
FN(fPower) {
    UNUSED_ARGS;
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] { ResultNum(c, std::pow(Num(S(c), argv[0]), Num(S(c), argv[1]))); });
}
FN(fLog) {
    UNUSED_ARGS;
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] { ResultNum(c, Ln(Num(S(c), argv[1])) / Ln(Num(S(c), argv[0]))); });
}
void Extreme(sqlite3_context* c, int argc, sqlite3_value** argv, bool greatest) {
    for (int i = 0; i < argc; ++i)
        if (Null(argv[i])) return sqlite3_result_null(c);
    Guard(c, [&] {
        Session::Impl* s = S(c);
        if (IsNum(argv[0])) {
            double best = Num(s, argv[0]);
            for (int i = 1; i < argc; ++i) {
                double v = Num(s, argv[i]);
                if (greatest ? v > best : v < best) best = v;
            }
            if (sqlite3_value_subtype(argv[0]) == kDateSubtype) return ResultDate(c, best);
            return ResultNum(c, best);
        }
        std::string best = Text(s, argv[0]);
        for (int i = 1; i < argc; ++i) {
            std::string v = Text(s, argv[i]);
            if (greatest ? v > best : v < best) best = v;
        }
        ResultText(c, best);
    });
}
FN(fGreatest) { Extreme(c, argc, argv, true); }
FN(fLeast) { Extreme(c, argc, argv, false); }

// ---- dates
FN(fAddMonths) {
    UNUSED_ARGS;
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] {
        ResultDate(c, ora::AddMonths(core::DateTime(DateVal(S(c), argv[0])), static_cast<int>(std::trunc(Num(S(c), argv[1])))).Value());
    });
}
FN(fLastDay) {
    UNUSED_ARGS;
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] { ResultDate(c, ora::LastDay(core::DateTime(DateVal(S(c), argv[0]))).Value()); });
}
FN(fMonthsBetween) {
    UNUSED_ARGS;
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] {
        sqlite3_result_double(c, ora::MonthsBetween(core::DateTime(DateVal(S(c), argv[0])), core::DateTime(DateVal(S(c), argv[1]))));
    });
}
FN(fNextDay) {
    UNUSED_ARGS;
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] {
        ResultDate(c, ora::NextDay(core::DateTime(DateVal(S(c), argv[0])), RawText(argv[1]), S(c)->state.nlsDateLanguage).Value());
    });
}
FN(fExtract) {
    UNUSED_ARGS;
    if (Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] {
        std::string part = RawText(argv[0]);
        core::DateTime d(DateVal(S(c), argv[1]));
        static const std::map<std::string, std::string> formats = {
            {"YEAR", "YYYY"}, {"MONTH", "MM"}, {"DAY", "DD"}, {"HOUR", "HH24"}, {"MINUTE", "MI"}, {"SECOND", "SS"}};
        auto it = formats.find(part);
        if (it == formats.end()) Fail(907, "missing right parenthesis");
        ResultNum(c, std::atof(ora::FormatDate(d, it->second, "AMERICAN").c_str()));
    });
}

// ---- patterns
// Patterns run over code points, so that '.' and bracket lists take whole characters.
std::wstring Wide(std::string_view s) {
    auto cps = Decode(s);
    return std::wstring(cps.begin(), cps.end());
}
std::string Narrow(const std::wstring& w) { return Encode(std::vector<uint32_t>(w.begin(), w.end())); }
std::wregex MakeRegex(const std::string& p, const std::string& flags) {
    auto f = std::regex::ECMAScript;
    if (flags.find('i') != std::string::npos) f |= std::regex::icase;
    try {
        return std::wregex(Wide(p), f);
    } catch (const std::regex_error&) {
        Fail(12726, "unmatched bracket in regular expression");
    }
}
FN(fRegexpLike) {
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] {
        std::wregex re = MakeRegex(RawText(argv[1]), argc > 2 ? RawText(argv[2]) : "");
        sqlite3_result_int(c, std::regex_search(Wide(Text(S(c), argv[0])), re));
    });
}
FN(fRegexpReplace) {
    if (Null(argv[0])) return sqlite3_result_null(c);
    Guard(c, [&] {
        if (Null(argv[1])) return ResultText(c, Text(S(c), argv[0]));
        std::wregex re = MakeRegex(RawText(argv[1]), "");
        std::string with = argc > 2 ? Text(S(c), argv[2]) : "";
        // Oracle back references are \1; ECMAScript's are $1
        std::string fmtText;
        for (size_t i = 0; i < with.size(); ++i) {
            if (with[i] == '\\' && i + 1 < with.size() && std::isdigit(static_cast<unsigned char>(with[i + 1]))) fmtText += '$';
            else if (with[i] == '$') fmtText += "$$";
            else fmtText += with[i];
        }
        ResultText(c, Narrow(std::regex_replace(Wide(Text(S(c), argv[0])), re, Wide(fmtText))));
    });
}
FN(fRegexpSubstr) {
    UNUSED_ARGS;
    if (Null(argv[0]) || Null(argv[1])) return sqlite3_result_null(c);
    Guard(c, [&] {
        std::wregex re = MakeRegex(RawText(argv[1]), "");
        std::wsmatch m;
        const std::wstring t = Wide(Text(S(c), argv[0]));
        if (std::regex_search(t, m, re)) ResultText(c, Narrow(m.str(0)));
        else sqlite3_result_null(c);
    });
}

// ---- dictionary and environment
FN(fDict) {
    UNUSED_ARGS;
    std::string what = RawText(argv[0]);
    DictType t = DictTypeFromDecl(RawText(argv[1]));
    if (what == "TYPE") return ResultText(c, t.dataType);
    if (what == "LENGTH") return sqlite3_result_int(c, t.length);
    int v = what == "PRECISION" ? t.precision : t.scale;
    if (v < 0) sqlite3_result_null(c);
    else sqlite3_result_int(c, v);
}
std::string MachineName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || !name[0]) return "localhost";
    return name;
}
std::string OsUser() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return pw->pw_name;
    return std::to_string(geteuid());
}
FN(fUserenv) {
    Session::Impl* s = S(c);
    std::string p = UpperAscii(RawText(argv[argc - 1]));
    if (p == "SESSION_USER" || p == "CURRENT_USER" || p == "CURRENT_SCHEMA") return ResultText(c, s->state.user);
    if (p == "LANGUAGE") return ResultText(c, s->state.nlsDateLanguage + "_BRAZIL.WE8ISO8859P1");
    if (p == "LANG") return ResultText(c, "PTB");
    if (p == "SESSIONID" || p == "SID") return sqlite3_result_int64(c, reinterpret_cast<intptr_t>(s) & 0x7FFFFFFF);
    if (p == "TERMINAL" || p == "HOST") return ResultText(c, "ORVEX");
    if (p == "DB_NAME" || p == "INSTANCE_NAME") return ResultText(c, "ORVEX");
    // the server runs in the client's process: its machine and account are the client's
    if (p == "SERVER_HOST") return ResultText(c, MachineName());
    if (p == "OS_USER") return ResultText(c, OsUser());
    sqlite3_result_null(c);
}

struct Def {
    const char* name;
    int args;
    bool pure;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
};

const Def kFunctions[] = {
    {"ora_sysdate", 0, false, fSysdate},
    {"ora_user", 0, false, fUser},
    {"ora_sessiontimezone", 0, false, fSessionTimeZone},
    {"ora_uid", 0, false, fUid},
    {"ora_nextval", 2, false, fNextval},
    {"ora_currval", 2, false, fCurrval},
    {"ora_var", 1, false, fVar},
    {"ora_call", -1, false, fCall},
    {"ora_raise", 2, false, fRaise},
    {"ora_asdate", 1, true, fAsDate},
    {"ora_dtext", 1, true, fDText},
    {"ora_txt", 1, true, fTxt},
    {"ora_num", 1, true, fNum},
    {"ora_wnum", 1, true, fNum},
    {"ora_wscale", 3, true, fWScale},
    {"ora_wdate", 1, true, fWDate},
    {"ora_wtxt", 3, true, fWTxt},
    {"ora_cat", -1, true, fCat},
    {"ora_div", 2, true, fDiv},
    {"ora_deq", 3, true, fDeq},
    {"ora_dkey", 2, true, fDkey},
    {"ora_like", 2, true, fLike},
    {"ora_to_char", -1, true, fToChar},
    {"ora_to_char_date", 3, true, fToCharDate},
    {"ora_to_char_num", 2, true, fToCharNum},
    {"ora_to_date", -1, true, fToDate},
    {"ora_to_number", -1, true, fToNumber},
    {"ora_trunc_date", 2, true, fTruncDate},
    {"ora_round_date", 2, true, fRoundDate},
    {"ora_trunc_num", 2, true, fTruncNum},
    {"ora_round_num", 2, true, fRoundNum},
    {"ora_trunc", 2, true, fTruncAny},
    {"ora_round", 2, true, fRoundAny},
    {"ora_substr", -1, true, fSubstr},
    {"ora_instr", -1, true, fInstr},
    {"ora_length", 1, true, fLength},
    {"ora_upper", 1, true, fUpper},
    {"ora_lower", 1, true, fLower},
    {"ora_initcap", 1, true, fInitcap},
    {"ora_ltrim", -1, true, fLtrim},
    {"ora_rtrim", -1, true, fRtrim},
    {"ora_trim", 3, true, fTrim},
    {"ora_lpad", -1, true, fLpad},
    {"ora_rpad", -1, true, fRpad},
    {"ora_replace", -1, true, fReplace},
    {"ora_translate", 3, true, fTranslate},
    {"ora_chr", 1, true, fChr},
    {"ora_ascii", 1, true, fAscii},
    {"ora_abs", 1, true, fMath1<Abs>},
    {"ora_ceil", 1, true, fMath1<Ceil>},
    {"ora_floor", 1, true, fMath1<Floor>},
    {"ora_sign", 1, true, fMath1<Sign>},
    {"ora_sqrt", 1, true, fMath1<Sqrt>},
    {"ora_exp", 1, true, fMath1<Exp>},
    {"ora_ln", 1, true, fMath1<Ln>},
    {"ora_mod", 2, true, fMod},
    {"ora_remainder", 2, true, fRemainder},
    {"ora_power", 2, true, fPower},
    {"ora_log", 2, true, fLog},
    {"ora_greatest", -1, true, fGreatest},
    {"ora_least", -1, true, fLeast},
    {"ora_add_months", 2, true, fAddMonths},
    {"ora_last_day", 1, true, fLastDay},
    {"ora_months_between", 2, true, fMonthsBetween},
    {"ora_next_day", 2, true, fNextDay},
    {"ora_extract", 2, true, fExtract},
    {"ora_regexp_like", -1, true, fRegexpLike},
    {"ora_regexp_replace", -1, true, fRegexpReplace},
    {"ora_regexp_substr", -1, true, fRegexpSubstr},
    {"ora_dict", 2, true, fDict},
    {"ora_userenv", -1, false, fUserenv},
};

// The value of a scalar subquery: its only row, NULL for none, ORA-01427 for more.
struct Single {
    int rows;
    sqlite3_value* value;
};
void SingleStep(sqlite3_context* c, int, sqlite3_value** argv) {
    auto* a = static_cast<Single*>(sqlite3_aggregate_context(c, sizeof(Single)));
    if (!a) return sqlite3_result_error_nomem(c);
    if (++a->rows > 1) {
        Guard(c, [] { Fail(1427, "single-row subquery returns more than one row"); });
        return;
    }
    a->value = sqlite3_value_dup(argv[0]);
}
void SingleFinal(sqlite3_context* c) {
    auto* a = static_cast<Single*>(sqlite3_aggregate_context(c, 0));
    if (!a || !a->value) return sqlite3_result_null(c);
    sqlite3_result_value(c, a->value);
    sqlite3_value_free(a->value);
    a->value = nullptr;
}

}  // namespace

core::Variant SqliteValue(sqlite3_value* value) { return ToVariant(value); }

void RegisterFunctions(sqlite3* db, Session::Impl* session) {
    for (const Def& d : kFunctions) {
        int flags = SQLITE_UTF8 | (d.pure ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(db, d.name, d.args, flags, session, d.fn, nullptr, nullptr, nullptr);
    }
    sqlite3_create_function_v2(db, "ora_single", 1, SQLITE_UTF8, session, nullptr, SingleStep, SingleFinal, nullptr);
}

}  // namespace db::engine
