// The field frame on the GL device: the pipe background turns with the camera's yaw, the sphere
// with its pitch, the landscape covers the frame up to its horizon, the background fills what
// the floor leaves in whatever order it is drawn, the glare brightens the
// dark around a white square, the field's brightness darkens the lit floor, and the reflection
// target mirrors what lies above the water.
#include "device/d3d/resources/d3d_texture.h"
#include "field_gl_fixture.h"
#include "scene/field/field_background.h"
#include "scene/field/field_brightness.h"
#include "scene/field/field_frame.h"

#include <algorithm>
#include <numbers>

namespace orvane::test {
namespace {

using scene::field_render_state;
using scene::SFieldRenderState;
namespace background = scene::field_background;

constexpr D3DCOLOR pure_red = 0xFF0000, pure_blue = 0x0000FF, pure_green = 0x00FF00, pure_yellow = 0xFFFF00;

class FieldFramePixels : public field_gl_test {
protected:
    void SetUp() override
    {
        open(320, 240);
        setting.bg_color = 0xFFFFFFFF;
        setting.perspective[graphic::_FLDPERS::fov] = std::numbers::pi_v<float> / 2;
        setting.perspective[graphic::_FLDPERS::aspect] = 320.0f / 240.0f;
        saved_glare_ = settings.glare_enable;
    }
    void TearDown() override
    {
        settings.glare_enable = saved_glare_;
        field_gl_test::TearDown();
    }

    // An 8 x 8 background image of two halves, side by side or one over the other.
    void background_image(D3DCOLOR first, D3DCOLOR second, bool side_by_side)
    {
        const auto bytes = [](D3DCOLOR c) {
            return std::array<std::uint8_t, 4>{std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c), 255};
        };
        png("background.png", 8, [&](int x, int y) { return bytes((side_by_side ? x : y) < 4 ? first : second); });
        D3DTexture*& image = field_render_state().textures[SFieldRenderState::background];
        ASSERT_EQ(D3D_LoadTexture((folder / "background.png").string().c_str(), &image, 0, D3DFMT_UNKNOWN,
                                  D3DPOOL_MANAGED),
                  S_OK);
        field_render_state().features |= scene::field_feature::background;
    }
    target_pixels frame(const D3DXVECTOR3& eye, const D3DXVECTOR3& look_at)
    {
        begin_frame(eye, look_at);
        device->SetRenderState(D3DRS_FOGENABLE, FALSE);
        EXPECT_EQ(scene::DrawFieldMap(nullptr, &setting, nullptr, map), 0);
        EXPECT_EQ(device->EndScene(), S_OK);
        return read_render_target(device);
    }

    // A white square of two units facing the camera at the origin, as the field's only model,
    // its material "white" bound to the material text.
    bool white_square(const std::string& material_text = "")
    {
        solid_png("white.png", {255, 255, 255, 255});
        const std::string source = "frame Top\nmesh Square\nmaterial white 1 1 1 1 white.png\n"
                                   "vertex -1 -1 0 0 0 -1 0 1\nvertex -1 1 0 0 0 -1 0 0\n"
                                   "vertex 1 1 0 0 0 -1 1 0\nvertex 1 -1 0 0 0 -1 1 1\nface 0 0 1 2 3\n";
        if (!load("square", source, material_text))
            return false;
        scene::CModel::UpdateGroupLayerTable();
        return true;
    }

