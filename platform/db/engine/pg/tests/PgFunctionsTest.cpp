// One table of calls of the engine's SQL functions, run against the SQLite functions a session
// registers and against the PostgreSQL ones on the private test cluster, with one expected result.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/db/engine/Server.h"
#include "platform/db/engine/SessionImpl.h"
#include "platform/db/engine/Storage.h"
#include "platform/db/engine/pg/PgFunctions.h"

namespace db::engine {
namespace {

// ---- arguments and results, typed as the front keeps them

enum class Kind { Number, Date, Text, NullNumber, NullDate, NullText };

struct Arg {
    Kind kind;
    double number = 0;
    std::string text;
};
Arg N(double v) { return {Kind::Number, v, {}}; }
Arg D(int y, int m, int d, int hh = 0, int mi = 0, int ss = 0) {
    return {Kind::Date, core::DateTime::FromDateTime(y, m, d, hh, mi, ss).Value(), {}};
}
Arg T(const char* v) { return {Kind::Text, 0, v}; }
const Arg NN{Kind::NullNumber, 0, {}};
const Arg NT{Kind::NullText, 0, {}};

enum class Want { Number, Date, Text, Null, Error };
struct Expect {
    Want want;
    double number = 0;
    std::string text;
    int error = 0;
};
Expect Num(double v) { return {Want::Number, v, {}, 0}; }
Expect Bool(bool v) { return {Want::Number, v ? 1.0 : 0.0, {}, 0}; }
Expect Day(int y, int m, int d, int hh = 0, int mi = 0, int ss = 0) {
    return {Want::Date, core::DateTime::FromDateTime(y, m, d, hh, mi, ss).Value(), {}, 0};
}
Expect Txt(const char* v) { return {Want::Text, 0, v, 0}; }
const Expect Nul{Want::Null, 0, {}, 0};
Expect Err(int code) { return {Want::Error, 0, {}, code}; }

struct Nls {
    const char* dateFormat = "DD/MM/YYYY";
    const char* numericChars = ",.";
    const char* language = "BRAZILIAN PORTUGUESE";
};
const Nls kBrazil{};
const Nls kAmerican{"YYYY-MM-DD", ".,", "AMERICAN"};
const Nls kSpanish{"DD-MON-YYYY", ",.", "SPANISH"};

struct Case {
    const char* name;
    const char* function;
    std::vector<Arg> args;
    Expect expected;
    Nls nls = kBrazil;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

// The session every case runs in: a fixed clock, a user, a package variable.
const core::DateTime kNow = core::DateTime::FromDateTime(2024, 3, 5, 14, 7, 9);
const char* const kUser = "CLERK";
const int64_t kUid = 7;
const char* const kVariable = "ORVEX.PKG_TESTE.V_NOME";
const char* const kVariableValue = "frigorífico";

struct Outcome {
    int error = 0;
    std::string message;
    core::Variant value;
};

void Check(const Case& c, const Outcome& got) {
    const Expect& e = c.expected;
    if (e.want == Want::Error) {
        EXPECT_EQ(got.error, e.error) << c.function << " gave " << got.value.ToDebugString() << " " << got.message;
        return;
    }
    ASSERT_EQ(got.error, 0) << c.function << ": " << got.message;
    const core::Variant& v = got.value;
    switch (e.want) {
        case Want::Null: EXPECT_TRUE(v.IsNull()) << c.function << " gave " << v.ToDebugString(); break;
        case Want::Text:
            ASSERT_TRUE(v.IsString()) << c.function << " gave " << v.ToDebugString();
            EXPECT_EQ(v.StringRef(), e.text);
            break;
        case Want::Number:
        case Want::Date: {
            ASSERT_TRUE(v.IsNumeric() || v.Type() == core::VarType::Boolean) << c.function << " gave " << v.ToDebugString();
            const double x = v.Type() == core::VarType::Boolean ? (v.AsBoolean() ? 1.0 : 0.0) : v.AsFloat();
            // a date to well under a second; a number to the digits both engines keep
            const double tolerance = e.want == Want::Date ? 1e-7 : 1e-12 * std::max(1.0, std::fabs(e.number));
            EXPECT_NEAR(x, e.number, tolerance) << c.function;
            break;
        }
        case Want::Error: break;
    }
}

// ---- the table

const Case kSession[] = {
    {"sysdate_is_the_sessions_clock", "ora_sysdate", {}, Day(2024, 3, 5, 14, 7, 9)},
    {"user", "ora_user", {}, Txt("CLERK")},
    {"sessiontimezone", "ora_sessiontimezone", {}, Txt("-03:00")},
    {"uid", "ora_uid", {}, Num(7)},
    {"userenv_session_user", "ora_userenv", {T("SESSION_USER")}, Txt("CLERK")},
    {"userenv_language", "ora_userenv", {T("LANGUAGE")}, Txt("BRAZILIAN PORTUGUESE_BRAZIL.WE8ISO8859P1")},
    {"userenv_terminal", "ora_userenv", {T("TERMINAL")}, Txt("ORVEX")},
    {"userenv_unknown", "ora_userenv", {T("NOTHING")}, Nul},
    {"package_variable", "ora_var", {T("ORVEX.PKG_TESTE.V_NOME")}, Txt("frigorífico")},
    {"unknown_variable", "ora_var", {T("ORVEX.PKG_TESTE.V_OUTRO")}, Nul},
    {"raise", "ora_raise", {N(20001), T("pedido bloqueado")}, Err(20001)},
    {"nextval_of_missing_sequence", "ora_nextval", {T("ORVEX"), T("SEQ_NENHUMA")}, Err(2289)},
    {"currval_before_nextval", "ora_currval", {T("ORVEX"), T("SEQ_NENHUMA")}, Err(8002)},
};

const Case kConversions[] = {
    {"asdate_of_text", "ora_asdate", {T("05/03/2024")}, Day(2024, 3, 5)},
    {"asdate_of_text_with_time", "ora_asdate", {T("05/03/2024 14:07")}, Day(2024, 3, 5, 14, 7)},
    {"asdate_of_impossible_day", "ora_asdate", {T("31/02/2024")}, Err(1847)},
    {"asdate_of_null", "ora_asdate", {NT}, Nul},
    {"dtext_of_date", "ora_dtext", {D(2024, 3, 5, 10)}, Txt("05/03/2024")},
    {"dtext_of_text", "ora_dtext", {T("abc")}, Txt("abc")},
    {"txt_of_fraction", "ora_txt", {N(0.25)}, Txt(",25")},
    {"txt_of_negative", "ora_txt", {N(-1.5)}, Txt("-1,5")},
    {"txt_of_whole", "ora_txt", {N(100)}, Txt("100")},
    {"txt_of_third", "ora_txt", {N(1.0 / 3)}, Txt(",333333333333333")},
    {"txt_of_date", "ora_txt", {D(2024, 3, 5)}, Txt("05/03/2024")},
    {"txt_of_number_american", "ora_txt", {N(1.5)}, Txt("1.5"), kAmerican},
    {"txt_of_date_american", "ora_txt", {D(2024, 3, 5)}, Txt("2024-03-05"), kAmerican},
    {"num_of_text", "ora_num", {T("1,5")}, Num(1.5)},
    {"num_of_text_with_point", "ora_num", {T(" 1.5 ")}, Num(1.5)},
    {"num_of_exponent", "ora_num", {T("1e3")}, Num(1000)},
    {"num_of_letters", "ora_num", {T("1a")}, Err(1722)},
    {"num_of_comma_american", "ora_num", {T("1,234")}, Err(1722), kAmerican},
    {"wnum_of_text", "ora_wnum", {T("-2,5")}, Num(-2.5)},
    {"wscale_rounds", "ora_wscale", {N(123.456), N(5), N(2)}, Num(123.46)},
    {"wscale_too_large", "ora_wscale", {N(1234.5), N(5), N(2)}, Err(1438)},
    {"wdate_of_text", "ora_wdate", {T("05/03/2024")}, Day(2024, 3, 5)},
    {"wtxt_fits", "ora_wtxt", {T("ação"), N(4), T("\"T\".\"C\"")}, Txt("ação")},
    {"wtxt_too_long", "ora_wtxt", {T("ações"), N(4), T("\"T\".\"C\"")}, Err(12899)},
    {"wtxt_of_number", "ora_wtxt", {N(1.5), N(10), T("C")}, Txt("1,5")},
    {"cat_skips_nulls", "ora_cat", {T("a"), NT, T("b")}, Txt("ab")},
    {"cat_of_nulls", "ora_cat", {NT, NT}, Nul},
    {"div", "ora_div", {N(1), N(4)}, Num(0.25)},
    {"div_by_zero", "ora_div", {N(1), N(0)}, Err(1476)},
    {"div_by_null", "ora_div", {N(1), NN}, Nul},
    {"deq_of_nulls", "ora_deq", {NN, NN, NN}, Bool(true)},
    {"deq_of_numbers", "ora_deq", {N(1), N(1), N(1)}, Bool(true)},
    {"deq_of_texts", "ora_deq", {T("a"), T("b"), T("a")}, Bool(false)},
    {"deq_of_null_and_number", "ora_deq", {N(1), NN, N(1)}, Bool(false)},
    {"like_number_model", "ora_like", {T("1,5"), N(0)}, Num(1.5)},
    {"like_text_model", "ora_like", {N(1.5), T("x")}, Txt("1,5")},
};

const Case kFormats[] = {
    {"zeros", "ora_to_char", {N(1), T("00000000")}, Txt(" 00000001")},
    {"fm_zeros", "ora_to_char", {N(123), T("FM00000000")}, Txt("00000123")},
    {"decimal_of_negative", "ora_to_char", {N(-12.5), T("999D99")}, Txt(" -12,50")},
    {"groups", "ora_to_char", {N(1234.5), T("FM9G999G990D00")}, Txt("1.234,50")},
    {"leading_zero", "ora_to_char", {N(0.5), T("FM9990D000")}, Txt("0,500")},
    {"currency", "ora_to_char", {N(1234.5), T("L9G999D99")}, Txt(" R$1.234,50")},
    {"overflow", "ora_to_char", {N(1234567), T("FM999G999")}, Txt("########")},
    {"point_trims_in_fm", "ora_to_char", {N(1234.5), T("FM9999.99")}, Txt("1234.5")},
    {"leading_sign", "ora_to_char", {N(-5), T("S999")}, Txt("  -5")},
    {"trailing_minus", "ora_to_char", {N(-5), T("999MI")}, Txt("   5-")},
    {"brackets", "ora_to_char", {N(-5), T("999PR")}, Txt("  <5>")},
    {"zero_without_decimals", "ora_to_char", {N(0), T("999")}, Txt("   0")},
    {"rounds_half_away", "ora_to_char", {N(2.675), T("FM990D00")}, Txt("2,68")},
    {"of_text", "ora_to_char", {T("1234,5"), T("FM9G990D00")}, Txt("1.234,50")},
    {"bad_number_model", "ora_to_char_num", {N(1), T("99X9")}, Err(1481)},
    {"num_model", "ora_to_char_num", {N(3.14159), T("9D99")}, Txt(" 3,14")},
    {"early_year", "ora_to_char", {D(5, 1, 1), T("DD/MM/YYYY")}, Txt("01/01/0005")},
    {"year_before_christ", "ora_to_char", {D(-100, 1, 1), T("DD/MM/YYYY")}, Txt("01/01/-100")},
    {"date_and_time", "ora_to_char", {D(2024, 3, 5, 14, 7, 9), T("DD/MM/YYYY HH24:MI:SS")}, Txt("05/03/2024 14:07:09")},
    {"twelve_hours", "ora_to_char", {D(2024, 3, 5, 14, 7), T("HH:MI AM")}, Txt("02:07 PM")},
    {"month_padded", "ora_to_char", {D(2024, 3, 5), T("Month")}, Txt("Março    ")},
    {"month_fm", "ora_to_char", {D(2024, 3, 5), T("FMMonth")}, Txt("Março")},
    {"month_in_american", "ora_to_char", {D(2024, 3, 5), T("MONTH"), T("NLS_DATE_LANGUAGE=AMERICAN")}, Txt("MARCH    ")},
    {"abbreviations", "ora_to_char", {D(2024, 3, 5), T("DY MON YY")}, Txt("TER MAR 24")},
    {"day_name", "ora_to_char", {D(2024, 3, 5), T("Day")}, Txt("Terça-Feira  ")},
    {"literal_text", "ora_to_char", {D(2024, 3, 5), T("FMDD \"de\" month \"de\" YYYY")}, Txt("5 de março de 2024")},
    {"day_of_year_quarter_weeks", "ora_to_char", {D(2024, 3, 5), T("DDD Q WW IW D")}, Txt("065 1 10 10 3")},
    {"julian_and_seconds", "ora_to_char", {D(2024, 3, 5, 14, 7, 9), T("J SSSSS")}, Txt("2460375 50829")},
    {"unknown_date_element", "ora_to_char_date", {D(2024, 3, 5), T("DD/XX"), NT}, Err(1821)},
    {"date_model", "ora_to_char_date", {D(2024, 3, 5), T("YYYY-MM-DD"), NT}, Txt("2024-03-05")},
    {"session_language_american", "ora_to_char", {D(2024, 3, 5), T("Mon Dy")}, Txt("Mar Tue"), kAmerican},
    {"session_language_spanish", "ora_to_char", {D(2024, 3, 5), T("MONTH")}, Txt("MARZO     "), kSpanish},
    {"null_format", "ora_to_char", {N(5), NT}, Nul},
};

const Case kDates[] = {
    {"with_time", "ora_to_date", {T("05/03/2024 14:07:09"), T("DD/MM/YYYY HH24:MI:SS")}, Day(2024, 3, 5, 14, 7, 9)},
    {"english_month", "ora_to_date", {T("5-MAR-2024"), T("DD-MON-YYYY")}, Day(2024, 3, 5)},
    {"portuguese_month", "ora_to_date", {T("05 fevereiro 2024"), T("DD MONTH YYYY")}, Day(2024, 2, 5)},
    {"rr_before_fifty", "ora_to_date", {T("01/02/49"), T("DD/MM/RR")}, Day(2049, 2, 1)},
    {"rr_from_fifty", "ora_to_date", {T("01/02/50"), T("DD/MM/RR")}, Day(1950, 2, 1)},
    {"twelve_hours", "ora_to_date", {T("05/03/2024 2:07 PM"), T("DD/MM/YYYY HH:MI AM")}, Day(2024, 3, 5, 14, 7)},
    {"day_of_year", "ora_to_date", {T("060/2024"), T("DDD/YYYY")}, Day(2024, 2, 29)},
    {"year_from_the_clock", "ora_to_date", {T("10/02"), T("DD/MM")}, Day(2024, 2, 10)},
    {"session_format", "ora_to_date", {T("05/03/2024")}, Day(2024, 3, 5)},
    {"session_format_spanish", "ora_to_date", {T("05-ENE-2024")}, Day(2024, 1, 5), kSpanish},
    {"day_past_month_end", "ora_to_date", {T("31/02/2024"), T("DD/MM/YYYY")}, Err(1847)},
    {"no_leap_day", "ora_to_date", {T("29/02/2023"), T("DD/MM/YYYY")}, Err(1847)},
    {"year_zero", "ora_to_date", {T("05/03/0000"), T("DD/MM/YYYY")}, Err(1841)},
    {"minute_sixty", "ora_to_date", {T("05/03/2024 10:60:00"), T("DD/MM/YYYY HH24:MI:SS")}, Err(1851)},
    {"month_before_hour", "ora_to_date", {T("05/13/2024 25:00:00"), T("DD/MM/YYYY HH24:MI:SS")}, Err(1843)},
    {"time_missing", "ora_to_date", {T("05/03/2024"), T("DD/MM/YYYY HH24:MI:SS")}, Day(2024, 3, 5)},
    {"month_thirteen", "ora_to_date", {T("05/13/2024"), T("DD/MM/YYYY")}, Err(1843)},
    {"text_left_over", "ora_to_date", {T("05/03/2024 10"), T("DD/MM/YYYY")}, Err(1830)},
    {"letters_for_digits", "ora_to_date", {T("ab/03/2024"), T("DD/MM/YYYY")}, Err(1858)},
    {"hour_25", "ora_to_date", {T("05/03/2024 25:00"), T("DD/MM/YYYY HH24:MI")}, Err(1850)},
    {"of_null", "ora_to_date", {NT, T("DD/MM/YYYY")}, Nul},
    {"to_number_with_model", "ora_to_number", {T("1.234,56"), T("9G999D99")}, Num(1234.56)},
    {"to_number_brackets", "ora_to_number", {T("<5>"), T("9PR")}, Num(-5)},
    {"to_number_plain", "ora_to_number", {T("12,5")}, Num(12.5)},
    {"to_number_bad", "ora_to_number", {T("12x")}, Err(1722)},
    {"trunc_to_month", "ora_trunc_date", {D(2024, 3, 5, 14, 7, 9), T("MM")}, Day(2024, 3, 1)},
    {"trunc_to_year", "ora_trunc_date", {D(2024, 3, 5, 14, 7, 9), T("YYYY")}, Day(2024, 1, 1)},
    {"trunc_to_quarter", "ora_trunc_date", {D(2024, 5, 5), T("Q")}, Day(2024, 4, 1)},
    {"trunc_to_sunday", "ora_trunc_date", {D(2024, 3, 5), T("D")}, Day(2024, 3, 3)},
    {"trunc_to_monday", "ora_trunc_date", {D(2024, 3, 5), T("IW")}, Day(2024, 3, 4)},
    {"trunc_to_hour", "ora_trunc_date", {D(2024, 3, 5, 14, 7, 9), T("HH24")}, Day(2024, 3, 5, 14)},
    {"trunc_bad_unit", "ora_trunc_date", {D(2024, 3, 5), T("XX")}, Err(1898)},
    {"round_to_month", "ora_round_date", {D(2024, 3, 16), T("MM")}, Day(2024, 4, 1)},
    {"round_to_day", "ora_round_date", {D(2024, 3, 5, 14, 7), T("DD")}, Day(2024, 3, 6)},
    {"round_to_year", "ora_round_date", {D(2024, 7, 1), T("YYYY")}, Day(2025, 1, 1)},
    {"trunc_of_date", "ora_trunc", {D(2024, 3, 5, 14, 7, 9), T("MM")}, Day(2024, 3, 1)},
    {"round_of_date", "ora_round", {D(2024, 3, 5, 14, 7, 9), T("DD")}, Day(2024, 3, 6)},
    {"trunc_of_text_date", "ora_trunc", {T("05/03/2024 10:00"), T("MM")}, Day(2024, 3, 1)},
    {"round_of_text_date", "ora_round", {T("05/03/2024 14:00"), T("DD")}, Day(2024, 3, 6)},
    {"add_months_to_month_end", "ora_add_months", {D(2024, 1, 31), N(1)}, Day(2024, 2, 29)},
    {"add_months_from_month_end", "ora_add_months", {D(2024, 2, 29), N(1)}, Day(2024, 3, 31)},
    {"add_months_year", "ora_add_months", {D(2024, 2, 29), N(12)}, Day(2025, 2, 28)},
    {"add_months_back_keeps_time", "ora_add_months", {D(2024, 3, 5, 14, 7, 9), N(-3)}, Day(2023, 12, 5, 14, 7, 9)},
    {"last_day", "ora_last_day", {D(2024, 2, 10)}, Day(2024, 2, 29)},
    {"months_between_month_ends", "ora_months_between", {D(2024, 3, 31), D(2024, 2, 29)}, Num(1)},
    {"months_between_fraction", "ora_months_between", {D(2024, 3, 15), D(2024, 1, 1)}, Num(2 + 14.0 / 31)},
    {"next_day_portuguese", "ora_next_day", {D(2024, 3, 5), T("SEXTA")}, Day(2024, 3, 8)},
    {"next_day_same_weekday", "ora_next_day", {D(2024, 3, 5), T("TUESDAY")}, Day(2024, 3, 12)},
    {"next_day_bad_name", "ora_next_day", {D(2024, 3, 5), T("XYZ")}, Err(1846)},
    {"extract_year", "ora_extract", {T("YEAR"), D(2024, 3, 5)}, Num(2024)},
    {"extract_hour", "ora_extract", {T("HOUR"), D(2024, 3, 5, 14, 7, 9)}, Num(14)},
    {"extract_bad_part", "ora_extract", {T("WEEK"), D(2024, 3, 5)}, Err(907)},
    {"greatest_date", "ora_greatest", {D(2024, 3, 5), D(2024, 1, 1)}, Day(2024, 3, 5)},
};

const Case kNumbers[] = {
    {"trunc_places", "ora_trunc_num", {N(123.456), N(1)}, Num(123.4)},
    {"trunc_tens", "ora_trunc_num", {N(-123.456), N(-1)}, Num(-120)},
    {"round_half_away", "ora_round_num", {N(-2.5), N(0)}, Num(-3)},
    {"round_decimal_half", "ora_round_num", {N(1.005), N(2)}, Num(1.01)},
    {"trunc_of_number", "ora_trunc", {N(15.79), N(1)}, Num(15.7)},
    {"round_of_number", "ora_round", {N(15.193), N(1)}, Num(15.2)},
    {"trunc_of_text_number", "ora_trunc", {T("15,79"), N(1)}, Num(15.7)},
    {"abs", "ora_abs", {N(-2.5)}, Num(2.5)},
    {"ceil_negative", "ora_ceil", {N(-2.1)}, Num(-2)},
    {"floor_negative", "ora_floor", {N(-2.1)}, Num(-3)},
    {"sign", "ora_sign", {N(-7)}, Num(-1)},
    {"sqrt", "ora_sqrt", {N(16)}, Num(4)},
    {"sqrt_negative", "ora_sqrt", {N(-1)}, Err(1428)},
    {"exp", "ora_exp", {N(1)}, Num(std::exp(1.0))},
    {"ln_of_zero", "ora_ln", {N(0)}, Err(1428)},
    {"mod_negative", "ora_mod", {N(-11), N(4)}, Num(-3)},
    {"mod_by_zero", "ora_mod", {N(5), N(0)}, Num(5)},
    {"remainder", "ora_remainder", {N(11), N(4)}, Num(-1)},
    {"remainder_by_zero", "ora_remainder", {N(5), N(0)}, Err(1476)},
    {"power", "ora_power", {N(2), N(10)}, Num(1024)},
    {"power_root", "ora_power", {N(4), N(0.5)}, Num(2)},
    {"power_tiny", "ora_power", {N(1000), N(-7)}, Num(1e-21)},
    {"power_root_of_negative", "ora_power", {N(-8), N(0.5)}, Nul},
    {"power_of_zero_negative", "ora_power", {N(0), N(-3)}, Err(1426)},
    {"power_overflow", "ora_power", {N(10), N(400)}, Err(1426)},
    {"exp_underflow", "ora_exp", {N(-1234.5)}, Num(0)},
    {"exp_overflow", "ora_exp", {N(1234.5)}, Err(1426)},
    {"log_base_one", "ora_log", {N(1), N(8)}, Err(1426)},
    {"log", "ora_log", {N(2), N(8)}, Num(3)},
    {"greatest_numbers", "ora_greatest", {N(1), N(3), N(2)}, Num(3)},
    {"greatest_with_null", "ora_greatest", {N(1), NN}, Nul},
    {"greatest_texts", "ora_greatest", {T("b"), T("a"), T("c")}, Txt("c")},
    {"least_numbers", "ora_least", {N(1), N(-3)}, Num(-3)},
    {"least_texts_by_bytes", "ora_least", {T("apple"), T("Zebra")}, Txt("Zebra")},
};

const Case kTexts[] = {
    {"substr_from_zero", "ora_substr", {T("ABCDEF"), N(0), N(2)}, Txt("AB")},
    {"substr_from_end", "ora_substr", {T("ABCDEF"), N(-3), N(2)}, Txt("DE")},
    {"substr_to_end", "ora_substr", {T("ABCDEF"), N(3)}, Txt("CDEF")},
    {"substr_past_end", "ora_substr", {T("ABC"), N(5)}, Nul},
    {"substr_no_length", "ora_substr", {T("ABC"), N(1), N(0)}, Nul},
    {"substr_characters", "ora_substr", {T("Açúcar"), N(2), N(3)}, Txt("çúc")},
    {"substr_of_number", "ora_substr", {N(12345), N(2), N(2)}, Txt("23")},
    {"instr_occurrence", "ora_instr", {T("CORPORATE FLOOR"), T("OR"), N(3), N(2)}, Num(14)},
    {"instr_backwards", "ora_instr", {T("CORPORATE FLOOR"), T("OR"), N(-3), N(2)}, Num(2)},
    {"instr_missing", "ora_instr", {T("ABC"), T("Z")}, Num(0)},
    {"instr_characters", "ora_instr", {T("ação"), T("o")}, Num(4)},
    {"instr_zero_occurrence", "ora_instr", {T("ABC"), T("B"), N(1), N(0)}, Err(1428)},
    {"length_characters", "ora_length", {T("Açúcar")}, Num(6)},
    {"length_of_null", "ora_length", {NT}, Nul},
    {"length_of_number", "ora_length", {N(1.5)}, Num(3)},
    {"upper_accents", "ora_upper", {T("ação é")}, Txt("AÇÃO É")},
    {"lower_accents", "ora_lower", {T("AÇÃO")}, Txt("ação")},
    {"initcap", "ora_initcap", {T("joão da SILVA-souza")}, Txt("João Da Silva-Souza")},
    {"ltrim_set", "ora_ltrim", {T("xxaxx"), T("x")}, Txt("axx")},
    {"ltrim_blanks", "ora_ltrim", {T("  a")}, Txt("a")},
    {"rtrim_blanks", "ora_rtrim", {T("  a  ")}, Txt("  a")},
    {"ltrim_everything", "ora_ltrim", {T("xxx"), T("x")}, Nul},
    {"trim_both", "ora_trim", {T("BOTH"), T("  a  "), T(" ")}, Txt("a")},
    {"trim_null_set", "ora_trim", {T("BOTH"), T("  a  "), NT}, Nul},
    {"trim_leading", "ora_trim", {T("LEADING"), T("00120"), T("0")}, Txt("120")},
    {"trim_trailing", "ora_trim", {T("TRAILING"), T("00120"), T("0")}, Txt("0012")},
    {"trim_two_characters", "ora_trim", {T("BOTH"), T("x"), T("ab")}, Err(30001)},
    {"lpad_zeros", "ora_lpad", {T("7"), N(3), T("0")}, Txt("007")},
    {"lpad_cuts", "ora_lpad", {T("abcdef"), N(3)}, Txt("abc")},
    {"lpad_repeats", "ora_lpad", {T("ab"), N(5), T("xy")}, Txt("xyxab")},
    {"rpad_repeats", "ora_rpad", {T("ab"), N(5), T("xy")}, Txt("abxyx")},
    {"rpad_characters", "ora_rpad", {T("ção"), N(5), T("*")}, Txt("ção**")},
    {"lpad_zero_width", "ora_lpad", {T("ab"), N(0)}, Nul},
    {"lpad_of_number", "ora_lpad", {N(7), N(3), T("0")}, Txt("007")},
    {"replace", "ora_replace", {T("banana"), T("an"), T("AN")}, Txt("bANANa")},
    {"replace_removes", "ora_replace", {T("banana"), T("a")}, Txt("bnn")},
    {"replace_everything", "ora_replace", {T("aaa"), T("a")}, Nul},
    {"replace_null_search", "ora_replace", {T("abc"), NT, T("x")}, Txt("abc")},
    {"translate_drops", "ora_translate", {T("2024-03-05"), T("0123456789-"), T("0123456789")}, Txt("20240305")},
    {"translate_accents", "ora_translate", {T("ação"), T("çã"), T("ca")}, Txt("acao")},
    {"chr", "ora_chr", {N(65)}, Txt("A")},
    {"chr_latin", "ora_chr", {N(231)}, Txt("ç")},
    {"ascii_latin", "ora_ascii", {T("ç")}, Num(231)},
    {"regexp_like", "ora_regexp_like", {T("ABC123"), T("^[A-Z]+[0-9]+$")}, Bool(true)},
    {"regexp_like_ignoring_case", "ora_regexp_like", {T("abc"), T("ABC"), T("i")}, Bool(true)},
    {"regexp_like_no", "ora_regexp_like", {T("abc"), T("^b")}, Bool(false)},
    {"regexp_bad_pattern", "ora_regexp_like", {T("abc"), T("[a")}, Err(12726)},
    {"regexp_replace", "ora_regexp_replace", {T("a1b22c333"), T("[0-9]+"), T("#")}, Txt("a#b#c#")},
    {"regexp_replace_references", "ora_regexp_replace", {T("John Smith"), T("(\\w+) (\\w+)"), T("\\2, \\1")}, Txt("Smith, John")},
    {"regexp_replace_ampersand", "ora_regexp_replace", {T("aab"), T("a"), T("[&]")}, Txt("[&][&]b")},
    {"regexp_replace_whole_match", "ora_regexp_replace", {T("aab"), T("a"), T("<\\0>")}, Txt("<a><a>b")},
    {"regexp_replace_dollar", "ora_regexp_replace", {T("10"), T("([0-9]+)"), T("$\\1")}, Txt("$10")},
    {"regexp_substr", "ora_regexp_substr", {T("pedido 12345 de 2024"), T("[0-9]+")}, Txt("12345")},
    {"regexp_substr_with_group", "ora_regexp_substr", {T("aab"), T("(a|b)+")}, Txt("aab")},
    {"regexp_substr_unused_group", "ora_regexp_substr", {T("x.b"), T("(x)?b")}, Txt("b")},
    {"regexp_substr_none", "ora_regexp_substr", {T("abc"), T("[0-9]+")}, Nul},
    {"dict_type", "ora_dict", {T("TYPE"), T("VARCHAR2(40)")}, Txt("VARCHAR2")},
    {"dict_type_timestamp", "ora_dict", {T("TYPE"), T("timestamp(3)")}, Txt("TIMESTAMP(6)")},
};

// Whole expressions, the same text on both engines: literals as the translator writes them,
// the aggregate of scalar subqueries, the dictionary's numbers.
const Case kExpressions[] = {
    {"integer_literal_is_a_number", "ora_to_char(5, '999')", {}, Txt("   5")},
    {"integer_literal_as_text", "ora_txt(3)", {}, Txt("3")},
    {"integer_literals_greatest", "ora_greatest(1, 3, 2)", {}, Num(3)},
    {"integer_literal_substr", "ora_substr(12345, 2, 2)", {}, Txt("23")},
    {"integer_literal_trunc", "ora_trunc(15, -1)", {}, Num(10)},
    {"single_of_one_row", "(SELECT ora_single(x) FROM (SELECT 1 AS x) t)", {}, Num(1)},
    {"single_of_no_row", "(SELECT ora_single(x) FROM (SELECT 1 AS x) t WHERE x > 1)", {}, Nul},
    {"single_of_a_null_row", "(SELECT ora_single(x) FROM (SELECT NULL AS x) t)", {}, Nul},
    {"single_of_two_rows", "(SELECT ora_single(x) FROM (SELECT 1 AS x UNION ALL SELECT 2) t)", {}, Err(1427)},
    {"single_of_null_and_row", "(SELECT ora_single(x) FROM (SELECT NULL AS x UNION ALL SELECT 'a') t)", {}, Err(1427)},
    // a condition known only when the row is read: the planner must not run the call ahead
    {"failure_in_a_branch_not_taken", "CASE WHEN abs(random()) < 0 THEN ora_div(1.0, 0.0) END", {}, Nul},
    {"failure_in_the_branch_taken", "CASE WHEN abs(random()) >= 0 THEN ora_div(1.0, 0.0) END", {}, Err(1476)},
    {"dict_length", "CAST(ora_dict('LENGTH', 'VARCHAR2(40)') AS numeric)", {}, Num(40)},
    {"dict_precision", "CAST(ora_dict('PRECISION', 'NUMBER(12,2)') AS numeric)", {}, Num(12)},
    {"dict_scale", "CAST(ora_dict('SCALE', 'NUMBER(12,2)') AS numeric)", {}, Num(2)},
    {"dict_no_precision", "ora_dict('PRECISION', 'DATE')", {}, Nul},
};

// The text of the call; a case without arguments may be a whole expression.
std::string CallText(const Case& c, const std::function<std::string(size_t, const Arg&)>& arg) {
    if (std::string(c.function).find('(') != std::string::npos) return std::string("SELECT ") + c.function;
    std::string sql = std::string("SELECT ") + c.function + "(";
    for (size_t i = 0; i < c.args.size(); ++i) sql += (i ? ", " : "") + arg(i, c.args[i]);
    return sql + ")";
}

// ---- SQLite: the functions a server session registers, called on its own connection

class SqliteFunctions {
public:
    SqliteFunctions() {
        Server::Options o;
        o.memoryName = "pg_functions_" + std::to_string(getpid());
        o.schemas = {"ORVEX"};
        server_ = std::make_unique<Server>(o);
        session_ = server_->OpenSession(kUser, kUid);
        session_->State().variables[kVariable] = core::Variant(std::string(kVariableValue));
    }
    ~SqliteFunctions() {
        session_.reset();
        server_.reset();
    }

