#include "platform/db/engine/Builtins.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/db/engine/EmitterSqlite.h"
#include "platform/db/engine/Format.h"

namespace db::engine::sql {

void BuiltinCall::Need(size_t lo, size_t hi) const {
    if (e.a.size() < lo || e.a.size() > hi) OraFail(909, "invalid number of arguments");
}

std::vector<std::string> BuiltinCall::Texts(size_t from) {
    std::vector<std::string> v;
    for (size_t i = from; i < e.a.size(); ++i) v.push_back(AsText(Arg(i)));
    return v;
}

std::vector<std::string> BuiltinCall::Plain(size_t from) {
    std::vector<std::string> v;
    for (size_t i = from; i < e.a.size(); ++i) v.push_back(Arg(i).sql);
    return v;
}

std::string CallSql(const std::string& fn, const std::vector<std::string>& args) {
    std::string s = fn + "(";
    for (size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + args[i];
    return s + ")";
}

namespace {

// The lower-case name of the SQLite function that stands in for a built-in: ora_abs for ABS.
std::string OraName(const std::string& upper) {
    std::string s = "ora_";
    for (char ch : upper) s += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

[[noreturn]] void Unknown(const std::string& name) { OraFail(904, "\"" + name + "\": invalid identifier"); }

// ---- aggregates and analytics

Em Count(BuiltinCall& c) {
    // COUNT() has no argument to count
    if (!c.e.star) c.Need(1, 1);
    std::string s = c.e.star ? "COUNT(*)" : "COUNT(" + std::string(c.e.distinct ? "DISTINCT " : "") + c.Arg(0).sql + ")";
    return Em{s + c.Over(), TNumber()};
}

Em SumAvg(BuiltinCall& c) {
    c.Need(1, 1);
    Em v = c.Arg(0);
    return Em{c.Name() + "(" + (c.e.distinct ? "DISTINCT " : "") + AsNumber(v) + ")" + c.Over(), TNumber()};
}

Em MinMax(BuiltinCall& c) {
    if (c.e.a.size() != 1) {
        c.declined = true;
        return {};
    }
    Em v = c.Arg(0);
    return Em{c.Name() + "(" + (c.e.distinct ? "DISTINCT " : "") + v.sql + ")" + c.Over(), v.t};
}

Em Ranking(BuiltinCall& c) { return Em{CallSql(c.Name(), c.Plain()) + c.Over(), TNumber()}; }

Em Navigation(BuiltinCall& c) {
    c.Need(1, 3);
    Em v = c.Arg(0);
    return Em{CallSql(c.Name(), c.Plain()) + c.Over(), v.t};
}

Em ListAgg(BuiltinCall& c) {
    c.Need(1, 2);
    std::vector<std::string> a = c.Texts();
    if (a.size() == 1) a.push_back("','");
    if (c.Name() == "LISTAGG" && c.e.a.size() == 1) a[1] = "''";
    return Em{"group_concat(" + a[0] + ", " + a[1] + ")" + c.Over(), TText(4000)};
}

Em NotSupported(BuiltinCall& c) { Unknown(c.Name()); }

// ---- Null handling and conditions

// NVL and COALESCE nested in one another are one COALESCE: SQLite's parser takes fewer than
// twenty nested calls, programs send sixty.
Em Coalesce(BuiltinCall& c) {
    if (c.Name() == "NVL") c.Need(2, 2);
    if (c.e.a.size() < 2) OraFail(938, "not enough arguments for function");
    std::vector<Expr*> ops;
    CoalesceOperands(c.e, ops);
    std::vector<Em> v;
    ColType t;
    for (Expr* x : ops) {
        v.push_back(c.em.E(*x, c.sc));
        if (t.vt == VT::Unknown || t.vt == VT::Null) t = v.back().t;
    }
    // the later values take the type of the first, as NVL converts its second argument
    std::string s = "coalesce(";
    for (size_t i = 0; i < v.size(); ++i) {
        std::string x = v[i].sql;
        if (t.vt == VT::Number && TextLike(v[i].t.vt)) x = AsNumber(v[i]);
        else if (TextLike(t.vt) && v[i].t.vt == VT::Date) x = AsText(v[i]);
        else if (t.vt == VT::Date && TextLike(v[i].t.vt)) x = AsDate(v[i]);
        if (i && i % 100 == 0) s = "coalesce(" + s + ")";  // at most 127 arguments a call
        s += (i ? ", " : "") + x;
    }
    return Em{s + ")", t};
}

Em Nvl2(BuiltinCall& c) {
    c.Need(3, 3);
    Em a = c.Arg(0), b = c.Arg(1), d = c.Arg(2);
    return Em{"(CASE WHEN " + a.sql + " IS NOT NULL THEN " + b.sql + " ELSE " + d.sql + " END)",
              b.t.vt == VT::Null ? d.t : b.t};
}

Em NullIf(BuiltinCall& c) {
    c.Need(2, 2);
    Em a = c.Arg(0), b = c.Arg(1);
    return Em{"nullif(" + a.sql + ", " + b.sql + ")", a.t};
}

// The results of DECODE after the first take the first one's type.
struct DecodeResults {
    bool first = true;
    VT rt = VT::Unknown;
    std::string firstResult;
    ColType t;

    std::string Convert(const Em& r) const {
        if (first) return r.sql;
        if (rt == VT::Number) return TextLike(r.t.vt) || r.t.vt == VT::Unknown ? "ora_num(" + r.sql + ")" : r.sql;
        if (TextLike(rt) || rt == VT::Null) return r.t.vt == VT::Number || r.t.vt == VT::Date || r.t.vt == VT::Unknown ? "ora_txt(" + AsText(r) + ")" : r.sql;
        if (rt == VT::Unknown) return "ora_like(" + r.sql + ", " + firstResult + ")";
        return r.sql;
    }
    void Add(const Em& res) {
        if (first) {
            t = res.t;
            rt = res.t.vt;
            firstResult = res.sql;
            if (rt == VT::Null) t = TText(0);
        } else if (t.vt == VT::Text && res.t.vt == VT::Text) {
            t.size = std::max(t.size, res.t.size);
        }
        first = false;
    }
};

bool IsDecodeCall(const Expr& e) {
    return e.k == EK::Func && e.parts.size() == 1 && e.s == "DECODE" && !e.hasOver && e.a.size() >= 3;
}

// A result of one level carried out through the levels it is nested in, each converting it to
// its own type as the nested calls would.
std::string OutThroughLevels(std::vector<DecodeResults>& levels, Em r) {
    for (size_t j = levels.size(); j-- > 0;) {
        DecodeResults& level = levels[j];
        std::string sql = level.Convert(r);
        level.Add(r);
        r = Em{sql, level.t};
    }
    return r.sql;
}

// A DECODE in the default of another is written as further branches of the outer CASE: each
// level of nesting would otherwise cost SQLite a level of its parser stack, that a few dozen fill.
// A DECODE in the first argument of another would be written once for each search value of the
// outer one, and so on down, growing as the product of their lengths: its value is taken once, and
// each search value compared with it, when the first search value is a literal (never null).
std::optional<Em> DecodeOfValueOnce(BuiltinCall& c) {
    const Expr& literal = *c.e.a[1];
    if (!IsDecodeCall(*Unparenthesised(c.e.a[0].get())) ||
        !(literal.k == EK::Number || (literal.k == EK::String && !literal.s.empty())))
        return std::nullopt;
    const Em first = c.Arg(1);
    if (!c.em.DecodeKeys(first.t.vt)) return std::nullopt;
    std::string s = "(CASE " + c.em.DecodeKey(c.Arg(0), first);
    std::vector<DecodeResults> levels(1);
    size_t i = 1;
    for (; i + 1 < c.e.a.size(); i += 2)
        s += " WHEN " + c.em.DecodeKey(i == 1 ? first : c.Arg(i), first) + " THEN " + OutThroughLevels(levels, c.Arg(i + 1));
    if (i < c.e.a.size()) s += " ELSE " + OutThroughLevels(levels, c.Arg(i));
    return Em{s + " END)", levels.front().t};
}

Em Decode(BuiltinCall& c) {
    if (c.e.a.size() < 3) OraFail(938, "not enough arguments for function");
    if (auto once = DecodeOfValueOnce(c)) return *once;
    std::string s = "(CASE";
    std::vector<DecodeResults> levels;
    for (Expr* call = &c.e;;) {
        BuiltinCall level{*call, c.sc, c.em};
        levels.emplace_back();
        Em x = level.Arg(0);
        size_t i = 1;
        // expr and every search value are compared as the type of the first search value
        Em firstSearch = level.Arg(1);
        for (; i + 1 < call->a.size(); i += 2) {
            Em search = i == 1 ? firstSearch : level.Arg(i);
            Em res = level.Arg(i + 1);
            std::string cond;
            if (search.t.vt == VT::Null) cond = x.sql + " IS NULL";
            else if (x.t.vt == search.t.vt && x.t.vt == firstSearch.t.vt && x.t.vt != VT::Unknown) cond = c.em.NullSafeEqual(x.sql, search.sql);
            else cond = c.em.DecodeEqual(x, search, firstSearch);
            s += " WHEN " + cond + " THEN " + OutThroughLevels(levels, res);
        }
        if (i >= call->a.size()) break;
        if (Expr* inner = Unparenthesised(call->a[i].get()); IsDecodeCall(*inner)) {
            call = inner;
            continue;
        }
        s += " ELSE " + OutThroughLevels(levels, level.Arg(i));
        break;
    }
    return Em{s + " END)", levels.front().t};
}

// ---- conversions

// The width TO_CHAR gives its text, from the picture: a number gets its sign position, names
// their longest spelling.
int PictureSize(const Expr& picture, VT valueType) {
    if (picture.k != EK::String) return 64;
    std::string pic = UpperAscii(picture.s);
    int size = static_cast<int>(Utf8Chars(pic));
    for (size_t p = pic.find("FM"); p != std::string::npos; p = pic.find("FM", p + 1)) size -= 2;
    if (valueType == VT::Date || !ora::IsNumberFormat(pic)) {
        for (const char* name : {"MONTH", "DAY"})
            for (size_t p = pic.find(name); p != std::string::npos; p = pic.find(name, p + 1)) size += 13 - static_cast<int>(std::strlen(name));
    } else {
        size += 1;
    }
    return std::max(size, 1);
}

Em ToChar(BuiltinCall& c) {
    c.Need(1, 3);
    Em v = c.Arg(0);
    std::string nls = c.e.a.size() > 2 ? c.Arg(2).sql : "NULL";
    if (c.e.a.size() == 1) {
        if (TextLike(v.t.vt)) return v;
        if (v.t.vt == VT::Date) return Em{"ora_dtext(" + v.sql + ")", TText(19)};
        return Em{"ora_txt(" + v.sql + ")", TText(40)};
    }
    Em fm = c.Arg(1);
    int size = PictureSize(*c.e.a[1], v.t.vt);
    if (v.t.vt == VT::Date) return Em{CallSql("ora_to_char_date", {v.sql, fm.sql, nls}), TText(size)};
    if (v.t.vt == VT::Number) return Em{CallSql("ora_to_char_num", {v.sql, fm.sql}), TText(size)};
    return Em{CallSql("ora_to_char", {v.sql, fm.sql, nls}), TText(size)};
}

Em ToDate(BuiltinCall& c) {
    c.Need(1, 3);
    Em v = c.Arg(0);
    if (v.t.vt == VT::Date) return v;
    return Em{CallSql("ora_to_date", c.e.a.size() >= 2 ? std::vector<std::string>{v.sql, c.Arg(1).sql} : std::vector<std::string>{v.sql}), TDate()};
}

Em ToNumber(BuiltinCall& c) {
    c.Need(1, 3);
    Em v = c.Arg(0);
    if (c.e.a.size() == 1) return Em{v.t.vt == VT::Number ? v.sql : "ora_to_number(" + AsText(v) + ")", TNumber()};
    return Em{CallSql("ora_to_number", {AsText(v), c.Arg(1).sql}), TNumber()};
}

// TRUNC and ROUND of a date, of a number, or of what is known only when it runs.
Em TruncRound(BuiltinCall& c) {
    c.Need(1, 2);
    const auto& a = c.e.a;
    Em v = c.Arg(0);
    bool dateArg = v.t.vt == VT::Date || (a.size() == 2 && a[1]->k == EK::String && v.t.vt != VT::Number);
    std::string lower = c.Name() == "TRUNC" ? "trunc" : "round";
    if (dateArg) {
        return Em{CallSql("ora_" + lower + "_date", {AsDate(v), a.size() == 2 ? c.Arg(1).sql : "'DD'"}), TDate()};
    }
    if (v.t.vt == VT::Unknown)
        return Em{CallSql("ora_" + lower, {v.sql, a.size() == 2 ? c.Arg(1).sql : "0"}), ColType{}};
    return Em{CallSql("ora_" + lower + "_num", {AsNumber(v), a.size() == 2 ? c.Arg(1).sql : "0"}), TNumber()};
}

// ---- text

Em Substr(BuiltinCall& c) {
    c.Need(2, 3);
    Em v = c.Arg(0);
    int size = TextLike(v.t.vt) ? v.t.size : 40;
    if (c.e.a.size() == 3 && c.e.a[2]->k == EK::Number) size = std::min(size ? size : 4000, std::atoi(c.e.a[2]->s.c_str()));
    return Em{CallSql("ora_substr", c.Texts()), TText(std::max(size, 0))};
}

Em Instr(BuiltinCall& c) {
    c.Need(2, 4);
    return Em{CallSql("ora_instr", c.Texts()), TNumber()};
}

Em Length(BuiltinCall& c) {
    c.Need(1, 1);
    return Em{CallSql("ora_length", c.Texts()), TNumber()};
}

// UPPER, LOWER, INITCAP: as wide as what they change.
Em ChangeCase(BuiltinCall& c) {
    c.Need(1, 1);
    Em v = c.Arg(0);
    return Em{CallSql(OraName(c.Name()), {AsText(v)}), TText(TextLike(v.t.vt) ? v.t.size : 40)};
}

Em TrimSide(BuiltinCall& c) {
    c.Need(1, 2);
    Em v = c.Arg(0);
    std::vector<std::string> a = c.Texts();
    return Em{CallSql(OraName(c.Name()), a), TText(TextLike(v.t.vt) ? v.t.size : 40)};
}

Em Pad(BuiltinCall& c) {
    c.Need(2, 3);
    std::vector<std::string> a = c.Texts();
    int size = c.e.a[1]->k == EK::Number ? std::atoi(c.e.a[1]->s.c_str()) : 4000;
    return Em{CallSql(OraName(c.Name()), a), TText(size)};
}

bool IsReplaceCall(const Expr& e) { return e.k == EK::Func && e.parts.size() == 1 && e.s == "REPLACE" && !e.hasOver; }

// A REPLACE of a REPLACE is one call with the pairs of each in turn, innermost first: programs
// nest three and four to strip a tax id's punctuation, and each call costs more than its work.
// A text that comes out empty (null) at any step stays null, as the calls around it would keep it.
Em Replace(BuiltinCall& c) {
    const auto first = [](const Expr& e) { return e.a.empty() ? nullptr : Unparenthesised(e.a[0].get()); };
    std::vector<Expr*> chain{&c.e};  // outermost first
    if (c.em.ReplaceChains())
        for (Expr* inner = first(c.e); inner && IsReplaceCall(*inner); inner = first(*inner)) chain.push_back(inner);
    for (Expr* level : chain) BuiltinCall{*level, c.sc, c.em}.Need(2, 3);
    BuiltinCall innermost{*chain.back(), c.sc, c.em};
    Em v = innermost.Arg(0);
    std::vector<std::string> args{AsText(v)};
    int size = TextLike(v.t.vt) ? std::max(v.t.size, 1) * 2 : 4000;
    for (size_t i = chain.size(); i-- > 0;) {
        BuiltinCall level{*chain[i], c.sc, c.em};
        args.push_back(AsText(level.Arg(1)));
        args.push_back(chain[i]->a.size() > 2 ? AsText(level.Arg(2)) : "NULL");
        if (i + 1 < chain.size()) size = std::max(size, 1) * 2;
    }
    if (chain.size() == 1 && c.e.a.size() == 2) args.pop_back();
    return Em{CallSql("ora_replace", args), TText(size)};
}

Em Translate(BuiltinCall& c) {
    c.Need(3, 3);
    Em v = c.Arg(0);
    return Em{CallSql("ora_translate", c.Texts()), TText(TextLike(v.t.vt) ? v.t.size : 4000)};
}

Em Chr(BuiltinCall& c) {
    c.Need(1, 1);
    return Em{CallSql("ora_chr", c.Plain()), TText(1)};
}

Em Ascii(BuiltinCall& c) {
    c.Need(1, 1);
    return Em{CallSql("ora_ascii", c.Texts()), TNumber()};
}

Em Concat(BuiltinCall& c) {
    c.Need(2, 2);
    Em a = c.Arg(0), b = c.Arg(1);
    return Em{CallSql("ora_cat", {AsText(a), AsText(b)}), TText(a.t.size + b.t.size)};
}

// ---- numbers and dates

Em NumberOfOne(BuiltinCall& c) {
    c.Need(1, 1);
    return Em{CallSql(OraName(c.Name()), {AsNumber(c.Arg(0))}), TNumber()};
}

Em NumberOfTwo(BuiltinCall& c) {
    c.Need(2, 2);
    return Em{CallSql(OraName(c.Name()), {AsNumber(c.Arg(0)), AsNumber(c.Arg(1))}), TNumber()};
}

Em AddMonths(BuiltinCall& c) {
    c.Need(2, 2);
    return Em{CallSql("ora_add_months", {AsDate(c.Arg(0)), AsNumber(c.Arg(1))}), TDate()};
}

Em LastDay(BuiltinCall& c) {
    c.Need(1, 1);
    return Em{CallSql("ora_last_day", {AsDate(c.Arg(0))}), TDate()};
}

Em MonthsBetween(BuiltinCall& c) {
    c.Need(2, 2);
    return Em{CallSql("ora_months_between", {AsDate(c.Arg(0)), AsDate(c.Arg(1))}), TNumber()};
}

Em NextDay(BuiltinCall& c) {
    c.Need(2, 2);
    return Em{CallSql("ora_next_day", {AsDate(c.Arg(0)), c.Arg(1).sql}), TDate()};
}

// GREATEST and LEAST compare as the type of their first argument.
Em Extreme(BuiltinCall& c) {
    if (c.e.a.empty()) OraFail(938, "not enough arguments for function");
    Em first = c.Arg(0);
    std::vector<std::string> a;
    for (size_t i = 0; i < c.e.a.size(); ++i) {
        Em x = i == 0 ? first : c.Arg(i);
        if (first.t.vt == VT::Date) a.push_back(AsDate(x));
        else if (first.t.vt == VT::Number) a.push_back(AsNumber(x));
        else if (TextLike(first.t.vt)) a.push_back(AsText(x));
        else a.push_back(x.sql);
    }
    return Em{CallSql(OraName(c.Name()), a), first.t};
}

// ---- the rest

Em SysGuid(BuiltinCall&) { return Em{"upper(hex(randomblob(16)))", TText(32)}; }

Em RegexpLike(BuiltinCall& c) {
    c.Need(2, 3);
    return Em{CallSql("ora_regexp_like", c.Texts()), TNumber()};
}

Em RegexpReplace(BuiltinCall& c) {
    c.Need(2, 3);
    return Em{CallSql("ora_regexp_replace", c.Texts()), TText(4000)};
}

Em RegexpSubstr(BuiltinCall& c) {
    c.Need(2, 2);
    return Em{CallSql("ora_regexp_substr", c.Texts()), TText(4000)};
}

Em Vsize(BuiltinCall& c) { return Em{CallSql("length", c.Texts()), TNumber()}; }

Em UserEnv(BuiltinCall& c) { return Em{CallSql("ora_userenv", c.Texts()), TText(64)}; }

Em EmptyLob(BuiltinCall&) { return Em{"NULL", TNull()}; }

struct Named {
    std::string_view name;
    Builtin builtin;
};

constexpr Named kBuiltins[] = {
    {"COUNT", {Count, true}},
    {"SUM", {SumAvg, true}},
    {"AVG", {SumAvg, true}},
    {"MIN", {MinMax, true}},
    {"MAX", {MinMax, true}},
    {"ROW_NUMBER", {Ranking, true}},
    {"RANK", {Ranking, true}},
    {"DENSE_RANK", {Ranking, true}},
    {"NTILE", {Ranking, true}},
    {"PERCENT_RANK", {Ranking, true}},
    {"CUME_DIST", {Ranking, true}},
    {"LAG", {Navigation, true}},
    {"LEAD", {Navigation, true}},
    {"FIRST_VALUE", {Navigation, true}},
    {"LAST_VALUE", {Navigation, true}},
    {"LISTAGG", {ListAgg, true}},
    {"WM_CONCAT", {ListAgg, true}},
    {"STDDEV", {NotSupported, true}},
    {"VARIANCE", {NotSupported, true}},
    {"MEDIAN", {NotSupported, true}},
    {"NVL", {Coalesce}},
    {"COALESCE", {Coalesce}},
    {"NVL2", {Nvl2}},
    {"NULLIF", {NullIf}},
    {"DECODE", {Decode}},
    {"TO_CHAR", {ToChar}},
    {"TO_DATE", {ToDate}},
    {"TO_NUMBER", {ToNumber}},
    {"TRUNC", {TruncRound}},
    {"ROUND", {TruncRound}},
    {"SUBSTR", {Substr}},
    {"SUBSTRB", {Substr}},
    {"INSTR", {Instr}},
    {"LENGTH", {Length}},
    {"LENGTHB", {Length}},
    {"UPPER", {ChangeCase}},
    {"LOWER", {ChangeCase}},
    {"INITCAP", {ChangeCase}},
    {"LTRIM", {TrimSide}},
    {"RTRIM", {TrimSide}},
    {"LPAD", {Pad}},
    {"RPAD", {Pad}},
    {"REPLACE", {Replace}},
    {"TRANSLATE", {Translate}},
    {"CHR", {Chr}},
    {"ASCII", {Ascii}},
    {"CONCAT", {Concat}},
    {"ABS", {NumberOfOne}},
    {"CEIL", {NumberOfOne}},
    {"FLOOR", {NumberOfOne}},
    {"SIGN", {NumberOfOne}},
    {"SQRT", {NumberOfOne}},
    {"EXP", {NumberOfOne}},
    {"LN", {NumberOfOne}},
    {"MOD", {NumberOfTwo}},
    {"POWER", {NumberOfTwo}},
    {"LOG", {NumberOfTwo}},
    {"REMAINDER", {NumberOfTwo}},
    {"ADD_MONTHS", {AddMonths}},
    {"LAST_DAY", {LastDay}},
    {"MONTHS_BETWEEN", {MonthsBetween}},
    {"NEXT_DAY", {NextDay}},
    {"GREATEST", {Extreme}},
    {"LEAST", {Extreme}},
    {"SYS_GUID", {SysGuid}},
    {"REGEXP_LIKE", {RegexpLike}},
    {"REGEXP_REPLACE", {RegexpReplace}},
    {"REGEXP_SUBSTR", {RegexpSubstr}},
    {"VSIZE", {Vsize}},
    {"USERENV", {UserEnv}},
    {"SYS_CONTEXT", {UserEnv}},
    {"EMPTY_CLOB", {EmptyLob}},
    {"EMPTY_BLOB", {EmptyLob}},
};

}  // namespace

const Builtin* FindSqliteBuiltin(const std::string& name) {
    for (const Named& n : kBuiltins)
        if (n.name == name) return &n.builtin;
    return nullptr;
}

}  // namespace db::engine::sql
