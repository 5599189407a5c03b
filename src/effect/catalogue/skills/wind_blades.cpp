#include "effect/catalogue/skills/wind_blades.h"

#include "effect/catalogue/elements/dark_magic.h"
#include "effect/catalogue/hits/ball_bursts.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/impact_bursts.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/hits/sword_flash.h"
#include "effect/catalogue/pattern/catalogue_curves.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/factory/request_values.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

#include <initializer_list>

namespace efEffect {
namespace {

using orvane::effect::play_sound;
using orvane::effect::spawn_late_billboard;

constexpr float wind_blade_pi = 3.14159265f;
// Three whole turns back from the start's half turn: -5 pi.
constexpr float wind_blade_end_rotation = -15.70796f;
constexpr float wind_blade_hit_size = 3.0f;
constexpr std::uint32_t wind_blade_gold = 0xC8969632u;
constexpr std::uint32_t wind_blade_blue = 0xC86464C8u;
constexpr std::uint32_t wind_blade_pink = 0xC8C86496u;

void play_sounds(std::initializer_list<const char*> sounds, double delay)
{
    for (const char* sound : sounds)
        play_sound(sound, delay);
}

// The blue or pink burst at the target, every piece `delay` seconds late.
void wind_blade_burst(const D3DXVECTOR3& at, float w, bool blue, double delay)
{
    const std::uint32_t core = blue ? 0x8C5A5AE6u : 0x8CC86496u;
    const std::uint32_t flash = blue ? 0xC85A5AE6u : 0xC8C86496u;
    SpawnImpactBurst(at, core, w, effect_unit() * effect_turn, flash, 1.0f, true, delay);
    SpawnBallPrimitives(at, 0x8C6464C8u, 0.15f, 1.1f * w, 8, 0.6, delay);
    SpawnHitShards(at, blue ? 0xF03232C8u : 0xF0643296u, 1.2f * w, 12, 0.5f, 0.8, delay);
    SpawnShineFlash(at, 0x00C86432u, 1.5f * w, 0x00C83232u, 0.2, delay);
    SpawnShineFlash(at, 0x00C86432u, 2.0f * w, 0x00C83232u, 0.2, delay);
    const std::uint32_t ring = orvane::effect::halved_alpha(flash);
    for (int j = 0; j < 2; ++j)
        spawn_late_billboard("circle_11", 0.3, at, 1.5f * w, ring, 5, delay + 0.05 * j);
    for (int j = 0; j < 2; ++j)
        spawn_late_billboard("circle_30", 0.3, at, 2.8f * w, ring, 5, delay + 0.05 * j);
    play_sounds({"ef061", "ef044", "sb020"}, delay);
}

} // namespace

CReppa::CReppa(const D3DXVECTOR3& position, float size, double delay)
    : CCatalogueEffect(16, registration::self, delayed_start(delay)), position(position), size(size)
{
}

bool CReppa::Update(double)
{
    const float z = size;
    for (int i = 0; i < 3; ++i)
        spawn_late_billboard("circle_11", 0.4, position, 2.2f * z, 0x50644BC8u, 5, 0.05 * i);
    for (int i = 0; i < 2; ++i)
        spawn_late_billboard("circle_04", 0.4, position, 2.6f * z, 0x50FFFFFFu, 5, 0.08 * i);
    play_sounds({"ef933", "ef044", "ef703", "sb020"}, 0.0);
    SpawnBallBurst(position, 0xC8C86432u, z, 0.0);
    for (int i = 0; i < 3; ++i)
        spawn_late_billboard("circle_30", 0.3, position, 1.6f * z, 0x64C86496u, 5, 0.05 * i);
    SpawnHitShards(position, 0x646464C8u, 1.4f * z, 24, 1.0f, 1.2, 0.0);
    SpawnPurpleBurstSparks(position, wind_blade_blue, z);
    return false;
}

void SpawnWindBlade(const D3DXVECTOR3& from, const D3DXVECTOR3& to, float size, std::uint32_t colour,
                    double flightTime, double delay)
{
    SBillboardDesc desc = quad_desc(from, size, size, colour);
    desc.rotation = wind_blade_pi;
    CPrimitive* blade = hand_over("wind_00", new CPrimitive(desc, 5, false, D3DXVECTOR3(0, 1, 0), flightTime));
    if (!blade)
        return;
    blade->positionTween = {&TweenLerp3, &EaseLinear, to, {}};
    blade->rotationTween = {&TweenLerp, &EaseLinear, wind_blade_end_rotation, 0.0f};
    // From the start pivot (0, 0), read as two angles, radius 0.5 holds the pivot at (0, -0.5).
    blade->pivotTween = {&ApplyPivotOrbit2, &EaseLinear, D3DXVECTOR2(0.5f, 0.5f), {}};
    blade->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.9f};
    blade->depthTest = false;
    blade->age = delayed_start(delay);
}

void SpawnWindBladeHit(const D3DXVECTOR3& from, const D3DXVECTOR3& to, float size, bool blue, bool swordFlash,
                       double flightTime)
{
    std::uint32_t bladeColour = blue ? wind_blade_blue : wind_blade_pink;
    if (swordFlash) {
        SpawnSwordFlash(to, true, size, orvane::effect::no_stroke, orvane::effect::no_stroke, 3.0f, 2.0f * size, true,
                        4, flightTime);
        bladeColour = wind_blade_gold;
    } else {
        wind_blade_burst(to, size, blue, flightTime);
    }
    SpawnWindBlade(from, to, wind_blade_hit_size, bladeColour, flightTime, 0.0);
    play_sound("ef907");
}

void SpawnWindBladeHit_612(const D3DXVECTOR3& from, const D3DXVECTOR3& to, float size, bool swordFlash,
                           double flightTime)
{
    SpawnWindBladeHit(from, to, orvane::effect::or_default(size, 5.0f), true, swordFlash, flightTime);
}

} // namespace efEffect
