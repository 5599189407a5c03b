#include "effect/catalogue/support/healing.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/support/heal_cross.h"
#include "effect/catalogue/support/heal_sparkles.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr int healing_fountain_crosses = 32;
constexpr float healing_pi = 3.1415927f;
constexpr float healing_diagonal = 0.7853982f;
// The crosses age half again as fast as the clock.
constexpr double healing_cross_pace = 1.5;
constexpr std::uint32_t healing_opaque = 0xFF000000u;

} // namespace

CHealing::CHealing(const D3DXVECTOR3& position, float radius, float height, float sizeFactor, std::uint32_t colour,
                   std::int32_t afterglowCount, float bigCrossSize)
    : CCatalogueEffect(16),
      position(position),
      radius(radius),
      height(height),
      // Crosses grow with the radius beyond 3: twice the factor at 9.
      crossSize((std::max(0.0f, radius - 3.0f) / 6.0f + 1.0f) * sizeFactor),
      colour(colour & 0x00FFFFFFu),
      intensity(std::int32_t(colour >> 24)),
      afterglowCount(afterglowCount),
      bigCrossSize(bigCrossSize)
{
    assets.LoadTextures({"cross_00", "cross_01", "circle_01"});
    play_sound("ef071");
}

void CHealing::SetPosition(const D3DXVECTOR3& newPosition)
{
    position = newPosition;
}

void CHealing::SetActive(std::int32_t value)
{
    intensity = value;
}

bool CHealing::Update(double dt)
{
    if (intensity == 0)
        return false;
    const bool burstDone = (moments.fired & burst_bit) != 0;
    if (!burstDone) {
        // Each tick of a long frame takes the spiral point of its own time.
        const std::uint32_t ticks = ticks_in_frame(time, dt, winding_tick);
        for (std::uint32_t k = 0; k < ticks; ++k)
            wind(tick_stamp(time, dt, winding_tick, k));
        // A done bit instead of the crossing: a rounding of the clock cannot skip the burst.
        if (moments.due(burst_bit, time, winding_time) && !burst())
            return false;
    }
    if (afterglowCount > 0 && (moments.fired & burst_bit) != 0)
        return glow(dt);
    return true;
}

void CHealing::wind(double t) const
{
    const double u = std::min(t, winding_time) / winding_time;
    const float angle = float(4.0 * healing_pi * u);
    const float reach = float(std::sqrt(std::sqrt(1.0 - u))) * radius;
    const D3DXVECTOR3 offset(reach * std::cos(angle), 0.0f, reach * std::sin(angle));
    const D3DXVECTOR3 level(position.x, position.y + float(u) * height, position.z);
    for (const D3DXVECTOR3& at : {level - offset, level + offset}) {
        CBillboard* cross = make_cross(at, draw_cross_look());
        if (!cross)
            continue;
        // Sinks, faster towards its end.
        cross->positionTween = {&TweenLerp3, &EaseSquare, at - D3DXVECTOR3(0.0f, 1.0f + effect_unit(), 0.0f), {}};
        turn_and_blink(*cross);
    }
}

void CHealing::turn_and_blink(CBillboard& cross) const
{
    const float spin = 2.0f * healing_pi - healing_pi * effect_unit();
    const float sense = (effect_word() & 1u) != 0 ? -1.0f : 1.0f;
    cross.rotationTween = {&TweenLerp, &EaseLinear, cross.initial.rotation + sense * spin, 0.0f};
    blink_heal_sparkle(cross, heal_blink_alpha(intensity));
}

bool CHealing::burst()
{
    for (int i = 0; i < healing_fountain_crosses; ++i) {
        CBillboard* cross = make_cross(top(), draw_cross_look());
        if (!cross)
            continue;
        const float aim = 2.0f * healing_pi * effect_unit();
        const float reach = radius * effect_unit();
        const float lift = 5.0f + 3.0f * effect_unit();
        cross->positionTween = {&TweenBallistic, &EaseLinear,
                                D3DXVECTOR3(reach * std::cos(aim), lift, reach * std::sin(aim)),
                                D3DXVECTOR3(0.0f, -10.0f, 0.0f)};
        blink_heal_sparkle(*cross, heal_blink_alpha(intensity));
    }
    return finish_burst();
}

bool CHealing::finish_burst() const
{
    if (afterglowCount == 0)
        return false;
    if (bigCrossSize > 0.0f) {
        heal_cross_at(middle(), 0.8333333, bigCrossSize);
        if (soundOn)
            play_sound("ef112");
    } else if (soundOn) {
        play_sound("ef108");
    }
    return true;
}

bool CHealing::glow(double dt)
{
    afterglowClock += dt;
    const std::uint32_t ticks = ticks_in_frame(afterglowClock, dt, afterglow_tick);
    for (std::uint32_t k = 0; k < ticks; ++k) {
        for (const float factor : {2.6f, 4.0f}) {
            const double lifetime = (0.5 * effect_unit_double() + 1.0) / 1.5;
            D3DXVECTOR3 direction;
            RandomDirection(&direction);
            const float distance = (0.7f + 0.8f * effect_unit()) * radius;
            const float size = factor * (0.8f + 0.4f * effect_unit()) * crossSize;
            heal_cross_at(middle() + direction * distance, lifetime, size);
        }
        if (++afterglowTicks >= afterglowCount)
            return false;
    }
    return true;
}

CHealing::cross_look_t CHealing::draw_cross_look() const
{
    cross_look_t look{};
    look.lifetime = 2.0 * (0.5 + 0.3 * effect_unit());
    look.size = (0.4f + 0.6f * effect_unit()) * crossSize;
    look.rotation = effect_turn * effect_unit();
    return look;
}

CBillboard* CHealing::make_cross(const D3DXVECTOR3& at, const cross_look_t& look) const
{
    SBillboardDesc desc = quad_desc(at, look.size, look.size, colour);
    desc.rotation = look.rotation;
    CBillboard* cross = hand_over("cross_00", new CBillboard(desc, look.lifetime, 5));
    if (cross)
        cross->timeScale = healing_cross_pace;
    return cross;
}

void CHealing::heal_cross_at(const D3DXVECTOR3& at, double lifetime, float size) const
{
    SpawnHealCross(at, colour | healing_opaque, lifetime, size, healing_diagonal, 0.0);
}

D3DXVECTOR3 CHealing::top() const
{
    return position + D3DXVECTOR3(0.0f, height, 0.0f);
}

D3DXVECTOR3 CHealing::middle() const
{
    return position + D3DXVECTOR3(0.0f, height / 2.0f, 0.0f);
}

} // namespace efEffect
