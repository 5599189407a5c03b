#include "platform/sys/clock.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace orvane::platform::sys;

TEST(Calendar, FollowsTheSystemUnlessARecordedRunPutsItsOwnInPlace)
{
    const std::int64_t system = calendar_nanoseconds() / 1'000'000'000;
    EXPECT_LE(std::llabs(system - std::int64_t(std::time(nullptr))), 2);
    set_calendar([] { return std::int64_t(1'767'225'600'500'000'000); });
    EXPECT_EQ(calendar_nanoseconds(), 1'767'225'600'500'000'000);
    set_calendar({});
    EXPECT_LE(std::llabs(calendar_nanoseconds() / 1'000'000'000 - std::int64_t(std::time(nullptr))), 2);
}