    core::SFieldSetting setting;

private:
    std::uint32_t saved_glare_ = 1;
};

TEST_F(FieldFramePixels, APipeBackgroundTurnsWithTheCamerasYaw)
{
    background_image(pure_red, pure_blue, true);
    setting.bg_form = background::pipe;
    // A quarter turn of view shows a quarter of the image: its left half looking along +z, its
    // right half looking back.
    EXPECT_EQ(frame({0, 0, 0}, {0, 0, 1}).at(160, 120) & 0xFFFFFF, pure_red);
    EXPECT_EQ(frame({0, 0, 0}, {0, 0, -1}).at(160, 120) & 0xFFFFFF, pure_blue);
}

TEST_F(FieldFramePixels, ASphereBackgroundFollowsTheCamerasPitch)
{
    background_image(pure_green, pure_yellow, false);
    setting.bg_form = background::sphere;
    const target_pixels level = frame({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(level.at(160, 30) & 0xFFFFFF, pure_green) << "the image's upper half above the horizon";
    EXPECT_EQ(level.at(160, 210) & 0xFFFFFF, pure_yellow);
    const target_pixels down = frame({0, 0, 0}, {0, -std::sqrt(3.0f), 1});
    EXPECT_EQ(down.at(160, 30) & 0xFFFFFF, pure_yellow) << "looking down shows the lower half";
}

TEST_F(FieldFramePixels, TheLandscapeCoversTheFrameUpToItsHorizon)
{
    background_image(pure_green, pure_green, true);
    setting.bg_form = background::landscape;
    setting.bg_color = 0xFFFFFFFF;
    // Looking ahead and slightly down: ground below the horizon, the clear colour above it.
    const target_pixels ahead = frame({0, 5, -10}, {0, 0, 0});
    EXPECT_EQ(ahead.at(160, 5) & 0xFFFFFF, 0xFFFFFFu & 0xFFFFFF);
    EXPECT_EQ(ahead.at(160, 235) & 0xFFFFFF, pure_green);
    // Looking down steeply the horizon lies above the frame: the ground covers all of it.
    const target_pixels down = frame({0, 30, -1}, {0, 0, 0});
    for (const auto& [x, y] : {std::pair{2, 2}, {317, 2}, {160, 120}, {2, 237}, {317, 237}})
        EXPECT_EQ(down.at(x, y) & 0xFFFFFF, pure_green) << x << " " << y;
    // Looking up the horizon lies below the frame: nothing of the ground is drawn.
    const target_pixels up = frame({0, 1, 0}, {0, 20, 5});
    for (const auto& [x, y] : {std::pair{2, 2}, {160, 120}, {317, 237}})
        EXPECT_EQ(up.at(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << " " << y;
}

TEST_F(FieldFramePixels, TheBackgroundFillsWhatTheFloorLeavesWhicheverFacesTheFrameBeforeCulled)
{
    // The background waits behind a floor that writes its depth; a floor subset that writes
    // none, or is drawn without the depth test, has it drawn first. Either way the white square
    // stands in front of it, and a cull mode left by a pass before (a mirrored view culls the
    // other faces) takes nothing away.
    const struct {
        const char* material_text;
        DWORD cull_before;
    } cases[] = {{"", D3DCULL_CCW},
                 {"", D3DCULL_CW},
                 {"@material white @zwrite false", D3DCULL_CCW},
                 {"@material white @zwrite false", D3DCULL_CW},
                 {"@material white @zenable false", D3DCULL_CW}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("material text \"") + c.material_text + "\", cull " + std::to_string(c.cull_before));
        field_render_state() = {};
        ASSERT_TRUE(white_square(c.material_text));
        background_image(pure_red, pure_red, true);
        setting.bg_form = background::flat;
        begin_frame({0, 0, -5}, {0, 0, 0});
        device->SetRenderState(D3DRS_LIGHTING, FALSE);
        device->SetRenderState(D3DRS_FOGENABLE, FALSE);
        device->SetRenderState(D3DRS_CULLMODE, c.cull_before);
        EXPECT_EQ(scene::DrawFieldMap(nullptr, &setting, nullptr, map), 0);
        EXPECT_EQ(device->EndScene(), S_OK);
        const target_pixels screen = read_render_target(device);
        EXPECT_EQ(screen.at(160, 120) & 0xFFFFFF, 0xFFFFFFu) << "the square";
        for (const auto& [x, y] : {std::pair{2, 2}, {317, 2}, {2, 237}, {317, 237}})
            EXPECT_EQ(screen.at(x, y) & 0xFFFFFF, pure_red) << "the background at " << x << " " << y;
        EXPECT_FALSE(field_render_state().background_behind_floor) << "nothing left waiting";
    }
}

TEST_F(FieldFramePixels, TheGlareBrightensTheDarkAroundAWhiteSquare)
{
    ASSERT_TRUE(white_square());
    setting.bg_color = 0xFF000000;
    setting.glare_intensity = 2.0f;
    setting.glare_length = 0.1f;
    setting.glare_directions = 4;
    setting.glare_steps = 2;
    settings.glare_enable = 1;
    const auto lit_frame = [&] {
        begin_frame({0, 0, -5}, {0, 0, 0});
        device->SetRenderState(D3DRS_LIGHTING, FALSE);
        device->SetRenderState(D3DRS_FOGENABLE, FALSE);
        scene::DrawFieldMap(nullptr, &setting, nullptr, map);
        EXPECT_EQ(device->EndScene(), S_OK);
        return read_render_target(device);
    };
    const target_pixels with_glare = lit_frame();
    ASSERT_NE(field_render_state().textures[SFieldRenderState::glare], nullptr);
    settings.glare_enable = 0;
    const target_pixels plain = lit_frame();
    ASSERT_EQ(field_render_state().textures[SFieldRenderState::glare], nullptr);

    // The square's corner toward the lower right, then a little beyond it along the streak.
    const auto [cx, cy] = pixel_of(D3DXVECTOR3(1, -1, 0));
    EXPECT_EQ(plain.at(cx + 6, cy + 6) & 0xFFFFFF, 0u) << "dark beside the square without glare";
    EXPECT_GT(channel(with_glare.at(cx + 6, cy + 6), 8), 20) << "the streak reaches past the corner";
    EXPECT_LT(channel(with_glare.at(2, 2), 8), 10) << "the far corner of the frame stays dark";
    EXPECT_GT(channel(plain.at(160, 120), 8), 250);
    EXPECT_GT(channel(with_glare.at(160, 120), 8), 200) << "the square itself stays bright";
}

TEST_F(FieldFramePixels, TheFieldsBrightnessDarkensTheLitFloor)
{
    ASSERT_TRUE(white_square());
    setting.bg_color = 0xFF000000;
    const auto lit_frame = [&](float brightness) {
        scene::field_brightness() = brightness;
        begin_frame({0, 0, -5}, {0, 0, 0});
        light_white_into_the_screen();
        device->SetRenderState(D3DRS_AMBIENT, 0xFF404040);
        device->SetRenderState(D3DRS_FOGENABLE, FALSE);
        scene::DrawFieldMap(nullptr, &setting, nullptr, map);
        EXPECT_EQ(device->EndScene(), S_OK);
        D3DLIGHT9 after{};
        device->GetLight(0, &after);
        EXPECT_EQ(after.Diffuse.r, 1.0f) << "the light is the scene's again";
        DWORD ambient = 0;
        device->GetRenderState(D3DRS_AMBIENT, &ambient);
        EXPECT_EQ(ambient, 0xFF404040u);
        return read_render_target(device);
    };
    const int bright = channel(lit_frame(1.0f).at(160, 120), 8);
    const int dimmed = channel(lit_frame(0.25f).at(160, 120), 8);
    const int dark = channel(lit_frame(0.0f).at(160, 120), 8);
    scene::field_brightness() = 1.0f;
    EXPECT_GT(bright, 240);
    EXPECT_GT(dimmed, 40);
    EXPECT_LT(dimmed, 100) << "light and ambient a quarter";
    EXPECT_LT(dark, 4);
}

TEST_F(FieldFramePixels, ASquareAboveTheWaterIsMirroredInTheReflectionAndOneBelowItIsClippedAway)
{
    solid_png("red.png", {255, 0, 0, 255});
    solid_png("green.png", {0, 255, 0, 255});
    // Two squares facing the camera: red above the water plane y = 0, green below it.
    const std::string source = "frame Top\nmesh Squares\nmaterial red 1 1 1 1 red.png\nmaterial green 1 1 1 1 green.png\n"
                               "vertex -1 1 0 0 0 -1 0 1\nvertex -1 3 0 0 0 -1 0 0\n"
                               "vertex 1 3 0 0 0 -1 1 0\nvertex 1 1 0 0 0 -1 1 1\n"
                               "vertex -1 -3 0 0 0 -1 0 1\nvertex -1 -1 0 0 0 -1 0 0\n"
                               "vertex 1 -1 0 0 0 -1 1 0\nvertex 1 -3 0 0 0 -1 1 1\n"
                               "face 0 0 1 2 3\nface 1 4 5 6 7\n";
    scene::CModel* squares = load("squares", source, "");
    ASSERT_NE(squares, nullptr);
    // The squares stand for water in the view: the reflection is drawn over the part they cover.
    scene::bounds_of(squares->mesh)->water = true;
    scene::CModel::UpdateGroupLayerTable();
    SFieldRenderState& state = field_render_state();
    state.water_point = D3DXVECTOR3(0, 0, 0);
    state.water_normal = D3DXVECTOR3(0, 1, 0);
    D3DXPlaneFromPointNormal(&state.water_plane, &state.water_point, &state.water_normal);
    state.features |= scene::field_feature::reflection;
    const std::uint32_t saved_level = settings.reflect_level;
    settings.reflect_level = 2; // a quarter of the 256 base, doubled
    setting.bg_color = 0xFF0000FF;

    begin_frame({0, 2, -8}, {0, 0, 0});
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetRenderState(D3DRS_FOGENABLE, FALSE);
    const auto upper = pixel_of(D3DXVECTOR3(0, 2, 0));
    const auto lower = pixel_of(D3DXVECTOR3(0, -2, 0));
    scene::DrawFieldMap(nullptr, &setting, nullptr, map);
    const target_pixels screen = read_render_target(device);
    D3DTexture* reflection = state.textures[SFieldRenderState::reflection];
    ASSERT_NE(reflection, nullptr);
    ASSERT_EQ(reflection->tex_width, 128u);
    ASSERT_EQ(D3D_SetRenderTarget(reflection), S_OK);
    const target_pixels reflected = read_render_target(device);
    EXPECT_EQ(device->EndScene(), S_OK);
    settings.reflect_level = saved_level;

    // The reflection's clip plane is off again for the scene: both squares are on screen.
    EXPECT_EQ(screen.at(upper.first, upper.second) & 0xFFFFFF, pure_red);
    EXPECT_EQ(screen.at(lower.first, lower.second) & 0xFFFFFF, pure_green);
    // The reflection target covers the frame: a screen pixel at the same fraction of its sides.
    const auto in_reflection = [&](std::pair<int, int> pixel) {
        return reflected.at(pixel.first * 128 / 320, pixel.second * 128 / 240) & 0xFFFFFF;
    };
    EXPECT_EQ(in_reflection(lower), pure_red) << "the red square mirrored where the water shows it";
    EXPECT_EQ(in_reflection(upper), pure_blue) << "the clear colour above it";
    EXPECT_EQ(std::count_if(reflected.values.begin(), reflected.values.end(),
                            [](D3DCOLOR c) { return channel(c, 8) > 128; }),
              0)
        << "the green square below the water is clipped away";
}

} // namespace
} // namespace orvane::test
