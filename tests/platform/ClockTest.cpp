/*
 * Tests ManualClock, whose sleeps return at once, move its time forward and are logged. Also tests
 * the ScopedClock guard, which makes CurrentClock() return a given clock until the guard leaves
 * scope.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using tm_platform::CurrentClock;
using tm_platform::ManualClock;

TEST(ManualClock, SleepsAdvanceTimeAndAreRecorded) {
    ManualClock clock;
    tm_platform::ScopedClock installed(clock);
    const auto start = CurrentClock().Now();
    CurrentClock().Sleep(12000ms);
    CurrentClock().Sleep(50ms);
    EXPECT_EQ(CurrentClock().Now() - start, 12050ms);
    EXPECT_EQ(clock.Sleeps(), (std::vector<std::chrono::milliseconds>{12000ms, 50ms}));
    EXPECT_EQ(clock.TotalSlept(), 12050ms);
}

TEST(ManualClock, LocalTimeFollowsTheWallTime) {
    ManualClock clock;
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 14;
    when.tm_hour = 9;
    when.tm_min = 5;
    // tm_mon counts from zero, so 11 is December. A tm_isdst of -1 lets mktime work out daylight
    // saving, so the local fields come back unchanged.
    when.tm_isdst = -1;
    clock.SetWallTime(std::chrono::system_clock::from_time_t(std::mktime(&when)));
    const std::tm local = clock.LocalTime();
    EXPECT_EQ(local.tm_mday, 14);
    EXPECT_EQ(local.tm_hour, 9);
    EXPECT_EQ(local.tm_min, 5);
}

TEST(Clock, InstallingNullPutsTheSystemClockBack) {
    ManualClock clock;
    {
        tm_platform::ScopedClock installed(clock);
        EXPECT_EQ(&CurrentClock(), &clock);
    }
    // Once the guard has gone, CurrentClock() no longer returns the manual clock.
    EXPECT_NE(&CurrentClock(), &clock);
}
