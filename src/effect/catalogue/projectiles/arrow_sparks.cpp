#include "effect/catalogue/projectiles/arrow_sparks.h"

#include "effect/catalogue/hits/skill_hit_parts.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/projectiles/flight_path.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/easing.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_lights.h"

#include <cmath>

namespace efEffect {

CPrimitive* SpawnArrowStreak(const D3DXVECTOR3& point, const D3DXVECTOR3& direction, const D3DXVECTOR4& colour,
                             float widthFactor, float sparkSize)
{
    const float k = sparkSize;
    const double lifetime = (0.4 + 0.2 * effect_unit_double()) * 0.35;
    const float halfWidth = (0.02f + 0.04f * effect_unit()) * k;
    const float halfHeight = (0.8f + 0.8f * effect_unit()) * k;
    const float spread = 0.7f + 0.2f * effect_unit();
    const float angle = effect_angle_below_turn();
    const D3DXVECTOR3 level(std::cos(angle), 0, std::sin(angle));
    const D3DXMATRIX turn = up_turned_onto(direction);
    D3DXVECTOR3 side;
    D3DXVec3TransformNormal(&side, &level, &turn);
    const float alpha = 0.6f + 0.4f * effect_unit();
    const D3DXVECTOR3 from = point + side * (spread * widthFactor);
    const D3DXVECTOR3 to = from + side * (1.25f * spread * widthFactor) - direction * ((2 + effect_unit()) * k);
    D3DXVECTOR3 along = to - from;
    D3DXVec3Normalize(&along, &along);
    const std::uint32_t argb = ColorFromFloat4(colour.x, colour.y, colour.z, alpha);
    CPrimitive* streak =
        hand_over("effect06", new CPrimitive(quad_desc(from, halfWidth, halfHeight, argb), 5, true, along, lifetime));
    if (!streak)
        return nullptr;
    streak->faceCamera = true;
    streak->positionTween = {&TweenLerp3, &EaseLinear, to, {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
    return streak;
}

CEffectModel* SpawnArrowRing(const D3DXVECTOR3& point, const D3DXVECTOR3& direction, const D3DXVECTOR4& colour,
                             float sparkSize)
{
    const float k = sparkSize;
    const float spin = effect_turn * effect_unit();
    const std::uint32_t argb = ColorFromFloat4(colour.x, colour.y, colour.z, colour.w);
    // White at the top ring to (30, 145, 255) at the bottom one.
    const skill_band_t band{
        {point, {0, k, 0}, spin, argb, argb, {0, 0.98f, 3, 0}}, 0.225, 1.0f, 0.9f, "effect09", 0xFFFFFF, 0x1E91FF,
        150, 100, direction};
    CEffectModel* ring = make_skill_band(band, 20);
    if (!ring)
        return nullptr;
    ring->scaleTween = {&TweenLerp3, &EaseSqrt, D3DXVECTOR3(0.5f * k, 3 * k, 0.5f * k), {}};
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.35f, 0.4f};
    return ring;
}

void SpawnImpactSparkle(const D3DXVECTOR3& position, std::uint32_t colour, float size)
{
    const std::uint32_t rgb = colour & 0x00FFFFFFu;
    for (int i = 0; i < 24; ++i) {
        const double lifetime = 0.3 + 0.2 * effect_unit();
        const float half = (0.3f + 0.4f * effect_unit()) * 0.7f;
        const std::uint32_t alpha = 128u + effect_word() % 127u;
        const float reach = (0.6f + 0.6f * effect_unit()) * size;
        D3DXVECTOR3 e;
        RandomDirection(&e);
        CBillboard* sparkle =
            hand_over("ball_03", new CBillboard(quad_desc(position, half, half, rgb | alpha << 24), lifetime, 5));
        if (!sparkle)
            continue;
        const D3DXVECTOR3 to =
            position + D3DXVECTOR3(0.6f * e.x * reach, std::abs(3 * e.y * reach), 0.6f * e.z * reach);
        sparkle->positionTween = {&TweenLerp3, &EaseSqrt, to, {}};
        sparkle->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
        sparkle->depthTest = false;
    }
    const D3DXVECTOR4 light = ColorToFloat4(colour);
    SpawnLight(position, D3DCOLORVALUE{light.x, light.y, light.z, light.w}, 3 * size, 0.05, 0.3, 0.2);
}

} // namespace efEffect