    Outcome Call(const Case& c) {
        core::ScopedClock clock(kNow);
        SessionState& state = session_->State();
        state.nlsDateFormat = c.nls.dateFormat;
        state.nlsNumericChars = c.nls.numericChars;
        state.nlsDateLanguage = c.nls.language;
        const std::string sql = CallText(c, [](size_t, const Arg& a) {
            return a.kind == Kind::Date ? "ora_asdate(?)" : a.kind == Kind::Number || a.kind == Kind::Text ? "?" : "NULL";
        });
        Session::Impl& impl = session_->Internal();
        sqlite3_stmt* st = nullptr;
        Outcome out;
        if (sqlite3_prepare_v2(impl.db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            out.error = -1;
            out.message = sqlite3_errmsg(impl.db);
            return out;
        }
        int index = 0;
        for (const Arg& a : c.args) {
            if (a.kind == Kind::Number || a.kind == Kind::Date) {
                const bool whole = a.kind == Kind::Number && a.number == std::floor(a.number);
                SqliteBind(st, ++index, whole ? core::Variant(static_cast<int64_t>(a.number)) : core::Variant(a.number), true);
            } else if (a.kind == Kind::Text) {
                SqliteBind(st, ++index, core::Variant(a.text), true);
            }
        }
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) out.value = SqliteColumn(st, 0);
        else if (impl.pending) out = Failure(impl);
        else out.error = -1, out.message = sqlite3_errmsg(impl.db);
        sqlite3_finalize(st);
        return out;
    }

private:
    static Outcome Failure(Session::Impl& impl) {
        Outcome out;
        try {
            std::exception_ptr e = impl.pending;
            impl.pending = nullptr;
            std::rethrow_exception(e);
        } catch (const core::DatabaseError& e) {
            out.error = e.Code();
            out.message = e.Message();
        }
        return out;
    }
    std::unique_ptr<Server> server_;
    std::unique_ptr<Session> session_;
};

class PgFunctions : public ::testing::TestWithParam<Case> {
protected:
    static SqliteFunctions& Sqlite() {
        static SqliteFunctions functions;
        return functions;
    }
};

TEST_P(PgFunctions, OnSqlite) { Check(GetParam(), Sqlite().Call(GetParam())); }

#ifdef ORVEX_PG_CONNINFO

// ---- PostgreSQL: the same calls on the test cluster

const char* TypeOf(Kind k) {
    switch (k) {
        case Kind::Number:
        case Kind::NullNumber: return "numeric";
        case Kind::Date:
        case Kind::NullDate: return "double precision";
        default: return "text";
    }
}

class PostgresFunctions {
public:
    PostgresFunctions() : connection_(OpenPostgresStorage(ORVEX_PG_CONNINFO, "", 5000)) {
        InstallPostgresFunctions(*connection_);
    }

