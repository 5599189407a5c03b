#include "effect/catalogue/projectiles/fireball_strike.h"

#include "effect/catalogue/elements/fire.h"
#include "effect/catalogue/elements/fire_puff.h"
#include "effect/catalogue/elements/move_fire.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double trail_period = 0.025;
constexpr double puff_lifetime = 0.4;
constexpr float preset_size = 3.0f;

struct strike_colours_t {
    std::uint32_t flash;
    std::uint32_t secondFlash;
    std::uint32_t fire;
    std::uint32_t fireBall;
    std::uint32_t fireball;
};

strike_colours_t strike_colours(std::int32_t variant)
{
    switch (variant) {
    case 1:
        return {0x00C86432, 0x00C83232, 0xA0C85032, 0xC8F0321F, 0xC8C85032};
    case 4:
        return {0x00969632, 0x00C86432, 0x78969632, 0xC8FFD700, 0x96969632};
    case 5:
        return {0x00C86496, 0x00643296, 0x78C86496, 0xC8C86496, 0x96C86496};
    case 7:
        return {0x006464C8, 0x003232C8, 0x786464C8, 0xC81F32F0, 0x966464C8};
    default:
        return {0x00FFFFFF, 0x00FFFFFF, 0x78FFFFFF, 0xC8FFFFFF, 0x96FFFFFF};
    }
}

// A direction from an azimuth and an elevation drawn in that order over the whole turn.
D3DXVECTOR3 drawn_direction()
{
    const float azimuth = effect_turn * effect_unit();
    const float elevation = effect_turn * effect_unit();
    D3DXVECTOR3 direction;
    DirectionFromAngles(&direction, elevation, azimuth);
    return direction;
}

D3DXVECTOR3 normalized(const D3DXVECTOR3& v)
{
    D3DXVECTOR3 unit;
    D3DXVec3Normalize(&unit, &v);
    return unit;
}

// Eight puffs thrown forward in a loose cone round the line of flight.
void spray_smoke(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float size, std::uint32_t colour)
{
    const D3DXVECTOR3 aim = normalized(normalized(target - position) * 3.0f + drawn_direction());
    for (int i = 0; i < 8; ++i) {
        const D3DXVECTOR3 throwAt = normalized(aim * 3.0f + drawn_direction()) * (2.0f + effect_unit());
        const float puffSize = orvane::random_range(orvane::effect_random(), 0.3f, 0.4f) * size;
        SpawnFirePuff(position, colour, puffSize, &throwAt, puff_lifetime);
    }
}

void spawn_landing_fire(const D3DXVECTOR3& at, float size, std::int32_t balls, const strike_colours_t& colours,
                        double delay)
{
    auto* fire = new CFire(at, size, size, 0.5f, 12.0f, balls, colours.fire, colours.fireBall, false, 0.03, 1.6);
    fire->time = delayed_start(delay);
}

} // namespace

CFireball::CFireball(const D3DXVECTOR3& start, const D3DXVECTOR3& end, std::uint32_t colour, double travelTime,
                     float size)
    : CCatalogueEffect(16), travelTime(travelTime), start(start), end(end), size(size), colour(colour)
{
    SpawnFlyingSmokeBall(start, end, colour, travelTime, size);
    play_sound("ef064");
    play_sound("ef063");
}

bool CFireball::Update(double dt)
{
    const std::uint32_t ticks = ticks_in_frame(time, dt, trail_period);
    for (std::uint32_t k = 0; k < ticks; ++k) {
        const double at = tick_stamp(time, dt, trail_period, k);
        const float f = travelTime > 0.0 ? float(at / travelTime) : 1.0f;
        const float puffSize = size * orvane::random_range(orvane::effect_random(), 0.7f, 0.8f);
        SpawnFirePuff(start + (end - start) * f, colour, puffSize, nullptr, puff_lifetime);
    }
    return time < travelTime;
}

void SpawnFireballStrike(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float size, std::int32_t variant,
                         double flightTime)
{
    const strike_colours_t colours = strike_colours(variant);
    SpawnShineFlash(position, colours.flash, 2.0f * size, colours.secondFlash, 0.5, 0.0);
    spray_smoke(position, target, size, colours.fireball);
    new CFireball(position, target, colours.fireball, flightTime, size);
    spawn_landing_fire(target, 4.0f * size / 3.0f, 18, colours, flightTime);
    for (int i = 1; i <= 2; ++i) {
        const D3DXVECTOR3 aside(0.0f, 0.0f, 7.0f * float(i));
        for (const D3DXVECTOR3& at : {target + aside, target - aside})
            spawn_landing_fire(at, size, 0, colours, flightTime + 0.15 * i);
    }
    for (const char* sound : {"ef063", "ef064", "ef704", "ef703"})
        play_sound(sound, flightTime);
}

void SpawnFireballStrike_78(const D3DXVECTOR3& position, const D3DXVECTOR3& target, double flightTime)
{
    SpawnFireballStrike(position, target, preset_size, 1, flightTime);
}

void SpawnFireballStrike_79(const D3DXVECTOR3& position, const D3DXVECTOR3& target, double flightTime)
{
    SpawnFireballStrike(position, target, preset_size, 7, flightTime);
}

} // namespace efEffect
