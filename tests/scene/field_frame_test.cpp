// The field frame on the null device: the target sizes the settings give, features whose
// resources fail, null settings, the mirrored camera, the glare's rectangles and the render
// hook's stages across the frame's passes.
#include "field_draw_fixture.h"
#include "scene/field/field_frame.h"
#include "scene/field/field_resources.h"
#include "scene/field/field_scene_port.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace orvane::test {
namespace {

using scene::field_feature::glare;
using scene::field_feature::reflection;
using scene::field_feature::under_water;
using scene::field_render_state;
using scene::SFieldRenderState;

struct saved_settings_t {
    settings_t values = settings;
    ~saved_settings_t() { settings = values; }
};

class FieldFrame : public FieldDrawTest {
protected:
    void SetUp() override
    {
        FieldDrawTest::SetUp();
        ASSERT_NE(load(""), nullptr);
        stages().clear();
        field_render_state().render_hook = &FieldFrame::recording_hook;
    }

    struct stage_t {
        int stage;
        std::uint32_t pass;
        bool map;
        DWORD viewport_width = 0;
        bool operator==(const stage_t& other) const
        {
            return stage == other.stage && pass == other.pass && map == other.map;
        }
    };
    static std::vector<stage_t>& stages()
    {
        static std::vector<stage_t> seen;
        return seen;
    }
    static int recording_hook(int stage, std::uint32_t pass, core::field_map_t* map, void*)
    {
        D3DVIEWPORT9 viewport{};
        D3D_GetDevice()->GetViewport(&viewport);
        stages().push_back({stage, pass, map != nullptr, viewport.Width});
        return 1;
    }
    static UINT side(SFieldRenderState::texture_slot_t slot)
    {
        const D3DTexture* texture = field_render_state().textures[slot];
        return texture ? texture->tex_width : 0;
    }

