#include "effect/catalogue/hits/skill_hit10_spawners.h"

#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/hits/ground_rings.h"
#include "effect/catalogue/hits/skill_hit10.h"
#include "effect/catalogue/hits/skill_hit_parts.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

const D3DXVECTOR3 skill_hit_up(0, 1, 0);

// A ring of the texture widening to the size, after the delay.
void widen_skill_ring(const char* texture, const D3DXVECTOR3& position, float size, std::uint32_t colour,
                      double delay)
{
    if (CPrimitive* ring = SpawnPrimitiveEaseSqrt(texture, 0.4, position, size, colour, nullptr))
        ring->age = delayed_start(delay);
}

void spawn_skill_hit_delayed(const D3DXVECTOR3& position, float size, bool sounds, double delay)
{
    auto* hit = new CSkillHit10(position, skill_hit_up, sounds, size);
    hit->time = delayed_start(delay);
}

// Two copper rings 0.08 s apart inside one wide white ring.
void spawn_skill_hit_rings(const D3DXVECTOR3& position, float size)
{
    for (int i = 0; i < 2; ++i)
        widen_skill_ring("circle_11", position, 2 * size, 0x64C86432, 0.08 * i);
    widen_skill_ring("circle_04", position, 4 * size, 0x64FFFFFF, 0);
}

void raise_skill_column(const D3DXVECTOR3& position, float size, double delay)
{
    const float turn = effect_unit() * effect_turn;
    if (CEffectModel* column = make_skill_column(position, {0, 1.6f * size, 0}, turn, 0.4, skill_hit_up)) {
        column->scaleTween = {&TweenLerp3, &EaseLinear, {0.4f * size, 0.2f * size, 0.4f * size}, {}};
        column->time = delayed_start(delay);
    }
    if (CPrimitive* disc = spawn_skill_disc({"Circle_11", position, 0, 0x64C89664, skill_hit_up, 0.29, 0.5f * size,
                                             0.2f, 0.3f}))
        disc->age = delayed_start(delay);
}

} // namespace

void SpawnSkillHit10_181(const D3DXVECTOR3& position, float size, double delay)
{
    for (int i = 0; i < 2; ++i)
        widen_skill_ring("circle_04", position, 2 * size, 0x64FFFFFF, 0.08 * i + delay);
    spawn_skill_hit_delayed(position, 0.1f * size, true, delay);
}

void SpawnSkillHit10_224(const D3DXVECTOR3& position, float size)
{
    for (int i = 0; i < 6; ++i) {
        const float a = float(i) * 3.14159265f / 3.0f;
        SpawnSkillHit10_181(position + D3DXVECTOR3(std::cos(a) * size, 0, std::sin(a) * size), 0.7f * size, 0.3);
    }
    SpawnSkillHit10_181(position, size, 0);
    orvane::effect::play_sound("ef933");
    orvane::effect::play_sound("ef933", 0.3);
    orvane::effect::play_sound("ef073", 0.3);
    orvane::effect::play_sound("ef704", 0.3);
    spawn_skill_hit_rings(position, size);
}

void SpawnSkillHit10_433(const D3DXVECTOR3& position, float size)
{
    SpawnSkillHit10_181(position, size, 0);
    constexpr float factors[] = {1.0f, 0.8f, 0.7f, 0.6f};
    for (int k = 1; k <= 3; ++k) {
        const float side = 5.0f * float(k);
        const float hit_size = 0.1f * size * factors[k];
        for (const float offset : {side, -side})
            spawn_skill_hit_delayed(position + D3DXVECTOR3(offset, 0, 0), hit_size, k == 1, 0.15 * k);
    }
    orvane::effect::play_sound("ef933");
}

void SpawnSkillHitColumn_180(const D3DXVECTOR3& position, float size)
{
    for (int wave = 0; wave < 2; ++wave)
        for (int j = 0; j < 3; ++j)
            raise_skill_column(position, size, 0.05 * j + 0.2 * wave);
    SpawnGroundRingPair(position, 1.5f * size, 0.7);
    const D3DXVECTOR3 above = position + D3DXVECTOR3(0, 0.0625f * size, 0);
    for (int i = 0; i < 2; ++i) {
        auto* smoke = new CSmoke(above, 1.0f, 0.0f, 0.5f * size, 0x78F0F0F0, nullptr, 0.012);
        smoke->time = 0.2;
    }
    for (const char* sound : {"se910", "ef060", "ef073"})
        orvane::effect::play_sound(sound);
}

} // namespace efEffect
