#include "platform/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/Errors.h"

namespace core::text {

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

// Code points of Windows-1252 bytes 0x80..0x9F (0 where undefined).
const char32_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

// Three callers' ways with invalid bytes, kept as each had them: the text functions lose
// nothing, the engine and the framework's accent table take the bytes as they come.
char32_t NextCodePoint(std::string_view s, size_t& i, Utf8Invalid invalid) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0 || invalid == Utf8Invalid::AsFourByteLead) {
        extra = 3, cp = c & 0x07;
    }
    if (invalid == Utf8Invalid::AsCp1252) {
        bool whole = extra > 0;
        for (size_t k = 1; whole && k <= static_cast<size_t>(extra); ++k)
            whole = i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            ++i;
            return c < 0xA0 && kCp1252High[c - 0x80] ? kCp1252High[c - 0x80] : c;
        }
    } else if (extra == 0) {
        ++i;
        return c;
    }
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

namespace {

// Byte offset of the character with 0-based index idx (or size when past the end).
size_t OffsetOfChar(std::string_view s, size_t idx) {
    size_t i = 0, n = 0;
    while (i < s.size() && n < idx) {
        if (static_cast<unsigned char>(s[i]) < 0x80)
            ++i;
        else
            NextCodePoint(s, i);
        ++n;
    }
    return i;
}

char32_t UpperCp(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 32;
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
    if (cp == 0xFF) return 0x178;
    if (cp == 0x161 || cp == 0x153 || cp == 0x17E) return cp - 1;
    return cp;
}

char32_t LowerCp(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 32;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
    if (cp == 0x178) return 0xFF;
    if (cp == 0x160 || cp == 0x152 || cp == 0x17D) return cp + 1;
    return cp;
}

// ASCII maps to ASCII, so it is done in place; only other characters are decoded.
std::string MapCase(std::string_view s, char32_t (*fn)(char32_t)) {
    std::string out(s);
    size_t i = 0;
    while (i < out.size() && static_cast<unsigned char>(out[i]) < 0x80) {
        out[i] = static_cast<char>(fn(static_cast<unsigned char>(out[i])));
        ++i;
    }
    if (i == out.size()) return out;
    out.resize(i);
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(fn(c));
            ++i;
        } else {
            AppendUtf8(out, fn(NextCodePoint(s, i)));
        }
    }
    return out;
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

const char* kShortMonths[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
const char* kLongMonths[] = {"janeiro", "fevereiro", "março",    "abril",    "maio",     "junho",
                             "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char* kShortDays[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
const char* kLongDays[] = {"domingo", "segunda-feira", "terça-feira", "quarta-feira",
                           "quinta-feira", "sexta-feira", "sábado"};

// Decimal digits of |v| rounded half away from zero at `decimals` places, taken from its
// 15-significant-digit form (as the toolkit's float formatting does).
std::string RoundedDigits(double v, int decimals, int& intDigits) {
    v = std::fabs(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);  // d.dddddddddddddde±x
    std::string mant;
    mant += buf[0];
    const char* p = buf + 2;
    while (*p && *p != 'e') mant += *p++;
    int exp = std::atoi(p + 1);
    if (v == 0.0) {
        mant = "0";
        exp = 0;
    }
    // digits = mant, decimal point after (exp + 1) digits
    int point = exp + 1;
    std::string digits = mant;
    if (point <= 0) {
        digits = std::string(static_cast<size_t>(-point), '0') + digits;
        point = 0;
    }
    if (static_cast<int>(digits.size()) < point) digits.append(static_cast<size_t>(point) - digits.size(), '0');
    int keep = point + decimals;
    if (keep < static_cast<int>(digits.size())) {
        bool up = keep >= 0 && digits[static_cast<size_t>(keep)] >= '5';
        if (keep < 0) {
            digits = "0";
            point = 1;
            keep = 1;
            up = false;
        }
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            int k = keep - 1;
            while (k >= 0) {
                if (digits[static_cast<size_t>(k)] == '9') {
                    digits[static_cast<size_t>(k)] = '0';
                    --k;
                } else {
                    ++digits[static_cast<size_t>(k)];
                    break;
                }
            }
            if (k < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
    }
    if (static_cast<int>(digits.size()) < point + decimals)
        digits.append(static_cast<size_t>(point + decimals) - digits.size(), '0');
    intDigits = point;
    return digits;
}

}  // namespace

std::string ToAnsi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out += utf8[i++];
            continue;
        }
        char32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k)
            if (kCp1252High[k] == cp) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

