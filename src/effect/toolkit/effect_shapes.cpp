#include "effect/toolkit/effect_shapes.h"

#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace {

constexpr float shape_quarter_turn = 1.5707964f;
constexpr std::int32_t ring_group = 5;
constexpr std::int32_t streak_group = 2;
constexpr std::int32_t spark_group = 5;
constexpr std::int32_t smoke_group = 2;
constexpr std::uint32_t ring_segments = 32;

CEffectModel* spawn_ring(const D3DXVECTOR3& position, float size, std::uint32_t innerColour,
                         std::uint32_t outerColour, float vRepeat, double lifetime)
{
    const SEffectModelDesc desc{position, {0, 0, 0}, 0, innerColour, outerColour, {0, 0, 8, vRepeat}};
    auto* ring = new CEffectModel(desc, ring_group, lifetime);
    if (!ring->model.CreateCylinder(ring_segments, 0.5f, 1.0f)) {
        delete ring;
        return nullptr;
    }
    load_effect_texture(ring->texture, "effect06");
    ring->scaleTween = {&TweenLerp3, &EaseSqrt, {size, 0, size}, {}};
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    ring->model.SetRingColors(ColorToFloat4(innerColour), ColorToFloat4(outerColour), &EaseLinear);
    return ring;
}

} // namespace

CEffectModel* SpawnCylinderModel(const D3DXVECTOR3& position, float size, std::uint32_t innerColour,
                                 std::uint32_t outerColour, float vRepeat, double lifetime)
{
    CEffectModel* ring = spawn_ring(position, size, innerColour, outerColour, vRepeat, lifetime);
    if (ring) {
        ring->faceCamera = true;
        ring->depthTest = false;
    }
    return ring;
}

CEffectModel* SpawnCylinderModelEx(const D3DXVECTOR3& position, float size, std::uint32_t innerColour,
                                   std::uint32_t outerColour, float vRepeat, double lifetime)
{
    return spawn_ring(position, size, innerColour, outerColour, vRepeat, lifetime);
}

CPrimitive* SpawnBallPrimitive(const D3DXVECTOR3& position, float length, float width, std::uint32_t colour,
                               const D3DXVECTOR3& direction, float distance, double lifetime)
{
    const SBillboardDesc desc(position, 0.7f * width, 0.7f * length, 0, colour, {0, 0, 1, 1});
    auto* streak = new CPrimitive(desc, streak_group, false, {0, 1, 0}, lifetime);
    if (!RegisterPrimitiveTextured("ball_03", streak))
        return nullptr;
    streak->sizeTween = {&TweenLerp2, &EaseSqrt, {width, length}, {}};
    streak->positionTween = {&TweenLerp3, &EaseSqrt, position + direction * distance, {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.8f};
    streak->axis = direction;
    streak->faceCamera = true;
    return streak;
}

CBillboard* SpawnSparkBall(const D3DXVECTOR3& position, double lifetime, float height, float width,
                           std::uint32_t colour, float rotation, float stretch)
{
    // The first quarter of the picture.
    const SBillboardDesc desc(position, 0.7f * width, 0.7f * height, rotation, colour, {0, 0, 0.25f, 1});
    CBillboard* spark = RegisterPrimitiveTextured("spark_ball", new CBillboard(desc, lifetime, spark_group));
    if (!spark)
        return nullptr;
    spark->sizeTween = {&TweenLerp2, &EaseSqrt, {width, height}, {}};
    spark->pivotTween = {&TweenLerp2, &EaseSqrt, {0, stretch}, {}};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.8f};
    spark->depthTest = false;
    return spark;
}

CBillboard* SpawnSparkBallShrinking(const D3DXVECTOR3& position, std::uint32_t colour, float height, float width,
                                    float rotation, float pivotY, double lifetime)
{
    // The same quarter upside down.
    SBillboardDesc desc(position, width, height, rotation, colour, {0, 1, 0.25f, 0});
    desc.pivot = {0, pivotY};
    CBillboard* spark = RegisterPrimitiveTextured("spark_ball", new CBillboard(desc, lifetime, spark_group));
    if (!spark)
        return nullptr;
    spark->sizeTween = {&TweenLerp2, &EaseSqrt, {0.4f * width, 0.4f * height}, {}};
    spark->pivotTween = {&TweenLerp2, &EaseSquare, {0, 0.4f}, {}};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.9f};
    spark->depthTest = false;
    return spark;
}

bool SpawnSmokeTrio(const D3DXVECTOR3& position, std::uint32_t colour, float scale, const D3DXVECTOR3* drift,
                    double startAge, double speed)
{
    const float start_angle = effect_turn * effect_unit();
    for (int i = 0; i < 3; ++i) {
        const float size = (0.4f + 0.2f * effect_unit()) * scale;
        const float rotation = effect_turn * effect_unit();
        const double puff_lifetime = (0.8 + 0.4 * effect_unit_double()) / speed;
        const SBillboardDesc desc(position, size, size, rotation, colour, {0, 0, 1, 1});
        CBillboard* puff = RegisterPrimitiveTextured("smoke_00", new CBillboard(desc, puff_lifetime, smoke_group));
        if (!puff)
            continue;
        const float phi = float(i) * effect_turn / 3 + start_angle;
        D3DXVECTOR3 velocity = D3DXVECTOR3(std::cos(phi), 0, std::sin(phi)) * ((1.5f + effect_unit()) * scale);
        if (drift)
            velocity += *drift;
        puff->positionTween = {&TweenBallistic, &EaseLinear, velocity, {0, 3 * effect_unit() * scale, 0}};
        puff->sizeTween = {&TweenLerp2, &EaseLinear, {2.4f * size, 2.4f * size}, {}};
        puff->rotationTween = {&TweenLerp, &EaseLinear,
                               rotation + effect_unit() * shape_quarter_turn - shape_quarter_turn / 2, 0.0f};
        puff->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.7f};
        // Invisible until its first update.
        puff->current.colour &= 0x00FFFFFFu;
        puff->depthTest = false;
        puff->age = startAge;
    }
    return true;
}
