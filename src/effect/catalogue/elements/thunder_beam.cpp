#include "effect/catalogue/elements/thunder_beam.h"

#include "effect/catalogue/elements/headed_trail.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/lightning/thunder.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/easing.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

constexpr double spiral_pi = 3.14159265358979323846;
constexpr double spiral_point_period = 0.03;
constexpr double spiral_jump_period = 0.06;
constexpr double spiral_bolt_lifetime = 0.7;
constexpr int spiral_spark_pairs = 5;

std::uint32_t spiral_colour(bool blue)
{
    return blue ? 0xFF6464C8u : 0xFF969632u;
}

// How far along the spiral a time is: grows linearly to 1 at the duration and stays there; not
// clamped below. A duration of 0 (or less) puts every time at the end instead of dividing by it.
double spiral_share(double time, double duration)
{
    if (!(duration > 0))
        return 1.0;
    return std::min(1.0, time / duration);
}

D3DXVECTOR3 spiral_offset(double share, float phase, float reach)
{
    const double angle = spiral_pi / 2 - 3 * spiral_pi * share + phase;
    const float r = float(reach * share);
    return D3DXVECTOR3(r * float(std::cos(angle)), 0, r * float(std::sin(angle)));
}

// One arm: a fading beam with its two head sprites at the centre.
std::unique_ptr<CEffectBeam> spiral_arm(const D3DXVECTOR3& centre, bool blue, double duration, float width)
{
    return make_headed_trail({centre, width, true, 0.7, blue ? "beam_00" : "beam_02", blue ? 0.5f : 0.75f,
                              blue ? 0.75f : 1.0f, 8 * width, spiral_colour(blue), 1.5 * duration});
}

} // namespace

CThunderBeam::CThunderBeam(const D3DXVECTOR3& centre, float phase, bool blue, bool plainBolts, double duration,
                           float width, float radius)
    : CCatalogueEffect(5),
      duration(duration),
      centre(centre),
      width(width),
      radius(radius),
      phase(phase),
      blue(blue),
      plainBolts(plainBolts)
{
    for (auto& arm : arms)
        arm = spiral_arm(centre, blue, duration, width);
}

D3DXVECTOR3 CThunderBeam::SpiralPoint(double time) const
{
    return spiral_offset(spiral_share(time, duration), phase, radius);
}

bool CThunderBeam::Update(double dt)
{
    bool both_finished = true;
    for (auto& arm : arms) {
        if (!arm)
            return false;
        if (!headed_trail_finished(*arm)) {
            arm->time += dt;
            arm->Update(dt);
        }
        both_finished = both_finished && headed_trail_finished(*arm);
    }
    if (both_finished)
        return false;
    if (stopped)
        return true;

    AddArmPoints(dt);
    arms[0]->MoveLastPoint(centre + SpiralPoint(time));
    arms[1]->MoveLastPoint(centre - SpiralPoint(time));

    const std::uint32_t jumps = ticks_in_frame(time, dt, spiral_jump_period);
    for (std::uint32_t k = 0; k < jumps; ++k) {
        if (Jump(tick_stamp(time, dt, spiral_jump_period, k))) {
            stopped = true;
            return true;
        }
    }
    return true;
}

void CThunderBeam::AddArmPoints(double dt)
{
    const std::uint32_t due = ticks_in_frame(time, dt, spiral_point_period);
    for (std::uint32_t k = 0; k < due; ++k) {
        const double tau = tick_stamp(time, dt, spiral_point_period, k);
        arms[0]->AddPoint(centre + SpiralPoint(tau));
        arms[1]->AddPoint(centre - SpiralPoint(tau));
        if (spiral_share(tau, duration) >= 1)
            break;
    }
}

bool CThunderBeam::Jump(double tau)
{
    SpawnBolts(tau);
    bool reached_end = false;
    for (int pair = 0; pair < spiral_spark_pairs; ++pair)
        reached_end = SpawnSparkPair(tau);
    return reached_end;
}

void CThunderBeam::SpawnBolts(double tau)
{
    const D3DXVECTOR3 q0 = SpiralPoint(tau);
    const D3DXVECTOR3 q1 = SpiralPoint(tau - spiral_jump_period);
    const D3DXVECTOR3 q2 = SpiralPoint(tau - 2 * spiral_jump_period);
    const D3DXVECTOR3 bend = RandomDirectionBelowTurn() * (6 * width);
    const float boltWidth = (width / 0.4f) * (0.3f + 0.9f * effect_unit());
    const float jitter = 2 + 2 * effect_unit();
    const int segments = int(std::floor(4 + 4 * effect_unit()));
    for (const float side : {1.0f, 1.0f, -1.0f, -1.0f}) {
        auto* bolt = new ::CLightningVolt(centre + q0 * side, centre + q1 * side + bend, centre + q2 * side, boltWidth,
                                          spiral_bolt_lifetime, jitter, segments);
        if (!plainBolts)
            load_effect_texture(bolt->texture, "thunder_04");
        bolt->depthTest = false;
        bolt->taperEnds = true;
    }
}

bool CThunderBeam::SpawnSparkPair(double tau)
{
    const double share = spiral_share(tau - 0.6 * effect_unit(), duration);
    const float reach = (0.9f + 0.2f * effect_unit()) * radius;
    const double lifetime = 0.2 + 0.1 * effect_unit_double();
    const float half = (1.2f + 2.4f * effect_unit()) * width;
    const D3DXVECTOR3 offset = spiral_offset(share, phase, reach);
    for (const D3DXVECTOR3& at : {centre + offset, centre - offset}) {
        if (CBillboard* spark = hand_over("ball_02", new CBillboard(quad_desc(at, half, half, spiral_colour(blue)),
                                                                   lifetime, 5))) {
            spark->alphaTween = {&TweenEnvelope, &EaseFlicker, 0.0f, 1.0f};
            spark->depthTest = false;
        }
    }
    return share >= 1;
}

bool CThunderBeam::Draw()
{
    for (auto& arm : arms) {
        if (!arm)
            return false;
        if (!headed_trail_finished(*arm))
            arm->Draw();
    }
    return true;
}

} // namespace efEffect