std::string FromAnsi(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (size_t i = 0; i < ansi.size(); ++i) {
        // a run of ASCII is the same in both
        const size_t ascii = i;
        for (uint64_t bytes; i + 8 <= ansi.size(); i += 8) {
            std::memcpy(&bytes, ansi.data() + i, 8);
            if (bytes & 0x8080808080808080ull) break;
        }
        while (i < ansi.size() && static_cast<unsigned char>(ansi[i]) < 0x80) ++i;
        out.append(ansi.substr(ascii, i - ascii));
        if (i == ansi.size()) break;
        const unsigned char c = static_cast<unsigned char>(ansi[i]);
        if (c < 0xA0)
            AppendUtf8(out, kCp1252High[c - 0x80] ? kCp1252High[c - 0x80] : '?');
        else
            AppendUtf8(out, c);
    }
    return out;
}

size_t Length(std::string_view utf8) {
    // plain ASCII eight bytes at a time: one character a byte
    size_t i = 0;
    for (uint64_t bytes; i + 8 <= utf8.size(); i += 8) {
        std::memcpy(&bytes, utf8.data() + i, 8);
        if (bytes & 0x8080808080808080ull) break;
    }
    size_t n = i;
    while (i < utf8.size()) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80)
            ++i;
        else
            NextCodePoint(utf8, i);
        ++n;
    }
    return n;
}

std::string Copy(std::string_view utf8, long start, long count) {
    if (start < 1) start = 1;
    if (count <= 0) return {};
    size_t b = OffsetOfChar(utf8, static_cast<size_t>(start - 1));
    std::string_view rest = utf8.substr(b);
    size_t e = OffsetOfChar(rest, static_cast<size_t>(count));
    return std::string(rest.substr(0, e));
}

std::string PadRight(std::string_view utf8, size_t width, char fill) {
    size_t len = Length(utf8);
    if (len >= width) return Copy(utf8, 1, static_cast<long>(width));
    return std::string(utf8) + std::string(width - len, fill);
}

std::string PadLeft(std::string_view utf8, size_t width, char fill) {
    size_t len = Length(utf8);
    if (len >= width) return Copy(utf8, 1, static_cast<long>(width));
    return std::string(width - len, fill) + std::string(utf8);
}

std::string UpperCase(std::string_view utf8) { return MapCase(utf8, UpperCp); }
std::string LowerCase(std::string_view utf8) { return MapCase(utf8, LowerCp); }

std::string Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

std::string TrimLeft(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && IsBlank(s[n - 1])) --n;
    return std::string(s.substr(0, n));
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() == b.size()) {
        bool ascii = true;
        for (size_t i = 0; i < a.size(); ++i) {
            unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
            if (x >= 0x80 || y >= 0x80) {
                ascii = false;
                break;
            }
            if (x != y) {
                // Equal apart from case only when they are the two cases of one letter.
                const unsigned lx = x | 0x20u;
                if (lx != (y | 0x20u) || lx < 'a' || lx > 'z') return false;
            }
        }
        if (ascii) return true;
    } else {
        // ASCII keeps its length under case mapping: ASCII texts of different sizes differ.
        auto ascii = [](std::string_view s) {
            return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        };
        if (ascii(a) && ascii(b)) return false;
    }
    return UpperCase(a) == UpperCase(b);
}

