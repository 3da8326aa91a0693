#include <gtest/gtest.h>

#include "platform/core/DateTime.h"

using core::DateTime;

TEST(DateTime, EpochAndKnownDays) {
    EXPECT_EQ(DateTime::FromDate(1899, 12, 30).Value(), 0.0);
    EXPECT_EQ(DateTime::FromDate(1900, 1, 1).Value(), 2.0);
    EXPECT_EQ(DateTime::FromDate(2020, 1, 1).Value(), 43831.0);
    EXPECT_EQ(DateTime::FromDate(2025, 2, 22).Value(), 45710.0);
}

TEST(DateTime, DecodeRoundTripAndTimeFraction) {
    DateTime dt = DateTime::FromDateTime(2024, 2, 29, 3, 0, 0);
    EXPECT_DOUBLE_EQ(dt.TimeOf(), 0.125);
    int y, m, d, h, mi, s, ms;
    dt.DecodeDate(y, m, d);
    dt.DecodeTime(h, mi, s, ms);
    EXPECT_EQ((std::vector<int>{y, m, d, h, mi, s, ms}), (std::vector<int>{2024, 2, 29, 3, 0, 0, 0}));
    EXPECT_EQ(dt.DateOf(), DateTime::FromDate(2024, 2, 29));
}

TEST(DateTime, IncMonthClampsToMonthEnd) {
    EXPECT_EQ(DateTime::FromDate(2024, 1, 31).IncMonth(1), DateTime::FromDate(2024, 2, 29));
    EXPECT_EQ(DateTime::FromDate(2023, 12, 15).IncMonth(2), DateTime::FromDate(2024, 2, 15));
    EXPECT_EQ(DateTime::FromDate(2024, 3, 31).IncMonth(-1), DateTime::FromDate(2024, 2, 29));
}

TEST(DateTime, DayOfWeekSundayIsOne) {
    EXPECT_EQ(DateTime::FromDate(2026, 12, 13).DayOfWeek(), 1);  // a Sunday
    EXPECT_EQ(DateTime::FromDate(1899, 12, 30).DayOfWeek(), 7);  // a Saturday
}

TEST(Clock, FixedClockAdvancesAndResets) {
    {
        core::ScopedClock fixed(DateTime::FromDateTime(2026, 1, 1, 12, 0, 0));
        EXPECT_EQ(core::Clock::Today(), DateTime::FromDate(2026, 1, 1));
        core::Clock::Advance(0.5);
        EXPECT_EQ(core::Clock::Today(), DateTime::FromDate(2026, 1, 2));
    }
    EXPECT_FALSE(core::Clock::IsFixed());
}

TEST(Clock, SleepOnAFixedClockMovesItOn) {
    core::ScopedClock fixed(DateTime::FromDateTime(2026, 1, 1, 12, 0, 0));
    core::Clock::Sleep(90000);
    EXPECT_EQ(core::Clock::Now(), DateTime::FromDateTime(2026, 1, 1, 12, 1, 30));
    core::Clock::Sleep(-5);
    EXPECT_EQ(core::Clock::Now(), DateTime::FromDateTime(2026, 1, 1, 12, 1, 30)) << "no time goes back";
}
