#include "effect/catalogue/hits/bubble_poison.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/sprite_sheets.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"
#include "foundation/runtime/directions.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr double bubble_poison_period = 0.1;
constexpr int bubble_poison_per_period = 10;
constexpr double bubble_poison_end = 1.0;
constexpr double bubble_poison_life = 0.7;

} // namespace

CBubblePoison::CBubblePoison(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, std::uint32_t colour,
                             float size)
    : CCatalogueEffect(16),
      position(position),
      direction(direction),
      size(size),
      colour(colour)
{
    D3DXVECTOR3 axis;
    float angle = 0.0f;
    orvane::axis_angle_between(D3DXVECTOR3(0, 1, 0), direction, axis, angle);
    D3DXMatrixRotationAxis(&orientation, &axis, angle);
    orvane::effect::play_sound("ef807z");
    orvane::effect::play_sound("ef703");
    orvane::effect::play_sound("ef061");
}

bool CBubblePoison::Update(double dt)
{
    for (std::uint32_t tick = ticks_in_frame(time, dt, bubble_poison_period); tick > 0; --tick)
        for (int i = 0; i < bubble_poison_per_period; ++i)
            blow_bubble();
    return time < bubble_poison_end;
}

void CBubblePoison::blow_bubble() const
{
    const float k = 0.6f + 0.4f * effect_unit();
    const float a = effect_unit() * effect_turn;
    const float d = 0.6f * effect_unit();
    const float m = (0.8f + 0.4f * effect_unit()) * size;
    const D3DXVECTOR3 around(std::cos(a), 0.0f, std::sin(a));
    D3DXVECTOR3 off;
    D3DXVec3TransformCoord(&off, &around, &orientation);
    const D3DXVECTOR3 heading = direction + off * d;
    CBBSprite* bubble = hand_over("bubble_00", new CBBSprite(quad_desc(position, k, k, colour), bubble_poison_life, 2));
    if (!bubble)
        return;
    bubble->anim = held_sheet(2, bubble_poison_life);
    bubble->positionTween = {&TweenLerp3, &EaseSqrt, position + heading * m, {}};
    bubble->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    bubble->depthTest = false;
}

} // namespace efEffect
