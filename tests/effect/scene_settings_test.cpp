// The ambient scene's settings and camera records as the scripts and the dungeon write them, and
// the scripts' scene functions without a running manager.
#include "effect/scene/ambient_bindings.h"
#include "effect/scene/scene_mgr.h"
#include "effect/scene/scene_settings.h"
#include "script/ambient_port.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <string>

namespace orvane::test {
namespace {

class SceneSettingsTest : public testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override
    {
        reset();
        script::ports::ambient.uninstall();
    }
    static void reset()
    {
        SceneRelease();
        GetSceneInfo() = {};
        GetSceneCamera() = {};
    }
};

TEST_F(SceneSettingsTest, the_texture_and_the_box_follow_the_kind_and_the_name)
{
    struct case_t {
        std::int32_t kind;
        const char* texture;
        std::string expected_texture;
        float top, bottom;
    };
    const case_t cases[] = {
        {0, "", "ball_02", 50, -50},
        {0, nullptr, "ball_02", 50, -50},
        {1, "*", "firefly", 20, -20},
        {1, "*glow", "firefly", 20, -20},
        {1, "snow", "snow", 20, -20},
        {2, "*", "ball_02", 50, -50},
        {3, "ball_03", "ball_03", 50, -50},
        {4, "", "ball_02", 50, -50},
        {4, "a*", "a*", 50, -50},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << (c.texture ? c.texture : "(null)"));
        GetSceneInfo() = {};
        SceneSetInfo(c.kind, c.texture, 1.5f, 2.5f, 0.5);
        const SSceneInfo& info = GetSceneInfo();
        EXPECT_EQ(info.kind, c.kind);
        EXPECT_EQ(info.speed, 1.5f);
        EXPECT_EQ(info.size, 2.5f);
        EXPECT_EQ(info.rate, 0.5);
        EXPECT_EQ(info.texture, c.expected_texture);
        EXPECT_EQ(info.halfWidth, 50.0f);
        EXPECT_EQ(info.halfDepth, 50.0f);
        EXPECT_EQ(info.top, c.top);
        EXPECT_EQ(info.bottom, c.bottom);
    }
}

TEST_F(SceneSettingsTest, speed_and_rate_are_held_to_a_range_that_spawns_finite_weather)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct case_t {
        float speed;
        double rate;
        float expected_speed;
        double expected_rate;
    };
    const case_t cases[] = {
        {1.5f, 0.5, 1.5f, 0.5},    {0, 0, 0.1f, 0},         {-3, -1, 0.1f, 0},   {0.05f, 10, 0.1f, 10},
        {1e9f, 1e12, 100, 10},     {inf, double(inf), 100, 10}, {nan, double(nan), 0.1f, 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " rate " << c.rate);
        SceneSetInfo(0, "", c.speed, 1, c.rate);
        EXPECT_EQ(GetSceneInfo().speed, c.expected_speed);
        EXPECT_EQ(GetSceneInfo().rate, c.expected_rate);
    }
}

TEST_F(SceneSettingsTest, a_kind_outside_the_five_keeps_the_box_and_still_takes_a_default_image)
{
    SceneSetArea(12, 7, -3);
    SceneSetInfo(7, "", 1, 1, 1);
    const SSceneInfo& info = GetSceneInfo();
    EXPECT_EQ(info.kind, 7);
    EXPECT_EQ(info.texture, "ball_02");
    EXPECT_EQ(info.halfWidth, 12.0f);
    EXPECT_EQ(info.halfDepth, 12.0f) << "both half extents take the first value";
    EXPECT_EQ(info.top, 7.0f);
    EXPECT_EQ(info.bottom, -3.0f);
}

TEST_F(SceneSettingsTest, the_camera_jumps_for_no_duration_and_else_turns_from_the_last_target)
{
    SSceneCamera& camera = GetSceneCamera();
    SceneSetCamera(10, 20, 30, 0);
    EXPECT_EQ(camera.fromAngles.yaw, 10 * 0.017453292f);
    EXPECT_EQ(camera.fromAngles.pitch, 20 * 0.017453292f);
    EXPECT_EQ(camera.toAngles.roll, 30 * 0.017453292f);
    camera.time = 0.5;
    SceneSetCamera(40, 50, 60, 2);
    EXPECT_EQ(camera.fromAngles.yaw, 10 * 0.017453292f) << "from the previous target";
    EXPECT_EQ(camera.fromAngles.roll, 30 * 0.017453292f);
    EXPECT_EQ(camera.toAngles.pitch, 50 * 0.017453292f);
    EXPECT_EQ(camera.duration, 2.0);
    EXPECT_EQ(camera.time, 0.0);
    SceneSetCamera(-90, 0, 0, 1);
    EXPECT_EQ(camera.fromAngles.yaw, 40 * 0.017453292f) << "a turn still under way starts from its target";
}

TEST_F(SceneSettingsTest, the_field_of_view_is_kept_in_radians_and_zero_means_sixty_degrees)
{
    SceneSetFov(90);
    EXPECT_EQ(GetSceneCamera().fov, 90 * 0.017453292f);
    EXPECT_FLOAT_EQ(SceneFieldOfView(), std::numbers::pi_v<float> / 2);
    SceneSetFov(0);
    EXPECT_EQ(GetSceneCamera().fov, 0.0f);
    EXPECT_EQ(SceneFieldOfView(), std::numbers::pi_v<float> / 3);
}

TEST_F(SceneSettingsTest, without_a_manager_the_scripts_read_false_and_their_settings_wait_for_the_next_exec)
{
    effect::install_ambient_port();
    script::ambient_port& scene = script::ports::ambient.get();
    EXPECT_FALSE(scene.SceneIsActive());
    EXPECT_FALSE(scene.SceneIsVisible());
    scene.SceneSetActive(true);
    scene.SceneSetVisible(true);
    scene.SceneRelease();
    EXPECT_EQ(SceneMgr, nullptr);

    scene.SceneSetInfo(1, 0.5f, 2, 0.25, nullptr);
    scene.SceneSetArea(30, 10, -5);
    scene.SceneSetCamera(2, 90, 45, 0);
    scene.SceneSetFov(90);
    const SSceneInfo& info = GetSceneInfo();
    EXPECT_EQ(info.kind, 1);
    EXPECT_EQ(info.speed, 0.5f);
    EXPECT_EQ(info.rate, 0.25) << "a fractional rate stays";
    EXPECT_EQ(info.texture, "firefly");
    EXPECT_EQ(info.halfDepth, 30.0f);
    EXPECT_EQ(info.top, 10.0f);
    EXPECT_EQ(info.bottom, -5.0f);
    const SSceneCamera& camera = GetSceneCamera();
    EXPECT_EQ(camera.duration, 2.0) << "the scripts give the seconds first";
    EXPECT_EQ(camera.toAngles.yaw, 90 * 0.017453292f);
    EXPECT_EQ(camera.toAngles.pitch, 45 * 0.017453292f);
    EXPECT_EQ(camera.fov, 90 * 0.017453292f);
    EXPECT_EQ(SceneMgr, nullptr) << "nothing starts before _SceneExec";
}

} // namespace
} // namespace orvane::test