    saved_settings_t saved_;
    core::SFieldSetting setting;
};

TEST(FieldTargetSizes, FollowTheShorterSideTheReflectLevelAndTheReduction)
{
    struct case_t {
        UINT width, height;
        std::uint32_t reflect, reduce;
        scene::field_target_sizes_t expected;
    };
    const case_t cases[] = {
        {1280, 720, 1, 0, {1024, 1, 256, 512, 128, 1024}},
        {1280, 720, 1, 1, {1024, 2, 128, 256, 64, 512}},
        {1280, 720, 2, 0, {1024, 1, 512, 1024, 128, 1024}},
        {1280, 720, 3, 2, {1024, 4, 256, 512, 32, 256}},
        {640, 480, 1, 0, {512, 1, 128, 256, 64, 512}},
        {200, 100, 1, 0, {256, 1, 64, 128, 32, 256}},
        {2048, 2048, 1, 0, {2048, 1, 512, 1024, 256, 2048}},
    };
    for (const case_t& c : cases) {
        const auto sizes = scene::FieldTargetSizes(c.width, c.height, c.reflect, c.reduce);
        const auto& e = c.expected;
        EXPECT_EQ((std::array{sizes.base, sizes.divisor, sizes.reflection, sizes.under_water, sizes.glare, sizes.shadow}),
                  (std::array{e.base, e.divisor, e.reflection, e.under_water, e.glare, e.shadow}))
            << c.width << "x" << c.height << " level " << c.reflect << " reduce " << c.reduce;
    }
    // Sizes far out of range stay numbers: the creation fails instead.
    EXPECT_GE(scene::FieldTargetSizes(640, 480, 200, 0).reflection, 1u);
    EXPECT_GE(scene::FieldTargetSizes(640, 480, 1, 200).reflection, 1u);
}

TEST_F(FieldFrame, TargetsExistAsTheSettingsAndFeaturesAsk)
{
    setting.glare_directions = 4;
    setting.glare_steps = 2;
    struct case_t {
        std::uint32_t bump, reflect, reduce, glare_enable;
        UINT reflection, under, scene, glare_side;
    };
    // The 640 x 480 test device: base 512.
    const case_t cases[] = {
        {1, 1, 0, 1, 128, 256, 640, 64}, {1, 2, 0, 1, 256, 512, 640, 64}, {1, 1, 1, 1, 64, 128, 640, 32},
        {1, 0, 0, 1, 0, 0, 640, 64},     {0, 1, 0, 0, 0, 0, 0, 0},
    };
    for (const case_t& c : cases) {
        settings.bump_enable = c.bump;
        settings.reflect_level = c.reflect;
        settings.field_reduce = std::int32_t(c.reduce);
        settings.glare_enable = c.glare_enable;
        field_render_state().features |= reflection | under_water | glare;
        scene::PrepareFieldResources(setting, map);
        const std::string where = "bump " + std::to_string(c.bump) + " level " + std::to_string(c.reflect) +
                                  " reduce " + std::to_string(c.reduce);
        EXPECT_EQ(side(SFieldRenderState::reflection), c.reflection) << where;
        EXPECT_EQ(side(SFieldRenderState::under_water), c.under) << where;
        EXPECT_EQ(side(SFieldRenderState::scene), c.scene) << where;
        EXPECT_EQ(side(SFieldRenderState::glare), c.glare_side) << where;
        EXPECT_EQ(D3D_TextureLoadSettings().reduction, 1u) << "the divisor is put back";
    }
    settings.bump_enable = settings.reflect_level = settings.glare_enable = 1;
    settings.field_reduce = 0;
    scene::PrepareFieldResources(setting, map);
    const auto name = [](SFieldRenderState::texture_slot_t slot) { return field_render_state().textures[slot]->name; };
    EXPECT_EQ(name(SFieldRenderState::reflection), "REFLECT");
    EXPECT_EQ(name(SFieldRenderState::under_water), "UNDER");
    EXPECT_EQ(name(SFieldRenderState::scene), "SCENE");
    EXPECT_EQ(name(SFieldRenderState::glare), "GLARE");
    // Without the feature bits nothing is made, and what was made goes.
    field_render_state().features &= ~(reflection | under_water | glare);
    scene::PrepareFieldResources(setting, map);
    for (const auto slot : {SFieldRenderState::reflection, SFieldRenderState::under_water, SFieldRenderState::scene,
                            SFieldRenderState::glare})
        EXPECT_EQ(field_render_state().textures[slot], nullptr) << slot;
}

TEST_F(FieldFrame, WhatFailsClearsItsFeatureWithOneLogLine)
{
    using namespace scene::field_feature;
    setting.bg_image = "missing.png";
    setting.sky_image = "missing_sky.png";
    setting.shadow_map = {0.7f, 0.01f};
    settings.bump_enable = settings.shadow_enable = 1;
    settings.reflect_level = 1;
    field_render_state().features |= background | sky | reflection | normal_map | shadows;
    const std::size_t log_before = log_text().size();
    scene::PrepareFieldResources(setting, map);
    // No image, no "ShadowMap" or "NormalMap" effect beside the test program.
    const std::uint32_t features = field_render_state().features;
    EXPECT_EQ(features & (background | sky | shadows | normal_map), 0u);
    EXPECT_NE(features & reflection, 0u) << "the target itself was made";
    EXPECT_EQ(field_render_state().shadow_map, nullptr) << "the half-made shadow map is gone";
    EXPECT_EQ(field_render_state().normal_map_effect, nullptr);
    const std::string lines = log_text().substr(log_before);
    EXPECT_NE(lines.find("missing.png"), std::string::npos) << lines;
    EXPECT_NE(lines.find("missing_sky.png"), std::string::npos) << lines;
    // The bits stay clear: the next frame tries nothing again.
    const std::size_t log_after = log_text().size();
    scene::PrepareFieldResources(setting, map);
    EXPECT_EQ(log_text().size(), log_after);

    // Targets beyond the device's sizes.
    settings.reflect_level = 20;
    field_render_state().features |= under_water;
    const std::size_t before_targets = log_text().size();
    scene::PrepareFieldResources(setting, map);
    EXPECT_EQ(field_render_state().features & (reflection | under_water), 0u);
    const std::string target_lines = log_text().substr(before_targets);
    EXPECT_EQ(std::count(target_lines.begin(), target_lines.end(), '\n'), 2) << target_lines;
    settings.reflect_level = 1;
}

TEST_F(FieldFrame, WithoutSettingsNothingIsClearedButThePassesRun)
{
    recorder->clears.clear();
    EXPECT_EQ(scene::DrawFieldMap(nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(recorder->clears.empty());
    ASSERT_FALSE(stages().empty());
    EXPECT_EQ(stages().front(), (stage_t{32, 0, true})) << "the scene pass of the first live map";
    EXPECT_EQ(stages().back(), (stage_t{15, 0, false}));
}

TEST_F(FieldFrame, TheHookSeesTheReflectionUnderWaterAndScenePassesThenTheClosingStage)
{
    settings.bump_enable = settings.reflect_level = 1;
    field_render_state().features |= reflection | under_water;
    field_render_state().water_normal = D3DXVECTOR3(0, 1, 0);
    // The map's model stands for water in the view: the water views are drawn only then.
    scene::bounds_of(map->model->mesh)->water = true;
    recorder->clears.clear();
    scene::DrawFieldMap(nullptr, &setting, nullptr, map);
    std::vector<std::uint32_t> passes;
    for (const stage_t& s : stages())
        if (s.stage == 32)
            passes.push_back(s.pass);
    EXPECT_EQ(passes, (std::vector<std::uint32_t>{scene::field_pass::reflection, scene::field_pass::under_water, 0}));
    EXPECT_EQ(stages().back(), (stage_t{15, 0, false}));
    ASSERT_EQ(recorder->clears.size(), 3u) << "the reflection, the under-water view and the background";
    EXPECT_EQ(recorder->clears[1].call.colour, 0xFFFFFFFFu) << "under water clears to white";
    EXPECT_EQ(field_render_state().pass_id, 0u);
}

TEST_F(FieldFrame, ThePortDrawsTheWholeFrameOverTheScreenRectangle)
{
    scene::field_scene_port_t port;
    port.set_render_hook(&FieldFrame::recording_hook, nullptr);
    recorder->clears.clear();
    port.draw_field_map(*map, setting, RECT{0, 0, 320, 240});
    ASSERT_FALSE(stages().empty());
    EXPECT_EQ(stages().back(), (stage_t{15, 0, false}));
    ASSERT_EQ(recorder->clears.size(), 1u) << "the background colour";
    EXPECT_EQ(stages().front().stage, 32);
    EXPECT_EQ(stages().front().viewport_width, 320u) << "the scene pass draws into the screen rectangle";
}

TEST(MirrorFieldCamera, ReflectsEyeAndLookAtInTheWaterPlane)
{
    struct case_t {
        const char* name;
        D3DXVECTOR3 point, normal;
    };
    const float tilt = 0.3f;
    const case_t cases[] = {
        {"level", {0, -1, 0}, {0, 1, 0}},
        {"tilted", {1, 0.5f, -2}, {0, std::cos(tilt), std::sin(tilt)}},
        {"leaning sideways", {0, 0, 0}, {std::sin(0.5f), std::cos(0.5f), 0}},
    };
    const D3DXVECTOR3 eye(2, 6, -8), look_at(1, 0.5f, 3);
    for (const case_t& c : cases) {
        const auto camera = scene::MirrorFieldCamera(eye, look_at, c.point, c.normal);
        // A mirror image lies as far behind the plane as the point before it, on its normal.
        const auto expect_mirrored = [&](const D3DXVECTOR3& original, const D3DXVECTOR3& image, const char* what) {
            const D3DXVECTOR3 from = original - c.point, to = image - c.point;
            EXPECT_NEAR(D3DXVec3Dot(&to, &c.normal), -D3DXVec3Dot(&from, &c.normal), 1e-4f) << c.name << " " << what;
            const D3DXVECTOR3 across = (original - image);
            D3DXVECTOR3 side;
            D3DXVec3Cross(&side, &across, &c.normal);
            EXPECT_NEAR(D3DXVec3Length(&side), 0, 1e-4f) << c.name << " " << what << " moves along the normal only";
        };
        expect_mirrored(eye, camera.eye, "eye");
        expect_mirrored(look_at, camera.look_at, "look-at point");
        // The up vector mirrored through the normal's line: the projection's flip turns it back.
        const D3DXVECTOR3 y(0, 1, 0);
        const D3DXVECTOR3 expected_up = c.normal * (2 * D3DXVec3Dot(&y, &c.normal)) - y;
        EXPECT_NEAR(camera.up.x, expected_up.x, 1e-5f) << c.name;
        EXPECT_NEAR(camera.up.y, expected_up.y, 1e-5f) << c.name;
        EXPECT_NEAR(camera.up.z, expected_up.z, 1e-5f) << c.name;
    }
}

TEST(GlareRectangles, ZoomForOneDirectionAndDiagonalStreaksForFour)
{
    const scene::float_rect_t frame{100, 50, 300, 150};
    const scene::glare_rectangles_t zoom{frame, 1, 2, 0.1f, 640, 480};
    // Step k grows by k / 2 x 0.1 x 640 / 2 sideways and k / 2 x 0.1 x 480 / 2 up and down.
    const std::vector<scene::float_rect_t> grown = {{84, 38, 316, 162}, {68, 26, 332, 174}};
    ASSERT_EQ(zoom.count(), int(grown.size()));
    for (std::size_t i = 0; i < grown.size(); ++i)
        for (std::size_t e = 0; e < 4; ++e)
            EXPECT_NEAR(zoom[int(i)][e], grown[i][e], 1e-3f) << "zoom step " << i << " edge " << e;

    const scene::glare_rectangles_t star{frame, 4, 1, 0.1f, 640, 480};
    ASSERT_EQ(star.count(), 4);
    const float dx = 0.1f * 640 * std::numbers::sqrt2_v<float> / 2, dy = 0.1f * 480 * std::numbers::sqrt2_v<float> / 2;
    // 45, 135, 225 and 315 degrees: one horizontal and one vertical edge move each time.
    const std::vector<scene::float_rect_t> streaks = {{100, 50, 300 + dx, 150 + dy},
                                                      {100 - dx, 50, 300, 150 + dy},
                                                      {100 - dx, 50 - dy, 300, 150},
                                                      {100, 50 - dy, 300 + dx, 150}};
    for (std::size_t i = 0; i < streaks.size(); ++i)
        for (std::size_t e = 0; e < 4; ++e)
            EXPECT_NEAR(star[int(i)][e], streaks[i][e], 1e-3f) << "direction " << i << " edge " << e;
    // With more steps, each direction's streaks come together, shortest first.
    const scene::glare_rectangles_t long_star{frame, 4, 2, 0.1f, 640, 480};
    ASSERT_EQ(long_star.count(), 8);
    const std::vector<scene::float_rect_t> first_two = {{100, 50, 300 + dx / 2, 150 + dy / 2},
                                                        {100, 50, 300 + dx, 150 + dy}};
    for (std::size_t i = 0; i < first_two.size(); ++i)
        for (std::size_t e = 0; e < 4; ++e)
            EXPECT_NEAR(long_star[int(i)][e], first_two[i][e], 1e-3f) << "step " << i << " edge " << e;
    for (std::size_t e = 0; e < 4; ++e)
        EXPECT_NEAR(long_star[7][e], streaks[3][e], 1e-3f) << "last streak edge " << e;
    EXPECT_EQ((scene::glare_rectangles_t{frame, 4, 0, 0.1f, 640, 480}.count()), 0);
}

} // namespace
} // namespace orvane::test
