#include "core/field_camera.h"

#include "foundation/runtime/random.h"

#include <gtest/gtest.h>

using namespace orvane::core;
using orvane::graphic::_FLDPERS;
using orvane::graphic::raw_camera_t;

TEST(FieldCamera, DampingClosesAShareOfTheGapPerFrame)
{
    raw_camera_t current{};
    const raw_camera_t target{{10, 9, 8, 0, 0, 0}};
    const std::array<float, 6> rates = {1, 2, 0.5f, 2, 2, 2};
    damp_camera(current, target, rates, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(current[raw_camera_t::x], 10.0f); // k <= 1 snaps
    EXPECT_FLOAT_EQ(current[raw_camera_t::y], 3.0f);  // k = 2: a third of the way
    EXPECT_FLOAT_EQ(current[raw_camera_t::z], 8.0f);
    damp_camera(current, target, rates, 0.0);
    EXPECT_FLOAT_EQ(current[raw_camera_t::y], 3.0f);
}

TEST(FieldCamera, ShakesFadeAndGo)
{
    std::vector<camera_shake_t> shakes{{0.2f, 0.2f, 0.0, 0.5}};
    float amplitude = advance_shakes(shakes, 0.25, 0.0f);
    EXPECT_NEAR(amplitude, 0.1f, 1e-6f);
    amplitude = advance_shakes(shakes, 0.25, amplitude);
    EXPECT_TRUE(shakes.empty());
    EXPECT_EQ(amplitude, 0.0f);
    EXPECT_EQ(advance_shakes(shakes, 0.25, 0.7f), 0.7f); // no shakes: the amplitude is left as it is
}

TEST(FieldCamera, ShakingLeavesTheGameRandomSequenceAlone)
{
    orvane::Xorshift::xorshift128_t& game = orvane::program_random();
    const orvane::Xorshift::xorshift128_t saved = game;
    game.x = 1;
    game.y = 2;
    game.z = 3;
    game.w = 4;
    orvane::Xorshift::xorshift128_t unshaken = game;
    std::uint32_t drawn = 0;
    with_shake_random([&] { drawn = orvane::program_random().next(); });
    orvane::Xorshift::xorshift128_t copy = unshaken;
    EXPECT_NE(drawn, copy.next()); // the shake drew from a generator of its own
    EXPECT_EQ(game.next(), unshaken.next());
    EXPECT_EQ(game.next(), unshaken.next());
    game = saved;
}

TEST(FieldCamera, NarrowScreensWidenTheFieldOfView)
{
    EXPECT_NEAR(field_of_view_for_aspect(0.6f, 4.0 / 3.0), 0.8f, 1e-6f);
    EXPECT_FLOAT_EQ(field_of_view_for_aspect(0.6f, 16.0 / 9.0), 0.6f);
    EXPECT_FLOAT_EQ(field_of_view_for_aspect(0.6f, 21.0 / 9.0), 0.6f);
}

TEST(FieldCamera, DebugLinesShowTheEyeTheViewIsBuiltFrom)
{
    EXPECT_EQ(camera_line(raw_camera_t{{1, 2, 3, 0, 0, 10}}), "At(1,2,3)  Axis:0 Angle:0 Dis:10  Orth(1,2,-7)");
    // Pitched up by 90 degrees: the eye stands above the look-at point.
    const std::string pitched = camera_line(raw_camera_t{{0, 0, 0, 0, 1.5707964f, 10}});
    EXPECT_NE(pitched.find("Angle:90 Dis:10  Orth(0,10,"), std::string::npos) << pitched;
    EXPECT_EQ(perspective_line(_FLDPERS{{0.785398f, 1.77778f, 1, 1000}}), "Fov:0.785398 Aspect:1.77778 Near:1 Far:1000");
}
