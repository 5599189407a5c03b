#include "effect/catalogue/support/simple_heal.h"

#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/support/heal_sparkles.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

constexpr double simple_heal_drop_tick = 0.01;
constexpr double simple_heal_burst_tick = 0.1;
constexpr double simple_heal_duration = 0.4;
// The crosses live 2.2 times as long as a plain sparkle.
constexpr double simple_heal_cross_pace = 2.2;

} // namespace

CSimpleHeal::CSimpleHeal(const D3DXVECTOR3& anchor, float scale, std::uint32_t rgb, std::int32_t alpha,
                         std::int32_t bursts, std::int32_t burstsMade, bool stop)
    : CAnchoredEffect(16, anchor, registration::by_holder),
      scale(scale),
      rgb(rgb & 0x00FFFFFFu),
      alpha(alpha),
      bursts(bursts),
      burstsMade(burstsMade),
      stop(stop)
{
}

void CSimpleHeal::SetActive(std::int32_t value)
{
    stop = value == 0;
}

bool CSimpleHeal::Update(double dt)
{
    if (stop)
        return false;
    const std::uint32_t drops = ticks_in_frame(time, dt, simple_heal_drop_tick);
    for (std::uint32_t k = 0; k < drops; ++k)
        drop_cross();
    const std::uint32_t ticks = ticks_in_frame(time, dt, simple_heal_burst_tick);
    for (std::uint32_t k = 0; k < ticks && burstsMade < bursts; ++k, ++burstsMade)
        spawn_heal_cross_pair(anchor + D3DXVECTOR3(0.0f, 2.5f, 0.0f), 3.0f, scale, rgb | 0xFF000000u);
    return time < simple_heal_duration;
}

void CSimpleHeal::drop_cross() const
{
    const float elevation = effect_turn * effect_unit();
    const float azimuth = effect_turn * effect_unit();
    D3DXVECTOR3 direction;
    DirectionFromAngles(&direction, elevation, azimuth);
    const float distance = 3.0f * (0.5f + 0.7f * effect_unit());
    const D3DXVECTOR3 start = anchor + D3DXVECTOR3(0.0f, 4.5f, 0.0f) + direction * distance;
    CBillboard* cross = spawn_heal_sparkle("cross_00", start, simple_heal_cross_pace, scale, rgb);
    if (!cross)
        return;
    cross->positionTween = {&TweenLerp3, &EaseSquare, start + D3DXVECTOR3(0.0f, -3.0f - 2.0f * effect_unit(), 0.0f),
                            {}};
    blink_heal_sparkle(*cross, heal_blink_alpha(alpha));
}

} // namespace efEffect
