#include "effect/toolkit/concentrate.h"

#include "effect/toolkit/billboard.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace {

constexpr std::int32_t concentrate_group = 16;

} // namespace

namespace efEffect {

CConcentrate::CConcentrate(const D3DXVECTOR3& centre, float length, float width, std::uint32_t colour,
                           std::int32_t rayGroup, double lifetime, double interval)
    : CSpawnedEffect(concentrate_group),
      lifetime(lifetime),
      interval(interval),
      centre(centre),
      length(length),
      width(width),
      colour(colour),
      rayGroup(rayGroup)
{
    // The rays' own loads find them in the texture cache.
    assets.LoadTextures({"ball_03", "ball_05"});
}

bool CConcentrate::Update(double dt)
{
    if (interval != 0) {
        const double crossed = std::trunc(time / interval) - std::trunc((time - dt) / interval);
        for (double ray = 0; ray < crossed; ++ray)
            EmitRay();
    }
    return lifetime > time;
}

void CConcentrate::EmitRay()
{
    const double ray_lifetime = 0.5 + 0.4 * effect_unit();
    const float angle = effect_turn * effect_unit();
    const std::uint32_t x = effect_word();
    const std::uint32_t alpha = (colour >> 24) * (200 + x % 55) / 255;
    const float pivot_y = 1.1f + 0.7f * effect_unit();
    const float full_width = (0.5f + 0.5f * effect_unit()) * width;
    SBillboardDesc desc(centre, effect_unit() * full_width, 0, angle, (colour & 0x00FFFFFFu) | alpha << 24,
                        {0, 0, 1, 1});
    desc.pivot = {0, pivot_y};
    CBillboard* ray =
        RegisterPrimitiveTextured(x % 2 == 0 ? "ball_03" : "ball_05", new CBillboard(desc, ray_lifetime, rayGroup));
    if (!ray)
        return;
    ray->sizeTween = {&TweenLerp2, &EaseSqrt, {full_width, (0.5f + 0.5f * effect_unit()) * length}, {}};
    ray->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.6f};
    ray->depthTest = false;
}

} // namespace efEffect
