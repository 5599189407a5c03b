#include "effect/catalogue/elements/laser.h"

#include "effect/catalogue/elements/muzzle_burst.h"
#include "effect/catalogue/elements/thunder_curves.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/billboard_kinds.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr double laser_burst_period = 0.05;
constexpr double laser_burst_share = 0.9;
constexpr float laser_burst_width = 0.8f;
constexpr std::uint32_t laser_ring_colour = 0x78C86432;
constexpr std::uint32_t laser_tube_colour = 0x64C86432;

void spawn_beam(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, float length, float width, double duration)
{
    SBillboardDesc desc(position, 0, length, 0, 0xFFFFFFFFu, {0.75f, 0, 1, 0.25f * length / width});
    // Hanging from the muzzle along the axis.
    desc.pivot = D3DXVECTOR2(0, 1);
    CPrimitive* beam = hand_over("beam_02", new CPrimitive(desc, 5, true, direction, duration));
    if (!beam)
        return;
    beam->faceCamera = true;
    beam->sizeTween = {&TweenLerp2, &EaseBeamEnvelope, D3DXVECTOR2(width / 2, length), {}};
    beam->uvTween = {&TweenOffset4, &EaseLinear, D3DXVECTOR4(0, -5, 0, -5), {}};
}

} // namespace

CLaser::CLaser(const D3DXVECTOR3& position, float angle, float length, float width, double duration)
    : CCatalogueEffect(16),
      duration(duration),
      position(position),
      direction(std::sin(angle), 0, std::cos(angle)),
      width(width)
{
    if (width != 0)
        spawn_beam(position, direction, length, width, duration);
}

bool CLaser::Update(double dt)
{
    const double last = laser_burst_share * duration;
    if (time - dt < last) {
        const std::uint32_t due = ticks_in_frame(time, dt, laser_burst_period);
        for (std::uint32_t k = 0; k < due && tick_stamp(time, dt, laser_burst_period, k) <= last; ++k)
            SpawnMuzzleBurst({position, laser_burst_width * width, direction, laser_ring_colour, laser_tube_colour,
                              true, true});
    }
    return time < duration;
}

} // namespace efEffect
