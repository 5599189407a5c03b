#include "effect/catalogue/elements/ice_field.h"

#include "effect/catalogue/elements/ice_crystal.h"
#include "effect/catalogue/elements/ice_spike.h"
#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/support/heal_cross.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

#include <numbers>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr int ice_field_cells = 9;
constexpr double ice_field_life = 0.8;
constexpr double ice_field_life_step = 0.01;
constexpr std::uint32_t ice_field_wind = 0xC8FFFFFF;
constexpr std::uint32_t ice_field_glow = 0x406464C8;
constexpr std::uint32_t ice_field_sparkles[] = {0xA0643296, 0xA03232C8};
constexpr std::uint32_t ice_field_cross = 0xFF6464C8;
constexpr float ice_field_quarter = std::numbers::pi_v<float> / 4.0f;
constexpr int ice_tower_levels = 5;
constexpr float ice_tower_level_height = 4.0f;
constexpr double ice_tower_level_gap = 0.1;

// The centre, the four arms of the cross, then the four diagonals half as far out.
D3DXVECTOR3 ice_field_offset(int cell, float d)
{
    const float h = d / 2.0f;
    const D3DXVECTOR3 offsets[ice_field_cells] = {{0, 0, 0},  {0, 0, d},   {0, 0, -d}, {d, 0, 0}, {-d, 0, 0},
                                                  {h, 0, -h}, {-h, 0, h}, {-h, 0, -h}, {h, 0, h}};
    return offsets[cell];
}

// The crystal's axis: up, leaning away from the middle, turned about the vertical.
D3DXVECTOR3 ice_field_axis(const D3DXVECTOR3& offset, float lean, float turn)
{
    D3DXVECTOR3 axis(lean * offset.x, 14.0f + lean * offset.y, lean * offset.z);
    D3DXVec3Normalize(&axis, &axis);
    if (turn != 0.0f) {
        D3DXMATRIX about;
        D3DXMatrixRotationY(&about, turn);
        D3DXVec3TransformNormal(&axis, &axis, &about);
    }
    return axis;
}

void ice_field_wind_pairs(const D3DXVECTOR3& at, float reach, double delay, double stagger)
{
    for (int j = 0; j < 2; ++j) {
        const double lifetime = 0.7 + 0.2 * double(effect_unit());
        const float width = reach * (0.8f + 0.4f * effect_unit());
        SpawnWindSwirlPair(at, ice_field_wind, lifetime, width, delay + stagger * j);
    }
}

D3DXVECTOR3 ice_field_raised(const D3DXVECTOR3& q, float height)
{
    return D3DXVECTOR3(q.x, q.y + effect_unit() * height, q.z);
}

void ice_field_cell(const D3DXVECTOR3& centre, int cell, float s, float windFactor, float turn, float lean,
                    float spread, double delay)
{
    const D3DXVECTOR3 offset = ice_field_offset(cell, spread);
    const D3DXVECTOR3 q = centre + offset;
    const float height = 24.0f * s;
    const double lifetime = ice_field_life - ice_field_life_step * cell;
    const float w = (0.9f + 0.2f * effect_unit()) * 4.0f * s;
    if (CEffectModel* crystal =
            SpawnIceCrystal(q, ice_field_axis(offset, lean, turn), w, height, lifetime, s))
        crystal->time = delayed_start(delay);
    if (windFactor > 0.0f)
        ice_field_wind_pairs(q, 7.0f * windFactor, delay, 0.0);
    SpawnIceGlow(q, 1.2f * w, ice_field_glow, lifetime, delay);
    for (const std::uint32_t colour : ice_field_sparkles)
        SpawnIceGlow(ice_field_raised(q, height), 0.8f * w, colour, lifetime, delay);
    const D3DXVECTOR3 at = ice_field_raised(q, height);
    const double crossLife = 1.5 + 0.7 * double(effect_unit());
    const float crossSize = (4.0f + 4.0f * effect_unit()) * s;
    SpawnHealCross(at, ice_field_cross, crossLife, crossSize, ice_field_quarter, delay);
}

} // namespace

double SpawnIceField(const D3DXVECTOR3& position, float size, float windFactor, float turn, float lean, float spread,
                     double delay)
{
    for (int cell = 0; cell < ice_field_cells; ++cell)
        ice_field_cell(position, cell, size, windFactor, turn, lean, spread, delay);
    play_sound("ef376", delay);
    play_sound("ef051", delay);
    play_sound("ef095", delay + ice_field_life);
    play_sound("ef376", delay + ice_field_life);
    return ice_field_life;
}

void SpawnIceTower(const D3DXVECTOR3& position, float scale, double delay)
{
    const float h = 0.5f * scale;
    for (int level = 0; level < ice_tower_levels; ++level) {
        const D3DXVECTOR3 c(position.x, position.y + ice_tower_level_height * level, position.z);
        const double t = delay + ice_tower_level_gap * level;
        const bool bottom = level == 0;
        const double crystalLife =
            SpawnIceField(c, bottom ? 1.5f * h : h, 0.0f, ice_field_quarter, bottom ? 2.5f : 1.0f, 4.0f, t);
        ice_field_wind_pairs(c, 23.8f * h, t, 0.1);
        if (bottom) {
            play_sound("ef806", t + crystalLife);
            play_sound("ef803", t + crystalLife);
        }
    }
}

} // namespace efEffect
