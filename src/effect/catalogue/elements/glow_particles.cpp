#include "effect/catalogue/elements/glow_particles.h"

#include "effect/catalogue/elements/braked_throw.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/effect_draws.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace efEffect {
namespace {

constexpr double glow_lifetime = 1.0;
float glow_channel(std::uint32_t colour, int shift)
{
    return float((colour >> shift) & 0xFFu) / 255.0f;
}

struct glow_layer_t {
    std::uint32_t colour;
    std::uint32_t target;
    std::int32_t group;
};

// Ten points around the circle `lift` above the position, each with the layers' glows in order.
void spawn_glow_circle(const D3DXVECTOR3& position, float radius, float lift, float halfSize,
                       std::initializer_list<glow_layer_t> layers)
{
    for (int i = 0; i < 10; ++i) {
        const float a = effect_angle_below_turn();
        const D3DXVECTOR3 point = position + D3DXVECTOR3(radius * std::cos(a), lift, radius * std::sin(a));
        for (const glow_layer_t& layer : layers)
            SpawnGlowRise(point, halfSize, layer.colour, layer.target, layer.group, glow_lifetime);
    }
}

} // namespace

void SpawnGlowRise(const D3DXVECTOR3& position, float halfSize, std::uint32_t colour, std::uint32_t targetColour,
                   std::int32_t group, double lifetime)
{
    const float s = halfSize * (0.8f + 0.2f * effect_unit());
    const float rotation = effect_turn * effect_unit();
    const SBillboardDesc desc(position, s, s, rotation, colour, {0, 0, 1, 1});
    CBillboard* glow = hand_over("ball_02", new CBillboard(desc, lifetime, group));
    if (!glow)
        return;
    const braked_throw_t thrown = draw_braked_throw(halfSize, 5.0f, 7.5f, 4.5f);
    glow->positionTween = braked_motion(thrown, D3DXVECTOR3(0.0f, halfSize, 0.0f), lifetime);
    glow->sizeTween = {&TweenLerp2, &EaseLinear, {1.6f * s, 1.6f * s}, {}};
    glow->colorTween = {&TweenLerp4, &EaseLinear,
                        {glow_channel(targetColour, 16), glow_channel(targetColour, 8), glow_channel(targetColour, 0),
                         glow_channel(targetColour, 24)},
                        {}};
    glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.6f};
}

void SpawnAuraRedParticle(const D3DXVECTOR3& position, float radius, float halfSize)
{
    spawn_glow_circle(position, radius, 0.0f, halfSize, {{0x3CC85032, 0x00000000, 5}});
}

void SpawnAuraSmokeParticle(const D3DXVECTOR3& position, float radius, float halfSize)
{
    spawn_glow_circle(position, radius, 0.6f, halfSize, {{0x646464C8, 0x32000000, 2}, {0x1E6464C8, 0x00000000, 5}});
}

void SpawnAuraWateryParticle(const D3DXVECTOR3& position, float radius, float halfSize)
{
    spawn_glow_circle(position, radius, 0.0f, halfSize, {{0x506464C8, 0x00000000, 5}});
}

void SpawnAuraBlueSmokeParticle(const D3DXVECTOR3& position, float radius, float halfSize)
{
    spawn_glow_circle(position, radius, 0.6f, halfSize, {{0x643232C8, 0x32000000, 2}, {0x1E3232C8, 0x00000000, 5}});
}

void SpawnAuraPulseParticles(const D3DXVECTOR3& position, float radius, float halfSize, std::int32_t kind)
{
    constexpr std::array<std::uint32_t, 7> pulse_colours{0xB43232C8, 0x64C86432, 0x78643296, 0x6432C832,
                                                         0x64000000, 0x64969632, 0x78C85032};
    // A kind the table does not hold (a bad request's parameter) has no colour to show.
    if (kind < 0 || std::size_t(kind) >= pulse_colours.size())
        return;
    const std::uint32_t colour = pulse_colours[std::size_t(kind)];
    // The black pulse darkens (group 2) instead of glowing.
    spawn_glow_circle(position, radius, 0.0f, halfSize, {{colour, 0x00000000, colour == 0x64000000 ? 2 : 5}});
}

} // namespace efEffect
