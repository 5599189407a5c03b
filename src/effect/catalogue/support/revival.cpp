#include "effect/catalogue/support/revival.h"

#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/support/heal_cross.h"
#include "effect/catalogue/support/revival_rain.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double revival_rain_until = 1.0;
constexpr double revival_cross_tick = 0.02;
constexpr double revival_burst_time = 1.2;
constexpr std::uint32_t revival_burst_bit = 1;
constexpr double revival_swirl_tick = 0.1;
// The swirl ticks before the burst's moment: the first pair comes with the burst.
constexpr std::uint32_t revival_ticks_before_swirls = 11;
constexpr std::int32_t revival_swirl_pairs = 10;
// Bursts come 0.05 s apart; more than a hundred (five seconds of them) are not made.
constexpr std::int32_t revival_most_bursts = 100;
constexpr double revival_burst_stagger = 0.05;
constexpr float revival_diagonal = 0.7853982f;

struct revival_colours_t {
    std::uint32_t pillar;
    std::uint32_t cross;
    std::uint32_t swirl;
};

constexpr revival_colours_t revival_white = {0x50FFFFFFu, 0xC86464C8u, 0x506464C8u};
constexpr revival_colours_t revival_blue = {0x505A5AE6u, 0xC83232C8u, 0x503232C8u};

} // namespace

CRevival::CRevival(const D3DXVECTOR3& position, std::int32_t burstCount, float bigCrossSize, bool white, float scale)
    : CCatalogueEffect(16),
      position(position),
      scale(scale),
      burstCount(burstCount),
      bigCrossSize(bigCrossSize),
      white(white)
{
    const revival_colours_t& colours = white ? revival_white : revival_blue;
    spawn_revival_pillars({position + D3DXVECTOR3(0.0f, 9.6f * scale, 0.0f), 0.5f * scale,
                           D3DXVECTOR2(1.2f * scale, -6.0f * scale), colours.pillar, false, 0, 1.8});
    play_sound("ef107");
}

bool CRevival::Update(double dt)
{
    const revival_colours_t& colours = white ? revival_white : revival_blue;
    if (time <= revival_rain_until) {
        const std::uint32_t ticks = ticks_in_frame(time, dt, revival_cross_tick);
        for (std::uint32_t k = 0; k < ticks; ++k)
            spawn_revival_cross({position, scale, 0.6f * scale, 0.5f * scale, scale, colours.cross});
    }
    // Reached rather than crossed: a rounding of the clock cannot skip the burst.
    if (moments.due(revival_burst_bit, time, revival_burst_time))
        burst();
    if ((moments.fired & revival_burst_bit) == 0)
        return true;
    // The swirl ticks of this frame from the burst's on; a long frame stops at the tenth pair.
    const std::uint32_t now = whole_periods(time / revival_swirl_tick);
    const std::uint32_t before = std::max(whole_periods((time - dt) / revival_swirl_tick), revival_ticks_before_swirls);
    for (std::uint32_t k = before; k < now; ++k)
        if (!swirl_pair())
            return false;
    return true;
}

void CRevival::burst() const
{
    if (bigCrossSize > 0.0f)
        SpawnHealCross(position + D3DXVECTOR3(0.0f, 0.5f * scale, 0.0f), 0xC8FFFFFFu, 1.5, 4.0f * bigCrossSize, 0.0f,
                       0.0);
    const D3DXVECTOR3 centre(position.x, position.y + 2.5f, position.z);
    const std::int32_t bursts = std::min(burstCount, revival_most_bursts);
    for (std::int32_t k = 0; k < bursts; ++k) {
        for (const float factor : {2.0f, 4.0f}) {
            const double lifetime = 1.0 + 0.5 * double(effect_unit());
            D3DXVECTOR3 direction;
            RandomDirection(&direction);
            const D3DXVECTOR3 point = centre + direction * (3.0f * (1.0f + effect_unit()));
            const float size = (0.8f + 0.4f * effect_unit()) * 0.3f * scale * factor;
            SpawnHealCross(point, 0xFF6464C8u, lifetime, size, revival_diagonal, revival_burst_stagger * k);
        }
    }
    if (burstCount != 0) {
        play_sound("ef108");
        play_sound("ef112");
    }
}

bool CRevival::swirl_pair()
{
    const double lifetime = 0.7 + 0.2 * effect_unit_double();
    const float height = (0.8f + 0.4f * effect_unit()) * 2.5f * scale;
    const std::uint32_t colour = (white ? revival_white : revival_blue).swirl;
    const D3DXVECTOR3 point(position.x, position.y + 0.1f, position.z);
    SpawnWindSwirl(point, colour, lifetime, 0.4f * height, height, 5);
    SpawnWindSwirl(point, colour, lifetime, 0.2f * height, 0.7f * height, 5);
    return ++swirlTicks < revival_swirl_pairs;
}

} // namespace efEffect
