#include "platform/db/engine/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/Errors.h"

namespace db::engine::ora {

namespace {

[[noreturn]] void Fail(int code, const std::string& text) {
    throw core::DatabaseError(code, fmt::format("ORA-{:05d}: {}", code, text));
}

// ---- civil calendar on the day-number scale (0 = 30/12/1899) ----

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468 + 25569;
}

void CivilFromDays(int64_t serial, int& y, int& m, int& d) {
    int64_t z = serial - 25569 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysIn(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

struct Parts {
    int y = 1900, m = 1, d = 1, hh = 0, mi = 0, ss = 0;
};

}  // namespace

void CheckDateRange(double day) {
    static const double first = static_cast<double>(DaysFromCivil(-4712, 1, 1));
    static const double end = static_cast<double>(DaysFromCivil(10000, 1, 1));
    if (!(day >= first && day < end)) Fail(1841, "(full) year must be between -4713 and +9999, and not be 0");
}

namespace {

Parts Decode(core::DateTime dt) {
    Parts p;
    double v = dt.Value();
    CheckDateRange(v);
    double day = std::floor(v);
    int64_t secs = std::llround((v - day) * 86400.0);
    if (secs >= 86400) {
        day += 1;
        secs -= 86400;
    }
    CivilFromDays(static_cast<int64_t>(day), p.y, p.m, p.d);
    p.hh = static_cast<int>(secs / 3600);
    p.mi = static_cast<int>(secs / 60 % 60);
    p.ss = static_cast<int>(secs % 60);
    return p;
}

core::DateTime Encode(const Parts& p) {
    double day = static_cast<double>(DaysFromCivil(p.y, static_cast<unsigned>(p.m), static_cast<unsigned>(p.d)));
    CheckDateRange(day);
    return core::DateTime(day + (p.hh * 3600 + p.mi * 60 + p.ss) / 86400.0);
}

int DayOfWeek(core::DateTime dt) {  // 1 = Sunday
    int64_t day = static_cast<int64_t>(std::floor(dt.Value()));
    // 30/12/1899 was a Saturday
    int64_t w = ((day + 6) % 7 + 7) % 7;  // 0 = Sunday
    return static_cast<int>(w) + 1;
}

// ---- names ----

struct Names {
    std::array<const char*, 12> months;
    std::array<const char*, 12> mon;
    std::array<const char*, 7> days;  // Sunday first
    std::array<const char*, 7> dy;
};

const Names kPortuguese{{"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO", "SETEMBRO",
                         "OUTUBRO", "NOVEMBRO", "DEZEMBRO"},
                        {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"},
                        {"DOMINGO", "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA", "QUINTA-FEIRA", "SEXTA-FEIRA",
                         "SÁBADO"},
                        {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"}};
const Names kEnglish{{"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER", "OCTOBER",
                      "NOVEMBER", "DECEMBER"},
                     {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"},
                     {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"},
                     {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"}};
const Names kSpanish{{"ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO", "AGOSTO", "SEPTIEMBRE",
                      "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"},
                     {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN", "JUL", "AGO", "SEP", "OCT", "NOV", "DIC"},
                     {"DOMINGO", "LUNES", "MARTES", "MIÉRCOLES", "JUEVES", "VIERNES", "SÁBADO"},
                     {"DOM", "LUN", "MAR", "MIÉ", "JUE", "VIE", "SÁB"}};

std::string UpperA(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

const Names& NamesFor(std::string_view language) {
    std::string l = UpperA(language);
    if (l.find("PORTUG") != std::string::npos || l.find("BRAZIL") != std::string::npos) return kPortuguese;
    if (l.find("SPANISH") != std::string::npos || l.find("ESPA") != std::string::npos) return kSpanish;
    return kEnglish;
}

// Characters (not bytes) of UTF-8 text.
size_t Utf8Len(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Lower-cases ASCII and the Latin-1 capitals that occur in the names (Ç, Á, É).
std::string LowerName(std::string_view s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == 0xC3 && i + 1 < s.size()) {
            unsigned char n = static_cast<unsigned char>(s[i + 1]);
            if (n >= 0x80 && n <= 0x9E) n = static_cast<unsigned char>(n + 0x20);
            r += static_cast<char>(c);
            r += static_cast<char>(n);
            ++i;
        } else {
            r += static_cast<char>(std::tolower(c));
        }
    }
    return r;
}

// Name in the case the format element was written in: MONTH, Month, month.
std::string CaseName(std::string_view upperName, std::string_view element) {
    bool firstUpper = std::isupper(static_cast<unsigned char>(element[0]));
    bool secondUpper = element.size() > 1 && std::isupper(static_cast<unsigned char>(element[1]));
    if (firstUpper && secondUpper) return std::string(upperName);
    std::string low = LowerName(upperName);
    if (!firstUpper) return low;
    // Initial capital after every non-letter ("Segunda-Feira")
    std::string out;
    bool start = true;
    for (size_t i = 0; i < low.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(low[i]);
        if (start && std::isalpha(c)) {
            out += static_cast<char>(std::toupper(c));
            start = false;
        } else {
            out += static_cast<char>(c);
            if (c < 0x80 && !std::isalpha(c)) start = true;
        }
    }
    return out;
}

std::string PadName(std::string name, size_t width) {
    size_t len = Utf8Len(name);
    if (len < width) name.append(width - len, ' ');
    return name;
}

size_t MaxLen(const auto& arr) {
    size_t m = 0;
    for (const char* s : arr) m = std::max(m, Utf8Len(s));
    return m;
}

bool StartsWithCI(std::string_view s, size_t pos, std::string_view word) {
    if (pos + word.size() > s.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(s[pos + i])) != std::toupper(static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

// Compares UTF-8 text case-insensitively for ASCII and the Latin-1 letters of the names.
bool StartsWithName(std::string_view s, size_t pos, std::string_view upperName, size_t& len) {
    std::string low = LowerName(s.substr(pos, std::min(s.size() - pos, upperName.size() + 4)));
    std::string want = LowerName(upperName);
    if (low.compare(0, want.size(), want) == 0) {
        len = want.size();
        return true;
    }
    return false;
}

const char* kDateElements[] = {"SYYYY", "YYYY", "YEAR", "YYY", "YY", "Y", "RRRR", "RR", "MONTH", "MON", "MM",
                               "DDD", "DAY", "DD", "DY", "D", "HH24", "HH12", "HH", "MI", "SSSSS", "SS",
                               "A.M.", "P.M.", "AM", "PM", "FM", "FX", "Q", "WW", "IW", "J"};

std::string MatchElement(std::string_view f, size_t pos) {
    for (const char* e : kDateElements)
        if (StartsWithCI(f, pos, e)) return std::string(f.substr(pos, std::strlen(e)));
    return {};
}


}  // namespace

// ---------------------------------------------------------------- numbers

std::string NumberText(double v, char decimalChar) {
    if (std::isnan(v)) return "Nan";
    if (std::isinf(v)) return v > 0 ? "~" : "-~";
    if (v == 0) return "0";
    if (std::floor(v) == v && std::fabs(v) < 1e15) return fmt::format("{:.0f}", v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    std::string s = buf;
    if (s.find('e') != std::string::npos) {
        int exp = std::atoi(s.c_str() + s.find('e') + 1);
        if (exp < 0) {
            std::snprintf(buf, sizeof buf, "%.*f", std::min(60, 15 - exp), v);
            s = buf;
            while (!s.empty() && s.back() == '0') s.pop_back();
        } else {
            s = fmt::format("{:.0f}", v);
        }
    }
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    for (auto& c : s)
        if (c == '.') c = decimalChar;
    return s;
}

bool TryParseNumber(std::string_view s, char decimalChar, char groupChar, double& out) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    if (b == e) return false;
    std::string t;
    bool sawDec = false, sawDigit = false, sawExp = false;
    const bool hasNlsDec = s.substr(b, e - b).find(decimalChar) != std::string_view::npos;
    for (size_t i = b; i < e; ++i) {
        char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            t += c;
            sawDigit = true;
        } else if ((c == '+' || c == '-') && (i == b || (sawExp && (t.back() == 'e')))) {
            t += c;
        } else if (!sawDec && !sawExp && (c == decimalChar || (c == '.' && !hasNlsDec && groupChar == '.'))) {
            t += '.';
            sawDec = true;
        } else if (!sawDec && !sawExp && c == '.' && decimalChar == '.') {
            t += '.';
            sawDec = true;
        } else if ((c == 'e' || c == 'E') && sawDigit && !sawExp) {
            t += 'e';
            sawExp = true;
        } else {
            return false;
        }
    }
    if (!sawDigit) return false;
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    return end && *end == 0;
}

double ParseNumber(std::string_view s, char decimalChar, char groupChar) {
    double v;
    if (!TryParseNumber(s, decimalChar, groupChar, v)) Fail(1722, "invalid number");
    return v;
}

double RoundNumber(double v, int places) {
    if (!std::isfinite(v) || v == 0) return v;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    // buf: d.dddddddddddddde[+-]xx
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 14);
    int exp = std::atoi(std::strchr(buf, 'e') + 1);
    int keep = exp + 1 + places;  // digits kept
    if (keep >= 15) return v;
    if (keep < 0) return 0.0;
    bool up = digits[static_cast<size_t>(keep)] >= '5';
    std::string prefix = digits.substr(0, static_cast<size_t>(keep));
    if (prefix.empty()) prefix = "0";
    if (up) {
        int i = static_cast<int>(prefix.size()) - 1;
        while (i >= 0) {
            if (prefix[static_cast<size_t>(i)] == '9') {
                prefix[static_cast<size_t>(i)] = '0';
                --i;
            } else {
                ++prefix[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) prefix.insert(prefix.begin(), '1'), ++exp, ++keep;
        if (keep == 0) prefix = "1", keep = 1, ++exp;
    }
    std::string text = prefix + "e" + std::to_string(exp + 1 - static_cast<int>(prefix.size()));
    double r = std::strtod(text.c_str(), nullptr);
    return v < 0 ? -r : r;
}

double TruncNumber(double v, int places) {
    if (!std::isfinite(v) || v == 0) return v;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 14);
    int exp = std::atoi(std::strchr(buf, 'e') + 1);
    int keep = exp + 1 + places;
    if (keep >= 15) return v;
    if (keep <= 0) return 0.0;
    std::string prefix = digits.substr(0, static_cast<size_t>(keep));
    std::string text = prefix + "e" + std::to_string(exp + 1 - keep);
    double r = std::strtod(text.c_str(), nullptr);
    return v < 0 ? -r : r;
}

// A number picture has a digit: "DD", "D" and "MI" alone are a date's.
bool IsNumberFormat(std::string_view format) {
    std::string f = UpperA(format);
    if (f.find_first_of("90X") == std::string::npos) return false;
    size_t i = 0;
    while (i < f.size()) {
        if (f.compare(i, 2, "FM") == 0 || f.compare(i, 2, "MI") == 0 || f.compare(i, 2, "PR") == 0) {
            i += 2;
            continue;
        }
        if (f.compare(i, 4, "EEEE") == 0) {
            i += 4;
            continue;
        }
        if (std::strchr("90.,GDLSVX$BC", f[i]) == nullptr) return false;
        ++i;
    }
    return true;
}

std::string FormatNumber(double v, std::string_view format, char decimalChar, char groupChar,
                         std::string_view currency) {
    std::string f = UpperA(format);
    bool fm = false;
    for (size_t p; (p = f.find("FM")) != std::string::npos;) {
        f.erase(p, 2);
        fm = true;
    }
    bool signLead = false, signTrail = false, miTrail = false, pr = false;
    if (!f.empty() && f[0] == 'S') {
        signLead = true;
        f.erase(0, 1);
    } else if (!f.empty() && f.back() == 'S') {
        signTrail = true;
        f.pop_back();
    }
    if (f.size() >= 2 && f.compare(f.size() - 2, 2, "MI") == 0) {
        miTrail = true;
        f.erase(f.size() - 2);
    } else if (f.size() >= 2 && f.compare(f.size() - 2, 2, "PR") == 0) {
        pr = true;
        f.erase(f.size() - 2);
    }
    std::string currencyText;
    {
        std::string g;
        for (char c : f) {
            if (c == 'L' || c == 'C') currencyText.assign(currency.data(), currency.size());
            else if (c == '$') currencyText.assign(1, '$');
            else if (c == 'B' || c == 'V') continue;
            else g += c;
        }
        f = g;
    }
    for (char c : f)
        if (std::strchr("90.,GD", c) == nullptr) Fail(1481, "invalid number format model");
    if (!f.empty() && f.find_first_of("90") == std::string::npos) Fail(1481, "invalid number format model");
    size_t decPos = f.find_first_of(".D");
    std::string intFmt = f.substr(0, decPos == std::string::npos ? f.size() : decPos);
    std::string decFmt = decPos == std::string::npos ? "" : f.substr(decPos + 1);
    int intDigits = static_cast<int>(std::count_if(intFmt.begin(), intFmt.end(), [](char c) { return c == '9' || c == '0'; }));
    int decDigits = static_cast<int>(std::count_if(decFmt.begin(), decFmt.end(), [](char c) { return c == '9' || c == '0'; }));

    const bool neg = v < 0 && RoundNumber(v, decDigits) != 0;
    double a = std::fabs(RoundNumber(v, decDigits));
    std::string fixed = fmt::format("{:.{}f}", a, decDigits);
    std::string intStr = fixed.substr(0, fixed.find('.'));
    std::string fracStr = decDigits > 0 ? fixed.substr(fixed.find('.') + 1) : "";
    if (intStr == "0") intStr.clear();
    if (static_cast<int>(intStr.size()) > intDigits) {
        size_t width = f.size() + 1 + currencyText.size();
        return std::string(width, '#');
    }
    // integer part, right to left
    size_t firstZero = intFmt.find('0');
    std::string out(intFmt.size(), ' ');
    std::vector<bool> filled(intFmt.size(), false);
    int di = static_cast<int>(intStr.size()) - 1;
    for (int i = static_cast<int>(intFmt.size()) - 1; i >= 0; --i) {
        char c = intFmt[static_cast<size_t>(i)];
        if (c == '9' || c == '0') {
            if (di >= 0) {
                out[static_cast<size_t>(i)] = intStr[static_cast<size_t>(di--)];
                filled[static_cast<size_t>(i)] = true;
            } else if (firstZero != std::string::npos && static_cast<size_t>(i) >= firstZero) {
                out[static_cast<size_t>(i)] = '0';
                filled[static_cast<size_t>(i)] = true;
            }
        }
    }
    // a zero integer part with no decimals prints one 0 in the last digit position
    if (intStr.empty() && decDigits == 0) {
        for (int i = static_cast<int>(intFmt.size()) - 1; i >= 0; --i) {
            char c = intFmt[static_cast<size_t>(i)];
            if (c == '9' || c == '0') {
                if (!filled[static_cast<size_t>(i)]) out[static_cast<size_t>(i)] = '0', filled[static_cast<size_t>(i)] = true;
                break;
            }
        }
    }
    bool started = false;
    for (size_t i = 0; i < intFmt.size(); ++i) {
        char c = intFmt[i];
        if (c == '9' || c == '0') {
            if (filled[i]) started = true;
        } else {
            out[i] = started ? (c == 'G' ? groupChar : ',') : ' ';
        }
    }
    std::string dec;
    if (decPos != std::string::npos) {
        dec += f[decPos] == 'D' ? decimalChar : '.';
        size_t fi = 0;
        for (char c : decFmt) {
            if (c == '9' || c == '0') dec += fracStr[fi++];
            else dec += c == 'G' ? groupChar : ',';
        }
        if (fm) {
            // trailing zeros of 9 positions go
            size_t keepTo = dec.size();
            size_t lastZeroFmt = decFmt.rfind('0');
            size_t minLen = lastZeroFmt == std::string::npos ? 1 : lastZeroFmt + 2;
            while (keepTo > minLen && dec[keepTo - 1] == '0') --keepTo;
            dec.resize(keepTo);
        }
    }
    size_t firstNonBlank = out.find_first_not_of(' ');
    if (firstNonBlank == std::string::npos) firstNonBlank = out.size();
    std::string lead = out.substr(0, firstNonBlank);
    std::string body = currencyText + out.substr(firstNonBlank) + dec;
    std::string result;
    if (signLead) result = lead + (neg ? "-" : "+") + body;
    else if (signTrail) result = " " + lead + body + (neg ? "-" : "+");
    else if (miTrail) result = " " + lead + body + (neg ? "-" : " ");
    else if (pr) result = lead + (neg ? "<" + body + ">" : " " + body + " ");
    else result = lead + (neg ? "-" : " ") + body;
    if (fm) {
        size_t b = result.find_first_not_of(' ');
        size_t e = result.find_last_not_of(' ');
        result = b == std::string::npos ? std::string() : result.substr(b, e - b + 1);
    }
    return result;
}

double ParseNumberFormat(std::string_view s, std::string_view format, char decimalChar, char groupChar) {
    std::string f = UpperA(format);
    char dec = f.find('D') != std::string::npos ? decimalChar : (f.find('.') != std::string::npos ? '.' : decimalChar);
    char grp = f.find('G') != std::string::npos ? groupChar : (f.find(',') != std::string::npos ? ',' : 0);
    if (dec == grp) grp = 0;
    std::string t;
    bool neg = false;
    std::string in(s);
    for (auto cur : {std::string("R$"), std::string("$")}) {
        size_t p = in.find(cur);
        if (p != std::string::npos) in.erase(p, cur.size());
    }
    for (char c : in) {
        if (c == ' ') continue;
        if (grp && c == grp) continue;
        if (c == dec) t += '.';
        else if (c == '<' || c == '>') neg = neg || c == '<';
        else if (c == '-' && !t.empty()) neg = true;
        else t += c;
    }
    double v;
    if (!TryParseNumber(t, '.', 0, v)) Fail(1722, "invalid number");
    return neg ? -v : v;
}

// ---------------------------------------------------------------- dates

namespace {

// The all-digit formats of the bank files, each element a zero-padded field: written without
// scanning the format. Each field is p's year (Y), month (M), day (D), hour (H) or minute (I).
constexpr std::pair<std::string_view, std::string_view> kDigitFormats[] = {
    {"YYYYMMDD", "YYYYMMDD"}, {"DDMMYYYY", "DDMMYYYY"}, {"HH24MI", "HHII"}, {"DD/MM/YYYY", "DD/MM/YYYY"}};

bool FormatDigits(const Parts& p, std::string_view format, std::string& out) {
    if (p.y < 0 || p.y > 9999) return false;
    for (const auto& [name, fields] : kDigitFormats) {
        if (name != format) continue;
        out.resize(fields.size());
        // the digits of each field from its last: a run of one letter is one field
        for (size_t i = fields.size(); i-- > 0;) {
            const char f = fields[i];
            if (f == '/') {
                out[i] = '/';
                continue;
            }
            size_t first = i;
            while (first > 0 && fields[first - 1] == f) --first;
            int v = f == 'Y' ? p.y : f == 'M' ? p.m : f == 'D' ? p.d : f == 'H' ? p.hh : p.mi;
            for (size_t k = i + 1; k-- > first;) {
                out[k] = static_cast<char>('0' + v % 10);
                v /= 10;
            }
            i = first;
        }
        return true;
    }
    return false;
}

}  // namespace

std::string FormatDate(core::DateTime dt, std::string_view format, std::string_view language) {
    Parts p = Decode(dt);
    if (std::string out; FormatDigits(p, format, out)) return out;
    const Names& names = NamesFor(language);
    std::string out;
    bool fm = false;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '"') {
            size_t e = format.find('"', i + 1);
            if (e == std::string_view::npos) e = format.size();
            out.append(format.substr(i + 1, e - i - 1));
            i = e + 1;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            out += c;
            ++i;
            continue;
        }
        std::string el = MatchElement(format, i);
        if (el.empty()) Fail(1821, "date format not recognized");
        std::string u = UpperA(el);
        i += el.size();
        auto num = [&](int v, int width) { return fm ? std::to_string(v) : fmt::format("{:0{}d}", v, width); };
        if (u == "FM") fm = !fm;
        else if (u == "FX") {
        } else if (u == "YYYY" || u == "RRRR" || u == "SYYYY") out += num(p.y, 4);
        else if (u == "YYY") out += num(p.y % 1000, 3);
        else if (u == "YY" || u == "RR") out += num(p.y % 100, 2);
        else if (u == "Y") out += std::to_string(p.y % 10);
        else if (u == "YEAR") out += std::to_string(p.y);
        else if (u == "MM") out += num(p.m, 2);
        else if (u == "MONTH") {
            std::string n = CaseName(names.months[static_cast<size_t>(p.m - 1)], el);
            out += fm ? n : PadName(n, MaxLen(names.months));
        } else if (u == "MON") out += CaseName(names.mon[static_cast<size_t>(p.m - 1)], el);
        else if (u == "DD") out += num(p.d, 2);
        else if (u == "DDD") {
            int doy = static_cast<int>(DaysFromCivil(p.y, static_cast<unsigned>(p.m), static_cast<unsigned>(p.d)) -
                                       DaysFromCivil(p.y, 1, 1)) + 1;
            out += num(doy, 3);
        } else if (u == "D") out += std::to_string(DayOfWeek(dt));
        else if (u == "DAY") {
            std::string n = CaseName(names.days[static_cast<size_t>(DayOfWeek(dt) - 1)], el);
            out += fm ? n : PadName(n, MaxLen(names.days));
        } else if (u == "DY") out += CaseName(names.dy[static_cast<size_t>(DayOfWeek(dt) - 1)], el);
        else if (u == "HH24") out += num(p.hh, 2);
        else if (u == "HH" || u == "HH12") out += num(p.hh % 12 == 0 ? 12 : p.hh % 12, 2);
        else if (u == "MI") out += num(p.mi, 2);
        else if (u == "SS") out += num(p.ss, 2);
        else if (u == "SSSSS") out += num(p.hh * 3600 + p.mi * 60 + p.ss, 5);
        else if (u == "AM" || u == "PM") out += p.hh < 12 ? "AM" : "PM";
        else if (u == "A.M." || u == "P.M.") out += p.hh < 12 ? "A.M." : "P.M.";
        else if (u == "Q") out += std::to_string((p.m - 1) / 3 + 1);
        else if (u == "J") out += std::to_string(static_cast<int64_t>(std::floor(dt.Value())) + 2415019);
        else if (u == "WW") {
            int doy = static_cast<int>(DaysFromCivil(p.y, static_cast<unsigned>(p.m), static_cast<unsigned>(p.d)) -
                                       DaysFromCivil(p.y, 1, 1));
            out += num(doy / 7 + 1, 2);
        } else if (u == "IW") {
            int64_t day = static_cast<int64_t>(std::floor(dt.Value()));
            int wd = (DayOfWeek(dt) + 5) % 7;  // 0 = Monday
            int64_t thursday = day - wd + 3;
            int ty, tm, td;
            CivilFromDays(thursday, ty, tm, td);
            out += num(static_cast<int>((thursday - DaysFromCivil(ty, 1, 1)) / 7 + 1), 2);
        }
    }
    return out;
}

namespace {

core::DateTime NowDate() { return core::Clock::Now(); }

}  // namespace

core::DateTime ParseDate(std::string_view s, std::string_view format, std::string_view language) {
    const Names& names = NamesFor(language);
    Parts now = Decode(NowDate());
    Parts p;
    p.y = now.y;
    p.m = now.m;
    p.d = 1;
    bool pm = false, hasAmPm = false, dayOfYear = false;
    int hh12 = -1;
    size_t i = 0, fi = 0;
    auto skipBlanks = [&] {
        while (i < s.size() && s[i] == ' ') ++i;
    };
    auto readInt = [&](int maxDigits, int& out) {
        skipBlanks();
        bool neg = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+') && maxDigits >= 4) neg = s[i++] == '-';
        size_t b = i;
        int v = 0;
        while (i < s.size() && i - b < static_cast<size_t>(maxDigits) && std::isdigit(static_cast<unsigned char>(s[i])))
            v = v * 10 + (s[i++] - '0');
        if (i == b) Fail(1858, "a non-numeric character was found where a numeric was expected");
        out = neg ? -v : v;
        return static_cast<int>(i - b);
    };
    skipBlanks();
    while (fi < format.size()) {
        char c = format[fi];
        if (c == '"') {
            size_t e = format.find('"', fi + 1);
            if (e == std::string_view::npos) e = format.size();
            std::string_view lit = format.substr(fi + 1, e - fi - 1);
            if (s.substr(i, lit.size()) != lit) Fail(1861, "literal does not match format string");
            i += lit.size();
            fi = e + 1;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++fi;
            if (i < s.size() && !std::isalnum(static_cast<unsigned char>(s[i]))) {
                ++i;
            } else if (i < s.size() && c != ' ' && !std::isdigit(static_cast<unsigned char>(s[i]))) {
                Fail(1861, "literal does not match format string");
            }
            continue;
        }
        std::string el = MatchElement(format, fi);
        if (el.empty()) Fail(1821, "date format not recognized");
        fi += el.size();
        std::string u = UpperA(el);
        if (u == "FM" || u == "FX") continue;
        if (i >= s.size()) break;  // the rest of the picture takes its defaults
        int v = 0;
        if (u == "YYYY" || u == "SYYYY" || u == "RRRR") {
            int n = readInt(4, v);
            // a year of five digits at the end of the text is out of range, not extra text
            if (n == 4 && fi >= format.size() && i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
                Fail(1841, "(full) year must be between -4713 and +9999, and not be 0");
            if (u == "RRRR" && n <= 2) v = v < 50 ? (now.y / 100) * 100 + v : (now.y / 100 - 1) * 100 + v;
            p.y = v;
        } else if (u == "YYY") {
            readInt(3, v);
            p.y = (now.y / 1000) * 1000 + v;
        } else if (u == "YY") {
            readInt(2, v);
            p.y = (now.y / 100) * 100 + v;
        } else if (u == "Y") {
            readInt(1, v);
            p.y = (now.y / 10) * 10 + v;
        } else if (u == "RR") {
            int n = readInt(4, v);
            if (n <= 2) {
                int cur = now.y % 100, century = now.y / 100;
                if (v < 50) p.y = (cur < 50 ? century : century + 1) * 100 + v;
                else p.y = (cur < 50 ? century - 1 : century) * 100 + v;
            } else {
                p.y = v;
            }
        } else if (u == "MM") {
            readInt(2, v);
            if (v < 1 || v > 12) Fail(1843, "not a valid month");
            p.m = v;
        } else if (u == "MON" || u == "MONTH") {
            skipBlanks();
            bool found = false;
            for (const Names* set : {&names, &kPortuguese, &kEnglish}) {
                for (int pass = 0; pass < 2 && !found; ++pass) {
                    const auto& list = pass == 0 ? set->months : set->mon;
                    for (int m = 0; m < 12; ++m) {
                        size_t len;
                        if (StartsWithName(s, i, list[static_cast<size_t>(m)], len)) {
                            p.m = m + 1;
                            i += len;
                            found = true;
                            break;
                        }
                    }
                }
                if (found) break;
            }
            if (!found) Fail(1843, "not a valid month");
        } else if (u == "DD") {
            readInt(2, v);
            p.d = v;
        } else if (u == "DDD") {
            readInt(3, v);
            p.m = 1;
            p.d = v;
            dayOfYear = true;
        } else if (u == "D") {
            readInt(1, v);
        } else if (u == "DAY" || u == "DY") {
            skipBlanks();
            bool found = false;
            for (const Names* set : {&names, &kPortuguese, &kEnglish}) {
                for (int pass = 0; pass < 2 && !found; ++pass) {
                    const auto& list = pass == 0 ? set->days : set->dy;
                    for (const char* n : list) {
                        size_t len;
                        if (StartsWithName(s, i, n, len)) {
                            i += len;
                            found = true;
                            break;
                        }
                    }
                }
                if (found) break;
            }
            if (!found) Fail(1846, "not a valid day of the week");
        } else if (u == "HH24") {
            readInt(2, v);
            if (v > 23) Fail(1850, "hour must be between 0 and 23");
            p.hh = v;
        } else if (u == "HH" || u == "HH12") {
            readInt(2, v);
            if (v < 1 || v > 12) Fail(1849, "hour must be between 1 and 12");
            hh12 = v;
        } else if (u == "MI") {
            readInt(2, v);
            if (v > 59) Fail(1851, "minutes must be between 0 and 59");
            p.mi = v;
        } else if (u == "SS") {
            readInt(2, v);
            if (v > 59) Fail(1852, "seconds must be between 0 and 59");
            p.ss = v;
        } else if (u == "SSSSS") {
            readInt(5, v);
            p.hh = v / 3600;
            p.mi = v / 60 % 60;
            p.ss = v % 60;
        } else if (u == "AM" || u == "PM" || u == "A.M." || u == "P.M.") {
            skipBlanks();
            hasAmPm = true;
            if (StartsWithCI(s, i, "PM") || StartsWithCI(s, i, "P.M.")) pm = true;
            else if (!(StartsWithCI(s, i, "AM") || StartsWithCI(s, i, "A.M."))) Fail(1855, "AM/A.M. or PM/P.M. required");
            i += StartsWithCI(s, i, "A.M.") || StartsWithCI(s, i, "P.M.") ? 4 : 2;
        } else if (u == "J") {
            readInt(7, v);
            int64_t serial = v - 2415019;
            CivilFromDays(serial, p.y, p.m, p.d);
        } else {
            Fail(1821, "date format not recognized");
        }
    }
    skipBlanks();
    if (i < s.size()) Fail(1830, "date format picture ends before converting entire input string");
    if (hh12 >= 0) p.hh = (hh12 % 12) + (pm ? 12 : 0);
    else if (hasAmPm && pm && p.hh < 12) p.hh += 12;
    if (p.y == 0) Fail(1841, "(full) year must be between -4713 and +9999, and not be 0");
    if (p.m < 1 || p.m > 12) Fail(1843, "not a valid month");
    if (p.d < 1 || p.d > DaysIn(p.y, p.m)) {
        if (dayOfYear && p.d <= (IsLeap(p.y) ? 366 : 365)) {
            // day of year
            int64_t serial = DaysFromCivil(p.y, 1, 1) + p.d - 1;
            CivilFromDays(serial, p.y, p.m, p.d);
        } else {
            Fail(1847, "day of month must be between 1 and last day of month");
        }
    }
    return Encode(p);
}

core::DateTime ParseDateImplicit(std::string_view s, std::string_view format, std::string_view language) {
    try {
        return ParseDate(s, format, language);
    } catch (const core::DatabaseError& e) {
        if (e.Code() != 1830) throw;
        std::string f(format);
        for (const char* extra : {" HH24:MI:SS", " HH24:MI"}) {
            try {
                return ParseDate(s, f + extra, language);
            } catch (const core::DatabaseError&) {
            }
        }
        throw;
    }
}

core::DateTime TruncDate(core::DateTime d, std::string_view unit) {
    std::string u = UpperA(unit);
    Parts p = Decode(d);
    if (u.empty() || u == "DD" || u == "DDD" || u == "J") {
        p.hh = p.mi = p.ss = 0;
    } else if (u == "MM" || u == "MON" || u == "MONTH" || u == "RM") {
        p.d = 1;
        p.hh = p.mi = p.ss = 0;
    } else if (u == "YYYY" || u == "YYY" || u == "YY" || u == "Y" || u == "YEAR" || u == "SYYYY" || u == "RRRR" ||
               u == "RR") {
        p.m = 1;
        p.d = 1;
        p.hh = p.mi = p.ss = 0;
    } else if (u == "Q") {
        p.m = (p.m - 1) / 3 * 3 + 1;
        p.d = 1;
        p.hh = p.mi = p.ss = 0;
    } else if (u == "HH" || u == "HH12" || u == "HH24") {
        p.mi = p.ss = 0;
    } else if (u == "MI") {
        p.ss = 0;
    } else if (u == "D" || u == "DY" || u == "DAY") {
        p.hh = p.mi = p.ss = 0;
        return core::DateTime(Encode(p).Value() - (DayOfWeek(d) - 1));
    } else if (u == "IW") {
        p.hh = p.mi = p.ss = 0;
        return core::DateTime(Encode(p).Value() - (DayOfWeek(d) + 5) % 7);
    } else {
        Fail(1898, "too many precision specifiers");
    }
    return Encode(p);
}

core::DateTime RoundDate(core::DateTime d, std::string_view unit) {
    std::string u = UpperA(unit);
    Parts p = Decode(d);
    if (u.empty() || u == "DD" || u == "DDD" || u == "J") {
        return TruncDate(core::DateTime(d.Value() + 0.5), "DD");
    } else if (u == "MM" || u == "MON" || u == "MONTH") {
        core::DateTime t = TruncDate(d, "MM");
        return p.d >= 16 ? AddMonths(t, 1) : t;
    } else if (u == "YYYY" || u == "YYY" || u == "YY" || u == "Y" || u == "YEAR") {
        core::DateTime t = TruncDate(d, "YYYY");
        return p.m >= 7 ? AddMonths(t, 12) : t;
    } else if (u == "HH" || u == "HH24" || u == "HH12") {
        return TruncDate(core::DateTime(d.Value() + 1.0 / 48), "HH");
    } else if (u == "MI") {
        return TruncDate(core::DateTime(d.Value() + 1.0 / 2880), "MI");
    }
    return TruncDate(d, u);
}

core::DateTime AddMonths(core::DateTime d, int months) {
    Parts p = Decode(d);
    bool last = p.d == DaysIn(p.y, p.m);
    int total = p.y * 12 + (p.m - 1) + months;
    p.y = total / 12;
    p.m = total % 12 + 1;
    if (total < 0) {
        p.y = (total - 11) / 12;
        p.m = total - p.y * 12 + 1;
    }
    int dim = DaysIn(p.y, p.m);
    if (last || p.d > dim) p.d = dim;
    return Encode(p);
}

core::DateTime LastDay(core::DateTime d) {
    Parts p = Decode(d);
    p.d = DaysIn(p.y, p.m);
    return Encode(p);
}

double MonthsBetween(core::DateTime a, core::DateTime b) {
    Parts pa = Decode(a), pb = Decode(b);
    double months = (pa.y - pb.y) * 12.0 + (pa.m - pb.m);
    bool lastA = pa.d == DaysIn(pa.y, pa.m), lastB = pb.d == DaysIn(pb.y, pb.m);
    if (pa.d == pb.d || (lastA && lastB)) return months;
    double secA = pa.hh * 3600 + pa.mi * 60 + pa.ss, secB = pb.hh * 3600 + pb.mi * 60 + pb.ss;
    return months + ((pa.d - pb.d) + (secA - secB) / 86400.0) / 31.0;
}

core::DateTime NextDay(core::DateTime d, std::string_view dayName, std::string_view language) {
    std::string name(dayName);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    int target = -1;
    for (const Names* set : {&NamesFor(language), &kPortuguese, &kEnglish}) {
        for (int w = 0; w < 7 && target < 0; ++w) {
            size_t len;
            if ((StartsWithName(name, 0, set->days[static_cast<size_t>(w)], len) && len == name.size()) ||
                (StartsWithName(name, 0, set->dy[static_cast<size_t>(w)], len) && len == name.size()) ||
                (name.size() >= 3 && StartsWithName(set->days[static_cast<size_t>(w)], 0, UpperA(name), len)))
                target = w + 1;
        }
        if (target >= 0) break;
    }
    if (target < 0) Fail(1846, "not a valid day of the week");
    int cur = DayOfWeek(d);
    int delta = (target - cur + 7) % 7;
    if (delta == 0) delta = 7;
    return core::DateTime(d.Value() + delta);
}

}  // namespace db::engine::ora
