#include "platform/core/DateTime.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <thread>

namespace core {

namespace {

// Days from 1970-01-01 for a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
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

const int64_t kEpochShift = DaysFromCivil(1899, 12, 30);  // days from 1970 to the epoch of DateTime

int64_t DayNumber(double v) { return static_cast<int64_t>(std::trunc(v)); }

// Milliseconds into the day; negative values keep their time as a positive fraction.
int64_t MillisOfDay(double v) {
    double frac = std::fabs(v - std::trunc(v));
    int64_t ms = std::llround(frac * 86400000.0);
    if (ms >= 86400000) ms = 86399999;
    return ms;
}

std::mutex clockMutex;
std::atomic<bool> clockFixed{false};
double clockValue = 0.0;

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool DateTime::IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

DateTime DateTime::FromDate(int year, int month, int day) {
    return DateTime(static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochShift));
}

DateTime DateTime::FromDateTime(int year, int month, int day, int hour, int minute, int second, int msec) {
    double date = FromDate(year, month, day).Value();
    double time = (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + msec) / 86400000.0;
    return DateTime(date >= 0 ? date + time : date - time);
}

void DateTime::DecodeDate(int& year, int& month, int& day) const {
    CivilFromDays(DayNumber(value_) + kEpochShift, year, month, day);
}

void DateTime::DecodeTime(int& hour, int& minute, int& second, int& msec) const {
    int64_t ms = MillisOfDay(value_);
    hour = static_cast<int>(ms / 3600000);
    minute = static_cast<int>(ms / 60000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

int DateTime::Year() const {
    int y, m, d;
    DecodeDate(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    DecodeDate(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    DecodeDate(y, m, d);
    return d;
}

DateTime DateTime::DateOf() const { return DateTime(static_cast<double>(DayNumber(value_))); }

double DateTime::TimeOf() const { return MillisOfDay(value_) / 86400000.0; }

int DateTime::DayOfWeek() const {
    // 30/12/1899 was a Saturday.
    int64_t d = DayNumber(value_);
    int r = static_cast<int>(((d % 7) + 7 + 6) % 7);  // 0 = Sunday
    return r + 1;
}

DateTime DateTime::IncMonth(int months) const {
    int y, m, d;
    DecodeDate(y, m, d);
    int total = y * 12 + (m - 1) + months;
    int ny = total / 12;
    int nm = total % 12 + 1;
    int nd = std::min(d, DaysInMonth(ny, nm));
    double date = FromDate(ny, nm, nd).Value();
    double time = TimeOf();
    return DateTime(date >= 0 ? date + time : date - time);
}

DateTime Clock::Now() {
    if (clockFixed.load()) {
        std::lock_guard<std::mutex> lock(clockMutex);
        return DateTime(clockValue);
    }
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return DateTime::FromDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                  local.tm_sec, ms);
}

void Clock::Set(DateTime fixed) {
    std::lock_guard<std::mutex> lock(clockMutex);
    clockValue = fixed.Value();
    clockFixed.store(true);
}

void Clock::Advance(double days) {
    std::lock_guard<std::mutex> lock(clockMutex);
    if (!clockFixed.load()) return;
    clockValue += days;
}

void Clock::Reset() { clockFixed.store(false); }

bool Clock::IsFixed() { return clockFixed.load(); }

void Clock::Sleep(int milliseconds) {
    if (milliseconds <= 0) return;
    if (IsFixed()) Advance(milliseconds / 86400000.0);
    else std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

DateTime UtcToLocal(DateTime utc) {
    int y = 0, m = 0, d = 0, h = 0, n = 0, sec = 0, ms = 0;
    utc.DecodeDate(y, m, d);
    utc.DecodeTime(h, n, sec, ms);
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = n;
    t.tm_sec = sec;
    const std::time_t instante = timegm(&t);
    std::tm local{};
    localtime_r(&instante, &local);
    return DateTime::FromDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                  local.tm_sec, ms);
}

}  // namespace core
