#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"

namespace core::text {

// Windows-1252 <-> UTF-8; characters without a code point in 1252 become '?'.
std::string ToAnsi(std::string_view utf8);
std::string FromAnsi(std::string_view ansi);

// Appends a code point's UTF-8 bytes.
void AppendUtf8(std::string& out, char32_t cp);

// What decoding makes of bytes that are not well-formed UTF-8.
enum class Utf8Invalid {
    AsCp1252,        // a byte outside a whole sequence is its Windows-1252 character
    AsByte,          // a byte that leads no sequence is its own value; continuations go unchecked
    AsFourByteLead,  // a byte from 0x80 that leads no two- or three-byte sequence leads a four-byte
                     // one (its low three bits); continuations go unchecked
};
// The code point at byte i, which moves past it; a cut sequence ends with the text.
char32_t NextCodePoint(std::string_view utf8, size_t& i, Utf8Invalid invalid = Utf8Invalid::AsCp1252);

// Character (code point) counts and slices of UTF-8 text.
size_t Length(std::string_view utf8);
// 1-based character copy as the toolkit's Copy; out-of-range parts are cut.
std::string Copy(std::string_view utf8, long start, long count);
// Pads with a character (ASCII) up to width characters, or cuts to width.
std::string PadRight(std::string_view utf8, size_t width, char fill = ' ');
std::string PadLeft(std::string_view utf8, size_t width, char fill = ' ');

std::string UpperCase(std::string_view utf8);  // Latin-1 letters included
std::string LowerCase(std::string_view utf8);
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
bool SameText(std::string_view a, std::string_view b);  // case-insensitive
std::string StringReplaceAll(std::string_view s, std::string_view find, std::string_view repl);
std::vector<std::string> Split(std::string_view s, char sep);

// Numbers and dates as the toolkit formats them.
std::string IntToStr(int64_t v);
int64_t StrToInt(std::string_view s);            // ConvertError "'x' is not a valid integer value"
bool TryStrToInt(std::string_view s, int64_t& out);
std::string FloatToStr(double v, const FormatSettings& fs = FormatSettings::PtBR());  // 15 significant digits
double StrToFloat(std::string_view s, const FormatSettings& fs = FormatSettings::PtBR());
bool TryStrToFloat(std::string_view s, double& out, const FormatSettings& fs = FormatSettings::PtBR());
// Format patterns of FormatFloat: 0 # . , literal "text" and sections ';'.
std::string FormatFloat(std::string_view format, double v, const FormatSettings& fs = FormatSettings::PtBR());
// FormatDateTime patterns: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz am/pm, "literal".
std::string FormatDateTime(std::string_view format, DateTime dt, const FormatSettings& fs = FormatSettings::PtBR());
std::string DateToStr(DateTime dt, const FormatSettings& fs = FormatSettings::PtBR());
std::string DateTimeToStr(DateTime dt, const FormatSettings& fs = FormatSettings::PtBR());
DateTime StrToDate(std::string_view s, const FormatSettings& fs = FormatSettings::PtBR());  // also takes a time part
bool TryStrToDate(std::string_view s, DateTime& out, const FormatSettings& fs = FormatSettings::PtBR());
// Shortest round-trip decimal form with '.' ("1.5", "100", "0.1").
std::string ShortestNumber(double v);

}  // namespace core::text
