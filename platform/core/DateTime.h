#pragma once
#include <cstdint>
#include <string>

namespace core {

// Days since 30/12/1899; the fraction is the time of day (0.125 = 03:00).
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(double days) : value_(days) {}

    static DateTime FromDate(int year, int month, int day);
    static DateTime FromDateTime(int year, int month, int day, int hour, int minute, int second, int msec = 0);
    static bool IsValidDate(int year, int month, int day);

    constexpr double Value() const { return value_; }
    void DecodeDate(int& year, int& month, int& day) const;
    void DecodeTime(int& hour, int& minute, int& second, int& msec) const;
    int Year() const;
    int Month() const;
    int Day() const;
    DateTime DateOf() const;   // midnight of the same day
    double TimeOf() const;     // fraction of the day
    int DayOfWeek() const;     // 1 = Sunday ... 7 = Saturday
    DateTime IncMonth(int months) const;  // day clamped to the month's length, time kept
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    constexpr DateTime operator+(double days) const { return DateTime(value_ + days); }
    constexpr DateTime operator-(double days) const { return DateTime(value_ - days); }
    constexpr double operator-(DateTime other) const { return value_ - other.value_; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    double value_ = 0.0;
};

// Where now and today come from; tests replace the source.
class Clock {
public:
    using Source = DateTime (*)(void* context);
    static DateTime Now();
    static DateTime Today() { return Now().DateOf(); }
    // Fixed time for tests; advancing moves it.
    static void Set(DateTime fixed);
    static void Advance(double days);
    static void Reset();  // back to the system clock
    static bool IsFixed();
    // Blocks for the time; a fixed clock moves on by it instead, so tests never wait.
    static void Sleep(int milliseconds);
};

// Sets a fixed clock for a scope and restores the system clock after it.
class ScopedClock {
public:
    explicit ScopedClock(DateTime fixed) { Clock::Set(fixed); }
    ~ScopedClock() { Clock::Reset(); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

// A UTC date and time as the workstation's local time (its zone's offset at that moment).
DateTime UtcToLocal(DateTime utc);

}  // namespace core
