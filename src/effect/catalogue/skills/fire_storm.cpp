#include "effect/catalogue/skills/fire_storm.h"

#include "effect/catalogue/elements/wind_pieces.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/skills/smoke_rise.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/request_values.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double storm_tornado_period = 0.02;
constexpr std::uint32_t storm_steps_per_tick = 5;
constexpr double storm_smoke_period = 0.02;
constexpr int storm_puffs_per_tick = 3;
constexpr double storm_burst_period = 0.1;
constexpr std::uint32_t storm_bursts = 6;
constexpr double storm_base_life = 0.4;
constexpr double storm_step_life = 0.004;
constexpr double storm_ring_life = 0.4;
constexpr double storm_ring_spacing = 0.1;
constexpr double storm_smoke_life = 0.4;
constexpr double storm_burst_life = 1.0;
constexpr std::int32_t storm_group = 5;
constexpr float storm_two_turns = 2.0f * effect_turn;

struct storm_colours_t {
    std::uint32_t ringTop, ringBottom;
    std::uint32_t wind[3];
    std::uint32_t smoke;
    std::uint32_t flash;
    std::uint32_t sparkRgb;
};

constexpr storm_colours_t storm_red{0xC8C86432u, 0xC8C83232u, {0x46C86432u, 0x55C85032u, 0x64C83232u},
                                    0x64C85032u, 0x64C86432u, 0xC86432u};
constexpr storm_colours_t storm_blue{0xC86464C8u, 0xC83232C8u, {0x466464C8u, 0x555FBEFFu, 0x643232C8u},
                                     0x645FBEFFu, 0x646464C8u, 0x6464C8u};

const storm_colours_t& storm_colours(bool blue)
{
    return blue ? storm_blue : storm_red;
}

// A value in [lo, hi) from one draw.
float storm_between(float lo, float hi)
{
    return lo + (hi - lo) * effect_unit();
}

D3DXVECTOR3 storm_level_offset(float distance, float angle)
{
    return D3DXVECTOR3(distance * std::cos(angle), 0.0f, distance * std::sin(angle));
}

void spawn_storm_flash(const D3DXVECTOR3& position, std::uint32_t colour, float width, float height, double lifetime)
{
    SBillboardDesc desc = quad_desc(position, 2.0f * width, 0.0f, colour);
    desc.pivot = D3DXVECTOR2(0.0f, 1.0f);
    CBillboard* flash = hand_over("ball_05", new CBillboard(desc, lifetime, storm_group));
    if (!flash)
        return;
    flash->sizeTween = {&TweenLerp2, &EaseQuarterRoot, D3DXVECTOR2(0.0f, height), {}};
    flash->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
}

void spawn_storm_spark(const D3DXVECTOR3& position, std::uint32_t rgb, float width, float height)
{
    const float z = width * storm_between(0.1f, 0.5f);
    const double lifetime = storm_between(0.8f, 1.2f);
    const std::uint32_t alpha = 140u + effect_word() % 115u;
    D3DXVECTOR3 d;
    RandomDirection(&d);
    const float k = 5.0f - 4.0f * effect_unit();
    const float m = (1.0f + effect_unit()) * height / 18.0f;
    const float lift = (20.0f + 20.0f * effect_unit()) * height / 18.0f;
    CBillboard* spark = hand_over("ball_02", new CBillboard(quad_desc(position, z, z, alpha << 24 | rgb), lifetime,
                                                            storm_group));
    if (!spark)
        return;
    spark->positionTween = {&TweenBallistic, &EaseLinear, D3DXVECTOR3(k * m * d.x, k * d.y + lift, k * m * d.z),
                            D3DXVECTOR3(0.0f, -30.0f, 0.0f)};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
}

} // namespace

CFireStorm::CFireStorm(const D3DXVECTOR3& position, bool blue, float scale)
    : CCatalogueEffect(16),
      position(position),
      scale(scale),
      radius(6.0f * scale),
      height(12.0f * scale),
      pieces(std::max(0, orvane::effect::truncated(36.0f * scale))),
      blue(blue)
{
}

bool CFireStorm::Update(double dt)
{
    if (!started) {
        started = true;
        LayRings();
    }
    for (std::uint32_t steps = storm_steps_per_tick * ticks_in_frame(time, dt, storm_tornado_period);
         steps > 0 && piecesMade < pieces; --steps)
        LayTornadoStep();
    for (std::uint32_t tick = ticks_in_frame(time, dt, storm_smoke_period); tick > 0; --tick)
        LaySmoke();
    for (std::uint32_t tick = ticks_in_frame(time, dt, storm_burst_period); tick > 0 && burstsMade < storm_bursts;
         --tick)
        LayBurst();
    return time < storm_base_life + storm_step_life * double(pieces);
}

// Three shock rings 0.1 s apart, and the storm's roar.
void CFireStorm::LayRings() const
{
    const storm_colours_t& colours = storm_colours(blue);
    for (int i = 0; i < 3; ++i)
        if (CEffectModel* ring = SpawnCylinderModelEx(position, 15.0f * scale, colours.ringTop, colours.ringBottom, 1.0f,
                                                      storm_ring_life))
            ring->time = delayed_start(storm_ring_spacing * i);
    for (const char* sound : {"ef077", "ef933", "ef803", "ef063", "ef064", "ef072"})
        play_sound(sound);
}

// Three wind pieces at the height the column has climbed to, circling from two turns times the
// share of the column made.
void CFireStorm::LayTornadoStep()
{
    const storm_colours_t& colours = storm_colours(blue);
    const float t = float(piecesMade) / float(pieces);
    const float r = 3.0f * scale * storm_between(0.9f, 1.1f);
    const double life = storm_between(0.7f, 0.9f);
    const D3DXVECTOR3 at = position + D3DXVECTOR3(0.0f, height * t, 0.0f);
    const double lifetimes[3] = {0.33 * life, 0.66 * life, life};
    for (int i = 0; i < 3; ++i)
        SpawnWindPiece(at, colours.wind[i], r, 2.0f * r, 0.3f * scale, storm_two_turns * t, storm_group, lifetimes[i]);
    ++piecesMade;
}

void CFireStorm::LaySmoke() const
{
    const std::uint32_t colour = storm_colours(blue).smoke;
    for (int i = 0; i < storm_puffs_per_tick; ++i) {
        const float d = radius * storm_between(0.4f, 0.5f);
        const float rho = storm_between(d / 2.0f, d);
        const float angle = effect_turn * effect_unit();
        SpawnSmokeRise(position + storm_level_offset(rho, angle), colour, storm_smoke_life, d / 3.0f, height, 4.0f);
    }
}

void CFireStorm::LayBurst()
{
    const float rho = radius * storm_between(1.0f, 1.4f);
    const float angle = effect_turn * effect_unit();
    const float width = height * storm_between(0.2f, 0.4f);
    const float tall = height * storm_between(0.4f, 0.8f);
    SpawnFireStormSparks(position + storm_level_offset(rho, angle), blue, width, tall, storm_burst_life);
    ++burstsMade;
}

CFireStorm* SpawnFireStorm(const SEffectRequest& request)
{
    return new CFireStorm(request.position, false, request.scale / 7.0f);
}

void SpawnFireStormSparks(const D3DXVECTOR3& position, bool blue, float width, float height, double lifetime)
{
    const storm_colours_t& colours = storm_colours(blue);
    spawn_storm_flash(position, colours.flash, width, height, lifetime);
    for (int i = 0; i < 8; ++i)
        spawn_storm_spark(position, colours.sparkRgb, width, height);
}

} // namespace efEffect
