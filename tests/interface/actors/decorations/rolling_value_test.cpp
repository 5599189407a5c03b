// Rolling numbers: the first value at once, later ones counted toward, never past the target.
#include "interface/actors/decorations/rolling_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using orvane::Interface::rolling_value_t;

namespace {

// One advance by the rule: toward the target by min(|d|, |d|^0.75 x seconds x 15), or onto it
// when less than 1 is left.
double next_shown(double shown, int target, double seconds)
{
    const double d = target - shown;
    if (std::fabs(d) < 1.0)
        return target;
    return shown + std::copysign(std::min(std::fabs(d), std::pow(std::fabs(d), 0.75) * seconds * 15.0), d);
}

TEST(RollingValue, TheFirstSetShowsTheTargetAtOnceAndALaterOneRolls)
{
    rolling_value_t value;
    EXPECT_TRUE(value.set(40, false));
    EXPECT_EQ(value.shown, 40.0);
    EXPECT_FALSE(value.rolling);
    EXPECT_FALSE(value.advance(0.1));

    EXPECT_FALSE(value.set(100, false));
    EXPECT_TRUE(value.rolling);
    double expected = 40.0;
    for (int frame = 0; frame < 3; ++frame) {
        const int before = int(std::trunc(expected));
        expected = next_shown(expected, 100, 0.05);
        EXPECT_EQ(value.advance(0.05), int(std::trunc(expected)) != before);
        EXPECT_DOUBLE_EQ(value.shown, expected);
    }

    rolling_value_t unset;
    EXPECT_FALSE(unset.set(INT_MIN, false)); // the value before the first set
}

TEST(RollingValue, ARollByOneTakesTwoAdvances)
{
    rolling_value_t value;
    value.set(10, false);
    value.set(11, false);
    EXPECT_TRUE(value.advance(1.0));
    EXPECT_EQ(value.shown, 11.0);
    EXPECT_TRUE(value.rolling);
    EXPECT_TRUE(value.advance(1.0));
    EXPECT_FALSE(value.rolling);
    EXPECT_FALSE(value.advance(1.0));
}

TEST(RollingValue, ALongRollEndsExactlyOnItsTargetBothWays)
{
    for (const int target : {1000, -1000}) {
        rolling_value_t value;
        value.set(0, false);
        value.set(target, false);
        int frames = 0;
        while (value.rolling && frames < 10000) {
            value.advance(0.1);
            EXPECT_LE(std::fabs(value.shown), 1000.0);
            ++frames;
        }
        EXPECT_EQ(value.shown, double(target));
        EXPECT_GT(frames, 2);
    }
}

TEST(RollingValue, AJumpShowsTheTargetAndTheNextAdvanceEndsTheRoll)
{
    rolling_value_t value;
    value.set(3, false);
    EXPECT_TRUE(value.set(70, true));
    EXPECT_EQ(value.shown, 70.0);
    EXPECT_TRUE(value.advance(0.0));
    EXPECT_FALSE(value.rolling);
}

TEST(RollingValue, NothingRollsWhileNoTimePasses)
{
    rolling_value_t value;
    value.set(0, false);
    value.set(500, false);
    EXPECT_FALSE(value.advance(0.0));
    EXPECT_EQ(value.shown, 0.0);
}

} // namespace
