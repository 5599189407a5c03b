#include "effect/catalogue/projectiles/arrow.h"

#include "effect/catalogue/elements/explode.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/rotate_hit.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/projectiles/arrow_sparks.h"
#include "effect/catalogue/projectiles/flight_draw.h"
#include "effect/catalogue/projectiles/flight_glows.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double launch_moment = 0.01;
constexpr double trail_period = 0.03;
constexpr double tip_glow_period = 0.02;
// The arrow stays on the target this long after arriving.
constexpr double rest_time = 0.2;
constexpr float nose_offset = 3.0f;

constexpr std::uint32_t launched_bit = 1, arrived_bit = 2;

double usable_flight_time(double flightTime)
{
    return std::isfinite(flightTime) && flightTime > 0.0 ? flightTime : 0.0;
}

D3DXVECTOR4 spark_colour(bool blue, float alpha)
{
    return blue ? D3DXVECTOR4(50 / 255.0f, 50 / 255.0f, 200 / 255.0f, alpha)
                : D3DXVECTOR4(200 / 255.0f, 80 / 255.0f, 50 / 255.0f, alpha);
}

headed_trail_t arrow_trail(const D3DXVECTOR3& start, float width, bool blue, double flightTime)
{
    return {start,
            width,
            false,
            0.2,
            blue ? "beam_00" : "beam_02",
            blue ? 0.0f : 0.75f,
            blue ? 0.25f : 1.0f,
            4 * width,
            blue ? 0xFF6464C8u : 0xFF969632u,
            1.5 * flightTime};
}

} // namespace

CArrow::CArrow(const D3DXVECTOR3& start, const D3DXVECTOR3& apex, const D3DXVECTOR3& target, float size,
               float trailWidth, float sparkSize, std::int32_t shotLevel, std::int32_t hitLevel, bool blue,
               double flightTime)
    : CCatalogueEffect(trailWidth > 0 || shotLevel >= 1 ? 5 : 0),
      flightTime(usable_flight_time(flightTime)),
      path{start, apex, target},
      pose{true, whole_periods(64.0 * usable_flight_time(flightTime)), size, nose_offset},
      size(size),
      trailWidth(trailWidth),
      sparkSize(sparkSize),
      blue(blue),
      shotLevel(shotLevel),
      hitLevel(hitLevel)
{
    D3DXMatrixIdentity(&world);
    if (!blue) {
        D3DObject* loaded = nullptr;
        LoadEffectXObject(loaded, "arrow01", "arrow");
        model.reset(loaded);
        if (shotLevel >= 1)
            glow = carried_glow(start, size, this->flightTime);
    }
    if (trailWidth > 0)
        beam = make_headed_trail(arrow_trail(start, trailWidth, blue, this->flightTime));
}

float CArrow::share(double time) const
{
    return flightTime > 0.0 ? float(std::min(1.0, time / flightTime)) : 1.0f;
}

bool CArrow::Update(double dt)
{
    const double t = time;
    if (moments.due(launched_bit, t, launch_moment))
        play_launch_sounds();
    if (shotLevel <= 0 && hitLevel >= 1 && moments.due(arrived_bit, t, flightTime))
        set_off_impacts();
    if (beam && !headed_trail_finished(*beam)) {
        beam->time += dt;
        beam->Update(dt);
    }
    if ((beam && headed_trail_finished(*beam)) || t >= flightTime + rest_time)
        return false;
    const float u = share(t);
    if (beam) {
        add_trail_points(dt);
        beam->MoveLastPoint(path.point(u));
    }
    world = flight_matrix(path, pose, u);
    if (shotLevel >= 1 && ticks_in_frame(t, dt, tip_glow_period) > 0)
        spawn_tip_glows(matrix_origin(world), path.direction(u), size, &effect_angle_below_turn);
    return true;
}

void CArrow::add_trail_points(double dt)
{
    const std::uint32_t due = ticks_in_frame(time, dt, trail_period);
    for (std::uint32_t k = 0; k < due; ++k) {
        const double tau = tick_stamp(time, dt, trail_period, k);
        const float u = share(tau);
        const D3DXVECTOR3 at = path.point(u);
        beam->AddPoint(at);
        if (!(sparkSize > 0) || !(tau + trail_period < flightTime))
            continue;
        const D3DXVECTOR3 flight = path.direction(u);
        for (int i = 0; i < 3; ++i)
            SpawnArrowStreak(at, flight, spark_colour(blue, 200 / 255.0f), 2 * trailWidth, sparkSize);
        if (shotLevel == 3)
            SpawnArrowRing(at, flight, spark_colour(blue, 0), sparkSize);
    }
}

bool CArrow::Draw()
{
    if (beam && !headed_trail_finished(*beam))
        beam->Draw();
    if (model)
        draw_unlit(*model, world);
    if (glow)
        draw_carried(*glow, world);
    return true;
}

void CArrow::play_launch_sounds() const
{
    if (shotLevel >= 1) {
        play_sound("ef933");
        play_sound("ef037");
        if (shotLevel >= 2) {
            play_sound("ef044");
            play_sound("ef048");
        }
        if (shotLevel == 3) {
            play_sound("ef082");
            play_sound("ef703");
            play_sound("ef931");
        }
    } else if (hitLevel <= 0) {
        play_sound("ef037");
    } else {
        play_sound("ef044");
        play_sound("ef037");
    }
}

// The impacts grow with the hit level: flash, streaks, slashes and rings; then sparkles, a flat
// explosion and a ground glow; then a rotating hit.
void CArrow::set_off_impacts() const
{
    const D3DXVECTOR3& at = path.end;
    const float s = size;
    SpawnImpactFlash(at, blue ? 0xDC3232C8 : 0xDCC85032, 4 * s, 0);
    SpawnBallPrimitives(at, blue ? 0x8C6464C8 : 0x8CC86432, 0.15f, 4.4f * s, 8, 0.6, 0);
    SpawnHitSlash(at, blue ? 0xF03232C8 : 0xF0C85032, 4.8f * s, 12, 0.5f, 0.8, 0);
    SpawnCircleFlashPair(at, 0x506464C8, 4 * s, 0);
    play_sound("sb023");
    if (hitLevel < 2)
        return;
    SpawnImpactSparkle(at, blue ? 0xC86464C8 : 0xC8C86432, 4 * s);
    new CExplode(at + D3DXVECTOR3(0, s, 0), 0, false, blue ? 0xDC3232C8 : 0xC8C85032, 1, true, 0.1, 2.5f * s, 0);
    SpawnPrimitiveEaseQuarterRoot("circle_04", 0.6, at, 15 * s, 0xC86464C8, 5);
    play_sound("ef060");
    if (hitLevel != 3)
        return;
    new CRotateHit(at, blue ? 0xC887CDEB : 0xC8FF6446, 0.3, 7 * s);
    play_sound("ef803");
}

} // namespace efEffect
