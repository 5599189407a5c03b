#include "effect/catalogue/hits/streak_spawners.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr std::int32_t streak_group = 5;

// What a streak starts as before its travel is drawn.
struct streak_shape_t {
    const char* texture;
    float rotation;
    D3DXVECTOR3 axis;
    // Start width (the height starts at 0) and the width and height it grows to.
    float width;
    D3DXVECTOR2 grown;
    float fadeOut;
};

CPrimitive* lay_streak(const D3DXVECTOR3& position, std::uint32_t colour, const streak_shape_t& shape,
                       double lifetimeBase)
{
    SBillboardDesc desc = quad_desc(position, shape.width, 0.0f, colour);
    desc.rotation = shape.rotation;
    CPrimitive* streak =
        hand_over(shape.texture, new CPrimitive(desc, streak_group, true, shape.axis, 0.35 * lifetimeBase));
    if (!streak)
        return nullptr;
    streak->faceCamera = true;
    streak->sizeTween = {&TweenLerp2, &EaseLinear, shape.grown, {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, shape.fadeOut};
    streak->depthTest = false;
    return streak;
}

// How far back along its axis the streak travels.
float streak_travel(float size)
{
    return -(1.2f + 0.6f * effect_unit()) * size;
}

// The travel along the streak's axis, and its wait: the start time and up to 5 % of the lifetime
// base, drawn last.
void send_streak(CPrimitive& streak, const D3DXVECTOR3& position, float travel, double lifetimeBase, double startTime)
{
    streak.positionTween = {&TweenLerp3, &EaseLinear, position + streak.axis * travel, {}};
    streak.age = -(0.05 * lifetimeBase * effect_unit_double()) - startTime;
}

// Shards and slashes: a direction in a plane, then the length.
template <typename DirectionOf>
void throw_flat_streaks(const D3DXVECTOR3& position, std::uint32_t colour, float size, std::int32_t count,
                        float widthFactor, double lifetimeBase, double startTime, DirectionOf direction)
{
    for (std::int32_t i = 0; i < count; ++i) {
        const float angle = effect_unit() * effect_turn;
        const float length = (0.8f + 0.4f * effect_unit()) * size;
        const streak_shape_t shape{"hit2", angle, direction(angle), 0.21f * widthFactor * length,
                                   {0.07f * widthFactor * length, length}, 0.7f};
        CPrimitive* streak = lay_streak(position, colour, shape, lifetimeBase);
        if (!streak)
            continue;
        send_streak(*streak, position, streak_travel(size), lifetimeBase, startTime);
    }
}

// Ring slashes and ball streaks: the shape, then the length, then a direction drawn over the
// sphere.
void throw_round_streaks(const char* texture, const D3DXVECTOR3& position, std::uint32_t colour, float widthScale,
                         float width, float heightScale, float size, std::int32_t count, double lifetimeBase,
                         double startTime, float narrowing = 3.0f)
{
    for (std::int32_t i = 0; i < count; ++i) {
        const float rotation = effect_unit() * effect_turn;
        const float startWidth = widthScale * (1.4f + 0.7f * effect_unit()) * width;
        const float height = heightScale * (0.4f + 0.2f * effect_unit()) * size;
        const streak_shape_t shape{texture, rotation, {0, 1, 0}, startWidth, {startWidth / narrowing, height}, 0.8f};
        CPrimitive* streak = lay_streak(position, colour, shape, lifetimeBase);
        if (!streak)
            continue;
        const float travel = streak_travel(size);
        RandomDirection(&streak->axis);
        send_streak(*streak, position, travel, lifetimeBase, startTime);
    }
}

} // namespace

void SpawnHitShards(const D3DXVECTOR3& position, std::uint32_t colour, float size, std::int32_t count,
                    float widthFactor, double lifetimeBase, double startTime)
{
    throw_flat_streaks(position, colour, size, count, widthFactor, lifetimeBase, startTime,
                       [](float angle) { return D3DXVECTOR3(std::sin(angle), 0.0f, std::cos(angle)); });
}

void SpawnHitSlash(const D3DXVECTOR3& position, std::uint32_t colour, float size, std::int32_t count,
                   float widthFactor, double lifetimeBase, double startTime)
{
    throw_flat_streaks(position, colour, size, count, widthFactor, lifetimeBase, startTime,
                       [](float angle) { return D3DXVECTOR3(std::sin(angle), std::cos(angle), 0.0f); });
}

void SpawnHitRing(const D3DXVECTOR3& position, std::uint32_t colour, float width, float size, double lifetimeBase,
                  double startTime)
{
    throw_round_streaks("hit2", position, colour, 1.0f, width, 1.0f, size, 12, lifetimeBase, startTime);
}

void SpawnBallPrimitives(const D3DXVECTOR3& position, std::uint32_t colour, float widthFactor, float size,
                         std::int32_t count, double lifetimeBase, double startTime)
{
    throw_round_streaks("ball_03", position, colour, 0.5f, widthFactor, 1.7f, size, count, lifetimeBase, startTime);
}

void SpawnBallPrimitivesToHalf(const D3DXVECTOR3& position, std::uint32_t colour, float widthFactor, float size,
                               std::int32_t count, double lifetimeBase, double startTime)
{
    throw_round_streaks("ball_03", position, colour, 0.5f, widthFactor, 1.7f, size, count, lifetimeBase, startTime,
                        2.0f);
}

} // namespace efEffect
