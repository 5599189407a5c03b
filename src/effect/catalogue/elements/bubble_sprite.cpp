#include "effect/catalogue/elements/bubble_sprite.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>
#include <numbers>

namespace efEffect {
namespace {

constexpr double bubble_lifetime = 1.8;

SSpriteAnim bubble_sheet()
{
    SSpriteAnim anim;
    anim.mode = 2;
    anim.duration = bubble_lifetime;
    anim.cellWidth = 0.5f;
    anim.cellHeight = 0.5f;
    anim.columns = 2;
    anim.rows = 2;
    anim.frameCount = 4;
    anim.firstFrame = 0;
    anim.ease = &EaseCube;
    return anim;
}

} // namespace

bool ApplySwayRise3(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                    const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const double t = duration == 0.0 ? 1.0 : time / duration;
    const float c = ease(t);
    const auto sway = float((0.2 + 0.8 * t) * std::sin(3.0 * std::numbers::pi * t));
    out = start + (a - start) * c + b * sway;
    return true;
}

void SpawnBubbleSprite(const D3DXVECTOR3& position, float size)
{
    const float v = (0.4f + 0.2f * effect_unit()) * size;
    auto* bubble = hand_over("bubble_00", new CBBSprite(quad_desc(position, 0.2f * v, 0.2f * v, 0xC8C86496),
                                                        bubble_lifetime, 5));
    if (!bubble)
        return;
    bubble->anim = bubble_sheet();
    const float side = effect_nonnegative() % 2 == 0 ? -size : size;
    const float k = (0.6f + 0.4f * effect_unit()) * side;
    bubble->positionTween = {&ApplySwayRise3, &EaseLinear, position + D3DXVECTOR3(0.0f, 4.0f * size, 0.0f),
                             D3DXVECTOR3(k, 0.0f, 0.0f)};
    bubble->sizeTween = {&TweenLerp2, &EaseLinear, {v, v}, {}};
}

} // namespace efEffect
