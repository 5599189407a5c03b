#include "effect/catalogue/skills/olmine_skill7.h"

#include "effect/catalogue/elements/smoke_billboard.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/projectiles/flight_path.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr std::int32_t olmine_cone_layer = 5;
constexpr std::int32_t olmine_group = 5;
constexpr std::uint32_t olmine_cone_colour = 0xFFFF6446;
constexpr int olmine_balls = 256;
constexpr int olmine_cone_steps = 10;

void olmine_ball(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float s, int i, bool withSmoke)
{
    const float f = float(i) / float(olmine_balls);
    const D3DXVECTOR3 line = origin + direction * (5.0f * s * f);
    const float elevation = effect_turn * effect_unit();
    const float azimuth = effect_turn * effect_unit();
    const float reach = 1.7f * s * std::sqrt(effect_unit());
    D3DXVECTOR3 away;
    DirectionFromAngles(&away, elevation, azimuth);
    const D3DXVECTOR3 at = line + away * reach;
    const float v = 0.5f + 1.5f * effect_unit();
    if (CBillboard* ball = hand_over("ball_02", new CBillboard(quad_desc(at, 0.5f * v, 0.5f * v, 0xC8C83232), 0.3,
                                                               olmine_group))) {
        const float m = (0.6f + 1.8f * effect_unit()) * v;
        const float theta = effect_turn * effect_unit();
        const float q = 2.0f * effect_unit();
        ball->positionTween = {&TweenLerp3, &EaseLinear, at + D3DXVECTOR3(q * std::cos(theta), m, q * std::sin(theta)),
                               {}};
        ball->sizeTween = {&TweenLerp2, &EaseSqrt, {v, v}, {}};
        ball->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
        ball->depthTest = false;
        ball->age = delayed_start(0.2 * f + effect_between(0.0, 0.1));
    }
    if (withSmoke && i % 8 == 0)
        if (CBillboard* puff = SpawnSmokeBillboard(at, 0xC8C85032, 0.4, s, false, 0.0, 5.0f, olmine_group))
            puff->age = delayed_start(0.2 * f);
}

} // namespace

CEffectModel* MakeOlmineCone(const D3DXVECTOR3& position, const D3DXVECTOR3& scale, const D3DXVECTOR3& axis,
                             double lifetime, float bottomRadius)
{
    const SEffectModelDesc desc{position, scale, 0.0f, olmine_cone_colour, olmine_cone_colour, {0, 0, 3, 1}};
    auto* cone = new CEffectModel(desc, olmine_cone_layer, lifetime);
    if (!cone->model.CreateCylinder(32, 1.2f, bottomRadius)) {
        delete cone;
        return nullptr;
    }
    load_effect_texture(cone->texture, "effect06");
    cone->model.SetRingColors(D3DXVECTOR4(1.0f, 230 / 255.0f, 180 / 255.0f, 0.0f),
                              D3DXVECTOR4(200 / 255.0f, 50 / 255.0f, 50 / 255.0f, 0.0f), &EaseLinear);
    cone->start.topColour &= 0x00FFFFFFu;
    cone->start.bottomColour = (cone->start.bottomColour & 0x00FFFFFFu) | 0x96000000u;
    cone->axis = axis;
    cone->aimAxis = true;
    cone->depthTest = false;
    return cone;
}

COlmineSkill7::COlmineSkill7(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float size)
    : CCatalogueEffect(16), origin(origin), direction(direction), size(size), orientation(up_turned_onto(direction))
{
    const float s = size;
    if (CEffectModel* lead = MakeOlmineCone(origin + direction * (0.5f * s), D3DXVECTOR3(0.3f * s, -0.5f * s, 0.3f * s),
                                            direction, 0.56, 0.0f)) {
        lead->positionTween = {&TweenLerp3, &EaseSqrt, origin + direction * (2.0f * s), {}};
        lead->scaleTween = {&TweenLerp3, &EaseSqrt, D3DXVECTOR3(0.0f, -2.0f * s, 0.0f), {}};
        lead->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    }
    for (const char* sound : {"ef073", "ef044", "ef082", "ef703", "ef810", "ef933"})
        orvane::effect::play_sound(sound);
}

void COlmineSkill7::spark() const
{
    const float s = size;
    const double lifetime = 0.3 * (0.4 + 0.2 * effect_unit_double());
    const float w = (0.02f + 0.04f * effect_unit()) * 0.3f * s;
    const float h = (0.8f + 0.8f * effect_unit()) * 0.3f * s;
    const float m = 1.0f + 0.2f * effect_unit();
    const float a = effect_turn * effect_unit();
    D3DXVECTOR3 round;
    const D3DXVECTOR3 level(std::cos(a), 0.0f, std::sin(a));
    D3DXVec3TransformNormal(&round, &level, &orientation);
    const D3DXVECTOR3 from = origin + round * (0.3f * s * m);
    CPrimitive* streak = hand_over("effect06", new CPrimitive(quad_desc(from, w, h, 0x78C86432), olmine_group, true,
                                                              D3DXVECTOR3(0, 1, 0), lifetime));
    if (!streak)
        return;
    D3DXVECTOR3 along;
    const D3DXVECTOR3 up(0, 1, 0);
    D3DXVec3TransformNormal(&along, &up, &orientation);
    const float k = 4.0f + 2.0f * effect_unit();
    const D3DXVECTOR3 travel = along * (0.3f * s * 0.5f * k);
    streak->positionTween = {&TweenLerp3, &EaseLinear, from + travel, {}};
    D3DXVec3Normalize(&streak->axis, &travel);
    streak->faceCamera = true;
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
}

bool COlmineSkill7::Update(double dt)
{
    for (std::uint32_t i = ticks_in_frame(time, dt, 0.01); i > 0; --i)
        spark();
    const float s = size;
    for (std::uint32_t i = ticks_in_frame(time, dt, 0.02); i > 0; --i) {
        const D3DXVECTOR3 base = origin + direction * (float(stepCount + 2) * s / 10.0f);
        for (const float f : {0.7f, 0.35f}) {
            CEffectModel* cone = MakeOlmineCone(base + direction * (0.4f * s),
                                                D3DXVECTOR3(0.2f * s * f, -8.0f * f, 0.2f * s * f), direction, 0.4, 0.6f);
            if (!cone)
                return false;
            cone->positionTween = {&TweenLerp3, &EaseSqrt, base, {}};
            cone->scaleTween = {&TweenLerp3, &EaseSqrt, D3DXVECTOR3(1.2f * s * f, -2.0f * f, 1.2f * s * f), {}};
            cone->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
        }
        if (++stepCount == olmine_cone_steps)
            return false;
    }
    return true;
}

void SpawnOlmineSkill7(const D3DXVECTOR3& position, bool withSmoke, float angle, float scale)
{
    const D3DXVECTOR3 direction(std::sin(angle), 0.0f, std::cos(angle));
    const float s = scale == 0.0f ? 6.0f : scale;
    SpawnPrimitiveEaseSqrt("circle_11", 0.4, position, 3.0f * s, 0x64FF6446, &direction);
    if (CPrimitive* late = SpawnPrimitiveEaseSqrt("circle_11", 0.4, position, 3.0f * s, 0x64FF6446, &direction))
        late->age = delayed_start(0.08);
    SpawnPrimitiveEaseSqrt("circle_04", 0.4, position, 6.0f * s, 0x64FFFFFF, &direction);
    for (int i = 0; i < olmine_balls; ++i)
        olmine_ball(position, direction, s, i, withSmoke);
    new COlmineSkill7(position, direction, 5.0f * s);
}

} // namespace efEffect
