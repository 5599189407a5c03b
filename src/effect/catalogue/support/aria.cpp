#include "effect/catalogue/support/aria.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/spark_streak.h"

namespace efEffect {
namespace {

constexpr double aria_ring_period = 0.2;
constexpr double aria_rings_from = 0.3;
// Rings stop this long before the end.
constexpr double aria_rings_end_early = 0.1;
constexpr double aria_streak_period = 0.03;
const D3DXVECTOR3 aria_offset(0.0f, 0.0f, 1.0f);

struct aria_colour_set_t {
    std::uint32_t colours[3];
};

constexpr aria_colour_set_t aria_colour_sets[] = {
    {{0xFFFFFF, 0xFFFFFF, 0xFFFFFF}}, {{0xFF6446, 0xC83232, 0xC86432}}, {{0x6464C8, 0x3232C8, 0x643296}},
    {{0x64F064, 0x64F064, 0x32C832}}, {{0x969632, 0xC89664, 0x3C3C14}}, {{0xC86496, 0x643296, 0x28143C}},
    {{0xC86432, 0x502814, 0x502814}}, {{0x5FBEFF, 0x6464C8, 0x3232C8}},
};

} // namespace

CAria::CAria(const D3DXVECTOR3& position, std::uint32_t colour1, std::uint32_t colour2, std::uint32_t colour3,
             double duration, float size)
    : CCatalogueEffect(16),
      duration(duration),
      anchor(position - aria_offset),
      size(0.75f * size),
      colours{colour1 & 0x00FFFFFFu, colour2 & 0x00FFFFFFu, colour3 & 0x00FFFFFFu}
{
    orvane::effect::play_sound("ef805");
}

void CAria::SetPosition(const D3DXVECTOR3& position)
{
    anchor = position;
}

void CAria::SetParam(float value)
{
    sizeFactor = value;
}

void CAria::SetActive(std::int32_t value)
{
    intensity = value;
}

bool CAria::SetFlag(std::int32_t on, std::int32_t)
{
    rings = on != 0;
    return rings;
}

bool CAria::Update(double dt)
{
    const float s = sizeFactor * size;
    if (rings && time > aria_rings_from && time < duration - aria_rings_end_early &&
        ticks_in_frame(time, dt, aria_ring_period) > 0)
        ring(s);
    const std::uint32_t ticks = ticks_in_frame(time, dt, aria_streak_period);
    for (std::uint32_t k = 0; k < ticks; ++k) {
        streak(s, colours[0], 3.0f, 0.005f);
        streak(s, colours[1], 1.6f, 0.05f);
        streak(s, colours[2], 1.6f, 0.05f);
    }
    return time < duration;
}

void CAria::ring(float s) const
{
    CBillboard* ring = hand_over("circle_17", new CBillboard(quad_desc(anchor, 0.0f, 0.0f,
                                                                       std::uint32_t(intensity) << 24 | colours[0]),
                                                             0.6, 5));
    if (!ring)
        return;
    ring->depthTest = false;
    ring->sizeTween = {&TweenLerp2, &EaseSquare, D3DXVECTOR2(2.4f * s, 2.4f * s), {}};
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
}

// Draws the lifetime, the height, the width, the flicker of the alpha, the pivot and the turn.
void CAria::streak(float s, std::uint32_t rgb, float heightBase, float widthBase) const
{
    const double lifetime = 0.5 + 0.1 * effect_unit();
    const float h = (heightBase + effect_unit()) * s;
    const float w = (widthBase + widthBase * effect_unit()) * h;
    const std::uint32_t alpha = (160 + effect_word() % 95) * std::uint32_t(intensity) / 255;
    const float pivotY = 1.8f + 0.6f * effect_unit();
    const float rotation = effect_turn * effect_unit();
    SpawnSparkStreak(anchor, alpha << 24 | rgb, lifetime, w, h, rotation, pivotY);
}

CAria* SpawnAria(const D3DXVECTOR3& position, std::int32_t colourSet, float size, double duration)
{
    const std::int32_t known = sizeof(aria_colour_sets) / sizeof(aria_colour_sets[0]);
    const aria_colour_set_t& set = aria_colour_sets[colourSet > 0 && colourSet < known ? colourSet : 0];
    return new CAria(position, set.colours[0], set.colours[1], set.colours[2], duration, size);
}

} // namespace efEffect
