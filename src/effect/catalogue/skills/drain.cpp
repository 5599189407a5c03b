#include "effect/catalogue/skills/drain.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/lightning/beam.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

// Units a second the head covers at full heading.
constexpr float drain_pace = 60.0f;
// Trail points and sparks a second of the drain's clock.
constexpr double drain_point_rate = 60.0;
constexpr double drain_spark_rate = 45.0;
constexpr double drain_spacing = 0.1;
constexpr int drain_volley = 3;
constexpr int fast_drain_volley = 6;

// A boundary of the rate's ticks lies between tau - dt and tau.
bool drain_tick_crossed(double tau, double dt, double rate)
{
    return whole_periods(tau * rate) != whole_periods((tau - dt) * rate);
}

struct drain_volley_t {
    int count;
    drain_colours_t colours;
    double speed;
};

// The drains of a volley, each a tenth of a second after the one before, with its sound.
void throw_drains(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size, double delay,
                  const drain_volley_t& volley)
{
    for (int i = 0; i < volley.count; ++i) {
        const double late = drain_spacing * i + delay;
        auto* drain = new CDrain(start, target, DrainLaunch(size), size, volley.colours, volley.speed);
        drain->time = delayed_start(late);
        play_sound("ef048", late);
    }
}

void spawn_cursed_volley(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float scale,
                         const drain_colours_t& colours)
{
    throw_drains(start, target, 0.3f * scale, 0.0, {drain_volley, colours, 1.0});
    play_sound("ef104");
}

void spawn_settling_volley(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float scale, double delay,
                           const drain_colours_t& colours)
{
    throw_drains(start, target, 0.3f * scale, delay, {drain_volley, colours, 1.0});
    play_sound("ef098", delay);
    play_sound("ef103", delay);
}

} // namespace

CDrain::CDrain(const D3DXVECTOR3& start, const D3DXVECTOR3& target, const D3DXVECTOR3& launch, float size,
               const drain_colours_t& colours, double speed)
    : CCatalogueEffect(16),
      current(start),
      target(target),
      launch(launch),
      size(size),
      speed(speed),
      colours(colours)
{
}

D3DXVECTOR3 DrainLaunch(float size)
{
    D3DXVECTOR3 heading;
    RandomDirection(&heading);
    heading.y = std::abs(heading.y) + 2.0f + 2.0f * size;
    D3DXVECTOR3 unit;
    D3DXVec3Normalize(&unit, &heading);
    return unit;
}

bool CDrain::Update(double dt)
{
    const double tau = speed * time;
    if (!trail)
        LayTrail();
    const D3DXVECTOR3 toward = target - current;
    const float distance = D3DXVec3Length(&toward);
    const float step = drain_pace * float(dt);
    if (distance > step) {
        const float k = float(std::min(1.0, tau));
        const D3DXVECTOR3 heading = toward * (k / distance) + launch * ((1.0f - k) * 0.6f);
        current += heading * step;
    } else {
        Arrive(tau);
    }
    // One point and one spark at most, however long the frame.
    if (drain_tick_crossed(tau, dt, drain_point_rate))
        trail->AddPoint(current);
    if (drain_tick_crossed(tau, dt, drain_spark_rate))
        ShedSpark();
    return !arrived;
}

// The ribbon with its first point where the head is, and the head that the ribbon carries at its
// newest point; neither goes to a particle batch.
void CDrain::LayTrail()
{
    trail = new CEffectBeam(colours.trail, false, 1.12f * size, 1.0f, tail);
    load_effect_texture(trail->texture, "beam_00");
    trail->texULeft = 0.0f;
    trail->texURight = 0.25f;
    trail->AddPoint(current);
    const float half = 4.2f * size;
    auto* head = new CBillboard(SBillboardDesc(current, half, half, 0.0f, colours.head, {0.0f, 0.5f, 0.5f, 1.0f}),
                                std::numeric_limits<double>::infinity(), 5);
    load_effect_texture(head->texture, "par01");
    trail->AddChild(head);
}

// The head lives on for the tail time from now and fades over it; its age is the trail's.
void CDrain::Arrive(double tau)
{
    arrived = true;
    current = target;
    if (trail->children.empty() || !trail->children.front())
        return;
    CBillboard* head = trail->children.front();
    head->lifetime = tau + tail;
    head->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, float(tau / (tau + tail))};
}

// A spark beside the head that falls ever faster.
void CDrain::ShedSpark() const
{
    const double lifetime = 0.4 + 0.2 * effect_unit();
    const float w = size * (1.0f + 2.0f * effect_unit());
    const float angle = effect_turn * effect_unit();
    const float r = 3.0f * size * effect_unit();
    const D3DXVECTOR3 from = current + D3DXVECTOR3(r * std::cos(angle), 0.0f, r * std::sin(angle));
    const float fall = size * (8.0f + 4.0f * effect_unit());
    CBillboard* spark = hand_over("ball_02", new CBillboard(quad_desc(from, w, w, colours.spark), lifetime, 5));
    if (!spark)
        return;
    spark->positionTween = {&TweenLerp3, &EaseSquare, from - D3DXVECTOR3(0.0f, fall, 0.0f), {}};
    spark->depthTest = true;
}

void SpawnDrain_315(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float scale)
{
    spawn_cursed_volley(start, target, scale, drain_blue);
}

void SpawnDrain_72(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float scale)
{
    spawn_cursed_volley(start, target, scale, drain_purple);
}

void SpawnDrain_81(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float scale, double delay)
{
    spawn_settling_volley(start, target, scale, delay, drain_blue);
}

void SpawnDrain_82(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float scale, double delay)
{
    spawn_settling_volley(start, target, scale, delay, drain_purple);
}

void SpawnDrain_565(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float scale, double delay)
{
    spawn_settling_volley(start, target, scale, delay, drain_green);
}

void SpawnDrain_155(const SEffectRequest& request)
{
    const D3DXVECTOR3& p = request.position;
    const D3DXVECTOR3 start = p + D3DXVECTOR3(request.param1.f * request.direction.x, request.param2.f, 0.0f);
    throw_drains(start, p, 0.15f * request.scale, 0.0, {fast_drain_volley, drain_purple, 2.0});
    play_sound("ef098");
    play_sound("ef103");
}

} // namespace efEffect
