#include "effect/catalogue/skills/stone_thrust.h"

#include "effect/catalogue/hits/thrust_hit.h"
#include "effect/catalogue/hits/thrust_spawners.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/projectiles/flight_path.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr int thrust_stones = 12;
constexpr double thrust_stone_spread = 0.2;

void throw_stone(const D3DXVECTOR3& from, float size, float rotation, double lifetime, const D3DXVECTOR3& to,
                 double delay)
{
    SBillboardDesc desc = quad_desc(from, size, size, 0xC8F08C46u);
    desc.rotation = rotation;
    CBillboard* stone = hand_over("stone_01", new CBillboard(desc, lifetime, 5));
    if (!stone)
        return;
    stone->positionTween = {&TweenLerp3, &EaseSqrt, to, {}};
    stone->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    stone->depthTest = false;
    stone->age = -delay;
}

// Small stones from a ring of 0.6 scale facing the heading, thrown 1.2 to 2.4 scale along it.
void throw_ring_stone(const D3DXVECTOR3& position, float s, const D3DXVECTOR3& heading, const D3DXMATRIX& facing)
{
    const float size = (0.05f - 0.03f * effect_unit()) * s;
    const double life = 0.4 + 0.1 * effect_unit_double();
    const float a = effect_turn * effect_unit();
    const D3DXVECTOR3 flat(0.6f * s * std::cos(a), 0.0f, 0.6f * s * std::sin(a));
    D3DXVECTOR3 v;
    D3DXVec3TransformNormal(&v, &flat, &facing);
    const float rotation = effect_turn * effect_unit();
    const D3DXVECTOR3 to = position + v + heading * ((1.2f + 1.2f * effect_unit()) * s);
    throw_stone(position + v, size, rotation, life, to, thrust_stone_spread * effect_unit_double());
}

// Larger stones burst from the point 0.8 to 1.2 scale out in the world's x-y plane.
void burst_stone(const D3DXVECTOR3& position, float s)
{
    const float size = (0.07f + 0.13f * effect_unit()) * s;
    const double life = 0.4 + 0.1 * effect_unit_double();
    const float rotation = effect_turn * effect_unit();
    const float b = effect_turn * effect_unit();
    const D3DXVECTOR3 to = position + D3DXVECTOR3(std::sin(b), std::cos(b), 0.0f) * ((0.8f + 0.4f * effect_unit()) * s);
    throw_stone(position, size, rotation, life, to, thrust_stone_spread * effect_unit_double());
}

} // namespace

void SpawnStoneThrust_192(const D3DXVECTOR3& position, float scale, float angle)
{
    const float s = scale;
    const D3DXVECTOR3 heading(std::sin(angle), 0.0f, std::cos(angle));
    const D3DXMATRIX facing = up_turned_onto(heading);
    for (int i = 0; i < thrust_stones; ++i)
        throw_ring_stone(position, s, heading, facing);
    for (int i = 0; i < thrust_stones; ++i)
        burst_stone(position, s);
    SpawnRingFlashPrimitives(position, 2.0f * s, 0x64C86432u, 4.0f * s, &heading);
    SpawnSparkBurst(position, 0, s);
    new CHitThrust2(position, heading, false, 0.5f * s);
    for (const char* sound : {"ef703", "ef095", "ef704", "ef933", "ef061", "ef806", "ef060", "ef073", "ef803"})
        orvane::effect::play_sound(sound);
}

} // namespace efEffect
