#include "effect/catalogue/support/small_healings.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/support/healing.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>
#include <cstdint>

namespace efEffect {
namespace {

constexpr std::uint32_t small_healing_blue = 0xC86464C8;
constexpr std::uint32_t small_healing_violet = 0xC8A050F0;
constexpr int healing_rain_drops = 40;
constexpr double healing_rain_spacing = 0.02;
constexpr double healing_rain_spiral_delay = 0.3;

CHealing* small_healing(const D3DXVECTOR3& position, float radius, float height, std::uint32_t colour)
{
    return new CHealing(position, radius, height, 0.9f, colour, 0, 0.0f);
}

// A point drawn over the disc of 1.3 scales around the position: the angle, then the distance.
D3DXVECTOR3 healing_rain_foot(const D3DXVECTOR3& position, float scale)
{
    const float angle = effect_turn * effect_unit();
    const float reach = 1.3f * scale * std::sqrt(effect_unit());
    return position + D3DXVECTOR3(reach * std::cos(angle), 0.0f, reach * std::sin(angle));
}

void healing_rain_light(const D3DXVECTOR3& position, float scale, float height, int i)
{
    const D3DXVECTOR3 foot = healing_rain_foot(position, scale);
    const float drop = (1.4f + 0.35f * effect_unit()) * height;
    const float w = 3.0f * (0.02f + 0.02f * effect_unit()) * scale;
    CPrimitive* light = hand_over("ball_02", new CPrimitive(quad_desc(foot + D3DXVECTOR3(0.0f, drop, 0.0f), w, w, 0xC8FFFFFF),
                                                            5, true, D3DXVECTOR3(0, 1, 0), 1.6));
    if (!light)
        return;
    light->faceCamera = true;
    light->positionTween = {&TweenLerp3, &EaseLinear, foot, {}};
    light->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.9f};
    light->age = delayed_start(healing_rain_spacing * i);
}

void healing_rain_cross(const D3DXVECTOR3& position, float scale, float height, int i)
{
    const float f = float(i) / float(healing_rain_drops);
    const D3DXVECTOR3 foot = healing_rain_foot(position, scale);
    const float m = 1.4f + 0.35f * effect_unit();
    const float lift = (0.8f - 0.6f * f + 0.4f * effect_unit()) * m * height;
    const float size = (0.15f + 0.15f * effect_unit()) * scale;
    SBillboardDesc desc = quad_desc(foot + D3DXVECTOR3(0.0f, lift, 0.0f), size, size, 0xFFFFFFFF);
    desc.rotation = 0.7853982f;
    CBillboard* cross = hand_over("cross_01", new CBillboard(desc, 0.3, 5));
    if (!cross)
        return;
    cross->alphaTween = {&TweenEnvelope, &EaseLinear, 0.4f, 0.6f};
    cross->depthTest = false;
    cross->age = delayed_start(healing_rain_spacing * i);
}

} // namespace

void SpawnHealing_20(const D3DXVECTOR3& position, float radius, float height)
{
    small_healing(position, radius, height, small_healing_blue);
}

void SpawnHealing_24(const D3DXVECTOR3& position, float radius, float height)
{
    small_healing(position, radius, height, small_healing_violet);
}

void SpawnHealingRain_390(const D3DXVECTOR3& position, float scale, float height)
{
    for (int i = 0; i < healing_rain_drops; ++i)
        healing_rain_light(position, scale, height, i);
    for (int i = 0; i < healing_rain_drops; ++i)
        healing_rain_cross(position, scale, height, i);
    small_healing(position, scale, height, small_healing_violet)->time = delayed_start(healing_rain_spiral_delay);
}

} // namespace efEffect
