#include "effect/catalogue/support/fortune.h"

#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/support/revival_rain.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_colour.h"

#include <algorithm>

namespace efEffect {
namespace {

constexpr double fortune_rain_until = 0.4;
constexpr double fortune_cross_tick = 0.02;
constexpr std::uint32_t fortune_cross_alpha = 0xC8000000u;
constexpr float fortune_mix_lift = 0.3f;
constexpr double fortune_duration = 0.8;
constexpr double fortune_stagger = 0.3;

D3DXVECTOR4 lifted_mix(std::uint32_t colour)
{
    const D3DXVECTOR4 channels = ColorToFloat4(colour);
    return D3DXVECTOR4(channels.x + fortune_mix_lift, channels.y + fortune_mix_lift, channels.z + fortune_mix_lift,
                       channels.w);
}

struct fortune_colours_t {
    std::uint32_t from;
    std::uint32_t to;
};

constexpr fortune_colours_t fortune_row[] = {
    {0x50C83232u, 0x50969632u},
    {0x503232C8u, 0x50C83232u},
    {0x50969632u, 0x503232C8u},
};

} // namespace

CFortune::CFortune(const D3DXVECTOR3& position, std::uint32_t colourA, std::uint32_t colourB, double duration,
                   float size, double startTime)
    : CCatalogueEffect(16, registration::self, startTime),
      duration(duration),
      position(position),
      size(size),
      colourA(colourA),
      colourB(colourB),
      mixA(lifted_mix(colourA)),
      mixB(lifted_mix(colourB))
{
}

bool CFortune::Update(double dt)
{
    if (!started) {
        started = true;
        spawn_revival_pillars({position + D3DXVECTOR3(0.0f, 2.4f * size, 0.0f), 0.5f * size,
                               D3DXVECTOR2(1.2f * size, -1.5f * size), colourA, true, colourB, duration});
        orvane::effect::play_sound("ef107");
    }
    if (time <= fortune_rain_until) {
        const std::uint32_t ticks = ticks_in_frame(time, dt, fortune_cross_tick);
        for (std::uint32_t k = 0; k < ticks; ++k) {
            revival_cross_t cross{position, 2.0f * size, 1.2f * size, size, size / 4.0f, fortune_cross_alpha};
            cross.mixFrom = &mixA;
            cross.mixTo = &mixB;
            spawn_revival_cross(cross);
        }
    }
    // Nothing is made after the rain; the effect leaves with its pillars.
    return time < std::max(duration, fortune_rain_until);
}

void SpawnFortune(const D3DXVECTOR3& position, float size)
{
    double delay = 0.0;
    for (const fortune_colours_t& colours : fortune_row) {
        new CFortune(position, colours.from, colours.to, fortune_duration, size, delayed_start(delay));
        delay += fortune_stagger;
    }
}

} // namespace efEffect
