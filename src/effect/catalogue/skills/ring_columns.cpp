#include "effect/catalogue/skills/ring_columns.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>
#include <numbers>

namespace efEffect {
namespace {

constexpr int column_rings = 10;
constexpr int column_steps = 10;
constexpr float column_height = 9.0f;
constexpr double ring_spacing = 0.06;
constexpr double spark_spacing = 0.05;
constexpr std::int32_t column_group = 5;

void column_sparks(const D3DXVECTOR3& position, float size, int sparksPerStep)
{
    for (int i = 0; i < column_steps; ++i)
        for (int k = 0; k < sparksPerStep; ++k)
            SpawnRisingSpark(position, size, column_height, size / 6.0f, spark_spacing * i);
}

} // namespace

void SpawnPrimitiveRing10(const D3DXVECTOR3& position, const char* texture, float size, float height)
{
    for (int i = 0; i < column_rings; ++i) {
        const float turn = 0.06f * float(i);
        const D3DXVECTOR3 at(position.x, position.y + height * float(i) / 10.0f, position.z);
        const SBillboardDesc desc(at, size, size, turn, 0x502828C8, {0, 0, 1, 1});
        CPrimitive* ring = hand_over(texture, new CPrimitive(desc, column_group, false, D3DXVECTOR3(0, 1, 0), 1.4));
        if (!ring)
            continue;
        ring->rotationTween = {&TweenLerp, &EaseLinear, turn + 0.4f, 0.0f};
        ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
        ring->age = delayed_start(ring_spacing * i);
    }
}

void SpawnRisingSpark(const D3DXVECTOR3& position, float radiusScale, float height, float size, double delay)
{
    const double lifetime = 0.8 + 0.4 * effect_unit_double();
    const float a = effect_turn * effect_unit();
    const float m = 1.0f + 0.2f * effect_unit();
    const float r = m * radiusScale * std::sqrt(effect_unit());
    const D3DXVECTOR3 start = position + D3DXVECTOR3(r * std::cos(a), height / 5.0f, r * std::sin(a));
    CBillboard* spark = hand_over("ball_02", new CBillboard(quad_desc(start, 0.0f, 0.0f, 0x646464C8), lifetime,
                                                            column_group));
    if (!spark)
        return;
    spark->sizeTween = {&TweenLerp2, &EaseLinear, {size, 4.0f * size}, {}};
    const float rise = (0.8f + 0.8f * effect_unit()) * height;
    spark->positionTween = {&TweenLerp3, &EaseLinear, start + D3DXVECTOR3(0.0f, rise, 0.0f), {}};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.8f};
    spark->age = delayed_start(delay);
}

void SpawnSparkColumn_235(const D3DXVECTOR3& position, float size)
{
    SpawnPrimitiveRing10(position, "s_ring0", size, column_height);
    column_sparks(position, size, 2);
    for (const char* sound : {"ef805", "ef071", "ef108"})
        orvane::effect::play_sound(sound);
}

void SpawnRingColumns_236(const D3DXVECTOR3& position, float size)
{
    for (int k = 0; k < 5; ++k) {
        const float angle = 2.0f * std::numbers::pi_v<float> * float(k) / 5.0f;
        const D3DXVECTOR3 foot = position + D3DXVECTOR3(0.6f * size * std::sin(angle), 0.0f, 0.6f * size * std::cos(angle));
        SpawnPrimitiveRing10(foot, "s_ring0", 0.4f * size, column_height);
    }
    SpawnPrimitiveRing10(position, "circle_04", size, column_height);
    column_sparks(position, size, 3);
    for (const char* sound : {"ef805", "ef071", "ef108", "ef107"})
        orvane::effect::play_sound(sound);
}

} // namespace efEffect
