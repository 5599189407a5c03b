// The holders' shared timing: starts brought within one length, random phases and next_up.
#include "scene/puppet/timing.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace orvane::test {
namespace {

using puppet::loop_start;
using puppet::next_up;
using puppet::normalize_start;
using puppet::random_start;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan_time = std::numeric_limits<double>::quiet_NaN();
constexpr double tiny = std::numeric_limits<double>::denorm_min();

TEST(PuppetTiming, NormalizeStartBringsTheStartWithinOneLength)
{
    struct case_t {
        double start;
        std::int32_t count;
        double length;
        double want_start;
        std::int32_t want_count;
    };
    const case_t cases[] = {
        {0.0, 1, 1.0, 0.0, 1},
        {2.5, 2, 1.0, 0.5, 0},   // two lengths use up both passes: the end at once
        {2.5, 5, 1.0, 0.5, 3},
        {inf, 5, 1.0, 1.0, 0},
        {nan_time, 5, 1.0, 1.0, 0},
        {DBL_MAX, 3, 1.0, 1.0, 0},
        {-0.5, 2, 1.0, 0.0, 2},  // before the beginning is the beginning
        {-inf, 2, 1.0, 0.0, 2},
        {-0.0, 1, 1.0, 0.0, 1},
        {0.3, -4, 1.0, 0.3, 0},
        {5.0, 3, 0.0, 0.0, 3},   // no length: from 0
        {5.0, -1, 0.0, 0.0, 0},
        {5.0, 2, inf, 0.0, 2},
        {5.0, 2, nan_time, 0.0, 2},
        {5.0, 2, -1.0, 0.0, 2},
    };
    for (const case_t& c : cases) {
        double start = c.start;
        std::int32_t count = c.count;
        normalize_start(start, count, c.length);
        EXPECT_EQ(start, c.want_start) << c.start << " x" << c.count << " of " << c.length;
        EXPECT_EQ(count, c.want_count) << c.start << " x" << c.count << " of " << c.length;
    }
}

TEST(PuppetTiming, LoopStartTakesTheRemainder)
{
    EXPECT_DOUBLE_EQ(loop_start(2.5, 1.0), 0.5);
    EXPECT_EQ(loop_start(DBL_MAX, 1.0), 1.0);
    EXPECT_EQ(loop_start(inf, 1.0), 1.0);
    EXPECT_EQ(loop_start(nan_time, 1.0), 1.0);
    EXPECT_EQ(loop_start(-0.25, 1.0), 0.0);
    EXPECT_EQ(loop_start(-inf, 1.0), 0.0);
    EXPECT_EQ(loop_start(0.5, 0.0), 0.0);
    EXPECT_EQ(loop_start(0.5, inf), 0.0);
}

TEST(PuppetTiming, NextUpIsTheSmallestDoubleAbove)
{
    EXPECT_TRUE(std::isnan(next_up(nan_time)));
    EXPECT_EQ(next_up(0.0), tiny);
    EXPECT_EQ(next_up(-0.0), tiny);
    EXPECT_EQ(next_up(inf), inf);
    EXPECT_EQ(next_up(DBL_MAX), inf);
    EXPECT_EQ(next_up(1.0), 1.0 + DBL_EPSILON);
    EXPECT_EQ(next_up(-1.0), -1.0 + DBL_EPSILON / 2);
    EXPECT_EQ(next_up(-tiny), -0.0);
    EXPECT_EQ(next_up(-inf), -DBL_MAX);
    for (const double x : {1e-300, 0.5, 3.0, 1e300, -2.0, -1e-310})
        EXPECT_EQ(next_up(x), std::nextafter(x, inf)) << x;
}

TEST(PuppetTiming, RandomStartStaysInTheFirstThreeQuarters)
{
    EXPECT_EQ(random_start(false, 2.0), 0.0);
    EXPECT_EQ(random_start(true, 0.0), 0.0);
    EXPECT_EQ(random_start(true, inf), 0.0);
    EXPECT_EQ(random_start(true, nan_time), 0.0);
    double lowest = 2.0, highest = 0.0;
    for (int i = 0; i < 20000; ++i) {
        const double start = random_start(true, 2.0);
        ASSERT_GE(start, 0.0);
        ASSERT_LT(start, 1.5);
        lowest = std::min(lowest, start);
        highest = std::max(highest, start);
    }
    // Spread over the whole range, not stuck at one value.
    EXPECT_LT(lowest, 0.01);
    EXPECT_GT(highest, 1.49);
}

} // namespace
} // namespace orvane::test
