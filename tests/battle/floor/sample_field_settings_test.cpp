// The sample floor's field settings read through the scene layer's field loader: the floor
// set-up finds the camera, perspective, light, ambient, fog, background, sky, glare and shadow map of
// "grotto_env.txt" in its setting instead of its own replacements.
#include "core/display_aspect.h"
#include "core/field_camera.h"
#include "sample_dungeon.h"
#include "scene/field_port/scene_field_loader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane::test {
namespace {

constexpr float degree = 0.017453292f;

class SampleFieldSettings : public SampleDungeon {
protected:
    void SetUp() override
    {
        SampleDungeon::SetUp();
        scene::install_scene_field_loader(); // in place of the recording loader
    }
};

TEST_F(SampleFieldSettings, TheFloorReadsTheSettingsOfItsText)
{
    // "@camera 0 0 0 0 50 70", "@perspective 25 1 2000", "@light 255 240 220 45 -60",
    // "@ambient 64 64 72", "@fog 60 200 16 16 24".
    ASSERT_EQ(battle::init_floor(1001, 0, 0, false), 0x25000001);
    ASSERT_TRUE(battle::initialize(false, true));
    battle::system_t& system = *battle::current_system();
    ASSERT_TRUE(system.load_stratum(false));
    const core::SFieldSetting& s = system.implement->field.definition;

    EXPECT_EQ(s.camera.values, (std::array<float, 6>{0, 0, 0, 0, 50 * degree, 70}));
    EXPECT_EQ(s.perspective[graphic::_FLDPERS::fov], core::field_of_view_for_aspect(25 * degree, core::display_aspect()));
    EXPECT_EQ(s.perspective[graphic::_FLDPERS::near_z], 1.0f);
    EXPECT_EQ(s.perspective[graphic::_FLDPERS::far_z], 2000.0f);
    EXPECT_EQ(s.light_enabled[0], 1);
    EXPECT_FLOAT_EQ(s.lights[0].Diffuse.g, 240 / 255.0f);
    EXPECT_FLOAT_EQ(s.lights[0].Ambient.b, 0.1f * 220 / 255.0f);
    const float a = 45 * degree, e = -60 * degree; // the sun shines down onto the floor
    EXPECT_NEAR(s.lights[0].Direction.x, std::cos(a) * std::cos(e), 1e-6);
    EXPECT_NEAR(s.lights[0].Direction.y, std::sin(e), 1e-6);
    EXPECT_EQ(s.ambient, 0xFF404048u);
    EXPECT_EQ(s.fog, 1);
    EXPECT_EQ(s.fog_start, 60.0f);
    EXPECT_EQ(s.fog_end, 200.0f);
    EXPECT_EQ(s.fog_color, 0xFF101018u);
    // "@bg_image grotto\chasm.png 40 40", "@bg_color 64 68 84", "@bg_form landscape -30",
    // "@sky grotto\sky.png 0.02 0.01", "@glare 0.3 0 0.05 1 2", "@shadowmap 0.6 0.01".
    EXPECT_EQ(s.bg_image, "grotto\\chasm.png");
    EXPECT_EQ(s.bg_color, 0xFF404454u);
    EXPECT_EQ(s.bg_form, 3);
    EXPECT_EQ(s.bg_form_value, -30.0f);
    EXPECT_EQ(s.sky_image, "grotto\\sky.png");
    EXPECT_FLOAT_EQ(s.sky_scroll_u, 0.02f);
    EXPECT_EQ(s.glare_directions, 1);
    EXPECT_EQ(s.glare_steps, 2);
    EXPECT_FLOAT_EQ(s.glare_intensity, 0.3f);
    EXPECT_FLOAT_EQ(s.shadow_map[0], 0.6f);
    EXPECT_FLOAT_EQ(s.shadow_map[1], 0.01f);
    battle::release_process();
}

} // namespace
} // namespace orvane::test
