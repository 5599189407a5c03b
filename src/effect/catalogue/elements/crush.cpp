#include "effect/catalogue/elements/crush.h"

#include "device/d3d/mesh/d3dobject.h"
#include "effect/catalogue/elements/flame_wall.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/registry/state_guards.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

constexpr double crush_rise_time = 0.15;
constexpr double crush_second_shower = 0.95;
constexpr double crush_fade_start = 1.95;
constexpr std::uint32_t crush_sound_bit = 1, crush_first_shower_bit = 2, crush_second_shower_bit = 4;
constexpr double crush_flare_lifetime = 1.5;

} // namespace

CCrush::CCrush(const D3DXVECTOR3& position, const D3DXVECTOR3& size)
    : CCatalogueEffect(0),
      position(position),
      size(size),
      foot(position + D3DXVECTOR3(0.0f, 1.0f, 0.0f)),
      yaw(effect_turn * effect_unit())
{
    const float sx = size.x;
    SpawnPrimitiveEaseQuarterRoot("circle_18", crush_flare_lifetime, foot, 5.0f * sx, 0xF0C86432, 5);
    for (int i = 0; i < 3; ++i) {
        const float w = 9.0f * sx * float(5 - i) / 5.0f;
        SpawnFlameWall(foot, 5,
                       {.scale = {0.0f, w, 0.0f},
                        .scaleTarget = {3.0f * sx, 0.5f * w, 3.0f * sx},
                        .scaleEase = &EaseQuarterRoot,
                        .colour = 0x64C85032,
                        .segments = 12,
                        .topRadius = 1.3f + float(i) / 15.0f,
                        .lifetime = crush_flare_lifetime});
    }
}

void CCrush::hold_model(D3DObject* model)
{
    held.model.reset(model);
}

bool CCrush::Update(double dt)
{
    if (moments.due(crush_sound_bit, time, 0.01)) {
        orvane::effect::play_sound("ef073");
        orvane::effect::play_sound("ef060");
    }
    if (ended()) {
        held.model.reset();
        return false;
    }
    if (held.model && animating)
        animationClock += dt;
    return held.model != nullptr;
}

bool CCrush::Draw()
{
    if (!held.model)
        return false;
    if (ended()) {
        held.model.reset();
        return false;
    }
    place();
    if (moments.due(crush_first_shower_bit, time, crush_rise_time))
        debris(24, true, 6.0f);
    if (moments.due(crush_second_shower_bit, time, crush_second_shower)) {
        animating = true;
        SpawnPrimitiveEaseQuarterRoot("circle_11", 0.7, foot, 8.0f * size.x, 0xC8C86432, 5);
        debris(12, false, 8.0f);
        orvane::effect::play_sound("ef060");
        orvane::effect::play_sound("ef061");
    }
    held.model->SetAnimation(0, 0.0);
    held.model->UpdateTransform(animationClock);
    render();
    return true;
}

void CCrush::place()
{
    const float f = float(std::min(1.0, time / crush_rise_time));
    D3DObject& model = *held.model;
    model.position = D3DXVECTOR3(position.x, position.y + (1.0f - f * f) * (-2.0f * size.y) - 0.6f * size.y, position.z);
    model.scale = size * 1.2f;
    model.rotation.y = yaw;
    model.flags |= D3DObject::rebuild_world;
}

// Draws the spot, the size, the alpha, the lifetime, the push (first shower), then once
// registered the elevation, the azimuth, the speed, the spread and the lift.
void CCrush::debris(int count, bool pushedOut, float lift) const
{
    const float sx = size.x;
    for (int i = 0; i < count; ++i) {
        const float a = effect_turn * effect_unit();
        const float d = sx * effect_unit();
        D3DXVECTOR3 from = foot + D3DXVECTOR3(d * std::cos(a), 0.0f, d * std::sin(a));
        const float b = (0.15f + 0.35f * effect_unit()) * sx;
        const std::uint32_t alpha = 140 + effect_word() % 115;
        const double lifetime = 0.8 + 0.4 * effect_unit_double();
        if (pushedOut) {
            const float a2 = effect_turn * effect_unit();
            from += D3DXVECTOR3(1.6f * sx * std::cos(a2), 0.0f, 1.6f * sx * std::sin(a2));
        }
        CBillboard* piece = hand_over("ball_02", new CBillboard(quad_desc(from, b, b, alpha << 24 | 0xC86432), lifetime, 5));
        if (!piece)
            continue;
        const float e = effect_turn * effect_unit();
        const float z = effect_turn * effect_unit();
        D3DXVECTOR3 dir;
        DirectionFromAngles(&dir, e, z);
        const float k = 1.8f - 1.4f * effect_unit();
        const float m = 1.0f + effect_unit();
        const float up = (lift + lift * effect_unit() + k * dir.y) * sx;
        const D3DXVECTOR3 velocity(k * dir.x * m * sx, up, k * dir.z * m * sx);
        piece->positionTween = {&TweenBallistic, &EaseLinear, velocity, D3DXVECTOR3(0.0f, -30.0f, 0.0f)};
        piece->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    }
}

void CCrush::render()
{
    D3DObject& model = *held.model;
    if (time < crush_fade_start) {
        model.SetAlpha(255);
        model.Render();
        return;
    }
    const double fade = std::clamp(1.0 - 2.0 * (time - crush_fade_start), 0.0, 1.0);
    model.SetAlpha(int(255.0 * fade));
    D3DStateGuard blending(D3DRS_ALPHABLENDENABLE, TRUE);
    D3DStateGuard source(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    D3DStateGuard destination(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    D3DStateGuard alphaTest(D3DRS_ALPHATESTENABLE, FALSE);
    D3DStateGuard depthWrites(D3DRS_ZWRITEENABLE, FALSE);
    model.Render();
}

CCrush* SpawnSunkenCrush(const D3DXVECTOR3& ground, float height)
{
    const float h = height;
    auto* crush = new CCrush(ground - D3DXVECTOR3(0.0f, h, 0.0f), D3DXVECTOR3(2.0f * h, 4.0f * h, 2.0f * h));
    D3DObject* mesh = nullptr;
    LoadEffectXObject(mesh, "crush_break", "crush_break");
    crush->hold_model(mesh);
    return crush;
}

} // namespace efEffect
