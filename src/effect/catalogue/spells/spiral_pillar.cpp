#include "effect/catalogue/spells/spiral_pillar.h"

#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/skills/upper.h"
#include "effect/catalogue/support/cure_bad_status.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr float pi = 3.1415927f;

constexpr int wind_rings = 100;
constexpr float pillar_height = 12.0f;
constexpr int strands = 30;
constexpr int crosses_per_strand = 50;
constexpr double strand_stagger = 0.05;
constexpr double cross_stagger = 0.007;
constexpr double spiral_rise_time = 1.7;

// One twinkling cross of the spiral: it falls one to two units while it turns and blinks ten
// times between its colour's alpha and a drawn one.
void spiral_cross(const D3DXVECTOR3& point, double delay)
{
    const double lifetime = 1.0 + 0.6 * effect_unit();
    const float size = (0.4f + 0.6f * effect_unit()) * 0.6f;
    const float rho = effect_turn * effect_unit();
    SBillboardDesc desc = quad_desc(point, size, size, 0xC86464C8u);
    desc.rotation = rho;
    CBillboard* cross = hand_over("cross_00", new CBillboard(desc, lifetime, 5));
    if (!cross)
        return;
    cross->positionTween = {&TweenLerp3, &EaseSquare, point + D3DXVECTOR3(0.0f, -1.0f - effect_unit(), 0.0f), {}};
    const float sigma = (effect_word() & 1u) != 0 ? -1.0f : 1.0f;
    cross->rotationTween = {&TweenLerp, &EaseLinear, rho + sigma * (2.0f * pi - pi * effect_unit()), 0.0f};
    const std::uint32_t twinkle = (128u + effect_word() % 127u) * 200u / 255u;
    cross->alphaTween = {&TweenLerp, &EaseAbsSin10, float(twinkle) / 255.0f, 0.0f};
    cross->timeScale = 1.5;
    cross->age = delayed_start(delay);
}

// Channels of the circle's colour: clamped bytes of 0..1 values, rounded.
std::uint32_t circle_colour(float red, float green)
{
    return 0xC8000000u | rounded_unit_byte(red) << 16 | rounded_unit_byte(green) << 8 | 0x32u;
}

void upper_column(const D3DXVECTOR3& at, std::uint32_t colour, float scale, double delay)
{
    auto* column = new CUpper(at, colour, 1.0f, false, 5, scale);
    column->time = delayed_start(delay);
}

} // namespace

void SpawnSpiralPillar(const D3DXVECTOR3& position, float scale)
{
    for (int k = 0; k < wind_rings; ++k) {
        const float f = float(k) / float(wind_rings);
        const float w = (4.0f + 2.0f * effect_unit()) * scale;
        for (int j = 0; j < 2; ++j)
            if (CPrimitive* ring = SpawnWindSwirl(position + D3DXVECTOR3(0.0f, pillar_height * f, 0.0f), 0x3CFFFFFFu,
                                                  0.5, w, 4.0f * w, 2))
                ring->age = delayed_start(f + 0.3 * j);
    }
    for (int m = 0; m < strands; ++m) {
        const float alpha = effect_turn * effect_unit();
        const float radius = 11.0f * (0.8f + 0.4f * effect_unit());
        for (int n = 0; n < crosses_per_strand; ++n) {
            const double tau = strand_stagger * m + cross_stagger * n;
            const float h = float(tau / spiral_rise_time);
            const float beta = alpha + 3.0f * pi * float(0.003 * n / spiral_rise_time);
            D3DXVECTOR3 offset(radius * std::cos(beta), 0.0f, radius * std::sin(beta));
            if (effect_nonnegative() % 2 == 0)
                offset = -offset;
            spiral_cross(position + offset + D3DXVECTOR3(0.0f, pillar_height * h, 0.0f), tau);
        }
    }
    for (int i = 0; i < 2; ++i)
        new CCureBadStatus(position + D3DXVECTOR3(0.0f, 3.6f * i, 0.0f), 0x78FFFFFFu, 16.0f * scale, 2.0f * scale,
                           delayed_start(0.5 * i));
    play_sound("ef048");
    play_sound("ef071");
    play_sound("ef075");
    play_sound("ef108", 0.3);
    play_sound("ef112", 0.3);
    play_sound("ef121");
}

void SpawnUpper_423(const D3DXVECTOR3& position, float scale)
{
    const float reach = 16.0f * scale;
    CPrimitive* circle = hand_over("magic_00", new CPrimitive(quad_desc(position, reach, reach, 0xC8C83232u), 5, true,
                                                              D3DXVECTOR3(0.0f, 1.0f, 0.0f), 2.5));
    if (circle) {
        circle->colorTween = {&TweenLerp4, &EaseLinear, ColorToFloat4(0xC832C832u), {}};
        circle->alphaTween = {&TweenEnvelope, &EaseLinear, 0.4f, 0.8f};
    }
    // The points of a five-pointed star in drawing order.
    constexpr float star[] = {0.5f * pi, 1.7f * pi, 0.9f * pi, 2.1f * pi, 1.3f * pi};
    for (int k = 0; k <= 10; ++k) {
        const float f = float(k) / 10.0f;
        const float r = f * reach;
        const std::uint32_t colour = circle_colour(0.7843138f, 0.1960784f + 0.1176471f * f);
        for (const float a : star)
            upper_column(position + D3DXVECTOR3(std::cos(a) * r, 0.0f, std::sin(a) * r), colour, scale, 0.5 * f);
    }
    for (int m = 0; m <= 50; ++m) {
        const float g = float(m) / 50.0f;
        const std::uint32_t colour = circle_colour(0.7843138f - 0.5882353f * g, 0.1960784f + 0.5882353f * g);
        const float phi = 0.5f * pi + g * 2.0f * pi;
        const D3DXVECTOR3 offset(std::cos(phi) * reach, 0.0f, std::sin(phi) * reach);
        upper_column(position + offset, colour, scale, 0.04 * m);
        upper_column(position - offset, colour, scale, 0.04 * m);
    }
    for (const double delay : {0.0, 0.15}) {
        play_sound("ef064", delay);
        play_sound("ef109", delay);
        play_sound("ef802", delay);
    }
    play_sound("ef104");
    play_sound("ef104", 0.5);
}

} // namespace efEffect
