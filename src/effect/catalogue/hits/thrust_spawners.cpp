#include "effect/catalogue/hits/thrust_spawners.h"

#include "effect/catalogue/hits/scattered_chips.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr std::int32_t thrust_spawn_group = 5;
constexpr int thrust_spark_count = 24;
constexpr int ice_thrust_shards = 12;
constexpr int spiral_column_count = 20;
constexpr float spiral_half_turn = 3.14159265f;

float thrust_spawn_range(float lo, float hi)
{
    return lo + (hi - lo) * effect_unit();
}

double thrust_spawn_lifetime()
{
    return 0.4 + 0.1 * effect_unit();
}

// Column i grows upward from its foot (pivot at the bottom edge) while it turns.
void raise_spiral_column(const D3DXVECTOR3& position, float size, int i)
{
    const double lifetime = thrust_spawn_lifetime();
    const float z = (0.9f + 0.2f * effect_unit()) * (size + 0.05f * float(i));
    SBillboardDesc desc = quad_desc(position - D3DXVECTOR3(0, size, 0), 0.5f * z, 0, 0xC86464C8);
    desc.pivot = {0, -1};
    CBillboard* column = hand_over("ball_02", new CBillboard(desc, lifetime, thrust_spawn_group));
    if (!column)
        return;
    column->depthTest = false;
    column->sizeTween = {&TweenLerp2, &EaseLinear, {1.25f * z, 5 * z}, {}};
    column->rotationTween = {&TweenLerp, &EaseSqrt, i % 2 == 1 ? spiral_half_turn : -spiral_half_turn, 0.0f};
    column->alphaTween = {&TweenEnvelope, &EaseLinear, 0.4f, 0.9f};
    column->age = -0.05 * i;
}

void light_spiral_glow(const D3DXVECTOR3& position, float glow)
{
    CBillboard* light = hand_over("ball_03", new CBillboard(quad_desc(position, 0, 0, 0xFF6464C8), 1.5,
                                                            thrust_spawn_group));
    if (!light)
        return;
    light->depthTest = false;
    light->sizeTween = {&TweenLerp2, &EaseSqrt, {glow, 2 * glow}, {}};
    light->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.8f};
}

} // namespace

void SpawnSparkBalls(const D3DXVECTOR3& position, float size)
{
    for (int i = 0; i < thrust_spark_count; ++i) {
        const double lifetime = thrust_spawn_lifetime();
        const float g = 1.5f * (0.9999999f * effect_unit() + 1.6f);
        const float rotation = effect_unit() * effect_turn;
        const float w = effect_unit();
        const std::uint32_t alpha = 160u + effect_word() % 80u;
        const float t = effect_unit();
        const float height = g * 0.35f * size;
        const float width = (0.018f * w + 0.002f) * height;
        CBillboard* spark = SpawnSparkBall(position, lifetime, height, width, alpha << 24 | 0xFFFFFFu, rotation,
                                           2.7f + 0.5f * t);
        if (spark)
            spark->age = -0.2 * effect_unit();
    }
}

void SpawnSparkBurst(const D3DXVECTOR3& position, std::uint32_t colour, float scale)
{
    const std::uint32_t rgb = colour == 0 ? 0xFFFFFFu : colour & 0x00FFFFFFu;
    for (int i = 0; i < thrust_spark_count; ++i) {
        const std::uint32_t alpha = 160u + effect_word() % 80u;
        const double lifetime = thrust_spawn_range(0.4f, 0.5f);
        const float length = 0.35f * scale * thrust_spawn_range(2.4f, 3.9f);
        const float width = length * thrust_spawn_range(0.002f, 0.02f);
        const float rotation = effect_unit() * effect_turn;
        const float travel = thrust_spawn_range(2.7f, 3.2f);
        const double delay = thrust_spawn_range(0.0f, 0.2f);
        if (CBillboard* spark = SpawnSparkBall(position, lifetime, length, width, alpha << 24 | rgb, rotation, travel))
            spark->age = delayed_start(delay);
    }
}

void SpawnSparkBurst(const SEffectRequest& request)
{
    SpawnSparkBalls(request.position, request.scale);
    orvane::effect::play_sound("ef061");
    orvane::effect::play_sound("sb006");
}

CHitThrust2* SpawnHitIceThrust(const SEffectRequest& request)
{
    for (int i = 0; i < ice_thrust_shards; ++i)
        ScatterChip("ice_01", request.position, request.scale, 0.0f);
    orvane::effect::play_sound("ef703");
    orvane::effect::play_sound("ef095");
    SpawnSparkBurst(request);
    return new CHitThrust2(request.position, D3DXVECTOR3(request.direction.x, 0, 0), true, 0.5f * request.scale);
}

void SpawnSpiralColumns(const SEffectRequest& request)
{
    for (int i = 0; i < spiral_column_count; ++i)
        raise_spiral_column(request.position, request.scale, i);
    light_spiral_glow(request.position, 2.5f * request.scale);
    light_spiral_glow(request.position, 5 * request.scale);
    orvane::effect::play_sound("ef104");
}

} // namespace efEffect
