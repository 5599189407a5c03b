#include "effect/catalogue/spells/crush_ice.h"

#include "effect/catalogue/elements/ice_crystal.h"
#include "effect/catalogue/elements/ice_spike.h"
#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/support/heal_cross.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double crush_ice_tick = 0.01;
constexpr std::uint32_t crush_ice_sound_bit = 1;
constexpr float crush_ice_pi = 3.1415927f;

} // namespace

CCrushIce::CCrushIce(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, float scale, bool centre,
                     double lifetime)
    : CCatalogueEffect(16), lifetime(lifetime), position(position), direction(direction), scale(scale), centre(centre)
{
    assets.LoadTextures({"ice_00", "cross_00", "wind_00"});
}

bool CCrushIce::Update(double dt)
{
    if (moments.due(crush_ice_sound_bit, time, crush_ice_tick)) {
        play_sound("ef376");
        play_sound("ef051");
    }
    if (ticks == 0 && ticks_in_frame(time, dt, crush_ice_tick) > 0) {
        ticks = 1;
        Build();
    }
    if (ticks == 0 || time < lifetime)
        return true;
    if (centre)
        PlayClosingSounds();
    return false;
}

// The spike three times as tall as wide, living the rest of the crystal's lifetime, then the wind,
// glows, sparkles and crosses whether or not its mesh could be made.
void CCrushIce::Build() const
{
    const double rest = lifetime - time;
    const float s = scale;
    SpawnIceSpike(GlaciationCrystal(position, direction, s, 3 * s, rest, ice_shatter_strength(5 * s)));
    for (int k = 0; k < 2; ++k) {
        const double windLife = 0.7 + 0.2 * double(effect_unit());
        const float width = 3.5f * s * (0.8f + 0.4f * effect_unit());
        SpawnWindSwirlPair(position, 0x78FFFFFFu, windLife, width);
    }
    for (int k = 0; k < 2; ++k) {
        SpawnIceGlow(position, 0.6f * s, 0x406464C8u, rest);
        for (const std::uint32_t colour : {0xA0643296u, 0xA03232C8u})
            SpawnIceGlow(position + direction * (3 * s * effect_unit()), 0.4f * s, colour, rest);
        const D3DXVECTOR3 at = position + direction * (3 * s * effect_unit());
        const double crossLife = 1.5 + 0.7 * double(effect_unit());
        const float crossSize = (2 + 2 * effect_unit()) * s;
        SpawnHealCross(at, 0xFF6464C8u, crossLife, crossSize, crush_ice_pi / 4, 0.0);
    }
}

void CCrushIce::PlayClosingSounds() const
{
    play_sound("ef095");
    play_sound("ef376");
    if (scale >= 0.6f)
        play_sound("ef806");
    if (scale >= 0.8f)
        play_sound("ef803");
}

} // namespace efEffect
