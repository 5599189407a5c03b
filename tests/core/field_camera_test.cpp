#include "core/field_camera.h"

#include "foundation/random.h"

#include <gtest/gtest.h>

using namespace orvane::core;

TEST(FieldCamera, DampingClosesAShareOfTheGapPerFrame)
{
    field_camera_t camera;
    camera.damping = {1, 2, 0.5f, 2, 2, 2};
    camera.target = {10, 9, 8, 0, 0, 0};
    camera.damp(1.0 / 60.0);
    EXPECT_FLOAT_EQ(camera.current[0], 10.0f); // k <= 1 snaps
    EXPECT_FLOAT_EQ(camera.current[1], 3.0f);  // k = 2: a third of the way
    EXPECT_FLOAT_EQ(camera.current[2], 8.0f);
    camera.damp(0.0);
    EXPECT_FLOAT_EQ(camera.current[1], 3.0f);
}

TEST(FieldCamera, ShakesFadeAndGo)
{
    field_camera_t camera;
    camera.add_shake(0.2f, 0.5);
    camera.advance_shakes(0.25);
    EXPECT_NEAR(camera.shake_amplitude, 0.1f, 1e-6f);
    camera.advance_shakes(0.25);
    EXPECT_TRUE(camera.shakes.empty());
    EXPECT_EQ(camera.shake_amplitude, 0.0f);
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
    field_camera_t camera;
    std::uint32_t drawn = 0;
    camera.with_shake_random([&] { drawn = orvane::program_random().next(); });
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

TEST(FieldCamera, LightsAndDebugLines)
{
    field_lights_t lights;
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_POINT;
    EXPECT_FALSE(lights.set_light(8, light));
    EXPECT_TRUE(lights.set_light(0, light));
    EXPECT_EQ(lights.find_free_light(), 0); // setting a light does not take its slot
    lights.in_use.fill(1);
    EXPECT_EQ(lights.find_free_light(), -1);

    field_camera_t camera;
    camera.current = {1, 2, 3, 0, 0, 10};
    EXPECT_EQ(camera.debug_line(), "At(1,2,3)  Axis:0 Angle:0 Dis:10  Orth(1,2,-7)");
    EXPECT_EQ(perspective_line({0.785398f, 1.77778f, 1, 1000}), "Fov:0.785398 Aspect:1.77778 Near:1 Far:1000");
}
