#include "effect/catalogue/elements/ice_crystal.h"

#include "effect/catalogue/elements/glow_streaks.h"
#include "effect/catalogue/pattern/catalogue_curves.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

// Just below 1, so that a drawn angle never reaches a full turn.
constexpr float ice_crystal_below_one = 0.99999994f;

float ice_crystal_draw(float lo, float hi)
{
    return orvane::random_range(orvane::effect_random(), lo, hi);
}

void spawn_crystal_sparkle(const D3DXVECTOR3& from, float strength)
{
    const double lifetime = 0.7 + 0.4 * double(effect_unit());
    const float size = 0.6f + 0.6f * effect_unit();
    const float distance = (0.7f + 0.6f * effect_unit()) * strength;
    const std::uint32_t alpha = 0x50u + effect_word() % 100u;
    const float azimuth = effect_turn * ice_crystal_draw(0, ice_crystal_below_one);
    const float elevation = effect_turn * ice_crystal_draw(0, ice_crystal_below_one);
    D3DXVECTOR3 direction;
    DirectionFromAngles(&direction, elevation, azimuth);
    if (CBBAfter* sparkle = SpawnCrossStreak(from, from + direction * distance, alpha << 24 | 0x6464C8u, size, lifetime))
        sparkle->afterImageLifetime = lifetime / 3;
}

} // namespace

ice_spike_t GlaciationCrystal(const D3DXVECTOR3& position, const D3DXVECTOR3& axis, float width, float height,
                              double lifetime, std::int32_t shatter)
{
    ice_spike_t crystal{position, axis, width, height, 0.0, shatter};
    crystal.lifetime = lifetime;
    crystal.growth = &EaseSqrtHold15;
    crystal.onEnd = &ShatterGlaciationCrystal;
    return crystal;
}

CEffectModel* SpawnIceCrystal(const D3DXVECTOR3& position, const D3DXVECTOR3& axis, float width, float height,
                              double lifetime, float size)
{
    return SpawnIceSpike(GlaciationCrystal(position, axis, width, height, lifetime, ice_shatter_strength(17.0f * size)));
}

bool ShatterGlaciationCrystal(CEffectModel& model)
{
    BurstIntoShards(model);
    if (model.onEndData == 0)
        return false;
    for (int k = 0; k < 2; ++k)
        spawn_crystal_sparkle(model.position, float(model.onEndData));
    return false;
}

} // namespace efEffect
