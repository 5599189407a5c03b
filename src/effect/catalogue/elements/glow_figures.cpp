#include "effect/catalogue/elements/glow_figures.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_view.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr float glow_figure_pi = 3.1415927f;
constexpr int glow_sphere_rows = 30;
constexpr int glow_sphere_meridians = 6;
constexpr double glow_sphere_light_up = 0.4;
constexpr double glow_sphere_life = 1.6;
constexpr int glow_halo_glows = 60;
constexpr double glow_halo_life = 0.6;
constexpr int glow_figure_rings = 3;

struct glow_figure_colours_t {
    std::uint32_t sphere;
    std::uint32_t halo;
};

// Variants 1 to 7, then the colour of every other variant.
constexpr glow_figure_colours_t glow_figure_palette[] = {
    {0xE6C83232u, 0xE6C83232u}, {0xFF3232C8u, 0xFF3232C8u}, {0xA064F064u, 0xA064F064u},
    {0xA0969632u, 0xA0969632u}, {0xF0643296u, 0xF0643296u}, {0xB4C86432u, 0xB4C86432u},
    {0xA0FFFFFFu, 0xFF3232C8u}, {0xA0FFFFFFu, 0xA06464C8u},
};
constexpr std::int32_t glow_figure_other = 8;

// A glow lighting up over the first tenth of its life and fading over the last; the depth test stays.
CBillboard* glow_figure_glow(const D3DXVECTOR3& at, float scale, std::uint32_t colour, double lifetime)
{
    CBillboard* glow = hand_over("ball_02", new CBillboard(quad_desc(at, 0.2f * scale, 0.2f * scale, colour), lifetime, 5));
    if (glow)
        glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.9f};
    return glow;
}

// A ring of the scale's half size shown or hidden at random on every update.
void glow_figure_blinking_ring(const D3DXVECTOR3& position, float scale, std::uint32_t colour, double lifetime,
                               bool depthTest, double startAge)
{
    CBillboard* ring = hand_over("circle_11", new CBillboard(quad_desc(position, scale, scale, colour), lifetime, 5));
    if (!ring)
        return;
    ring->alphaTween = {&TweenEnvelope, &EaseBlink, 0.0f, 1.0f};
    ring->depthTest = depthTest;
    ring->age = startAge;
}

} // namespace

std::uint32_t glow_figure_colour(glow_figure figure, std::int32_t variant)
{
    const std::int32_t row = variant >= 1 && variant < glow_figure_other ? variant : glow_figure_other;
    const glow_figure_colours_t& colours = glow_figure_palette[row - 1];
    return figure == glow_figure::sphere ? colours.sphere : colours.halo;
}

void SpawnGlowSphere(const D3DXVECTOR3& position, std::int32_t variant, float scale)
{
    const std::uint32_t colour = glow_figure_colour(glow_figure::sphere, variant);
    for (int i = 0; i < glow_sphere_rows; ++i) {
        const float f = float(i) / float(glow_sphere_rows);
        const float elevation = glow_figure_pi * f - glow_figure_pi / 2;
        const double delay = glow_sphere_light_up * f;
        for (int k = 0; k < glow_sphere_meridians; ++k) {
            const float azimuth = float(k) * glow_figure_pi / 3;
            const D3DXVECTOR3 direction(std::cos(elevation) * std::cos(azimuth), std::sin(elevation),
                                        std::cos(elevation) * std::sin(azimuth));
            if (CBillboard* glow = glow_figure_glow(position + direction * scale, scale, colour, glow_sphere_life - delay))
                glow->age = -delay;
        }
    }
    for (int i = 0; i < glow_figure_rings; ++i)
        glow_figure_blinking_ring(position, scale, colour, 1.2, false, -glow_sphere_light_up);
    play_sound("ef048");
    play_sound("ef075b");
    play_sound("ef228", glow_sphere_light_up);
    play_sound("ef109b", glow_sphere_light_up);
}

void SpawnGlowHalo(const D3DXVECTOR3& position, std::int32_t variant, float scale)
{
    const std::uint32_t colour = glow_figure_colour(glow_figure::halo, variant);
    const D3DXMATRIX facing = EffectViewFacing();
    for (int k = 0; k < glow_halo_glows; ++k) {
        const float angle = 2 * glow_figure_pi * float(k) / float(glow_halo_glows);
        const D3DXVECTOR3 around(std::sin(angle), std::cos(angle), 0);
        D3DXVECTOR3 direction;
        D3DXVec3TransformNormal(&direction, &around, &facing);
        glow_figure_glow(position + direction * scale, scale, colour, glow_halo_life);
    }
    for (int i = 0; i < glow_figure_rings; ++i)
        glow_figure_blinking_ring(position, scale, colour, glow_halo_life, true, 0.0);
}

} // namespace efEffect
