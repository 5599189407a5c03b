// The colour helpers, the fog factor and the effect view taken from the application's camera.
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_view.h"
#include "probe_particle.h"

#include <bit>
#include <cmath>

namespace orvane::test {
namespace {

TEST(EffectColour, float_components_become_bytes_truncated_and_saturated)
{
    struct case_t {
        float r, g, b, a;
        std::uint32_t argb;
    };
    const case_t cases[] = {
        {1, 0, 0, 1, 0xFFFF0000},
        {0.5f, 0.25f, 1, 0.5f, 0x7F7F3FFF}, // 127.5 and 63.75 truncated
        {0, 0, 0, 0, 0},
        {1.2f, -0.5f, 0, 1, 0xFFFF0000},   // beyond 0..1: saturated, never into the next byte
        {NAN, 0, 0, 1, 0xFF000000},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(ColorFromFloat4(c.r, c.g, c.b, c.a), c.argb) << std::hex << c.argb;
}

TEST(EffectColour, premultiplying_scales_each_colour_byte_by_the_alpha)
{
    struct case_t {
        std::uint32_t in, out;
    };
    // 0xFF x 0x80 / 255 = 128, 0x80 x 0x80 / 255 = 64.25, 0x40 x 0x80 / 255 = 32.1.
    for (const case_t& c : {case_t{0x80FF8040, 0x80804020}, case_t{0xFF123456, 0xFF123456},
                            case_t{0x00FFFFFF, 0x00000000}, case_t{0x01FFFFFF, 0x01010101}})
        EXPECT_EQ(PremultiplyColor(c.in), c.out) << std::hex << c.in;
}

TEST(EffectColour, the_fog_factor_replaces_the_alpha_byte_by_mode)
{
    struct case_t {
        const char* name;
        std::int32_t mode;
        float density_or_start, end, depth;
        std::uint32_t colour, expected;
    };
    const double e = std::exp(1.0);
    const case_t cases[] = {
        {"linear half way", D3DFOG_LINEAR, 10, 110, 60, 0, 127u << 24},
        {"linear before the start", D3DFOG_LINEAR, 10, 110, 5, 0x123456, 0xFF123456},
        {"linear beyond the end", D3DFOG_LINEAR, 10, 110, 200, 0xFF123456, 0x00123456},
        {"exponential", D3DFOG_EXP, 0.5f, 0, 2, 0, std::uint32_t(255 / e) << 24},
        {"squared exponential", D3DFOG_EXP2, 0.5f, 0, 2, 0, std::uint32_t(255 / e) << 24},
        {"squared exponential farther", D3DFOG_EXP2, 0.5f, 0, 4, 0, std::uint32_t(255 / std::exp(4.0)) << 24},
        {"no mode", D3DFOG_NONE, 10, 110, 60, 0xAB123456, 0xAB123456},
        {"unknown mode", 7, 10, 110, 60, 0xAB123456, 0xAB123456},
    };
    for (const case_t& c : cases) {
        EffectFog fog;
        fog.fogOn = true;
        fog.fogMode = c.mode;
        fog.fogDensityOrStart = c.density_or_start;
        fog.fogEnd = c.end;
        EXPECT_EQ(FogFactor(fog, c.depth, c.colour), c.expected) << c.name;
    }
}

class EffectViewTest : public ParticleTest {
protected:
    // Outlives the effects, which the fixture deletes after the test.
    probe_log_t effects;
};

TEST_F(EffectViewTest, the_view_maps_the_viewport_and_reads_the_camera_and_fog)
{
    const D3DVIEWPORT9 viewport{100, 50, 640, 480, 0, 1};
    D3D_SetViewport(&viewport);
    D3D_SetPerspective(1.0f, 640.0f / 480.0f, 1, 100);
    D3D_SetCamera({0, 4, -3}, {0, 0, 0}, {0, 1, 0});
    const float start = 10, end = 110;
    device->SetRenderState(D3DRS_FOGENABLE, 1);
    device->SetRenderState(D3DRS_FOGTABLEMODE, D3DFOG_LINEAR);
    device->SetRenderState(D3DRS_FOGSTART, std::bit_cast<DWORD>(start));
    device->SetRenderState(D3DRS_FOGEND, std::bit_cast<DWORD>(end));
    RefreshEffectView();

    const EffectView& view = GetEffectView();
    EXPECT_EQ(view.valid, 1);
    // Normalised (0, 0) lands at the viewport's centre.
    EXPECT_FLOAT_EQ((0 + view.offsetX) * view.halfWidth, 420);
    EXPECT_FLOAT_EQ((view.offsetY - 0) * view.halfHeight, 290);
    // The eye is 5 from the target, looking down by asin(4 / 5) along +z.
    EXPECT_FLOAT_EQ(view.distance, 5);
    EXPECT_FLOAT_EQ(view.yaw, 0);
    EXPECT_FLOAT_EQ(view.pitch, std::asin(0.8f));
    EXPECT_NEAR(view.forward.y, -0.8f, 1e-6f);
    EXPECT_NEAR(view.forward.z, 0.6f, 1e-6f);
    EXPECT_NEAR(view.right.x, 1.0f, 1e-6f) << "looking along +z, right is +x";
    EXPECT_NEAR(view.right.y, 0.0f, 1e-6f);
    EXPECT_NEAR(view.right.z, 0.0f, 1e-6f);
    const D3DApp& app = *D3D_GetApp();
    EXPECT_FLOAT_EQ(view.pixelScale, app.projection._11 * 320) << "P11 x half the width for a perspective";
    const D3DXMATRIX product = app.view * app.projection;
    for (int k = 0; k < 16; ++k)
        EXPECT_FLOAT_EQ((&view.viewProj._11)[k], (&product._11)[k]) << k;
    EXPECT_TRUE(view.fog.fogOn);
    EXPECT_EQ(view.fog.fogMode, D3DFOG_LINEAR);
    EXPECT_EQ(view.fog.fogDensityOrStart, start);
    EXPECT_EQ(view.fog.fogEnd, end);
}

TEST_F(EffectViewTest, every_draw_pass_takes_the_view_and_marks_it_stale_at_its_end)
{
    effect::install_effect_view();
    new probe_effect(effects, "live", 0);
    UpdateEffects(0);
    D3D_SetCamera({0, 0, -7}, {0, 0, 0}, {0, 1, 0});
    std::uint16_t valid_while_drawing = 0;
    float distance_while_drawing = 0;
    static_cast<probe_effect*>(EffectSlots[0])->on_draw = [&] {
        valid_while_drawing = GetEffectView().valid;
        distance_while_drawing = GetEffectView().distance;
    };
    DrawEffectLayer(0, -1);
    EXPECT_EQ(valid_while_drawing, 1);
    EXPECT_FLOAT_EQ(distance_while_drawing, 7);
    EXPECT_EQ(GetEffectView().valid, 0);
}

} // namespace
} // namespace orvane::test
