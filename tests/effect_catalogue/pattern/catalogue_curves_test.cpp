// The catalogue's shared channel functions against their formulas: the held lerp before, at and
// after its hold fraction, with B.y ignored and the degenerate lifetimes reaching the target at once;
// the pivot orbit's angle and radius along the curve.
#include "effect/catalogue/pattern/catalogue_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvane::test {
namespace {

struct held_lerp_case_t {
    const char* name;
    EaseFunction ease;
    double age;
    double lifetime;
    D3DXVECTOR2 hold;
    // The fraction of the way from the start to A.
    float want;
};

TEST(CatalogueChannels, TheHeldLerpReachesItsTargetAtTheHoldFractionAndStays)
{
    const float big = std::numeric_limits<float>::max();
    const held_lerp_case_t cases[] = {
        {"at the start", &EaseLinear, 0.0, 2.0, {0.5f, 0.0f}, 0.0f},
        {"half way to the hold", &EaseLinear, 0.5, 2.0, {0.5f, 0.0f}, 0.5f},
        {"the curve shapes the way", &EaseSqrt, 0.25, 2.0, {0.5f, 0.0f}, 0.5f},
        {"at the hold fraction", &EaseLinear, 1.0, 2.0, {0.5f, 0.0f}, 1.0f},
        {"held after it", &EaseLinear, 1.9, 2.0, {0.5f, 0.0f}, 1.0f},
        {"held past the lifetime", &EaseSquare, 3.0, 2.0, {0.5f, 0.0f}, 1.0f},
        {"B.y is not read", &EaseLinear, 0.5, 2.0, {0.5f, 7.0f}, 0.5f},
        {"a whole-life hold is a plain lerp", &EaseLinear, 0.5, 2.0, {1.0f, 0.0f}, 0.25f},
        {"a lifetime of 0 reaches it at once", &EaseLinear, 0.0, 0.0, {0.5f, 0.0f}, 1.0f},
        {"a hold fraction of 0 reaches it at once", &EaseSqrt, 0.0, 2.0, {0.0f, 0.0f}, 1.0f},
        {"a negative hold fraction reaches it at once", &EaseSqrt, 0.1, 2.0, {-0.5f, 0.0f}, 1.0f},
        {"the largest lifetime", &EaseLinear, 1.0, double(big), {0.5f, 0.0f}, float(1.0 / (0.5 * double(big)))},
    };
    const D3DXVECTOR2 start(1.0f, -2.0f);
    const D3DXVECTOR2 target(5.0f, 6.0f);
    for (const held_lerp_case_t& item : cases) {
        D3DXVECTOR2 out(99.0f, 99.0f);
        EXPECT_TRUE(efEffect::ApplyLerpHold2(out, start, item.age, item.lifetime, item.ease, target, item.hold))
            << item.name;
        EXPECT_NEAR(out.x, start.x + (target.x - start.x) * item.want, 1e-5f) << item.name;
        EXPECT_NEAR(out.y, start.y + (target.y - start.y) * item.want, 1e-5f) << item.name;
    }
}

// The one-float twin over the same cases, its hold fraction being B itself.
TEST(CatalogueChannels, TheOneFloatHeldLerpFollowsTheTwoFloatOne)
{
    const held_lerp_case_t cases[] = {
        {"half way to the hold", &EaseLinear, 0.5, 2.0, {0.5f, 0.0f}, 0.5f},
        {"the curve shapes the way", &EaseEighthRoot, 0.6 * std::pow(0.5, 8.0), 1.0, {0.6f, 0.0f}, 0.5f},
        {"held after it", &EaseEighthRoot, 1.5, 2.0, {0.6f, 0.0f}, 1.0f},
        {"a lifetime of 0 reaches it at once", &EaseLinear, 0.0, 0.0, {0.5f, 0.0f}, 1.0f},
        {"a negative hold fraction reaches it at once", &EaseSqrt, 0.1, 2.0, {-0.5f, 0.0f}, 1.0f},
    };
    for (const held_lerp_case_t& item : cases) {
        float out = 99.0f;
        EXPECT_TRUE(efEffect::ApplyLerpHold1(out, 1.0f, item.age, item.lifetime, item.ease, 5.0f, item.hold.x))
            << item.name;
        EXPECT_NEAR(out, 1.0f + 4.0f * item.want, 1e-5f) << item.name;
    }
}

struct pivot_orbit_case_t {
    const char* name;
    EaseFunction ease;
    double age;
    double lifetime;
    // The angle and radius the pivot should be at.
    float theta;
    float radius;
};

// The start holds two angles and A two radii: the pivot is r (sin θ, -cos θ) along the curve.
TEST(CatalogueChannels, ThePivotOrbitTravelsOnACircleFromTheFirstAngleToTheSecond)
{
    constexpr float pi = 3.14159265f;
    const D3DXVECTOR2 angles(pi / 2, 5 * pi / 2);
    const D3DXVECTOR2 radii(0.5f, 1.5f);
    const pivot_orbit_case_t cases[] = {
        {"at the start: a quarter turn, the first radius", &EaseLinear, 0.0, 0.3, pi / 2, 0.5f},
        {"half way: three quarter turns, between the radii", &EaseLinear, 0.15, 0.3, 3 * pi / 2, 1.0f},
        {"the curve shapes the way", &EaseSqrt, 0.075, 0.3, 3 * pi / 2, 1.0f},
        {"at the end: once round", &EaseLinear, 0.3, 0.3, 5 * pi / 2, 1.5f},
        {"a lifetime of 0 stands at the end", &EaseLinear, 0.0, 0.0, 5 * pi / 2, 1.5f},
    };
    for (const pivot_orbit_case_t& item : cases) {
        D3DXVECTOR2 out(99.0f, 99.0f);
        EXPECT_TRUE(efEffect::ApplyPivotOrbit2(out, angles, item.age, item.lifetime, item.ease, radii, {7.0f, 7.0f}))
            << item.name;
        EXPECT_NEAR(out.x, item.radius * std::sin(item.theta), 1e-5f) << item.name;
        EXPECT_NEAR(out.y, -item.radius * std::cos(item.theta), 1e-5f) << item.name;
    }
    // Equal radii keep the pivot on one circle all the way round.
    for (double age : {0.0, 0.07, 0.19, 0.3}) {
        D3DXVECTOR2 out;
        efEffect::ApplyPivotOrbit2(out, angles, age, 0.3, &EaseLinear, {0.5f, 0.5f}, {});
        EXPECT_NEAR(std::hypot(out.x, out.y), 0.5f, 1e-5f) << age;
    }
}

} // namespace
} // namespace orvane::test
