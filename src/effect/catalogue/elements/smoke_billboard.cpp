#include "effect/catalogue/elements/smoke_billboard.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {

CBillboard* SpawnSmokeBillboard(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float size,
                                bool depthTest, double startTime, float driftSpeed, std::int32_t group)
{
    return SpawnSmokeBillboardTextured("smoke_00", position, colour, lifetime, size, depthTest, startTime, driftSpeed,
                                       group);
}

CBillboard* SpawnSmokeBillboardTextured(const char* texture, const D3DXVECTOR3& position, std::uint32_t colour,
                                        double lifetime, float size, bool depthTest, double startTime,
                                        float driftSpeed, std::int32_t group)
{
    const float s = size;
    const float b = (0.4f + 0.2f * effect_unit()) * s;
    SBillboardDesc desc = quad_desc(position, b, b, colour);
    desc.rotation = effect_turn * effect_unit();
    CBillboard* smoke = hand_over(texture, new CBillboard(desc, lifetime, group));
    if (!smoke)
        return nullptr;
    const float a = effect_turn * effect_unit();
    const float v = driftSpeed * effect_unit();
    const float vx = v * std::cos(a) * s;
    const float vz = v * std::sin(a) * s;
    const float brake = -1.3f - 0.3f * effect_unit();
    const float lift = (5.0f + 3.0f * effect_unit()) * s;
    const float perLife = float(1.0 / lifetime);
    const float perLifeSquared = perLife * perLife;
    smoke->positionTween = {&TweenBallistic, &EaseLinear, D3DXVECTOR3(vx, s, vz) * perLife,
                            D3DXVECTOR3(brake * vx, lift, brake * vz) * perLifeSquared};
    smoke->sizeTween = {&TweenLerp2, &EaseLinear, {2.4f * b, 2.4f * b}, {}};
    smoke->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.6f};
    smoke->depthTest = depthTest;
    smoke->age = startTime;
    return smoke;
}

CBillboard* SpawnSmokeBillboardNoDepth(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float size,
                                       bool /*depthTest*/, double startTime, float driftSpeed, std::int32_t group)
{
    return SpawnSmokeBillboard(position, colour, lifetime, size, false, startTime, driftSpeed, group);
}

void SpawnSmokeCluster(const D3DXVECTOR3& position, float size, double lifetime, double startTime)
{
    for (int i = 0; i < 20; ++i)
        SpawnSmokeBillboard(position, 0xA0C85032, lifetime, size * (0.8f + 0.4f * effect_unit()), false,
                            startTime - 0.4, 5.0f, 5);
}

} // namespace efEffect