std::string StringReplaceAll(std::string_view s, std::string_view find, std::string_view repl) {
    if (find.empty()) return std::string(s);
    std::string out;
    size_t pos = 0;
    while (true) {
        size_t hit = s.find(find, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(repl);
        pos = hit + find.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (true) {
        size_t hit = s.find(sep, pos);
        out.emplace_back(s.substr(pos, hit == std::string_view::npos ? std::string_view::npos : hit - pos));
        if (hit == std::string_view::npos) break;
        pos = hit + 1;
    }
    return out;
}

std::string IntToStr(int64_t v) { return std::to_string(v); }

bool TryStrToInt(std::string_view s, int64_t& out) {
    std::string t = Trim(s);
    if (t.empty()) return false;
    size_t i = 0;
    bool neg = false;
    if (t[0] == '-' || t[0] == '+') {
        neg = t[0] == '-';
        i = 1;
    }
    if (i >= t.size()) return false;
    uint64_t v = 0;
    for (; i < t.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
        v = v * 10 + static_cast<uint64_t>(t[i] - '0');
        if (v > static_cast<uint64_t>(INT64_MAX) + (neg ? 1 : 0)) return false;
    }
    out = neg ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
    return true;
}

int64_t StrToInt(std::string_view s) {
    int64_t v;
    if (!TryStrToInt(s, v)) throw ConvertError("'" + std::string(s) + "' is not a valid integer value");
    return v;
}

std::string FloatToStr(double v, const FormatSettings& fs) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    if (v == 0.0) return "0";
    // a whole number of at most 15 digits: its digits, as "%.15G" writes them
    if (std::fabs(v) < 1e15 && std::trunc(v) == v) return std::to_string(static_cast<int64_t>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", v);
    std::string s = buf;
    std::string mant = s, exp;
    size_t e = s.find('E');
    if (e != std::string::npos) {
        mant = s.substr(0, e);
        int x = std::atoi(s.c_str() + e + 1);
        exp = "E" + std::to_string(x);
    }
    if (mant.find('.') != std::string::npos) {
        while (!mant.empty() && mant.back() == '0') mant.pop_back();
        if (!mant.empty() && mant.back() == '.') mant.pop_back();
    }
    for (char& c : mant)
        if (c == '.') c = fs.DecimalSeparator;
    return mant + exp;
}

bool TryStrToFloat(std::string_view s, double& out, const FormatSettings& fs) {
    std::string t = Trim(s);
    if (t.empty()) return false;
    std::string norm;
    bool seenPoint = false, seenDigit = false, seenExp = false;
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            norm += c;
            seenDigit = true;
        } else if (c == fs.DecimalSeparator && !seenPoint && !seenExp) {
            norm += '.';
            seenPoint = true;
        } else if ((c == '-' || c == '+') && (i == 0 || (t[i - 1] == 'e' || t[i - 1] == 'E'))) {
            norm += c;
        } else if ((c == 'e' || c == 'E') && seenDigit && !seenExp) {
            norm += 'e';
            seenExp = true;
        } else {
            return false;
        }
    }
    if (!seenDigit) return false;
    char* end = nullptr;
    out = std::strtod(norm.c_str(), &end);
    return end && *end == '\0';
}

double StrToFloat(std::string_view s, const FormatSettings& fs) {
    double v;
    if (!TryStrToFloat(s, v, fs)) throw ConvertError("'" + std::string(s) + "' is not a valid floating point value");
    return v;
}

