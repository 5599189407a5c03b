#include "effect/catalogue/elements/ice_crystal_trimmings.h"

#include "effect/catalogue/elements/ice_spike.h"
#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/support/heal_cross.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

// The heal cross stands on a corner.
constexpr float ice_trimmings_cross_turn = 0.7853982f;
// Just below 1, so that a drawn height never reaches the tip.
constexpr float ice_trimmings_below_one = 0.99999994f;

float ice_trimmings_share()
{
    return orvane::random_range(orvane::effect_random(), 0.0f, ice_trimmings_below_one);
}

} // namespace

void SpawnIceCrystalSwirls(const D3DXVECTOR3& foot, std::uint32_t colour, float size, double delay)
{
    for (int k = 0; k < 2; ++k) {
        const double lifetime = 0.7 + 0.2 * effect_unit_double();
        SpawnWindSwirlPair(foot, colour, lifetime, size * (0.8f + 0.4f * effect_unit()), delay);
    }
}

void SpawnIceCrystalTrimmings(const ice_trimmings_t& t)
{
    SpawnIceGlow(t.foot, 1.2f * t.width, 0x406464C8, t.lifetime, t.delay);
    for (const std::uint32_t colour : {0xA0643296u, 0xA03232C8u})
        SpawnIceGlow(t.foot + D3DXVECTOR3(0, t.height * ice_trimmings_share(), 0), 0.8f * t.width, colour,
                     t.lifetime, t.delay);
    double lifetime = 0;
    if (t.crossLifetimeFirst)
        lifetime = 1.5 + 0.7 * effect_unit_double();
    const D3DXVECTOR3 at = t.foot + D3DXVECTOR3(0, t.height * ice_trimmings_share(), 0);
    if (!t.crossLifetimeFirst)
        lifetime = 1.5 + 0.7 * effect_unit_double();
    SpawnHealCross(at, 0xFF6464C8, lifetime, (4.0f + 4.0f * effect_unit()) * t.sparkleSize, ice_trimmings_cross_turn,
                   t.delay);
}

} // namespace efEffect
