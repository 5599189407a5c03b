// The interpolators against the formulas of their tables, each expected value worked out here.
#include "effect/toolkit/tween.h"
#include "support/angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane::test {
namespace {

void expect_vector(const D3DXVECTOR3& seen, const D3DXVECTOR3& expected, const char* what)
{
    EXPECT_NEAR(seen.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(seen.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(seen.z, expected.z, 1e-5f) << what;
}

TEST(Tween, the_keep_slot_leaves_the_value_and_a_slot_calls_its_own_interpolator)
{
    SVector3Tween kept;
    D3DXVECTOR3 value(1, 2, 3);
    EXPECT_TRUE(kept.evaluate(value, D3DXVECTOR3(9, 9, 9), 0.5, 1.0));
    EXPECT_EQ(value, D3DXVECTOR3(1, 2, 3));

    SFloatTween slot{TweenLerp, EaseSquare, 10.0f, 0.0f};
    float out = -1;
    EvaluateTween(slot, out, 2.0f, 0.5, 2.0);
    EXPECT_FLOAT_EQ(out, 2.0f + (10.0f - 2.0f) * 0.0625f);
}

TEST(Tween, lerps_take_the_eased_progress_and_a_zero_duration_is_the_end)
{
    float f = 0;
    EXPECT_TRUE(TweenLerp(f, 2.0f, 1.0, 4.0, EaseSqrt, 6.0f, 0.0f));
    EXPECT_FLOAT_EQ(f, 2.0f + 4.0f * 0.5f);
    TweenLerp(f, 2.0f, 0.0, 0.0, EaseLinear, 6.0f, 0.0f);
    EXPECT_FLOAT_EQ(f, 6.0f);

    D3DXVECTOR2 v2;
    TweenLerp2(v2, {0, 10}, 3.0, 4.0, EaseLinear, {4, 2}, {});
    EXPECT_EQ(v2, D3DXVECTOR2(3, 4));
    D3DXVECTOR3 v3;
    TweenLerp3(v3, {0, 0, 0}, 0.5, 1.0, EaseSquare, {4, 8, -4}, {});
    expect_vector(v3, {1, 2, -1}, "lerp3");
    D3DXVECTOR4 v4;
    TweenLerp4(v4, {1, 1, 1, 1}, 1.0, 2.0, EaseLinear, {3, 5, 1, -1}, {});
    EXPECT_EQ(v4, D3DXVECTOR4(2, 3, 1, 0));
}

TEST(Tween, offsets_ease_the_elapsed_seconds_whatever_the_lifetime)
{
    for (const double lifetime : {0.5, 1.0, 8.0, 0.0}) {
        float f = 0;
        TweenOffset(f, 1.0f, 1.0, lifetime, EaseLinear, 2.0f, 0.0f);
        EXPECT_FLOAT_EQ(f, 3.0f) << lifetime;
        D3DXVECTOR3 v3;
        TweenOffset3(v3, {1, 1, 1}, 2.0, lifetime, EaseSquare, {1, 0, -1}, {});
        expect_vector(v3, {5, 1, -3}, "offset3");
        D3DXVECTOR4 v4;
        TweenOffset4(v4, {0, 0, 0, 1}, 0.5, lifetime, EaseLinear, {2, 4, 6, 8}, {});
        EXPECT_EQ(v4, D3DXVECTOR4(1, 2, 3, 5));
    }
}

TEST(Tween, the_envelope_around_its_two_breakpoints)
{
    struct case_t {
        float a, b;
        double time;
        float expected;
    };
    const case_t cases[] = {
        {0.0f, 0.7f, 0.0, 4.0f},   {0.0f, 0.7f, 0.5, 4.0f},  {0.0f, 0.7f, 0.85, 2.0f},
        {0.0f, 0.7f, 1.0, 0.0f},   {0.2f, 0.7f, 0.1, 2.0f},  {0.2f, 0.7f, 0.2, 4.0f},
        {0.2f, 0.7f, 0.6999, 4.0f}, {0.2f, 0.7f, 0.7, 4.0f}, {0.2f, 0.7f, 0.775, 3.0f},
    };
    for (const case_t& c : cases) {
        float out = -1;
        TweenEnvelope(out, 4.0f, c.time, 1.0, EaseLinear, c.a, c.b);
        EXPECT_NEAR(out, c.expected, 1e-5f) << c.a << " " << c.b << " " << c.time;
    }
}

TEST(Tween, ballistic_arc_hop_pop_and_sine_arc)
{
    D3DXVECTOR3 out;
    TweenBallistic(out, {0, 1, 0}, 2.0, 10.0, EaseLinear, {1, 2, 0}, {0, -1, 0});
    expect_vector(out, {2, 1 + 4 - 2, 0}, "ballistic after two seconds");

    const D3DXVECTOR3 s(0, 0, 0), a(8, 0, 0), b(0, 4, 0);
    const D3DXVECTOR3 apex = (s + a) * 0.5f + b;
    EXPECT_TRUE(TweenArc(out, s, 0.5, 1.0, nullptr, a, b));
    expect_vector(out, apex, "the arc's apex");
    EXPECT_FALSE(TweenArc(out, s, 1.0, 1.0, nullptr, a, b));
    expect_vector(out, a, "the arc's end");
    // A quarter of the way: the first half's Bézier at w = 0.5.
    const D3DXVECTOR3 q = apex - (a - s) / 4.0f;
    TweenArc(out, s, 0.25, 1.0, nullptr, a, b);
    expect_vector(out, s + (q - s) * 1.0f + (s - q * 2.0f + apex) * 0.25f, "a quarter of the arc");

    const D3DXVECTOR3 distance(10, 2, 0);
    TweenHop(out, {1, 0, 0}, 0.5, 1.0, EaseLinear, distance, {});
    expect_vector(out, {1 + 7, std::sin(pi) * 2.0f * 0.5f, 0}, "70 % along on the ground");
    TweenHop(out, {1, 0, 0}, 0.25, 1.0, EaseLinear, distance, {});
    expect_vector(out, {1 + 10 * 0.35f, std::sin(0.5f * pi) * 2.0f, 0}, "top of the first hop");
    TweenHop(out, {1, 0, 0}, 0.75, 1.0, EaseLinear, distance, {});
    expect_vector(out, {1 + 10 * 0.85f, std::sin(0.5f * pi) * 2.0f * 0.5f, 0}, "top of the second hop");

    D3DXVECTOR2 pop;
    TweenPop(pop, {}, 0.15, 1.0, nullptr, {2, 4}, {});
    const float grown = 0.15f * 10.0f / 3.0f;
    EXPECT_NEAR(pop.y, 4 * grown, 1e-5f);
    EXPECT_NEAR(pop.x, 2 * grown * (1 - std::abs(std::sin(0.25 * 4 * double(pi)))), 1e-5f);
    TweenPop(pop, {}, 0.9, 1.0, nullptr, {2, 4}, {});
    EXPECT_NEAR(pop.x, 2 * (1 - std::abs(std::sin(4 * double(pi)))), 1e-5f);
    EXPECT_FLOAT_EQ(pop.y, 4);

    TweenSineArc(out, {0, 1, 0}, 0.5, 1.0, nullptr, {4, 3, 2}, {});
    expect_vector(out, {2, 1 + 2 * std::abs(std::sin(0.5f * pi)), 1}, "sine arc's top");
}

TEST(Tween, orbit_and_spiral)
{
    D3DXVECTOR3 out;
    const D3DXVECTOR3 from(0, 0, 2), to(pi, pi / 2, 4);
    TweenOrbit(out, {1, 1, 1}, 0.5, 1.0, EaseLinear, from, to);
    const float az = pi / 2, el = pi / 4, r = 3;
    expect_vector(out,
                  D3DXVECTOR3(1, 1, 1) +
                      D3DXVECTOR3(std::cos(az) * std::cos(el), std::sin(el), std::sin(az) * std::cos(el)) * r,
                  "orbit half way");

    // The centre follows the eased progress, the angle the elapsed seconds.
    const D3DXVECTOR3 motion(2, 0.5f, pi / 2);
    TweenSpiral(out, {0, 0, 0}, 1.5, 3.0, EaseLinear, {6, 0, 0}, motion);
    const float angle = 2 * 1.5f;
    expect_vector(out,
                  {3 + 0.5f * std::cos(angle) * std::cos(pi / 2), 0.5f * std::sin(angle),
                   0.5f * std::cos(angle) * std::sin(pi / 2)},
                  "spiral");
}

TEST(Tween, petal_paths_and_flutters_by_stage)
{
    const D3DXVECTOR3 s(0, 10, 0), a(2, 6, 0), b(4, 0, 0);
    const TweenPhase phase{50};
    const auto sway = [&](double tau) { return float(0.3 * std::sin((0.5 + tau) * 4.0)); };
    struct case_t {
        double u;
        D3DXVECTOR3 expected;
    };
    const double duration = 2.0;
    const case_t three_stages[] = {
        {0.06, s + (a - s) * float(std::sqrt(0.06 / 0.15)) + D3DXVECTOR3(sway(0.15 * duration), 0, 0)},
        {0.375, a + (b - a) * float(std::pow(0.5, 1.5)) + D3DXVECTOR3(sway(0.375 * duration), 0, 0)},
        {0.8, b + D3DXVECTOR3(sway(0.6 * duration), 0, 0)},
    };
    for (const case_t& c : three_stages) {
        D3DXVECTOR3 out;
        TweenPetalPath(out, s, c.u * duration, duration, phase, a, b);
        expect_vector(out, c.expected, "petal path");
    }
    const case_t two_stages[] = {
        {0.09, s + (a - s) * float(std::sqrt(4 * 0.09)) + D3DXVECTOR3(sway(0.25 * duration), 0, 0)},
        {0.625, a + (b - a) * float(std::pow(0.5, 1.5)) + D3DXVECTOR3(sway(0.625 * duration), 0, 0)},
    };
    for (const case_t& c : two_stages) {
        D3DXVECTOR3 out;
        TweenPetalPath2(out, s, c.u * duration, duration, phase, a, b);
        expect_vector(out, c.expected, "petal path 2");
    }

    const D3DXVECTOR2 from(1, 1), to(3, 5), angles(0.5f, 1.0f);
    const auto flutter = [&](double angle) { return from + (to - from) * float(std::abs(std::sin(angle))); };
    struct flutter_case_t {
        TweenFunction<D3DXVECTOR2> tween;
        double u;
        D3DXVECTOR2 expected;
    };
    const flutter_case_t flutters[] = {
        {TweenPetalFlutter, 0.1, flutter(0.5)},   {TweenPetalFlutter, 0.375, flutter(1.0)},
        {TweenPetalFlutter, 0.7, from},           {TweenPetalFlutter2, 0.2, flutter(0.5)},
        {TweenPetalFlutter2, 0.625, flutter(1.0)}, {TweenPetalFlutter2, 1.0, flutter(1.5)},
    };
    for (const flutter_case_t& c : flutters) {
        D3DXVECTOR2 out;
        c.tween(out, from, c.u, 1.0, nullptr, to, angles);
        EXPECT_NEAR(out.x, c.expected.x, 1e-5f) << c.u;
        EXPECT_NEAR(out.y, c.expected.y, 1e-5f) << c.u;
    }
}

TEST(Tween, a_zero_duration_never_gives_a_nan)
{
    float f = 0;
    TweenEnvelope(f, 1.0f, 0.0, 0.0, EaseLinear, 0.2f, 0.7f);
    EXPECT_FALSE(std::isnan(f));
    D3DXVECTOR3 v;
    TweenArc(v, {0, 0, 0}, 0.0, 0.0, nullptr, {4, 0, 0}, {0, 2, 0});
    expect_vector(v, {4, 0, 0}, "arc at its end");
    TweenPetalPath(v, {0, 0, 0}, 0.0, 0.0, {}, {1, 1, 1}, {2, 2, 2});
    EXPECT_FALSE(std::isnan(v.x));
}

} // namespace
} // namespace orvane::test
