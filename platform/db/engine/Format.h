#pragma once
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace db::engine {

struct SessionState;

// Oracle conversions between numbers, dates and text, as the server does them
// under the session's NLS settings. All raise core::DatabaseError with the ORA code.
namespace ora {

// Number as Oracle writes it without a format (TM): "1,5", ",5", "-3", "100".
std::string NumberText(double v, char decimalChar);
// Text to number; accepts the NLS decimal character (and '.' when unambiguous). ORA-01722.
double ParseNumber(std::string_view s, char decimalChar, char groupChar);
bool TryParseNumber(std::string_view s, char decimalChar, char groupChar, double& out);

// TO_CHAR(number, format).
std::string FormatNumber(double v, std::string_view format, char decimalChar, char groupChar,
                         std::string_view currency = "R$");
// TO_NUMBER(text, format): the format only tells which characters are separators.
double ParseNumberFormat(std::string_view s, std::string_view format, char decimalChar, char groupChar);

// TO_CHAR(date, format) in a date language ("BRAZILIAN PORTUGUESE", "PORTUGUESE", "AMERICAN", "ENGLISH", ...).
std::string FormatDate(core::DateTime d, std::string_view format, std::string_view language);
// TO_DATE(text, format). ORA-01858, ORA-01861, ORA-01843, ORA-01847, ORA-01830 ...
core::DateTime ParseDate(std::string_view s, std::string_view format, std::string_view language);
// ORA-01841 for a day number outside the years -4712 to 9999.
void CheckDateRange(double day);
// Implicit text to date with the session format, lenient about a trailing time part.
core::DateTime ParseDateImplicit(std::string_view s, std::string_view format, std::string_view language);

// TRUNC/ROUND of a date by a format unit ('DD', 'MM', 'YYYY', 'HH24', 'MI', 'D', 'Q').
core::DateTime TruncDate(core::DateTime d, std::string_view unit);
core::DateTime RoundDate(core::DateTime d, std::string_view unit);
core::DateTime AddMonths(core::DateTime d, int months);
core::DateTime LastDay(core::DateTime d);
double MonthsBetween(core::DateTime a, core::DateTime b);
core::DateTime NextDay(core::DateTime d, std::string_view dayName, std::string_view language);

// ROUND/TRUNC of numbers on the decimal digits (half away from zero).
double RoundNumber(double v, int places);
double TruncNumber(double v, int places);

// True when a format model is a number model (9, 0, FM, G, D, L, ...) rather than a date model.
bool IsNumberFormat(std::string_view format);

}  // namespace ora
}  // namespace db::engine
