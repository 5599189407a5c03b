#include "effect/catalogue/marks/skill_circle.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr std::int32_t skill_group = 5;
constexpr std::int32_t skill_rings = 4;
constexpr float skill_lift = 0.3f;
constexpr std::uint32_t skill_wall_segments = 12;

std::uint32_t skill_circle_alpha(std::uint32_t colour, std::uint32_t alpha)
{
    return (colour & 0x00FFFFFFu) | (alpha << 24);
}

} // namespace

CSkill::CSkill(const D3DXVECTOR3& position, std::uint32_t colour, float size, float height, double speed)
    : CGroundMark(position, false),
      size(size),
      height(height),
      colour(colour),
      speed(speed)
{
}

bool CSkill::Update(double dt)
{
    if (askedToEnd)
        return false;
    for (std::uint32_t i = ticks_in_frame(time, dt, 0.02 / speed); i > 0; --i)
        raise_streak();
    // A long frame that covers several ring periods still stops at the fourth.
    for (std::uint32_t i = ticks_in_frame(time, dt, 0.1 / speed); i > 0 && rings < skill_rings; --i) {
        pulse_ring();
        ++rings;
    }
    return rings < skill_rings;
}

void CSkill::raise_streak() const
{
    const double lifetime = (0.4 + 0.2 * effect_unit_double()) * 0.3 / speed;
    const float s = size;
    const float w = (0.02f + 0.04f * effect_unit()) * s;
    const float g = (0.8f + 0.8f * effect_unit()) * s;
    const float k = 0.7f + 0.2f * effect_unit();
    const float a = effect_unit() * effect_turn;
    const D3DXVECTOR3 level(std::cos(a) * k * s, 0.0f, std::sin(a) * k * s);
    const D3DXVECTOR3 from = anchor + level;
    const D3DXVECTOR3 to = anchor + D3DXVECTOR3(1.25f * level.x, (2.0f + effect_unit()) * s, 1.25f * level.z);
    D3DXVECTOR3 axis;
    const D3DXVECTOR3 path = to - from;
    D3DXVec3Normalize(&axis, &path);
    CPrimitive* streak = hand_over(
        "effect06", new CPrimitive(quad_desc(from, w, g, skill_circle_alpha(colour, 120)), skill_group, true, axis, lifetime));
    if (!streak)
        return;
    streak->faceCamera = true;
    streak->positionTween = {&TweenLerp3, &EaseLinear, to, {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
}

// A ground circle and a ring wall that widens from 0.7 of the size while it sinks to the ground.
void CSkill::pulse_ring() const
{
    const double lifetime = 0.3 / speed;
    const D3DXVECTOR3 foot = anchor + D3DXVECTOR3(0.0f, skill_lift, 0.0f);
    SpawnPrimitiveEaseQuarterRoot("circle_18", lifetime, foot, 1.6f * size, skill_circle_alpha(colour, 0x78), skill_group);

    const float turn = effect_unit() * effect_turn;
    const std::uint32_t wallColour = skill_circle_alpha(colour, 0x64);
    const SEffectModelDesc desc{foot, {0.7f * size, height, 0.7f * size}, turn, wallColour, wallColour, {0, 0, 1, 1}};
    auto* wall = new CEffectModel(desc, skill_group, lifetime);
    if (!wall->model.CreateCylinder(skill_wall_segments, 1.5f, 1.0f)) {
        delete wall;
        return;
    }
    load_effect_texture(wall->texture, "effect09");
    wall->model.SetRingColors(ColorToFloat4(wallColour), ColorToFloat4(wallColour), &EaseLinear);
    wall->scaleTween = {&TweenLerp3, &EaseLinear, {size, 0.0f, size}, {}};
    wall->spinTween = {&TweenLerp, &EaseLinear, turn + 3.14159265f / 20.0f, 0.0f};
    wall->alphaTween = {&TweenEnvelope, &EaseSquare, 0.2f, 0.6f};
}

} // namespace efEffect
