#include "effect/catalogue/elements/stone_impact.h"

#include "effect/catalogue/elements/explode.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

constexpr std::int32_t stone_impact_group = 5;
constexpr int stone_impact_sparks = 8;

// Elevation drawn before the azimuth, each short of a whole turn.
D3DXVECTOR3 stone_impact_direction()
{
    const float elevation = effect_angle_below_turn();
    const float azimuth = effect_angle_below_turn();
    D3DXVECTOR3 direction;
    return *DirectionFromAngles(&direction, elevation, azimuth);
}

double stone_impact_lifetime()
{
    return 0.8 + 0.4 * effect_unit_double();
}

// The light spike, narrowing to nothing while it rises to its full height from its foot.
void stone_impact_spike(const D3DXVECTOR3& at, double lifetime, float width, float height, bool depthTest)
{
    SBillboardDesc desc = quad_desc(at, 2 * width, 0, 0x64C86432);
    desc.pivot = D3DXVECTOR2(0, 1);
    CBillboard* spike = hand_over("ball_05", new CBillboard(desc, lifetime, stone_impact_group));
    if (!spike)
        return;
    spike->sizeTween = {&TweenLerp2, &EaseQuarterRoot, D3DXVECTOR2(0, height), {}};
    spike->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    spike->depthTest = depthTest;
}

void stone_impact_ring(const char* texture, const D3DXVECTOR3& at, double lifetime, float halfSize,
                       std::uint32_t colour, bool depthTest)
{
    if (CPrimitive* ring = SpawnPrimitiveEaseQuarterRoot(texture, lifetime, at, halfSize, colour, stone_impact_group))
        ring->depthTest = depthTest;
}

// A spark thrown up by 20 to 40 k (plus up to 5 in a random direction) and falling back.
void stone_impact_spark(const D3DXVECTOR3& at, float width, float k, bool depthTest)
{
    const float half = (0.1f + 0.4f * effect_unit()) * width;
    const std::uint32_t alpha = 140 + effect_word() % 115;
    const double lifetime = stone_impact_lifetime();
    CBillboard* spark =
        hand_over("ball_02", new CBillboard(quad_desc(at, half, half, (alpha << 24) | 0xC86432), lifetime,
                                            stone_impact_group));
    if (!spark)
        return;
    const D3DXVECTOR3 v = stone_impact_direction();
    const float c = 5 - 4 * effect_unit();
    const float m = (1 + effect_unit()) * k;
    const float w = (20 + 20 * effect_unit()) * k;
    spark->positionTween = {&TweenBallistic, &EaseLinear, D3DXVECTOR3(c * m * v.x, w + c * v.y, c * m * v.z),
                            D3DXVECTOR3(0, -30, 0)};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    spark->depthTest = depthTest;
}

// One particle of a scatter burst.
void scatter_one(const char* texture, const D3DXVECTOR3& position, float spread, float lift, float size,
                 std::uint32_t colour, std::int32_t group, bool depthTest, double delay)
{
    const D3DXVECTOR3 v = stone_impact_direction();
    const D3DXVECTOR3 offset = v * (spread - 0.8f * spread * effect_unit());
    const float half = 0.3f * size + 1.2f * size * effect_unit();
    const float rotation = effect_turn * effect_unit();
    const float shade = std::floor((0.7f + 0.6f * effect_unit()) * float(colour >> 24));
    const std::uint32_t alpha = std::uint32_t(std::min(255.0f, shade));
    const double lifetime = stone_impact_lifetime();
    SBillboardDesc desc = quad_desc(position + offset, half, half, (alpha << 24) | (colour & 0xFFFFFF));
    desc.rotation = rotation;
    CBillboard* particle = hand_over(texture, new CBillboard(desc, lifetime, group));
    if (!particle)
        return;
    const float k = 1 + effect_unit();
    const D3DXVECTOR3 velocity(k * offset.x, (1 + effect_unit()) * lift + offset.y, k * offset.z);
    particle->positionTween = {&TweenBallistic, &EaseLinear, velocity, D3DXVECTOR3(0, -2 * lift, 0)};
    particle->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    particle->depthTest = depthTest;
    particle->age = delayed_start(delay);
}

} // namespace

void SpawnStoneImpact(const D3DXVECTOR3& position, std::int32_t mode, double lifetime, float width, float height,
                      bool depthTest)
{
    stone_impact_spike(position, lifetime, width, height, depthTest);
    stone_impact_ring("circle_02", position, 2 * lifetime, 1.7f * width, 0xFFC89664, depthTest);
    if (mode != 0) {
        // A flat fireball whose puffs have alpha 0: made as the attack has always made it, unseen.
        new CExplode(position, 3 * width, false, 0x00C85032, -1, depthTest, 1.0, 0.6f * width, 1.3f * width);
        for (int i = 0; i < 2; ++i)
            SpawnScatterBurst("stone_01", position, width, 2.5f * height, 0.1f * width, 0xFFC86432, 2, 8, depthTest,
                              0.0);
        return;
    }
    const float k = height / 18;
    for (int i = 0; i < stone_impact_sparks; ++i)
        stone_impact_spark(position, width, k, depthTest);
    stone_impact_ring("circle_10", position, 0.7, 2.2f * width, 0x64C89664, depthTest);
}

void SpawnScatterBurst(const char* texture, const D3DXVECTOR3& position, float spread, float lift, float size,
                       std::uint32_t colour, std::int32_t group, std::int32_t count, bool depthTest, double delay)
{
    for (std::int32_t i = 0; i < count; ++i)
        scatter_one(texture, position, spread, lift, size, colour, group, depthTest, delay);
}

} // namespace efEffect
