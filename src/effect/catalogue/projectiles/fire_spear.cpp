#include "effect/catalogue/projectiles/fire_spear.h"

#include "effect/catalogue/elements/fire.h"
#include "effect/catalogue/elements/smoke_billboard.h"
#include "effect/catalogue/hits/impact_presets.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/projectiles/flight_draw.h"
#include "effect/catalogue/projectiles/spear_aim.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr std::int32_t spear_layer = 2;
constexpr std::int32_t spear_sprite_group = 2;
constexpr std::int32_t spear_append = 3;
// The weapon strips are eight cells side by side; a cell is this wide for its height.
constexpr float spear_strip_aspect = 0.14432989f;
constexpr double spear_strip_period = 0.7;
constexpr double spear_trail_period = 0.15;
constexpr double spear_flight_trail_period = 0.025;
constexpr std::uint32_t spear_fire_colour = 0xC8C85032;
constexpr std::uint32_t spear_fire_rings = 0x78C85032;
constexpr std::uint32_t spear_plain_rings = 0x786464C8;

constexpr std::uint32_t fire_sounds_bit = 1;
constexpr std::uint32_t launch_bit = 2;

owned_particle_t spear_sprite(const char* texture, const D3DXVECTOR3& at, float size, const D3DXVECTOR3& direction,
                              double lifetime, float riseFraction)
{
    const SBillboardDesc desc = quad_desc(at, spear_strip_aspect * size, size, 0xFFFFFFFF);
    auto sprite = std::make_unique<CPRSprite>(desc, spear_sprite_group, false, D3DXVECTOR3(0, 1, 0), lifetime);
    sprite->anim = {1, spear_strip_period, 0.125f, 1.0f, 8, 1, 8, 0, &EaseLinear};
    sprite->axis = direction;
    sprite->faceCamera = true;
    load_effect_texture(sprite->texture, texture);
    sprite->alphaTween = {&TweenEnvelope, &EaseLinear, riseFraction, 0.99f};
    return sprite;
}

float share_of(double part, double whole)
{
    return whole > 0.0 ? float(part / whole) : 0.0f;
}

} // namespace

CFireSpear::CFireSpear(const char* texture, const D3DXVECTOR3& thrower, const D3DXVECTOR3& hangPoint,
                       const D3DXVECTOR3& target, float size, float burstSize, std::int32_t launchCount,
                       double riseTime, double hangTime, double flightTime, double fireTime)
    : CCatalogueEffect(spear_layer, registration::by_holder),
      totalTime(riseTime + hangTime + flightTime),
      launchTime(riseTime + hangTime),
      fireTime(fireTime),
      riseFraction(share_of(riseTime, totalTime)),
      launchFraction(share_of(riseTime + hangTime, totalTime)),
      thrower(thrower),
      hangPoint(hangPoint),
      target(target),
      direction(spear_heading(hangPoint, target)),
      size(size),
      burstSize(burstSize),
      launchCount(launchCount),
      sprite(spear_sprite(texture, thrower, size, direction, totalTime, riseFraction))
{
    Register(spear_append);
}

D3DXVECTOR3 CFireSpear::path_point(double u) const
{
    if (u < riseFraction)
        return thrower + (hangPoint - thrower) * float(u / riseFraction);
    if (u < launchFraction)
        return hangPoint;
    if (launchFraction >= 1.0f)
        return target;
    return hangPoint + (target - hangPoint) * float((u - launchFraction) / (1.0 - launchFraction));
}

bool CFireSpear::Update(double dt)
{
    const double t = time;
    const double u = totalTime > 0.0 ? std::min(1.0, t / totalTime) : 1.0;
    step_owned_particle(*sprite, dt, updateMask);
    sprite->current.position = path_point(u);

    const bool fireMode = fireTime >= 0.0;
    if (fireMode) {
        if (events.due(fire_sounds_bit, t, fireTime)) {
            play_sound("ef063");
            play_sound("ef064");
        }
        if (t >= fireTime)
            trail(t, dt, u);
    }
    if (events.due(launch_bit, t, launchTime))
        launch();
    if (burstSize > 0.0f && u >= 1.0)
        end_burst();
    return u < 1.0;
}

