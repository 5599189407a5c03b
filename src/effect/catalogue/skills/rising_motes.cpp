#include "effect/catalogue/skills/rising_motes.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr int rising_mote_count = 120;
constexpr double rising_mote_lifetime = 1.0;
constexpr double rising_mote_spacing = 0.01;

// The colour's alpha squared over 255, then six tenths of it, each step truncated.
std::uint32_t rising_mote_colour(std::uint32_t colour)
{
    const std::uint32_t alpha = colour >> 24;
    const std::uint32_t squared = alpha * alpha / 255u;
    return (colour & 0x00FFFFFFu) | std::uint32_t(0.6 * squared) << 24;
}

} // namespace

void SpawnRisingMotes(const D3DXVECTOR3& position, std::uint32_t colour, float radius, std::int32_t group)
{
    const std::uint32_t moteColour = rising_mote_colour(colour);
    for (int j = 0; j < rising_mote_count; ++j) {
        const float angle = effect_turn * effect_unit();
        const float rho = radius * std::sqrt(effect_unit());
        const D3DXVECTOR3 from = position + D3DXVECTOR3(rho * std::cos(angle), 0.0f, rho * std::sin(angle));
        const float w = radius * (0.2f + 0.2f * effect_unit());
        const float rise = radius * (1.0f + 0.25f * effect_unit());
        CBillboard* mote =
            hand_over("ball_02", new CBillboard(quad_desc(from, w, 2.0f * w, moteColour), rising_mote_lifetime, group));
        if (!mote)
            continue;
        mote->positionTween = {&TweenLerp3, &EaseLinear, from + D3DXVECTOR3(0.0f, rise, 0.0f), {}};
        mote->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
        mote->depthTest = true;
        mote->age = delayed_start(rising_mote_spacing * j);
    }
    orvane::effect::play_sound("ef077b");
}

void SpawnRisingMotes_314(const D3DXVECTOR3& position, float radius)
{
    SpawnRisingMotes(position, 0xC8643296u, radius, 5);
}

} // namespace efEffect
