#include "effect/catalogue/marks/trap_circle.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr double shadow_period = 0.2;
constexpr double ring_period = 0.1;
constexpr double pulse_period = 0.6;
constexpr double shadow_lifetime = 0.5;
constexpr double ring_lifetime = 0.5;
constexpr double pulse_lifetime = 1.6;
constexpr double sparkle_lifetime = 1.4;
constexpr std::int32_t shadow_group = 2;
constexpr double prerun_seconds = 1.0;
const D3DXVECTOR3 floor_up(0, 1, 0);

// The circle's colour with the share of its intensity-scaled alpha.
std::uint32_t tinted(std::uint32_t colour, std::int32_t intensity, double share)
{
    const auto alpha = std::uint32_t(share * double(IntenseAlpha(colour, intensity)));
    return (colour & 0x00FFFFFFu) | alpha << 24;
}

CPrimitive* lay_flat(const char* texture, const D3DXVECTOR3& at, float halfSize, float rotation,
                     std::uint32_t colour, std::int32_t group, double lifetime, double age)
{
    const SBillboardDesc desc(at, halfSize, halfSize, rotation, colour, {0, 0, 1, 1});
    CPrimitive* flat = hand_over(texture, new CPrimitive(desc, group, false, floor_up, lifetime));
    if (!flat)
        return nullptr;
    flat->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    flat->age = age;
    return flat;
}

void spawn_sparkle(const D3DXVECTOR3& centre, std::uint32_t colour, float size, const trap_circle_look_t& look,
                   double age)
{
    const float b = effect_turn * effect_unit();
    const float r = size * effect_unit();
    const D3DXVECTOR3 start = centre + D3DXVECTOR3(r * std::cos(b), 0.0f, r * std::sin(b));
    const float w = (0.2f + 0.2f * effect_unit()) * size;
    CBillboard* sparkle = hand_over(look.sparkleTexture, new CBillboard(quad_desc(start, w, 2 * w, colour),
                                                                        sparkle_lifetime, look.lightGroup));
    if (!sparkle)
        return;
    const float rise = (2.0f + 0.5f * effect_unit()) * size;
    sparkle->positionTween = {&TweenLerp3, &EaseLinear, start + D3DXVECTOR3(0.0f, rise, 0.0f), {}};
    sparkle->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    sparkle->age = age;
}

} // namespace

void SpawnTrapCircle(const D3DXVECTOR3& position, std::uint32_t colour, float size, std::int32_t intensity,
                     double elapsed, double step, const trap_circle_look_t& look)
{
    const std::uint32_t shadows = ticks_in_frame(elapsed, step, shadow_period);
    const std::uint32_t rings = ticks_in_frame(elapsed, step, ring_period);
    const std::uint32_t pulses = look.pulsesAndSparkles ? ticks_in_frame(elapsed, step, pulse_period) : 0;
    for (std::uint32_t k = 0; k < shadows; ++k)
        lay_flat("circle_02", position, 1.2f * size, 0.0f, look.shadowColour, shadow_group, shadow_lifetime,
                 step - shadow_period * k);
    const auto turn = float(elapsed);
    for (std::uint32_t k = 0; k < rings; ++k)
        if (CPrimitive* ring = lay_flat("s_ring0", position, 0.9f * size, turn, tinted(colour, intensity, look.ringShare),
                                        look.lightGroup, ring_lifetime, step - ring_period * k))
            ring->rotationTween = {&TweenLerp, &EaseLinear, turn + 0.2f, 0.0f};
    for (std::uint32_t k = 0; k < pulses; ++k)
        if (CPrimitive* pulse = lay_flat("circle_04", position, 0.0f, 0.0f, tinted(colour, intensity, 0.7),
                                         look.lightGroup, pulse_lifetime, step - pulse_period * k))
            pulse->sizeTween = {&TweenLerp2, &EaseSqrt, {1.4f * size, 1.4f * size}, {}};
    if (!look.pulsesAndSparkles)
        return;
    for (std::uint32_t k = 0; k < rings; ++k)
        spawn_sparkle(position, tinted(colour, intensity, 0.6), size, look, step - ring_period * k);
}

CCircleTrap::CCircleTrap(const D3DXVECTOR3& position, float size) : CTintedFloorMark(position, size, 0x64FFFFFF)
{
    assets.LoadTextures({"ball_03"});
    time += prerun_seconds;
    SpawnTrapCircle(anchor, colour, size, intensity, time, prerun_seconds);
}

bool CCircleTrap::Update(double dt)
{
    if (active())
        SpawnTrapCircle(anchor, colour, size, intensity, time, paused_step(dt, updateMask));
    return true;
}

} // namespace efEffect
