#include "effect/catalogue/support/area_healing.h"

#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr std::uint32_t area_healing_colour = 0xC86464C8;
constexpr std::int32_t area_healing_afterglow = 6;

} // namespace

CAreaHealing::CAreaHealing(const D3DXVECTOR3& position, float sizeFactor, float bigCrossSize, float radius,
                           float height)
    : CHealing(position, radius, height, sizeFactor, area_healing_colour, area_healing_afterglow, bigCrossSize)
{
}

bool CAreaHealing::Update(double dt)
{
    if ((moments.fired & burst_bit) == 0) {
        const std::uint32_t ticks = ticks_in_frame(time, dt, winding_tick);
        for (std::uint32_t k = 0; k < ticks; ++k) {
            rise();
            rise();
        }
        if (moments.due(burst_bit, time, winding_time) && !finish_burst())
            return false;
    }
    if (afterglowCount > 0 && (moments.fired & burst_bit) != 0)
        return ring_glow(dt);
    return true;
}

void CAreaHealing::rise() const
{
    const cross_look_t look = draw_cross_look();
    const float angle = effect_turn * effect_unit();
    // The square root spreads the feet evenly over the disc.
    const float reach = radius * std::sqrt(effect_unit());
    const D3DXVECTOR3 foot(position.x + reach * std::cos(angle), position.y, position.z + reach * std::sin(angle));
    const D3DXVECTOR3 start = foot + D3DXVECTOR3(0.0f, 0.5f * height * effect_unit(), 0.0f);
    CBillboard* cross = make_cross(start, look);
    if (!cross)
        return;
    // Rises, faster towards its end.
    cross->positionTween = {&TweenLerp3, &EaseSquare,
                            start + D3DXVECTOR3(0.0f, (0.5f + 0.5f * effect_unit()) * height, 0.0f), {}};
    turn_and_blink(*cross);
}

bool CAreaHealing::ring_glow(double dt)
{
    afterglowClock += dt;
    const std::uint32_t ticks = ticks_in_frame(afterglowClock, dt, afterglow_tick);
    for (std::uint32_t k = 0; k < ticks; ++k) {
        for (const float factor : {2.6f, 4.0f}) {
            const double lifetime = (1.0 + 0.5 * effect_unit_double()) / 1.5;
            const float angle = effect_turn * effect_unit();
            const float distance = (0.6f + 0.7f * effect_unit()) * radius;
            const D3DXVECTOR3 at = middle() + D3DXVECTOR3(distance * std::cos(angle), 0.0f, distance * std::sin(angle));
            heal_cross_at(at, lifetime, factor * (0.8f + 0.4f * effect_unit()) * crossSize);
        }
        if (++afterglowTicks >= afterglowCount)
            return false;
    }
    return true;
}

void SpawnAreaHealing_23(const D3DXVECTOR3& position, float scale, float height)
{
    new CAreaHealing(position, 1.0f, 1.2f * scale, scale, height);
}

} // namespace efEffect
