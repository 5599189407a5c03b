#include "effect/catalogue/spells/quina_bomb.h"

#include "effect/catalogue/elements/explode.h"
#include "effect/catalogue/elements/explosion.h"
#include "effect/catalogue/elements/stone_impact.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/spells/bomb_parts.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr std::int32_t quina_group = 5;
constexpr float quina_pi = 3.1415927f;
constexpr int quina_rays = 16;
constexpr double quina_mote_period = 0.05;
constexpr double quina_point_period = 1.0 / 60.0;
constexpr double quina_streak_period = 0.01;
constexpr std::uint32_t quina_ring_bit = 1;
constexpr std::uint32_t quina_scatter_bit = 2;
constexpr std::uint32_t quina_glow_bit = 1;
constexpr std::uint32_t quina_impact_bit = 1;
const D3DXVECTOR3 quina_up(0, 1, 0);

D3DXVECTOR3 lifted(const D3DXVECTOR3& at, float by)
{
    return D3DXVECTOR3(at.x, at.y + by, at.z);
}

// The glow that rises and sinks once in the second before a fire throws its meteor.
void spawn_quina_fire_glow(const D3DXVECTOR3& at, float size)
{
    CPrimitive* glow = hand_over("ball_03", new CPrimitive(quad_desc(lifted(at, 0.1f), 1.4f * size, 1.4f * size,
                                                                     0xFFC86432u),
                                                           quina_group, false, quina_up, 1.0));
    if (!glow)
        return;
    glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.5f, 0.5f};
}

} // namespace

CQuinaBomb::CQuinaBomb(const D3DXVECTOR3& position, float size, double duration)
    : CCatalogueEffect(16), duration(duration), position(position), size(size)
{
    if (CPrimitive* ring = SpawnBombRing(position, 6 * size, 0xB4286408u, duration,
                                         D3DXVECTOR4(200 / 255.0f, 100 / 255.0f, 50 / 255.0f, 1.0f)))
        ring->sizeTween = {&TweenLerp2, &EaseSqrtFifthHold, {size, size}, {}};
}

bool CQuinaBomb::Update(double /*dt*/)
{
    if (moments.due(quina_ring_bit, time, 0.2 * duration))
        SpawnBombFlashRing(position, size, 0x50286408u);
    if (moments.due(quina_scatter_bit, time, 0.3 * duration)) {
        Scatter();
        return false;
    }
    return true;
}

// Sixteen rays of an outer fire (its meteor heard) and an inner one, each burning its own time,
// and the middle fire.
void CQuinaBomb::Scatter() const
{
    for (int i = 0; i < quina_rays; ++i) {
        const float a = float(i) * quina_pi / 8;
        for (const auto& [reach, heard] : {std::pair{size, true}, std::pair{0.5f * size, false}}) {
            const D3DXVECTOR3 at(position.x + reach * std::cos(a), position.y, position.z + reach * std::sin(a));
            const double burning = (0.3 + 0.4 * effect_unit_double()) * duration;
            new CQuinaBombFire(at, 0.1f * size, false, heard, burning);
        }
    }
    new CQuinaBombFire(position, 0.3f * size, true, true, 0.8 * duration);
    PlayBombBurstSounds();
}

CQuinaBombFire::CQuinaBombFire(const D3DXVECTOR3& position, float size, bool noMotes, bool meteorSound,
                               double duration)
    : CCatalogueEffect(16), duration(duration), position(position), size(size), noMotes(noMotes),
      meteorSound(meteorSound)
{
}

bool CQuinaBombFire::Update(double dt)
{
    if (!noMotes && time - dt < duration)
        for (std::uint32_t tick = ticks_in_frame(time, dt, quina_mote_period); tick > 0; --tick)
            SpawnBombFireParticle(position, 0xC8C85032u, size, 0.7, 0.0);
    if (moments.due(quina_glow_bit, time, duration - 0.5))
        spawn_quina_fire_glow(position, size);
    if (time < duration)
        return true;
    SpawnScatterBurst("ball_05", position, size, 15 * size, 0.3f * size, 0xC8C85032u, quina_group, 4, true, 0.0);
    new CQuinaBombMeteo(position, 30.0f, noMotes, meteorSound, 1.0, 0.7f * size);
    return false;
}

CMeteorTrail::~CMeteorTrail()
{
    if (holder)
        *holder = nullptr;
}

