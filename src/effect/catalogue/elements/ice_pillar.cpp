#include "effect/catalogue/elements/ice_pillar.h"

#include "effect/catalogue/elements/ice_crystal.h"
#include "effect/catalogue/elements/ice_crystal_trimmings.h"
#include "effect/factory/factory_sounds.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double ice_pillar_lifetime = 0.8;

} // namespace

CEffectModel* SpawnIcePillar(const D3DXVECTOR3& position, const D3DXVECTOR3& tilt, float s)
{
    const float width = 4.0f * s;
    const float height = 24.0f * s;
    D3DXVECTOR3 axis = tilt + D3DXVECTOR3(0, 1, 0);
    D3DXVec3Normalize(&axis, &axis);
    CEffectModel* crystal = SpawnIceCrystal(position, axis, width, height, ice_pillar_lifetime, s);

    SpawnIceCrystalSwirls(position, 0xC8FFFFFF, 7.0f * s, 0.0);
    SpawnIceCrystalTrimmings({position, width, height, ice_pillar_lifetime, s, 0.0, true});

    play_sound("ef376");
    play_sound("ef051");
    play_sound("ef095", ice_pillar_lifetime);
    play_sound("ef376", ice_pillar_lifetime);
    return crystal;
}

} // namespace efEffect
