#include "effect/catalogue/hits/fatal_hit.h"

#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/eased_spawns.h"

#include <numbers>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double fatal_tick = 0.04;
constexpr std::int32_t fatal_bursts = 3;
constexpr double fatal_stagger = 0.05;
constexpr std::uint32_t fatal_white_flash = 0x78F0F0F0;

// The colour's RGB under `fifths` fifths of its alpha, the fifth taken in integers first.
std::uint32_t fatal_fifths(std::uint32_t colour, std::uint32_t fifths)
{
    return ((colour >> 24) / 5 * fifths) << 24 | (colour & 0x00FFFFFFu);
}

std::uint32_t fatal_half(std::uint32_t colour)
{
    return ((colour >> 24) / 2) << 24 | (colour & 0x00FFFFFFu);
}

void fatal_star(const D3DXVECTOR3& p, std::uint32_t colour, float size, double delay)
{
    CBillboard* star = hand_over("hit1", new CBillboard(quad_desc(p, 0.0f, 0.0f, colour), 0.2, 5));
    if (!star)
        return;
    star->sizeTween = {&TweenLerp2, &EaseSqrt, D3DXVECTOR2(size, size), {}};
    star->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    star->depthTest = false;
    star->age = delayed_start(delay);
}

void fatal_delayed(CBillboard* particle, double delay)
{
    if (particle)
        particle->age = delayed_start(delay);
}

} // namespace

CFatalHit::CFatalHit(const D3DXVECTOR3& position, float streakLength, std::uint32_t streakColour, float angleOffset,
                     float thicknessFactor)
    : CCatalogueEffect(16), position(position), streakLength(streakLength), streakColour(streakColour),
      angleOffset(angleOffset), thicknessFactor(thicknessFactor)
{
}

bool CFatalHit::Update(double dt)
{
    const std::uint32_t ticks = ticks_in_frame(time, dt, fatal_tick);
    for (std::uint32_t tick = 0; tick < ticks; ++tick) {
        shoot_pair();
        if (++bursts >= fatal_bursts)
            return false;
    }
    return true;
}

// Each streak shoots out to its full length while it thins to nothing.
void CFatalHit::shoot_pair() const
{
    constexpr float quarter = std::numbers::pi_v<float> / 2.0f;
    for (int j = 0; j < 2; ++j) {
        SBillboardDesc desc = quad_desc(position, 0.0f, streakLength / 20.0f * thicknessFactor, streakColour);
        desc.rotation = float(j) * quarter + quarter / 2.0f + angleOffset;
        CBillboard* streak = hand_over("ball_03", new CBillboard(desc, 0.2, 5));
        if (!streak)
            continue;
        streak->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(streakLength, 0.0f), {}};
        streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
        streak->depthTest = false;
    }
}

void SpawnFatalHit(const D3DXVECTOR3& p, std::uint32_t colour, std::uint32_t ringColour, float scale)
{
    const float s = 0.8f * scale;
    for (int i = 0; i < 2; ++i) {
        fatal_delayed(SpawnBillboardEaseSqrt("ball_03", 0.4, p, 2.0f * s, fatal_white_flash, 6), fatal_stagger * i);
        fatal_delayed(SpawnBillboardEaseSqrt("circle_11", 0.4, p, 2.0f * s, fatal_half(colour), 5), fatal_stagger * i);
    }
    for (int i = 0; i < 2; ++i)
        fatal_star(p, fatal_fifths(colour, 4), 2.0f * s, fatal_stagger * i);
    SpawnHitRing(p, ringColour, 0.1f, 1.5f * s, 1.0, 0.0);
    new CFatalHit(p, 7.5f * s, fatal_fifths(colour, 3), -0.1f, 1.0f);
    play_sound("sb021");
    play_sound("sb023");
}

} // namespace efEffect
