#include "effect/catalogue/elements/ice_crystal_burst.h"

#include "effect/catalogue/elements/ice_crystal.h"
#include "effect/catalogue/elements/ice_crystal_trimmings.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr std::int32_t ice_burst_most = 9;
// The middle crystal is the tallest, the outer four the shortest.
constexpr float ice_burst_heights[ice_burst_most] = {1.3f, 1, 1, 1, 1, 0.8f, 0.8f, 0.8f, 0.8f};
constexpr double ice_burst_shatter = 0.8;
constexpr std::int32_t ice_falling_count = 5;
constexpr double ice_falling_land = 0.55;
constexpr double ice_falling_shatter = 1.1;

// Where crystal i stands around the middle: the diagonals at 0.65, the axes at 1.04 times the scale.
D3DXVECTOR3 ice_burst_offset(std::int32_t i, float scale)
{
    const float q = 0.65f * scale;
    const float w = 1.04f * scale;
    const D3DXVECTOR3 offsets[ice_burst_most] = {{0, 0, 0},  {q, 0, -q}, {-q, 0, q}, {-q, 0, -q}, {q, 0, q},
                                                 {0, 0, w},  {0, 0, -w}, {w, 0, 0},  {-w, 0, 0}};
    return offsets[i];
}

} // namespace

void SpawnIceCrystalBurst(const D3DXVECTOR3& position, std::int32_t count, float scale, std::int32_t soundFlag)
{
    const float e = scale / 6.0f;
    const std::int32_t shatter = ice_shatter_strength(17.0f * e);
    for (std::int32_t i = 0; i < std::min(count, ice_burst_most); ++i) {
        const double life = ice_burst_shatter - 0.01 * i;
        const float width = 4.0f * e * (0.9f + 0.2f * effect_unit());
        const float height = 24.0f * e * ice_burst_heights[i];
        const D3DXVECTOR3 offset = ice_burst_offset(i, scale);
        const D3DXVECTOR3 foot = position + offset;
        D3DXVECTOR3 axis;
        const D3DXVECTOR3 lean(offset.x, 14, offset.z);
        D3DXVec3Normalize(&axis, &lean);
        SpawnIceSpike(GlaciationCrystal(foot, axis, width, height, life, shatter));
        SpawnIceCrystalSwirls(foot, 0xC8FFFFFF, 9.0f * e, 0.0);
        SpawnIceCrystalTrimmings({foot, width, height, life, e, 0.0, false});
    }
    play_sound("ef376");
    play_sound("ef051");
    play_sound("ef095", ice_burst_shatter);
    play_sound("ef376", ice_burst_shatter);
    if (soundFlag >= 1)
        play_sound("ef806", ice_burst_shatter);
}

void SpawnFallingIceCrystals(const D3DXVECTOR3& position, float scale, std::int32_t soundFlag)
{
    const float e = scale / 6.0f;
    const std::int32_t shatter = ice_shatter_strength(17.0f * e);
    for (std::int32_t i = 0; i < ice_falling_count; ++i) {
        D3DXVECTOR3 foot = position;
        if (i > 0) {
            const float depth = (2.0f * effect_unit() - 1.0f) * scale;
            const float across = (0.7f + 0.5f * effect_unit()) * scale * (i % 2 == 1 ? -1.0f : 1.0f);
            foot += D3DXVECTOR3(across, 0, depth);
        }
        // The middle crystal is bigger and falls from higher.
        const float k = i == 0 ? 1.4f : 0.8f;
        const float width = 4.0f * e * k * (0.9f + 0.2f * effect_unit());
        const float height = 12.0f * e * k;
        const float lift = i == 0 ? 20.0f : 14.0f + 4.0f * effect_unit();
        const double life = 1.6 - 0.1 * i;
        const double landing = 0.5 * life;

        ice_spike_t crystal = GlaciationCrystal(foot, D3DXVECTOR3(0, 1, 0), width, height, life, shatter);
        crystal.startsFlat = false;
        crystal.spin = effect_turn * effect_unit();
        crystal.segments = 5;
        crystal.farAlpha = 255;
        crystal.aimAxis = false;
        crystal.drop = lift;
        SpawnIceSpike(crystal);
        SpawnIceCrystalSwirls(foot, 0xC8FFFFFF, 9.0f * e, landing);
        SpawnIceCrystalTrimmings({foot, width, height, life, e, landing, false});
    }
    play_sound("ef376", ice_falling_land);
    play_sound("ef051", ice_falling_land);
    play_sound("ef095", ice_falling_shatter);
    play_sound("ef376", ice_falling_shatter);
    if (soundFlag >= 1)
        play_sound("ef806", ice_falling_shatter);
}

} // namespace efEffect
