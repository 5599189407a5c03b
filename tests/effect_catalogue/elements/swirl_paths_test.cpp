// The whirling position kinds at their start, middle and end: the tornado orbit's level circle with
// its drift along x, and the vortex's spiral in, two turns while it rises.
#include "effect/catalogue/elements/swirl_paths.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane::test {
namespace {

constexpr float swirl_test_pi = 3.1415927f;

struct swirl_path_case_t {
    const char* name;
    TweenFunction<D3DXVECTOR3> kind;
    D3DXVECTOR3 a, b;
    double age, lifetime;
    D3DXVECTOR3 expected;
};

const D3DXVECTOR3 swirl_test_start(1, 2, 3);

class SwirlPathTest : public testing::TestWithParam<swirl_path_case_t> {};

TEST_P(SwirlPathTest, Position)
{
    const swirl_path_case_t& item = GetParam();
    D3DXVECTOR3 out;
    EXPECT_TRUE(item.kind(out, swirl_test_start, item.age, item.lifetime, &EaseLinear, item.a, item.b));
    const D3DXVECTOR3 moved = out - swirl_test_start;
    EXPECT_NEAR(moved.x, item.expected.x, 1e-5f);
    EXPECT_NEAR(moved.y, item.expected.y, 1e-5f);
    EXPECT_NEAR(moved.z, item.expected.z, 1e-5f);
}

// Orbit: (angle, travel, radius) from A to B. Vortex: A = (start angle, start radius, rise).
const swirl_path_case_t swirl_path_cases[] = {
    {"orbit_start", &efEffect::TweenTornadoOrbit, {0, 0, 2}, {swirl_test_pi, 4, 2}, 0.0, 2.0, {2, 0, 0}},
    {"orbit_half_way_drifts_half_the_travel", &efEffect::TweenTornadoOrbit, {0, 0, 2}, {swirl_test_pi, 4, 2}, 1.0,
     2.0, {2, 0, 2}},
    {"orbit_end", &efEffect::TweenTornadoOrbit, {0, 0, 2}, {swirl_test_pi, 4, 2}, 2.0, 2.0, {-2 + 4, 0, 0}},
    {"orbit_of_no_radius_only_drifts", &efEffect::TweenTornadoOrbit, {1, 0, 0}, {5, -3, 0}, 0.5, 1.0, {-1.5f, 0, 0}},
    {"orbit_of_no_lifetime_is_at_its_end", &efEffect::TweenTornadoOrbit, {0, 0, 1}, {0, 5, 1}, 0.0, 0.0, {6, 0, 0}},
    {"vortex_starts_on_the_rim_at_its_angle", &efEffect::TweenVortex, {swirl_test_pi / 2, 6, 5}, {}, 0.0, 0.8,
     {6, 0, 0}},
    // c = 1/2: radius 6 · (1 - 2^(-1/4)), angle π/2 + π, height 5/8.
    {"vortex_half_way", &efEffect::TweenVortex, {swirl_test_pi / 2, 6, 5}, {}, 0.4, 0.8,
     {-6 * (1 - std::pow(0.5f, 0.25f)), 0.625f, 0}},
    {"vortex_ends_on_the_axis_risen", &efEffect::TweenVortex, {swirl_test_pi / 2, 6, 5}, {}, 0.8, 0.8, {0, 5, 0}},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, SwirlPathTest, testing::ValuesIn(swirl_path_cases),
                         [](const testing::TestParamInfo<swirl_path_case_t>& info) { return info.param.name; });

} // namespace
} // namespace orvane::test
