#include "effect/catalogue/elements/planet_thunder.h"

#include "effect/catalogue/elements/explode.h"
#include "effect/catalogue/elements/glow_streaks.h"
#include "effect/catalogue/elements/thunder_beam.h"
#include "effect/factory/factory_sounds.h"
#include "effect/lightning/thunder.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double planet_spiral_period = 0.2;
constexpr float planet_spiral_turn = 0.174533f;
constexpr double planet_go_off_time = 1.4;
constexpr double planet_end_time = 3.2;
constexpr std::uint32_t planet_go_off = 0x1;

constexpr double bomb_arc_period = 0.02;
constexpr double bomb_ray_period = 0.01;
constexpr double bomb_streak_period = 0.005;
constexpr float bomb_half_pi = 1.5707964f;

// +1 or -1 by the lowest bit of a fresh word.
float bomb_sign()
{
    return (effect_word() & 1u) != 0 ? -1.0f : 1.0f;
}

} // namespace

CPlanetThunderSpark::CPlanetThunderSpark(double startTime, CBillboard* rectangle, const D3DXVECTOR3& centre)
    : CGrowingRectangleEffect(5, registration::by_holder, startTime), centre(centre)
{
    this->rectangle.reset(rectangle);
}

bool CPlanetThunderSpark::Update(double dt)
{
    if (!rectangle)
        return false;
    // Kept after its own second: it stays what the effect reports.
    step_owned_particle(*rectangle, dt, updateMask);

    if (spiralsStarted < spiral_count && ticks_in_frame(time, dt, planet_spiral_period) > 0) {
        new CThunderBeam(centre, float(spiralsStarted) * planet_spiral_turn, false, false, 1.2, 0.4f, 20.0f);
        ++spiralsStarted;
    }
    if (moments.due(planet_go_off, time, planet_go_off_time))
        GoOff();
    return time < planet_end_time;
}

// The explosions' colour has no alpha, so their puffs are transparent; they are made all the same,
// so that the spell's draws and counts do not change.
void CPlanetThunderSpark::GoOff() const
{
    new CThunderBomb(centre, 2.0f);
    new CThunderBomb(centre, 2.0f);
    new CExplode(centre, 24.0f, true, 0x00C85032u, 1, false, 0.8, 6.0f, 3.0f);
    new CExplode(centre, 24.0f, true, 0x00C85032u, 1, false, 0.8, 4.0f, 2.0f);
    for (const char* sound : {"ef146b", "ef153", "ef931", "ef803"})
        play_sound(sound);
}

CThunderBomb::CThunderBomb(const D3DXVECTOR3& centre, float size) : CCatalogueEffect(16), centre(centre), size(size)
{
    SpawnCylinderModel(centre, 20.0f * size, 0x00969632u, 0xFFC85032u, 1.0f, 0.8);
}

bool CThunderBomb::Update(double dt)
{
    const std::uint32_t arcs = ticks_in_frame(time, dt, bomb_arc_period);
    for (std::uint32_t k = 0; k < arcs; ++k)
        SpawnArc(tick_stamp(time, dt, bomb_arc_period, k));
    const std::uint32_t rays = ticks_in_frame(time, dt, bomb_ray_period);
    for (std::uint32_t k = 0; k < rays; ++k)
        if ((effect_word() & 1u) != 0)
            SpawnRay();
    const std::uint32_t streaks = ticks_in_frame(time, dt, bomb_streak_period);
    for (std::uint32_t k = 0; k < streaks; ++k)
        SpawnStreak(k);
    return time < duration;
}

// An arc over the sphere around the centre, whose radius grows from 40 % to the whole over the
// bomb's life.
void CThunderBomb::SpawnArc(double tau) const
{
    const float grown = float(std::min(1.0, 0.4 + 0.6 * tau / duration));
    const double lifetime = 0.2 + 0.15 * effect_unit();
    const float tail = 0.4f + 0.4f * effect_unit();
    const float width = 2 * size * (0.1f + 0.1f * effect_unit()) * grown;
    const float reach = 5 * size * (0.9f + 0.2f * effect_unit()) * grown;
    const float theta = effect_turn * effect_unit();
    const float psi = effect_turn * effect_unit();
    const float sign1 = bomb_sign();
    const float dTheta = sign1 * (bomb_half_pi + effect_unit() * bomb_half_pi);
    const float sign2 = bomb_sign();
    const float dPsi = sign2 * (bomb_half_pi + effect_unit() * bomb_half_pi);
    const auto at = [&](float a, float b) {
        return centre + D3DXVECTOR3(std::cos(a) * std::cos(b), std::sin(b), std::sin(a) * std::cos(b)) * reach;
    };
    CLightningRun* arc = SpawnLightningRun("thunder_04", at(theta, psi), at(theta + dTheta / 2, psi + dPsi / 2),
                                           at(theta + dTheta, psi + dPsi), tail, width, size, 15, lifetime);
    arc->depthTest = false;
}

void CThunderBomb::SpawnRay() const
{
    const float g = 0.8f + 0.4f * effect_unit();
    const double lifetime = 0.2 + 0.15 * effect_unit();
    const float width = 3 * size * (0.1f + 0.1f * effect_unit()) * g;
    const float length = 5 * size * (0.9f + 0.2f * effect_unit()) * g;
    const D3DXVECTOR3 end = centre + RandomDirectionBelowTurn() * (5 * length);
    const D3DXVECTOR3 bend = (centre + end) * 0.5f + RandomDirectionBelowTurn() * length;
    CLightningRun* ray = SpawnLightningRun("thunder_04", centre, bend, end, 0.4f, width, size, 20, lifetime);
    ray->depthTest = false;
}

// The first two of a frame are orange-red, the others orange; even ones are half size.
void CThunderBomb::SpawnStreak(std::uint32_t k) const
{
    const double lifetime = 0.5 + 0.3 * effect_unit();
    const float half = (1 + effect_unit()) * size * (k % 2 == 1 ? 1.0f : 0.5f);
    const float distance = (4 + 3 * effect_unit()) * size;
    const D3DXVECTOR3 to = centre + RandomDirectionBelowTurn() * distance;
    if (CBillboard* streak = SpawnFlickerStreak(centre, to, k < 2 ? 0xFFC85032u : 0xFF969632u, half, lifetime))
        streak->depthTest = false;
}

} // namespace efEffect
