#include "effect/catalogue/support/heal_spiral.h"

#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/support/heal_sparkles.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double heal_spiral_tick = 0.02;
constexpr double heal_spiral_time = 0.7;
constexpr double heal_scatter_tick = 0.05;
constexpr int heal_fountain_crosses = 32;
constexpr float heal_spiral_pi = 3.1415927f;
// The cross sparkles live 2.2 times as long as the balls.
constexpr double heal_cross_pace = 2.2;

} // namespace

CHeal::CHeal(float reach, float size, const D3DXVECTOR3& position, std::uint32_t colour, std::int32_t bursts,
             bool crossForm)
    : CCatalogueEffect(16),
      position(position),
      reach(reach),
      size(size),
      colour(colour),
      rgb(colour & 0x00FFFFFFu),
      alpha(std::int32_t(colour >> 24)),
      // A count below 0 bursts as none: the effect would otherwise wait for bursts that never come.
      bursts(std::max(bursts, 0)),
      crossForm(crossForm)
{
    assets.LoadTextures({"cross_00", "cross_01", "circle_01"});
    play_sound("ef071");
}

void CHeal::SetPosition(const D3DXVECTOR3& newPosition)
{
    position = newPosition;
}

void CHeal::SetActive(std::int32_t value)
{
    stop = value == 0;
}

bool CHeal::Update(double dt)
{
    if (stop)
        return false;
    if (scattering)
        return scatter(dt);
    // Each tick of a long frame takes the spiral point of its own time.
    const std::uint32_t ticks = ticks_in_frame(time, dt, heal_spiral_tick);
    for (std::uint32_t k = 0; k < ticks; ++k)
        wind(tick_stamp(time, dt, heal_spiral_tick, k));
    if (time < heal_spiral_time)
        return true;
    if (!crossForm || !fountain())
        return false;
    scattering = true;
    time = 0.0;
    play_sound("ef108");
    return true;
}

void CHeal::wind(double t) const
{
    const float u = float(std::min(t, heal_spiral_time) / heal_spiral_time);
    const float angle = 4.0f * heal_spiral_pi * u;
    const float radius = 3.0f * reach * std::sqrt(std::sqrt(1.0f - u));
    const D3DXVECTOR3 offset(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
    const D3DXVECTOR3 centre = position + D3DXVECTOR3(0.0f, 5.0f * reach * u, 0.0f);
    for (const D3DXVECTOR3& at : {centre - offset, centre + offset}) {
        CBillboard* sparkle = crossForm ? cross_sparkle(at) : spawn_heal_sparkle("ball_05", at, 1.0, size, colour);
        if (!sparkle)
            continue;
        // Sinks, faster and faster.
        sparkle->positionTween = {&TweenOffset3, &EaseSquare, D3DXVECTOR3(0.0f, -0.5f - 0.5f * effect_unit(), 0.0f),
                                  {}};
        if (!crossForm) {
            sparkle->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
            continue;
        }
        // Turns back or on by one to two half turns.
        const float turn = 2.0f * heal_spiral_pi - heal_spiral_pi * effect_unit();
        const float sense = (effect_word() & 1u) != 0 ? -1.0f : 1.0f;
        sparkle->rotationTween = {&TweenLerp, &EaseLinear, sparkle->initial.rotation + sense * turn, 0.0f};
        blink_heal_sparkle(*sparkle, heal_blink_alpha(alpha));
    }
}

bool CHeal::fountain()
{
    const D3DXVECTOR3 top = position + D3DXVECTOR3(0.0f, 5.0f * reach, 0.0f);
    for (int i = 0; i < heal_fountain_crosses; ++i) {
        CBillboard* cross = cross_sparkle(top);
        if (!cross)
            continue;
        const float spread = 3.0f * effect_unit();
        const float aim = effect_turn * effect_unit();
        const float lift = 5.0f + 3.0f * effect_unit();
        cross->positionTween = {&TweenBallistic, &EaseLinear,
                                D3DXVECTOR3(spread * std::cos(aim), lift, spread * std::sin(aim)),
                                D3DXVECTOR3(0.0f, -10.0f, 0.0f)};
        blink_heal_sparkle(*cross, heal_blink_alpha(alpha));
    }
    return bursts > 0;
}

bool CHeal::scatter(double dt)
{
    const std::uint32_t ticks = ticks_in_frame(time, dt, heal_scatter_tick);
    const D3DXVECTOR3 centre = position + D3DXVECTOR3(0.0f, 2.5f * reach, 0.0f);
    for (std::uint32_t k = 0; k < ticks; ++k) {
        spawn_heal_cross_pair(centre, 3.0f * reach, size, rgb | 0xFF000000u);
        if (++burstsMade >= bursts)
            return false;
    }
    return true;
}

CBillboard* CHeal::cross_sparkle(const D3DXVECTOR3& at) const
{
    return spawn_heal_sparkle("cross_00", at, heal_cross_pace, size, rgb);
}

} // namespace efEffect
