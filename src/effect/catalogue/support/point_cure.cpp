#include "effect/catalogue/support/point_cure.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double point_cure_swirls_until = 0.3;
constexpr double point_cure_swirl_tick = 0.03;
constexpr double point_cure_finish_time = 0.4;
constexpr int point_cure_balls = 32;
constexpr float point_cure_diagonal = 0.7853982f;
// The finishing sound comes a little after the crosses.
constexpr double point_cure_sound_delay = 0.1;

// The colour with its alpha byte halved.
std::uint32_t point_cure_half_alpha(std::uint32_t colour)
{
    return ((colour >> 1) & 0x7F000000u) | (colour & 0x00FFFFFFu);
}

} // namespace

CPointCure::CPointCure(const D3DXVECTOR3& position, float size, std::uint32_t colour, bool full, float crossScale)
    : CAnchoredEffect(16, position), size(size), colour(colour), full(full), crossScale(crossScale)
{
    play_sound("ef70z");
}

void CPointCure::SetActive(std::int32_t value)
{
    colour = (colour & 0x00FFFFFFu) | (std::uint32_t(value) & 0xFFu) << 24;
}

bool CPointCure::Update(double dt)
{
    if (time < point_cure_swirls_until) {
        const std::uint32_t ticks = ticks_in_frame(time, dt, point_cure_swirl_tick);
        for (std::uint32_t k = 0; k < ticks; ++k)
            swirl();
    }
    // Reached rather than crossed: a rounding of the clock cannot skip the end.
    if (time >= point_cure_finish_time) {
        finish();
        return false;
    }
    return true;
}

// A wind swirl turned once about a random axis while it grows.
void CPointCure::swirl() const
{
    D3DXVECTOR3 axis;
    RandomDirection(&axis);
    CPrimitive* swirl = hand_over("wind_00", new CPrimitive(quad_desc(anchor, 0.0f, 0.0f, colour), 5, true, axis, 0.5));
    if (!swirl)
        return;
    swirl->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(1.4f * size, 1.4f * size), {}};
    swirl->rotationTween = {&TweenLerp, &EaseLinear, effect_turn, 0.0f};
    swirl->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.8f};
}

void CPointCure::finish() const
{
    puff();
    big_cross(point_cure_diagonal);
    if (full) {
        big_cross(0.0f);
        ring();
        play_sound("ef014", point_cure_sound_delay);
    } else {
        play_sound("ef228", point_cure_sound_delay);
    }
}

void CPointCure::puff() const
{
    for (int i = 0; i < point_cure_balls; ++i) {
        const double lifetime = 0.6 + 0.1 * effect_unit();
        const float w = (0.03f + 0.07f * effect_unit()) * size;
        CBillboard* ball =
            hand_over("ball_03", new CBillboard(quad_desc(anchor, w, w, point_cure_half_alpha(colour)), lifetime, 5));
        if (!ball)
            continue;
        D3DXVECTOR3 direction;
        RandomDirection(&direction);
        const float distance = 1.5f * size - 0.8f * size * effect_unit();
        ball->positionTween = {&TweenLerp3, &EaseSqrt, anchor + direction * distance, {}};
        ball->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    }
}

void CPointCure::big_cross(float rotation) const
{
    SBillboardDesc desc = quad_desc(anchor, 0.0f, 0.0f, colour | 0xFF000000u);
    desc.rotation = rotation;
    CBillboard* cross = hand_over("cross_01", new CBillboard(desc, 0.7, 5));
    if (!cross)
        return;
    const float reach = 2.0f * size * crossScale;
    cross->sizeTween = {&TweenLerp2, &EaseSineArch, D3DXVECTOR2(reach, reach), {}};
    cross->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.6f};
    cross->depthTest = false;
}

void CPointCure::ring() const
{
    CBillboard* ring = hand_over("circle_30", new CBillboard(quad_desc(anchor, 0.0f, 0.0f, colour), 0.7, 5));
    if (!ring)
        return;
    const float reach = 2.5f * size * crossScale;
    ring->sizeTween = {&TweenLerp2, &EaseSqrt, D3DXVECTOR2(reach, reach), {}};
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    ring->depthTest = false;
}

} // namespace efEffect
