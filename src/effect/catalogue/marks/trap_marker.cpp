#include "effect/catalogue/marks/trap_marker.h"

#include "effect/catalogue/marks/trap_circle.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/support/heal_sparkles.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr std::uint32_t trap_colour_rgb = 0x00FFFFFFu;
constexpr std::int32_t trap_coloured_group = 5;
constexpr std::int32_t trap_white_group = 6;
constexpr double trap_dome_period = 0.5;
constexpr double trap_dome_lifetime = 1.0;
constexpr double trap_cross_period = 0.25;
constexpr std::uint32_t trap_cross_grey = 0x00505050;
constexpr std::int32_t trap_cross_group = 5;

bool trap_colourless(std::uint32_t colour)
{
    return (colour & trap_colour_rgb) == 0;
}

// A white marker's circle casts a lighter shadow and raises "ball_03" motes; a domed marker's
// rings take a smaller share of its alpha and it lays neither pulses nor sparkles.
trap_circle_look_t trap_look(bool white, bool domes)
{
    trap_circle_look_t look;
    look.lightGroup = white ? trap_white_group : trap_coloured_group;
    look.shadowColour = white ? 0x3C000000u : 0x78000000u;
    look.sparkleTexture = white ? "ball_03" : "ball_02";
    look.ringShare = domes ? 0.3 : 0.6;
    look.pulsesAndSparkles = !domes;
    return look;
}

} // namespace

CTrap::CTrap(const D3DXVECTOR3& position, std::uint32_t colour, std::int32_t crosses, std::int32_t domes, float size)
    : CTintedFloorMark(position, size, trap_colourless(colour) ? colour | trap_colour_rgb : colour),
      look(trap_look(trap_colourless(colour), domes != 0)),
      light_domes(look.lightGroup, trap_dome_lifetime),
      with_crosses(crosses != 0),
      with_domes(domes != 0)
{
    assets.LoadTextures({"ball_03"});
}

bool CTrap::Update(double dt)
{
    if (!active())
        return true;
    const double step = paused_step(dt, updateMask);
    SpawnTrapCircle(anchor, colour, size, intensity, time, step, look);
    if (with_domes) {
        // The first frame that moves the marker's time on shows a pair at once.
        const bool first_advance = time > 0.0 && time == step;
        spawn_domes(ticks_in_frame(time, step, trap_dome_period) + (first_advance ? 1u : 0u), step);
    }
    if (with_crosses)
        spawn_crosses(ticks_in_frame(time, step, trap_cross_period), step);
    return true;
}

// Two light domes a tick, the second's texture scrolling faster upwards.
void CTrap::spawn_domes(std::uint32_t count, double step)
{
    const std::uint32_t rgb = colour & trap_colour_rgb;
    const auto alpha = std::uint32_t(0.6 * double(intense_alpha()));
    const D3DXVECTOR4 lit = ColorToFloat4(rgb | alpha << 24);
    const D3DXVECTOR4 clear = ColorToFloat4(rgb);
    for (std::uint32_t tick = 0; tick < count; ++tick) {
        for (int k = 0; k < 2; ++k) {
            const SEffectModelDesc desc{anchor, {0.9f * size, 1.8f * size, 0.9f * size}, 0, rgb | alpha << 24, rgb,
                                        {0, 0, 1, 3}};
            CEffectModel* dome = light_domes.raise(desc);
            if (!dome)
                continue;
            dome->model.SetRingColors(lit, clear, &EaseLinear);
            const float rate = 1.0f + 0.4f * float(k);
            dome->uvTween = {&TweenOffset4, &EaseLinear, D3DXVECTOR4(0.1f, rate, 0.1f, rate), {}};
            dome->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.7f};
            dome->time = step - trap_dome_period * tick;
        }
    }
}

// Grey crosses rising from the circle while they twinkle five times, up to their share of the
// marker's alpha.
void CTrap::spawn_crosses(std::uint32_t count, double step) const
{
    for (std::uint32_t tick = 0; tick < count; ++tick) {
        const float b = effect_turn * effect_unit();
        const float r = effect_unit() * size;
        const D3DXVECTOR3 start = anchor + D3DXVECTOR3(r * std::cos(b), 0.0f, r * std::sin(b));
        const float w = (0.3f + 0.3f * effect_unit()) * size;
        const float turn = effect_turn * effect_unit();
        const double lifetime = (0.5 + 0.3 * double(effect_unit())) * 2.2;
        const SBillboardDesc desc(start, w, w, turn, trap_cross_grey, {0, 0, 1, 1});
        CBillboard* cross = hand_over("cross_00", new CBillboard(desc, lifetime, trap_cross_group));
        if (!cross)
            continue;
        const float rise = (2.0f + 0.5f * effect_unit()) * size;
        cross->positionTween = {&TweenLerp3, &EaseLinear, start + D3DXVECTOR3(0.0f, rise, 0.0f), {}};
        cross->rotationTween = {&TweenLerp, &EaseLinear, turn + (2.0f * effect_turn * effect_unit() - effect_turn),
                                0.0f};
        const std::uint32_t brightness = 128 + effect_word() % 127;
        blink_heal_sparkle(*cross, float(brightness * intense_alpha() / 255) / 255.0f);
        cross->age = step - trap_cross_period * tick;
    }
}

} // namespace efEffect
