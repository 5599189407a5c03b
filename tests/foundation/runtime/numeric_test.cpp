#include "foundation/runtime/numeric.h"
#include "foundation/types/collections.h"
#include "foundation/types/counter_guard.h"
#include "foundation/types/int_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

using namespace orvane;

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour)
{
    struct case_t {
        double x, expected;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-1.5, -2}, {-2.5, -2}, {2.4, 2}, {-2.6, -3}, {-0.4, 0}, {7, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(round_half_even(c.x), c.expected) << c.x;
        EXPECT_EQ(round_half_even(float(c.x)), float(c.expected)) << c.x;
    }
}

TEST(WrapToPeriod, WrapsIntoTheHalfOpenPeriod)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct case_t {
        float x, period, expected;
    } cases[] = {{-0.5f, 2, 1.5f}, {4, 2, 0}, {5, 2, 1}, {-4, 2, 0}, {1, 0, 0}, {1, -3, 0}, {-inf, 2, 0}, {inf, 2, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(wrap_to_period(c.x, c.period), c.expected) << c.x << " " << c.period;
    EXPECT_TRUE(std::isnan(wrap_to_period(NAN, 2)));
    EXPECT_TRUE(std::isnan(wrap_to_period(1, NAN)));
    EXPECT_TRUE(std::isnan(wrap_to_period(1, inf)));
}

TEST(RemapRange, MapsLinearlyAndTreatsAnEmptySourceRangeAsItsEnd)
{
    EXPECT_FLOAT_EQ(remap_range(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(remap_range(3, 3, 3, 10, 20), 20);
    EXPECT_FLOAT_EQ(remap_range(99, 0, 10, 7, 7), 7);
}

TEST(FitQuadratic, PassesThroughTheSamplesInTheShiftedVariable)
{
    struct case_t {
        float t0, t1, t2;
        int shift;
    } cases[] = {{0, 1, 2, 1}, {-1, 0, 3, 2}, {2, 3, 5, 0}, {-1, -2, 0, 0}};
    for (const auto& c : cases) {
        auto y = [](float t) { return 2 * t * t - 3 * t + 1; };
        quadratic_t q = fit_quadratic(c.t0, y(c.t0), c.t1, y(c.t1), c.t2, y(c.t2));
        EXPECT_EQ(q.shift, c.shift);
        for (float t : {c.t0, c.t1, c.t2}) {
            float u = t + float(q.shift);
            EXPECT_NEAR(q.a * u * u + q.b * u + q.c, y(t), 1e-3f) << t;
        }
        EXPECT_NEAR(q.a, 2, 1e-3f);
    }
}

TEST(NextDoubleDown, StepsTheBitPattern)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(next_double_down(1.0), std::nextafter(1.0, 0.0));
    EXPECT_EQ(next_double_down(-1.0), std::nextafter(-1.0, -2.0));
    EXPECT_EQ(next_double_down(inf), std::numeric_limits<double>::max());
    EXPECT_EQ(next_double_down(-inf), -inf);
    EXPECT_EQ(next_double_down(0.0), -std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(next_double_down(-0.0), -std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(std::isnan(next_double_down(NAN)));
}

TEST(SmallRecords, CompareSubtractAndFallBack)
{
    EXPECT_FALSE(int2_not_equal(int2_make(1, 2), {1, 2}));
    EXPECT_TRUE(int2_not_equal({1, 2}, {1, 3}));
    int2_t d = int2_subtract({5, 1}, {2, 4});
    EXPECT_EQ(d.x, 3);
    EXPECT_EQ(d.y, -3);
    EXPECT_TRUE(int4_equal({1, 2, 3, 4}, {1, 2, 3, 4}));
    EXPECT_TRUE(int4_not_equal({1, 2, 3, 4}, {1, 2, 3, 5}));
    EXPECT_EQ(float2_subtract({1, 1}, {0.5f, 2}), D3DXVECTOR2(0.5f, -1));
    EXPECT_EQ(byte_setting_or(3, 9), 3);
    EXPECT_EQ(byte_setting_or(127, 9), 9);
    EXPECT_EQ(byte_setting_or(127, 0), 1);
    EXPECT_EQ(byte_setting_or(0, 9), 0);
}

TEST(Collections, SortedUniqueValuesAndMapOfSets)
{
    struct record_t {
        std::int32_t id;
        float other;
    };
    std::map<int, record_t> map{{1, {7, 0}}, {2, {3, 0}}, {3, {7, 0}}, {4, {-1, 0}}};
    EXPECT_EQ(sorted_unique_values(map, &record_t::id), (std::vector<std::int32_t>{-1, 3, 7}));

    std::unordered_map<std::int32_t, std::unordered_set<std::int32_t>> sets{{1, {5, 6}}, {2, {}}};
    EXPECT_TRUE(map_of_sets_lacks(sets, 1, 7));
    EXPECT_FALSE(map_of_sets_lacks(sets, 1, 5));
    EXPECT_TRUE(map_of_sets_lacks(sets, 2, 5)); // an empty set lacks everything
    EXPECT_FALSE(map_of_sets_lacks(sets, 3, 5)); // no entry
    EXPECT_FALSE(map_of_sets_lacks(sets, 0, 5));
    EXPECT_FALSE(map_of_sets_lacks(sets, 1, 0));
}

TEST(CounterGuard, CountsOpenScopes)
{
    std::int32_t open = 0;
    {
        counter_guard_t outer(open);
        counter_guard_t inner(open);
        EXPECT_EQ(open, 2);
    }
    EXPECT_EQ(open, 0);
}
