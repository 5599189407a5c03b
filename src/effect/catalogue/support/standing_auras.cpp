#include "effect/catalogue/support/standing_auras.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr std::int32_t aura_layer = 16;
constexpr std::int32_t aura_dark_group = 6;
constexpr std::int32_t aura_light_group = 5;
const D3DXVECTOR3 aura_floor_up(0, 1, 0);

std::uint32_t grey_with_alpha(std::uint32_t alpha)
{
    return alpha << 24 | 0x808080u;
}

CPrimitive* lay_aura_flat(const char* texture, const D3DXVECTOR3& at, float size, float rotation, std::uint32_t colour,
                          double lifetime, std::int32_t group)
{
    const SBillboardDesc desc(at, size, size, rotation, colour, {0, 0, 1, 1});
    CPrimitive* flat = hand_over(texture, new CPrimitive(desc, group, false, aura_floor_up, lifetime));
    if (flat)
        flat->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    return flat;
}

CBillboard* stand_aura_glow(const char* texture, const D3DXVECTOR3& at, float size, std::uint32_t colour,
                            double lifetime)
{
    CBillboard* glow = hand_over(texture, new CBillboard(quad_desc(at, size, size, colour), lifetime, aura_light_group));
    if (glow)
        glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    return glow;
}

// The group of a particle of an alternation, and the flag turned for the next one.
std::int32_t alternate(bool& light)
{
    const std::int32_t group = light ? aura_light_group : aura_dark_group;
    light = !light;
    return group;
}

} // namespace

void SpawnAuraStreak(const D3DXVECTOR3& position, float size, std::uint32_t colour, std::int32_t group)
{
    const float w = (0.2f + 0.2f * effect_unit()) * size;
    const float reach = (0.9f + 0.1f * effect_unit()) * 0.9f * size;
    const float theta = effect_turn * effect_unit();
    const D3DXVECTOR3 out(std::cos(theta), 0.0f, std::sin(theta));
    const D3DXVECTOR3 start = position + out * reach;
    CPrimitive* streak = hand_over("ball_03", new CPrimitive(quad_desc(start, 0.1f * w, 2.0f * w, colour), group, true,
                                                             aura_floor_up, 1.2));
    if (!streak)
        return;
    const D3DXVECTOR3 target =
        position + out * (1.125f * reach) + D3DXVECTOR3(0.0f, 0.5f * size * (1.8f + 0.9f * effect_unit()), 0.0f);
    const D3DXVECTOR3 path = target - start;
    D3DXVec3Normalize(&streak->axis, &path);
    streak->faceCamera = true;
    streak->positionTween = {&TweenLerp3, &EaseLinear, target, {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
}

void SpawnAuraBall(const D3DXVECTOR3& position, float size, std::uint32_t colour, const char* texture,
                   std::int32_t group)
{
    const float theta = effect_turn * effect_unit();
    const float rho = size * effect_unit();
    const D3DXVECTOR3 start = position + D3DXVECTOR3(rho * std::cos(theta), 0.0f, rho * std::sin(theta));
    const float w = (0.2f + 0.2f * effect_unit()) * size;
    CBillboard* ball = hand_over(texture, new CBillboard(quad_desc(start, w, 2.0f * w, colour), 1.4, group));
    if (!ball)
        return;
    ball->positionTween = {&TweenLerp3, &EaseLinear, start + D3DXVECTOR3(0.0f, (2.0f + 0.5f * effect_unit()) * size, 0.0f),
                           {}};
    ball->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
}

CYinyang::CYinyang(const D3DXVECTOR3& position, float size)
    : CCatalogueEffect(aura_layer), position(position), size(size)
{
}

bool CYinyang::Update(double dt)
{
    const std::uint32_t signs = ticks_in_frame(time, dt, 0.03);
    for (std::uint32_t j = 0; j < signs; ++j) {
        const auto turn = float(0.5 * tick_stamp(time, dt, 0.03, j));
        if (CPrimitive* sign = hand_over("yinyang", new CPrimitive(SBillboardDesc(position, 0.9f * size, 0.9f * size, turn,
                                                                                  0x24FFFFFF, {0, 0, 1, 1}),
                                                                   2, false, aura_floor_up, 0.5))) {
            sign->rotationTween = {&TweenLerp, &EaseLinear, turn + 0.1f, 0.0f};
            sign->alphaTween = {&TweenEnvelope, &EaseLinear, 0.3f, 0.7f};
        }
    }
    for (std::uint32_t i = ticks_in_frame(time, dt, 0.7); i > 0; --i) {
        const std::uint32_t alpha = ringFlag ? 112 : 224;
        if (CPrimitive* ring = lay_aura_flat("circle_04", position, 0.8f * size, 0.0f, grey_with_alpha(alpha), 2.4,
                                             alternate(ringFlag)))
            ring->sizeTween = {&TweenLerp2, &EaseSqrt, {1.2f * size, 1.2f * size}, {}};
    }
    for (std::uint32_t i = ticks_in_frame(time, dt, 0.05); i > 0; --i) {
        const std::uint32_t alpha = streakFlag ? 96 : 240;
        SpawnAuraStreak(position, size, grey_with_alpha(alpha), alternate(streakFlag));
    }
    for (std::uint32_t i = ticks_in_frame(time, dt, 0.05); i > 0; --i) {
        const std::uint32_t alpha = ballFlag ? 60 : 90;
        const char* texture = ballFlag ? "ball_02" : "ball_03";
        SpawnAuraBall(position, size, grey_with_alpha(alpha), texture, alternate(ballFlag));
    }
    return true;
}

CFlowerLight::CFlowerLight(const D3DXVECTOR3& position, float size)
    : CCatalogueEffect(aura_layer), position(position), size(size)
{
}

bool CFlowerLight::SetFlag(std::int32_t on, std::int32_t /*unused*/)
{
    emitSwitch = on != 0;
    return emitSwitch;
}

bool CFlowerLight::Update(double dt)
{
    if (stopRequest)
        return false;
    if (!emitSwitch)
        return true;
    for (std::uint32_t i = ticks_in_frame(time, dt, 0.1); i > 0; --i) {
        lay_aura_flat("circle_02", position, 0.9f * size, 0.0f, 0x28969632, 0.5, aura_light_group);
        stand_aura_glow("circle_02", position, 0.9f * size, 0x28969632, 0.5);
    }
    for (std::uint32_t i = ticks_in_frame(time, dt, 0.9); i > 0; --i) {
        const D3DXVECTOR2 full(1.2f * size, 1.2f * size);
        if (CPrimitive* ring = lay_aura_flat("circle_11", position, 0.0f, 0.0f, 0x3C969632, 2.4, aura_light_group))
            ring->sizeTween = {&TweenLerp2, &EaseSqrt, full, {}};
        if (CBillboard* glow = stand_aura_glow("circle_11", position, 0.0f, 0x3C969632, 2.4))
            glow->sizeTween = {&TweenLerp2, &EaseSqrt, full, {}};
    }
    for (std::uint32_t i = ticks_in_frame(time, dt, 0.1); i > 0; --i)
        SpawnAuraStreak(position, size, 0x78969632, aura_light_group);
    for (std::uint32_t i = ticks_in_frame(time, dt, 0.1); i > 0; --i)
        SpawnAuraBall(position, size, 0x5D969632, "ball_02", aura_light_group);
    return true;
}

} // namespace efEffect