CQuinaBombMeteo::CQuinaBombMeteo(const D3DXVECTOR3& target, float height, bool central, bool withSound,
                                 double fallTime, float size)
    : CCatalogueEffect(16), fallTime(fallTime), target(target), size(size), height(height), central(central),
      withSound(withSound)
{
    trail = new CMeteorTrail(0xFFB47832u, true, size, 1.0f, trailTime);
    trail->holder = &trail;
    load_effect_texture(trail->texture, "beam_00");
    trail->texULeft = 0.5f;
    trail->texURight = 0.75f;
    trail->AddPoint(central ? lifted(target, height) : target);
    auto* head = new CBillboard(quad_desc(target, 2 * size, 2 * size, 0xDCFF3C28u), fallTime + trailTime, quina_group);
    load_effect_texture(head->texture, "ball_03");
    head->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, float(fallTime / (fallTime + trailTime))};
    trail->AddChild(head);
    trail->fadeAlpha = false;
    if (withSound)
        play_sound("ef933");
}

CQuinaBombMeteo::~CQuinaBombMeteo()
{
    if (trail)
        trail->holder = nullptr;
}

bool CQuinaBombMeteo::Update(double dt)
{
    if (moments.due(quina_impact_bit, time, fallTime))
        Impact();
    if (trail)
        Fly(dt);
    return time < fallTime + trailTime;
}

// The ground flash; the middle meteor's glows and explosion, or a fire ball and flying stones.
void CQuinaBombMeteo::Impact() const
{
    const D3DXVECTOR3 at = lifted(target, 0.1f);
    SpawnPrimitiveEaseQuarterRoot("circle_11", 0.7, at, 10 * size, 0xC8C85032u, quina_group);
    if (central) {
        SpawnFireGlow(at, 1.4f * size);
        SpawnFireGlow(at, 1.4f * size);
        new CExplosion(at, withSound, 1.0f, 1, 5 * size);
        return;
    }
    new CExplode(at, 3 * size, false, 0x8CC85032u, 1, false, 0.5, 3 * size, 0.0f);
    SpawnScatterBurst("stone_01", at, 3 * size, 12 * size, size, 0xFFFFDCC8u, 2, 2, true, 0.0);
    if (withSound) {
        play_sound("ef060");
        play_sound("ef061");
    }
}

// Up to the height at half the fall time and back down on the target; a meteor without a fall
// time stands on the target.
void CQuinaBombMeteo::Fly(double dt)
{
    const double f = fallTime > 0 ? std::min(1.0, time / fallTime) : 1.0;
    const D3DXVECTOR3 point = lifted(target, height * std::abs(std::sin(quina_pi * float(f))));
    if (central && f < 0.5)
        return;
    if (ticks_in_frame(time, dt, quina_point_period) > 0)
        trail->AddPoint(point);
    if (0.5 * fallTime <= time && time < fallTime)
        for (std::uint32_t tick = ticks_in_frame(time, dt, quina_streak_period); tick > 0; --tick)
            SpawnFlameStreak(point, 1.8f * size, 0.5);
}

void SpawnFlameStreak(const D3DXVECTOR3& point, float size, double timeFactor)
{
    const float s = size;
    const double lifetime = (0.4 + 0.2 * effect_unit_double()) * timeFactor;
    const float width = (0.02f + 0.04f * effect_unit()) * s;
    const float length = (0.8f + 0.8f * effect_unit()) * s;
    const float radius = (0.7f + 0.2f * effect_unit()) * s;
    const float theta = effect_turn * effect_unit();
    const float a = 0.6f + 0.4f * effect_unit();
    const std::uint32_t alpha = a >= 1.0f ? 255u : std::uint32_t(255.0f * a + 0.5f);
    const D3DXVECTOR3 from(point.x + radius * std::cos(theta), point.y, point.z + radius * std::sin(theta));
    CPrimitive* streak = hand_over("effect06", new CPrimitive(quad_desc(from, width, length, alpha << 24 | 0xFF5032u),
                                                              quina_group, false, quina_up, lifetime));
    if (!streak)
        return;
    const D3DXVECTOR3 to(point.x + 1.25f * radius * std::cos(theta), point.y + (4 + effect_unit()) * s / 2,
                         point.z + 1.25f * radius * std::sin(theta));
    streak->positionTween = {&TweenLerp3, &EaseLinear, to, {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
    const D3DXVECTOR3 along = to - from;
    D3DXVec3Normalize(&streak->axis, &along);
    streak->tiltToAxis = true;
    streak->faceCamera = true;
}

} // namespace efEffect
