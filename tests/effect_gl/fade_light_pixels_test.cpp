// The screen fade over the whole back buffer at points of its envelope, and an effect point light
// lighting a floor up to its range and not beyond.
#include "effect/toolkit/effect_lights.h"
#include "effect/toolkit/fades.h"
#include "effect_gl_fixture.h"

#include <cmath>
#include <vector>

namespace orvane::test {
namespace {

class EffectFadePixels : public effect_gl_test {};

TEST_F(EffectFadePixels, the_screen_fade_covers_the_screen_by_its_envelope)
{
    efEffect::CScreenFade* fade = efEffect::SpawnScreenFade(1.0, 0.25, 0.75, 0xFFFF0000);
    UpdateEffects(0);
    struct case_t {
        double time;
        // trunc(255 x envelope): 0.4 at 0.1 s and at 0.9 s, 1 while holding.
        int alpha;
    };
    for (const case_t& c : {case_t{0.1, 102}, case_t{0.5, 255}, case_t{0.9, 102}}) {
        SCOPED_TRACE(c.time);
        fade->time = c.time;
        begin_scene(0xFFFFFFFF);
        DrawEffectLayer(8, -1);
        end_scene();
        // Red over white by the alpha: red stays full, green and blue fall by it.
        const int rest = 255 - (255 * c.alpha + 127) / 255;
        const D3DCOLOR expected = 0xFF0000u | D3DCOLOR(rest) << 8 | D3DCOLOR(rest);
        for (const POINT p : {POINT{0, 0}, POINT{320, 180}, POINT{639, 359}})
            expect_colour(at(int(p.x), int(p.y)), expected, 2, "across the screen");
    }
    fade->time = 0.95;
    EffectFrameTime = 0.05;
    EXPECT_FALSE(UpdateEffect(fade)) << "over at its lifetime";
    EffectFrameTime = 0;
}

struct lit_vertex_t {
    float x, y, z;
    float nx, ny, nz;
};

class EffectLightPixels : public effect_gl_test {
protected:
    void TearDown() override
    {
        for (DWORD index = 0; index < 8; ++index)
            device->LightEnable(index, FALSE);
        effect_gl_test::TearDown();
    }

    // A floor at y = 0 from x0 to x1 and z0 to z1 in cells of a quarter unit, lit per vertex.
    void floor(float x0, float x1, float z0, float z1)
    {
        constexpr float cell = 0.25f;
        std::vector<lit_vertex_t> v;
        for (float x = x0; x < x1; x += cell)
            for (float z = z0; z < z1; z += cell) {
                const lit_vertex_t a{x, 0, z, 0, 1, 0}, b{x + cell, 0, z, 0, 1, 0}, c{x, 0, z + cell, 0, 1, 0},
                    d{x + cell, 0, z + cell, 0, 1, 0};
                v.insert(v.end(), {a, c, b, b, c, d});
            }
        device->SetTexture(0, nullptr);
        device->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL);
        device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, UINT(v.size() / 3), v.data(), sizeof(lit_vertex_t));
    }
};

TEST_F(EffectLightPixels, an_effect_point_light_lights_the_floor_inside_its_range_and_not_beyond)
{
    look({4, 12, -12}, {4, 0, 0});
    const D3DXVECTOR3 light_at(0, 2, 0);
    const float strength = 500;
    efEffect::CAutoLight* timer = efEffect::SpawnLight(light_at, {strength, strength, strength, 1}, 1, 0.1, 5, 0.1);
    efEffect::CLight* light = timer->light;
    light->time = 0.1; // fully risen: radius 1, range pi squared
    ASSERT_TRUE(light->Update(0));

    begin_scene(0xFF000000);
    device->SetRenderState(D3DRS_LIGHTING, TRUE);
    device->SetRenderState(D3DRS_AMBIENT, 0);
    device->SetRenderState(D3DRS_SPECULARENABLE, FALSE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
    D3DMATERIAL9 material{};
    material.Diffuse = {1, 1, 1, 1};
    device->SetMaterial(&material);
    ApplyEffectLights();
    ASSERT_EQ(light->deviceIndex, 1);
    floor(-4, 14, -4, 4);
    end_scene();

    const float range = light->light.Range;
    // Diffuse white floor: strength x cos(angle to the light) / (a0 + a1 d + a2 d squared).
    const auto expected_level = [&](float x) {
        const float height = light_at.y, d = std::sqrt(x * x + height * height);
        if (d > range)
            return 0;
        const float lit = strength * (height / d) /
                          (light->light.Attenuation0 + light->light.Attenuation1 * d + light->light.Attenuation2 * d * d);
        return int(std::lround(std::min(lit, 1.0f) * 255));
    };
    ASSERT_GT(expected_level(8), 40) << "the fixture's light reaches well into its range";
    for (float x : {8.0f, 9.0f, 10.5f, 12.0f}) {
        SCOPED_TRACE(x);
        const POINT p = screen_of({x, 0, 0});
        const int level = expected_level(x);
        expect_colour(at(int(p.x), int(p.y)), D3DCOLOR(level) * 0x010101u, 8, "on the floor");
    }
    const POINT below = screen_of({0, 0, 0});
    expect_colour(at(int(below.x), int(below.y)), 0xFFFFFF, 0, "saturated below the light");
}

} // namespace
} // namespace orvane::test
