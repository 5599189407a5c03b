#include "effect/catalogue/projectiles/talisman_hold.h"

#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/elements/smoke_billboard.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/status/fail_blind.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>
#include <numbers>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr float hold_turns = 6.0f * std::numbers::pi_v<float>;
constexpr double hearts_flight_time = 0.3;
constexpr std::uint32_t arrival_bit = 1;

// A glow over the scene on the spot: from the start size to the end size over its life.
CBillboard* spot_glow(const char* texture, const D3DXVECTOR3& at, std::int32_t group, double lifetime,
                      float startSize, float endSize, std::uint32_t colour, float rise, float fall)
{
    CBillboard* glow = hand_over(texture, new CBillboard(quad_desc(at, startSize, startSize, colour), lifetime, group));
    if (!glow)
        return nullptr;
    glow->sizeTween = {&TweenLerp2, &EaseLinear, {endSize, endSize}, {}};
    glow->alphaTween = {&TweenEnvelope, &EaseLinear, rise, fall};
    glow->depthTest = false;
    return glow;
}

float turned_on_the_way(float rotation, double t, double flightTime)
{
    if (t >= flightTime)
        return rotation;
    return rotation + hold_turns * float(talisman_share(t, flightTime));
}

void heart(const D3DXVECTOR3& at, double delay)
{
    const float z = 0.4f + 0.2f * effect_unit();
    SBillboardDesc desc = quad_desc(at, z, z, 0xC8C86496);
    desc.rotation = 0.4f * effect_unit() - 0.2f;
    CBillboard* shown = hand_over("heart_01", new CBillboard(desc, 0.4, 5));
    if (!shown)
        return;
    D3DXVECTOR3 out;
    RandomDirection(&out);
    shown->positionTween = {&TweenLerp3, &EaseSqrt, at + out * 6.0f, {}};
    shown->sizeTween = {&TweenLerp2, &EaseLinear, {3 * z, 3 * z}, {}};
    shown->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.8f};
    shown->depthTest = false;
    shown->age = delayed_start(delay);
}

} // namespace

CMorvekHold::CMorvekHold(const D3DXVECTOR3& start, const D3DXVECTOR3& spot, float rotation, double flightTime,
                         double holdTime, float size)
    : CTalisman(talisman_pose::facing, size, rotation, 0xFFFFFFFF, start, flightTime + holdTime),
      flightTime(flightTime),
      holdTime(holdTime),
      start(start),
      spot(spot),
      size(size),
      rotation(rotation)
{
}

bool CMorvekHold::Update(double dt)
{
    const double t = time;
    advance(dt, start + (spot - start) * float(talisman_share(t, flightTime)),
            turned_on_the_way(rotation, t, flightTime));
    if (arrived.due(arrival_bit, t, flightTime))
        mark_spot();
    return t < flightTime + holdTime;
}

void CMorvekHold::mark_spot() const
{
    const float z = 2 * size;
    const double late = 0.8 * holdTime;
    spot_glow("circle_02", spot, 6, holdTime, 0.0f, 2.4f * z, 0x64FFFFFF, 0.5f, 0.9f);
    spot_glow("ball_05", spot, 5, holdTime, 0.0f, 2 * z, 0xF0C86432, 0.5f, 0.9f);
    for (int i = 0; i < 3; ++i)
        if (CBillboard* ring = spot_glow("circle_11", spot, 5, 0.6, z, 1.6f * z, 0x28C86432, 0.0f, 0.7f))
            ring->age = delayed_start(late + 0.15 * i);
    for (int i = 0; i < 60; ++i) {
        const std::uint32_t colour = i % 2 == 1 ? 0xA0C86432 : 0xA0969632;
        const float puff = z * (0.8f + 0.4f * effect_unit());
        if (CBillboard* smoke = SpawnSmokeBillboard(spot, colour, 0.6, puff, false, 0.0, 5.0f, 2))
            smoke->age = delayed_start(late + 0.01 * i);
    }
    (new CSmoke(spot, 1.0f, 0.0f, 2 * z, 0xC8969632, nullptr, 0.015))->time = delayed_start(late);
    (new CBatFailItem(spot, size / 3, 0.8f, 0xA0C86432))->time = delayed_start(late + 0.2);
    play_sound("ef075");
    play_sound("ef064", late);
    play_sound("ef098", late);
}

CMorvekSexy::CMorvekSexy(const D3DXVECTOR3& start, const D3DXVECTOR3& end)
    : CTalisman(talisman_pose::facing, 1.0f, 0.0f, 0xFFFFA0F0, start, hearts_flight_time), start(start), end(end)
{
}

bool CMorvekSexy::Update(double dt)
{
    const double t = time;
    advance(dt, start + (end - start) * float(talisman_share(t, hearts_flight_time)),
            turned_on_the_way(0.0f, t, hearts_flight_time));
    return t < hearts_flight_time;
}

void SpawnMorvekSexy(const D3DXVECTOR3& caster, float scale)
{
    constexpr float pi = std::numbers::pi_v<float>;
    for (int i = 0; i < 80; ++i) {
        const float angle = pi + float(i) * pi / 20;
        const D3DXVECTOR3 burst = caster + D3DXVECTOR3(scale * std::cos(angle), 0.0f, scale * std::sin(angle));
        if (i == 0)
            for (const double delay : {0.0, 0.05, 0.10})
                (new CMorvekSexy(caster, burst))->time = delayed_start(delay);
        const double delay = 0.3 + 0.02 * i;
        for (int k = 0; k < 6; ++k)
            heart(burst, delay);
        SpawnShineFlash(burst, 0x00C86496, 3.5f, 0x00C86496, 0.5, delay);
    }
    play_sound("ef037");
    play_sound("ef044");
    for (const char* sound : {"ef071", "ef075", "ef108", "ef112", "ef70z2"})
        play_sound(sound, 0.3);
}

} // namespace efEffect