    Outcome Call(const Case& c) {
        PostgresSessionValues values;
        values.user = kUser;
        values.uid = kUid;
        values.nlsDateFormat = c.nls.dateFormat;
        values.nlsNumericChars = c.nls.numericChars;
        values.nlsDateLanguage = c.nls.language;
        values.sysdate = kNow.Value();
        values.variables[kVariable] = core::Variant(std::string(kVariableValue));
        SetPostgresSessionValues(*connection_, values);
        int index = 0;
        const std::string sql = CallText(c, [&index](size_t, const Arg& a) {
            const bool bound = a.kind == Kind::Number || a.kind == Kind::Date || a.kind == Kind::Text;
            return (bound ? "$" + std::to_string(++index) : std::string("NULL")) + "::" + TypeOf(a.kind);
        });
        Outcome out;
        try {
            auto st = connection_->Prepare(sql);
            index = 0;
            for (const Arg& a : c.args) {
                if (a.kind == Kind::Number || a.kind == Kind::Date) st->Bind(++index, core::Variant(a.number));
                else if (a.kind == Kind::Text) st->Bind(++index, core::Variant(a.text));
            }
            if (st->Step()) out.value = st->Column(0);
        } catch (const core::DatabaseError& e) {
            out.error = e.Code();
            out.message = e.Message();
        }
        return out;
    }
    StorageConnection& Connection() { return *connection_; }

private:
    std::unique_ptr<StorageConnection> connection_;
};

PostgresFunctions& Postgres() {
    static PostgresFunctions functions;
    return functions;
}

TEST_P(PgFunctions, OnPostgres) { Check(GetParam(), Postgres().Call(GetParam())); }

core::Variant Scalar(StorageConnection& c, const std::string& sql) {
    auto st = c.Prepare(sql);
    return st->Step() ? st->Column(0) : core::Variant();
}

// Every new connection of a server installs; several desktops start at once.
TEST(PgFunctionsInstall, FromManyConnectionsAtOnce) {
    std::vector<std::thread> threads;
    std::vector<std::string> failures(6);
    for (size_t i = 0; i < failures.size(); ++i)
        threads.emplace_back([&failures, i] {
            try {
                auto c = OpenPostgresStorage(ORVEX_PG_CONNINFO, "", 30000);
                InstallPostgresFunctions(*c);
                InstallPostgresFunctions(*c);
                SetPostgresSessionValues(*c, PostgresSessionValues{});
                if (Scalar(*c, "SELECT ora_txt(2.5::numeric)") != core::Variant(std::string("2,5"))) failures[i] = "wrong text";
            } catch (const std::exception& e) {
                failures[i] = e.what();
            }
        });
    for (auto& t : threads) t.join();
    for (const auto& f : failures) EXPECT_EQ(f, "");
}

TEST(PgFunctionsInstall, PutsTheSchemaOnTheSearchPathOnce) {
    auto c = OpenPostgresStorage(ORVEX_PG_CONNINFO, "", 5000);
    InstallPostgresFunctions(*c);
    SetPostgresSessionValues(*c, PostgresSessionValues{});
    SetPostgresSessionValues(*c, PostgresSessionValues{});
    const std::string path = Scalar(*c, "SELECT current_setting('search_path')").AsString();
    EXPECT_EQ(path.find(kPostgresFunctionSchema), path.rfind(kPostgresFunctionSchema)) << path;
    EXPECT_NE(path.find(kPostgresFunctionSchema), std::string::npos) << path;
}

// A new session has its own values, not the last ones another session set.
TEST(PgFunctionsInstall, SessionValuesStayInTheirSession) {
    auto a = OpenPostgresStorage(ORVEX_PG_CONNINFO, "", 5000);
    auto b = OpenPostgresStorage(ORVEX_PG_CONNINFO, "", 5000);
    InstallPostgresFunctions(*a);
    PostgresSessionValues va, vb;
    va.user = "ANA";
    va.nlsNumericChars = ".,";
    vb.user = "BETO";
    SetPostgresSessionValues(*a, va);
    SetPostgresSessionValues(*b, vb);
    EXPECT_EQ(Scalar(*a, "SELECT ora_user() || ' ' || ora_txt(0.5::numeric)"), core::Variant(std::string("ANA .5")));
    EXPECT_EQ(Scalar(*b, "SELECT ora_user() || ' ' || ora_txt(0.5::numeric)"), core::Variant(std::string("BETO ,5")));
}

// Without a fixed clock SYSDATE is the database's clock on the desktop's wall time.
TEST(PgFunctionsInstall, SysdateFollowsTheTimeZone) {
    auto c = OpenPostgresStorage(ORVEX_PG_CONNINFO, "", 5000);
    InstallPostgresFunctions(*c);
    PostgresSessionValues v;
    v.timeZone = "UTC";
    SetPostgresSessionValues(*c, v);
    const double utc = Scalar(*c, "SELECT ora_sysdate()").AsFloat();
    v.timeZone = "Etc/GMT+4";  // four hours behind, POSIX signs
    SetPostgresSessionValues(*c, v);
    const double behind = Scalar(*c, "SELECT ora_sysdate()").AsFloat();
    EXPECT_NEAR(utc - behind, 4.0 / 24, 5.0 / 86400);
    EXPECT_NEAR(utc * 86400, std::round(utc * 86400), 1e-3) << "whole seconds";
}

TEST(PgFunctionsInstall, SequencesAreThoseOfPostgres) {
    auto c = OpenPostgresStorage(ORVEX_PG_CONNINFO, "", 5000);
    InstallPostgresFunctions(*c);
    SetPostgresSessionValues(*c, PostgresSessionValues{});
    c->Exec("DROP SCHEMA IF EXISTS \"PG_FUNCTIONS_SEQ\" CASCADE; CREATE SCHEMA \"PG_FUNCTIONS_SEQ\"; "
            "CREATE SEQUENCE \"PG_FUNCTIONS_SEQ\".\"SEQ_PEDIDO\" START WITH 10001");
    EXPECT_EQ(Scalar(*c, "SELECT ora_nextval('PG_FUNCTIONS_SEQ', 'SEQ_PEDIDO')").AsInteger(), 10001);
    EXPECT_EQ(Scalar(*c, "SELECT ora_nextval('PG_FUNCTIONS_SEQ', 'SEQ_PEDIDO')").AsInteger(), 10002);
    EXPECT_EQ(Scalar(*c, "SELECT ora_currval('PG_FUNCTIONS_SEQ', 'SEQ_PEDIDO')").AsInteger(), 10002);
    c->Exec("DROP SCHEMA \"PG_FUNCTIONS_SEQ\" CASCADE");
}

#endif

std::string NameOf(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Session, PgFunctions, ::testing::ValuesIn(kSession), NameOf);
INSTANTIATE_TEST_SUITE_P(Conversions, PgFunctions, ::testing::ValuesIn(kConversions), NameOf);
INSTANTIATE_TEST_SUITE_P(Formats, PgFunctions, ::testing::ValuesIn(kFormats), NameOf);
INSTANTIATE_TEST_SUITE_P(Dates, PgFunctions, ::testing::ValuesIn(kDates), NameOf);
INSTANTIATE_TEST_SUITE_P(Numbers, PgFunctions, ::testing::ValuesIn(kNumbers), NameOf);
INSTANTIATE_TEST_SUITE_P(Texts, PgFunctions, ::testing::ValuesIn(kTexts), NameOf);
INSTANTIATE_TEST_SUITE_P(Expressions, PgFunctions, ::testing::ValuesIn(kExpressions), NameOf);

}  // namespace
}  // namespace db::engine