std::string FormatFloat(std::string_view format, double v, const FormatSettings& fs) {
    // Pick the section: positive;negative;zero.
    std::vector<std::string> sections;
    {
        std::string cur;
        char quote = 0;
        for (char c : format) {
            if (quote) {
                if (c == quote) quote = 0;
                cur += c;
            } else if (c == '"' || c == '\'') {
                quote = c;
                cur += c;
            } else if (c == ';') {
                sections.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        sections.push_back(cur);
    }
    if (format.empty()) return FloatToStr(v, fs);
    std::string sec = sections[0];
    bool addMinus = v < 0;
    if (v < 0 && sections.size() >= 2 && !sections[1].empty()) {
        sec = sections[1];
        addMinus = false;
    }

    // Scan placeholders.
    int intZeros = 0, intPlaces = 0, decZeros = 0, decPlaces = 0;
    bool thousands = false, inDec = false;
    int lastDecZero = 0;
    {
        char quote = 0;
        for (size_t i = 0; i < sec.size(); ++i) {
            char c = sec[i];
            if (quote) {
                if (c == quote) quote = 0;
                continue;
            }
            if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '\\') {
                ++i;
            } else if (c == '.' && !inDec) {
                inDec = true;
            } else if (c == ',' && !inDec) {
                thousands = true;
            } else if (c == '0' || c == '#') {
                if (inDec) {
                    ++decPlaces;
                    if (c == '0') lastDecZero = decPlaces;
                } else {
                    ++intPlaces;
                    if (c == '0' || intZeros > 0) ++intZeros;
                }
            }
        }
        decZeros = lastDecZero;
    }

    int intDigits = 0;
    std::string digits = RoundedDigits(v, decPlaces, intDigits);
    std::string intPart = digits.substr(0, static_cast<size_t>(intDigits));
    std::string decPart = digits.substr(static_cast<size_t>(intDigits));
    // Strip leading zeros of the integer part, then pad to the '0' placeholders.
    size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "" : intPart.substr(nz);
    bool isZero = intPart.empty() && decPart.find_first_not_of('0') == std::string::npos;
    if (isZero && sections.size() >= 3 && !sections[2].empty() && v != 0.0) {
        return FormatFloat(sections[2], 0.0, fs);
    }
    if (v == 0.0 && sections.size() >= 3 && !sections[2].empty() && sec != sections[2]) return FormatFloat(sections[2], 0.0, fs);
    if (isZero) addMinus = false;
    if (static_cast<int>(intPart.size()) < intZeros) intPart = std::string(static_cast<size_t>(intZeros) - intPart.size(), '0') + intPart;
    // Trim optional decimal digits.
    while (static_cast<int>(decPart.size()) > decZeros && !decPart.empty() && decPart.back() == '0') decPart.pop_back();

    // Digits fill the integer placeholders right to left; extras go before the first one.
    std::string out;
    if (addMinus) out += '-';
    int intPlaceSeen = 0;
    size_t decIdx = 0;
    bool afterPoint = false;
    int intLen = static_cast<int>(intPart.size());
    auto emitIntDigits = [&](int from, int to) {
        for (int k = from; k < to; ++k) {
            out += intPart[static_cast<size_t>(k)];
            int remaining = intLen - k - 1;
            if (thousands && remaining > 0 && remaining % 3 == 0) out += fs.ThousandSeparator;
        }
    };
    char quote = 0;
    for (size_t i = 0; i < sec.size(); ++i) {
        char c = sec[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                out += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '\\') {
            if (i + 1 < sec.size()) out += sec[++i];
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            if (!decPart.empty()) out += fs.DecimalSeparator;
        } else if (c == ',' && !afterPoint) {
            // grouping flag only
        } else if ((c == '0' || c == '#') && !afterPoint) {
            ++intPlaceSeen;
            // Placeholder k (1-based, from the left) of intPlaces takes digit index intLen - (intPlaces - k) - 1.
            int idx = intLen - (intPlaces - intPlaceSeen) - 1;
            if (intPlaceSeen == 1 && idx > 0) emitIntDigits(0, idx);
            if (idx >= 0) emitIntDigits(idx, idx + 1);
        } else if ((c == '0' || c == '#') && afterPoint) {
            if (decIdx < decPart.size()) out += decPart[decIdx++];
        } else {
            out += c;
        }
    }
    if (intPlaces == 0 && intLen > 0 && !afterPoint) {
        // No placeholders at all: the toolkit still prints the number.
        std::string t;
        t.swap(out);
        out = (addMinus ? "-" : "") + intPart;
    }
    return out;
}

std::string FormatDateTime(std::string_view f, DateTime dt, const FormatSettings& fs) {
    int y, mo, d, h, mi, s, ms;
    dt.DecodeDate(y, mo, d);
    dt.DecodeTime(h, mi, s, ms);
    std::string out;
    bool lastWasHour = false;
    size_t i = 0;
    auto count = [&](char c) {
        size_t n = 0;
        while (i + n < f.size() && std::tolower(static_cast<unsigned char>(f[i + n])) == c) ++n;
        return n;
    };
    while (i < f.size()) {
        char c = f[i];
        char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '"' || c == '\'') {
            size_t e = f.find(c, i + 1);
            if (e == std::string_view::npos) e = f.size();
            out.append(f.substr(i + 1, e - i - 1));
            i = e + 1;
            continue;
        }
        if (lc == 'd') {
            size_t n = count('d');
            if (n == 1)
                out += std::to_string(d);
            else if (n == 2)
                out += fmt::format("{:02}", d);
            else if (n == 3)
                out += kShortDays[dt.DayOfWeek() - 1];
            else if (n == 4)
                out += kLongDays[dt.DayOfWeek() - 1];
            else
                out += FormatDateTime(fs.ShortDateFormat, dt, fs);
            i += n;
            lastWasHour = false;
        } else if (lc == 'm') {
            size_t n = count('m');
            if (lastWasHour && n <= 2) {
                out += n == 1 ? std::to_string(mi) : fmt::format("{:02}", mi);
            } else if (n == 1) {
                out += std::to_string(mo);
            } else if (n == 2) {
                out += fmt::format("{:02}", mo);
            } else if (n == 3) {
                out += kShortMonths[mo - 1];
            } else {
                out += kLongMonths[mo - 1];
            }
            i += n;
            lastWasHour = false;
        } else if (lc == 'y') {
            size_t n = count('y');
            out += n <= 2 ? fmt::format("{:02}", y % 100) : fmt::format("{:04}", y);
            i += n;
        } else if (lc == 'h') {
            size_t n = count('h');
            out += n == 1 ? std::to_string(h) : fmt::format("{:02}", h);
            i += n;
            lastWasHour = true;
        } else if (lc == 'n') {
            size_t n = count('n');
            out += n == 1 ? std::to_string(mi) : fmt::format("{:02}", mi);
            i += n;
        } else if (lc == 's') {
            size_t n = count('s');
            out += n == 1 ? std::to_string(s) : fmt::format("{:02}", s);
            i += n;
            lastWasHour = false;
        } else if (lc == 'z') {
            size_t n = count('z');
            out += n >= 3 ? fmt::format("{:03}", ms) : std::to_string(ms);
            i += n;
        } else if (lc == 'a' && f.substr(i).size() >= 5 && SameText(f.substr(i, 5), "am/pm")) {
            out += h < 12 ? "am" : "pm";
            i += 5;
        } else if (c == '/') {
            out += fs.DateSeparator;
            ++i;
        } else if (c == ':') {
            out += fs.TimeSeparator;
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::string DateToStr(DateTime dt, const FormatSettings& fs) { return FormatDateTime(fs.ShortDateFormat, dt, fs); }

std::string DateTimeToStr(DateTime dt, const FormatSettings& fs) {
    if (dt.TimeOf() == 0.0) return DateToStr(dt, fs);
    return FormatDateTime(fs.ShortDateFormat + " " + fs.LongTimeFormat, dt, fs);
}

bool TryStrToDate(std::string_view s, DateTime& out, const FormatSettings& fs) {
    std::string t = Trim(s);
    // Order of day, month and year from the short date format.
    std::string order;
    for (char c : fs.ShortDateFormat) {
        char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if ((lc == 'd' || lc == 'm' || lc == 'y') && order.find(lc) == std::string::npos) order += lc;
    }
    if (order.size() != 3) order = "dmy";
    int parts[3] = {0, 0, 0};
    int digitsInPart[3] = {0, 0, 0};
    size_t i = 0;
    int p = 0;
    for (; p < 3; ++p) {
        if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return false;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            parts[p] = parts[p] * 10 + (t[i] - '0');
            ++digitsInPart[p];
            if (digitsInPart[p] > 4) return false;
            ++i;
        }
        if (p < 2) {
            if (i >= t.size() || (t[i] != fs.DateSeparator && t[i] != '/' && t[i] != '-' && t[i] != '.')) return false;
            ++i;
        }
    }
    int d = 0, m = 0, y = 0, ydigits = 4;
    for (int k = 0; k < 3; ++k) {
        if (order[static_cast<size_t>(k)] == 'd') d = parts[k];
        if (order[static_cast<size_t>(k)] == 'm') m = parts[k];
        if (order[static_cast<size_t>(k)] == 'y') {
            y = parts[k];
            ydigits = digitsInPart[k];
        }
    }
    if (ydigits <= 2) {
        // Two-digit years fall in the 100 years around the current one.
        int current = Clock::Now().Year();
        int century = current / 100 * 100;
        y += century;
        if (y > current + 50) y -= 100;
        if (y <= current - 50) y += 100;
    }
    if (!DateTime::IsValidDate(y, m, d)) return false;
    int hh = 0, nn = 0, ss = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    if (i < t.size()) {
        int* tp[3] = {&hh, &nn, &ss};
        for (int k = 0; k < 3 && i < t.size(); ++k) {
            if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
            int n = 0;
            while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
                *tp[k] = *tp[k] * 10 + (t[i] - '0');
                ++i;
                if (++n > 2) return false;
            }
            if (i < t.size() && t[i] == ':') ++i;
        }
        if (i != t.size() || hh > 23 || nn > 59 || ss > 59) return false;
    }
    out = DateTime::FromDateTime(y, m, d, hh, nn, ss);
    return true;
}

DateTime StrToDate(std::string_view s, const FormatSettings& fs) {
    DateTime dt;
    if (!TryStrToDate(s, dt, fs)) throw ConvertError("'" + std::string(s) + "' is not a valid date");
    return dt;
}

std::string ShortestNumber(double v) {
    if (std::isnan(v)) return "NaN";
    if (v == std::trunc(v) && std::fabs(v) < 1e17) return fmt::format("{}", static_cast<int64_t>(v));
    std::string s = fmt::format("{}", v);
    return s;
}

}  // namespace core::text
