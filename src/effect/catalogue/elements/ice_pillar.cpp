#include "effect/catalogue/elements/ice_pillar.h"

#include "effect/catalogue/elements/ice_crystal.h"
#include "effect/catalogue/elements/ice_spike.h"
#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/support/heal_cross.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double ice_pillar_lifetime = 0.8;
// The heal cross stands on a corner.
constexpr float ice_pillar_cross_turn = 0.7853982f;
// Just below 1, so that a drawn height never reaches the tip.
constexpr float ice_pillar_below_one = 0.99999994f;

float ice_pillar_share()
{
    return orvane::random_range(orvane::effect_random(), 0.0f, ice_pillar_below_one);
}

} // namespace

CEffectModel* SpawnIcePillar(const D3DXVECTOR3& position, const D3DXVECTOR3& tilt, float s)
{
    const float width = 4.0f * s;
    const float height = 24.0f * s;
    D3DXVECTOR3 axis = tilt + D3DXVECTOR3(0, 1, 0);
    D3DXVec3Normalize(&axis, &axis);
    CEffectModel* crystal = SpawnIceCrystal(position, axis, width, height, ice_pillar_lifetime, s);

    for (int k = 0; k < 2; ++k) {
        const double lifetime = 0.7 + 0.2 * effect_unit_double();
        SpawnWindSwirlPair(position, 0xC8FFFFFF, lifetime, 7.0f * s * (0.8f + 0.4f * effect_unit()));
    }
    SpawnIceGlow(position, 1.2f * width, 0x406464C8, ice_pillar_lifetime);
    for (const std::uint32_t colour : {0xA0643296u, 0xA03232C8u})
        SpawnIceGlow(position + D3DXVECTOR3(0, ice_pillar_share() * height, 0), 0.8f * width, colour,
                     ice_pillar_lifetime);
    const double lifetime = 1.5 + 0.7 * effect_unit_double();
    const D3DXVECTOR3 at = position + D3DXVECTOR3(0, ice_pillar_share() * height, 0);
    SpawnHealCross(at, 0xFF6464C8, lifetime, (4.0f + 4.0f * effect_unit()) * s, ice_pillar_cross_turn, 0.0);

    play_sound("ef376");
    play_sound("ef051");
    play_sound("ef095", ice_pillar_lifetime);
    play_sound("ef376", ice_pillar_lifetime);
    return crystal;
}

} // namespace efEffect
