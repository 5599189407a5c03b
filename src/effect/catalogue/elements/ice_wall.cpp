#include "effect/catalogue/elements/ice_wall.h"

#include "effect/catalogue/elements/ice_crystal.h"
#include "effect/catalogue/elements/ice_crystal_trimmings.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr std::int32_t ice_wall_group = 16;
constexpr std::uint32_t ice_wall_waves = 6;
constexpr double ice_wall_wave_tick = 0.01;
// Every crystal of the wall lives until this moment.
constexpr double ice_wall_shatter = 0.8;
// Satellites stand this far from the middle crystal, whatever the size.
constexpr float ice_wall_satellite_reach = 0.7f;
const D3DXVECTOR3 ice_wall_satellite_directions[4] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}};

} // namespace

CIce::CIce(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, float step, float size)
    : CCatalogueEffect(ice_wall_group),
      position(position),
      direction(direction),
      side(direction.z, direction.y, -direction.x),
      size(size),
      step(step)
{
    assets.LoadTextures({"ice_00", "cross_00", "wind_00"});
    play_sound("ef376");
    play_sound("ef051");
}

bool CIce::Update(double dt)
{
    if (waves < ice_wall_waves) {
        const std::uint32_t ticks = ticks_in_frame(time, dt, ice_wall_wave_tick);
        if (ticks == 0)
            return true;
        for (std::uint32_t k = 0; k < ticks && waves < ice_wall_waves; ++k)
            raise_wave();
    }
    if (waves < ice_wall_waves || time < ice_wall_shatter)
        return true;
    play_sound("ef095");
    play_sound("ef376");
    if (size >= 0.5f)
        play_sound("ef806");
    if (size >= 0.7f)
        play_sound("ef803");
    return false;
}

void CIce::raise_wave()
{
    const float ahead = float(++waves) * step;
    for (const float across : {0.0f, 1.0f, -1.0f})
        raise_group(position + direction * ahead + side * (across * step));
}

void CIce::raise_group(const D3DXVECTOR3& centre)
{
    const double life = ice_wall_shatter - time;
    const float width = 4.0f * size * (0.9f + 0.2f * effect_unit());
    const float height = 24.0f * size;
    const std::int32_t shatter = ice_shatter_strength(17.0f * size);
    for (int j = 0; j < 4; ++j) {
        D3DXVECTOR3 foot = centre;
        D3DXVECTOR3 axis(0, 1, 0);
        if (j > 0) {
            const D3DXVECTOR3& out = ice_wall_satellite_directions[satellites++ % 4];
            foot += out * ice_wall_satellite_reach;
            // Leaning outward.
            const D3DXVECTOR3 lean(2 * out.x, 5, 2 * out.z);
            D3DXVec3Normalize(&axis, &lean);
        }
        SpawnIceSpike(GlaciationCrystal(foot, axis, width, height, life, shatter));
        SpawnIceCrystalSwirls(foot, 0xA0FFFFFF, 7.0f * size, 0.0);
    }
    SpawnIceCrystalTrimmings({centre, width, height, life, size, 0.0, true});
}

CIce* SpawnIce(const D3DXVECTOR3& position, float angle, float size, float step)
{
    return new CIce(position, D3DXVECTOR3(std::sin(angle), 0, std::cos(angle)), step, size);
}

} // namespace efEffect