// Eight puffs along the shaft for every trail tick of the frame before this one.
void CFireSpear::trail(double t, double dt, double u) const
{
    const double period = u >= launchFraction ? spear_flight_trail_period : spear_trail_period;
    const std::uint32_t ticks = ticks_in_frame(t - dt, dt, period);
    for (std::uint32_t j = 0; j < ticks; ++j) {
        const double tau = tick_stamp(t, dt, period, j);
        const D3DXVECTOR3 at = path_point(totalTime > 0.0 ? std::min(1.0, tau / totalTime) : 1.0);
        for (int i = 0; i < 8; ++i)
            SpawnSmokeBillboard(at + direction * (0.125f * size * float(i)), spear_fire_colour, 0.4, 0.2f * size,
                                true, t - tau, 5.0f, 5);
    }
}

void CFireSpear::launch() const
{
    const std::uint32_t colour = fireTime >= 0.0 ? spear_fire_rings : spear_plain_rings;
    for (std::int32_t i = 0; i < launchCount; ++i)
        SpawnSpearLaunchRings(*this, 0.1 * i, colour);
    if (launchCount != 0)
        play_sound("ef044");
    play_sound("ef037");
}

void CFireSpear::end_burst() const
{
    const float b = burstSize;
    if (fireTime < 0.0) {
        SpawnImpact_17(target, b);
        play_sound("sb020");
        return;
    }
    const float k = b / 6.0f;
    new CFire(target, 3 * k, 3 * k, 0.45f * k, 9 * k, 13, 0xA0C85032, 0xC8F0321F, true, 0.035, 1.4);
    SpawnBillboardEaseQuarterRoot("circle_11", 0.7, target + D3DXVECTOR3(0.0f, 0.5f * b, 0.0f), 2.5f * b,
                                  0x64C85032, 5);
    for (const char* sound : {"ef063", "ef064", "ef704", "ef703"})
        play_sound(sound);
}

bool CFireSpear::Draw()
{
    draw_kept_unlit(sprite.get());
    return true;
}

void SpawnSpearLaunchRings(const CFireSpear& spear, double delay, std::uint32_t colour)
{
    const D3DXVECTOR3& along = spear.heading();
    const D3DXVECTOR3& at = spear.hang_point();
    const float size = spear.weapon_size();
    if (CPrimitive* flash = SpawnPrimitiveEaseSqrt("circle_04", 0.6, at, 4.5f * size, 0x646464C8, &along)) {
        flash->depthTest = false;
        flash->age = delayed_start(delay);
    }
    for (int i = 0; i < 5; ++i) {
        const float k = float(i) / 5.0f;
        SBillboardDesc desc = quad_desc(at + along * (0.5f * size * k), 0.0f, 0.0f, colour);
        desc.rotation = effect_turn * effect_unit();
        CPrimitive* ring = hand_over("wind_00", new CPrimitive(desc, 5, true, along, 0.6));
        if (!ring)
            continue;
        const float reach = 1.5f * size * (1.0f - 0.1f * k);
        ring->sizeTween = {&TweenLerp2, &EaseSqrt, {reach, reach}, {}};
        ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
        ring->depthTest = false;
        ring->age = delayed_start(delay + 0.01 * i);
    }
}

void SpawnThrownSpear(const char* texture, const D3DXVECTOR3& thrower, const D3DXVECTOR3& target)
{
    new CFireSpear(texture, thrower, spear_hang_point(thrower, target), target, 3.0f, 0.0f, 0, 0.3, 0.05, 0.25,
                   -1.0);
}

} // namespace efEffect
