#include "effect/catalogue/support/enchant.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr double enchant_streak_tick = 0.05;
constexpr double enchant_streak_lifetime = 0.4;

constexpr std::uint32_t enchant_rainbow[] = {0xC83232, 0xC86432, 0x969632, 0x32C832, 0x5FBEFF, 0x3232C8, 0x643296};
constexpr std::size_t enchant_rainbow_size = sizeof(enchant_rainbow) / sizeof(enchant_rainbow[0]);
std::size_t enchant_rainbow_next = 0;

std::uint32_t enchant_streak_colour(std::uint32_t colour)
{
    if ((colour & 0x00FFFFFFu) != 0)
        return colour;
    const std::uint32_t rgb = enchant_rainbow[enchant_rainbow_next];
    enchant_rainbow_next = (enchant_rainbow_next + 1) % enchant_rainbow_size;
    return (colour & 0xFF000000u) | rgb;
}

} // namespace

CEffectEnchant::CEffectEnchant(const D3DXVECTOR3& position, std::uint32_t colour, float scale)
    : CAnchoredEffect(5, position, registration::by_holder), scale(scale), colour(colour)
{
}

bool CEffectEnchant::Update(double dt)
{
    const std::uint32_t ticks = ticks_in_frame(time, dt, enchant_streak_tick);
    for (std::uint32_t k = 0; k < ticks; ++k)
        SpawnBallPrimitiveRing(anchor, colour, scale, scale);
    return true;
}

void SpawnBallPrimitiveRing(const D3DXVECTOR3& centre, std::uint32_t colour, float spread, float size)
{
    const float w = (0.4f + 0.4f * effect_unit()) * size;
    const float rho = 0.5f + 0.3f * effect_unit();
    const float theta = effect_turn * effect_unit();
    const float across = std::cos(theta);
    const float along = std::sin(theta);
    const D3DXVECTOR3 start = centre + D3DXVECTOR3(rho * spread * across, 0.5f * effect_unit() * spread, rho * spread * along);
    const D3DXVECTOR3 up(0, 1, 0);
    CPrimitive* streak = hand_over("ball_02", new CPrimitive(quad_desc(start, 0.8f * w, 2.0f * w, enchant_streak_colour(colour)),
                                                             5, true, up, enchant_streak_lifetime));
    if (!streak)
        return;
    const D3DXVECTOR3 top = centre + D3DXVECTOR3(1.25f * rho * spread * across, (1.0f + 0.5f * effect_unit()) * spread,
                                                 1.25f * rho * spread * along);
    const D3DXVECTOR3 end = top + (top - start) * 0.8f;
    streak->positionTween = {&TweenLerp3, &EaseLinear, end, {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.3f, 0.7f};
    D3DXVECTOR3 travel = end - start;
    D3DXVec3Normalize(&streak->axis, &travel);
    streak->faceCamera = true;
}

void ResetBallPrimitiveRingRainbow()
{
    enchant_rainbow_next = 0;
}

} // namespace efEffect
