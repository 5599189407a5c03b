#include "effect/catalogue/projectiles/talisman_strike.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/lightning/thunder.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"

#include <numbers>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr float talisman_turns = 6.0f * std::numbers::pi_v<float>;
constexpr double crackle_flight_period = 0.02;
constexpr double crackle_hover_period = 0.15;
constexpr std::uint32_t strike_bit = 1;

// A small bolt that narrows to a point at both ends.
void crackle_bolt(const D3DXVECTOR3& from, float reach, float width)
{
    D3DXVECTOR3 out;
    RandomDirection(&out);
    const D3DXVECTOR3 end = from + out * (2 * reach);
    const float jitter = (1.8f + 0.4f * effect_unit()) * reach;
    const int segments = 4 + int(effect_nonnegative() % 4u);
    auto* bolt = new ::CLightningVolt(from, (from + end) * 0.5f, end, width, 0.4, jitter, segments);
    bolt->taperEnds = true;
}

// A glow of the hover point growing from nothing to the size.
void strike_glow(CBillboard* glow, float size)
{
    if (!glow)
        return;
    glow->sizeTween = {&TweenLerp2, &EaseLinear, {size, size}, {}};
    glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.8f, 0.9f};
}

} // namespace

CMorvekGourai::CMorvekGourai(const D3DXVECTOR3& start, const D3DXVECTOR3& hoverPoint, float rotation, double riseTime,
                             double hoverTime, float size)
    : CTalisman(talisman_pose::flat, size, rotation, 0xFFFFFFFF, start, riseTime + hoverTime),
      totalTime(riseTime + hoverTime),
      riseTime(riseTime),
      riseFraction(totalTime > 0.0 ? float(riseTime / totalTime) : 0.0f),
      start(start),
      hoverPoint(hoverPoint),
      size(size),
      rotation(rotation)
{
}

D3DXVECTOR3 CMorvekGourai::path_point(double u) const
{
    if (u < riseFraction)
        return start + (hoverPoint - start) * float(u / riseFraction);
    return hoverPoint;
}

bool CMorvekGourai::Update(double dt)
{
    const double t = time;
    const double u = talisman_share(t, totalTime);
    float turn = rotation;
    if (u > riseFraction && riseFraction < 1.0f) {
        const double spun = (u - riseFraction) / (1.0 - riseFraction);
        turn = rotation + talisman_turns * float(spun * spun * spun);
    }
    advance(dt, path_point(u), turn);
    crackle(t, dt, u);
    if (struck.due(strike_bit, t, riseTime))
        strike();
    return t < totalTime;
}

// Three small bolts at each crackle tick of the frame before this one, growing while it hovers.
void CMorvekGourai::crackle(double t, double dt, double u) const
{
    const bool rising = u < riseFraction;
    const float reach = (size / 3) * (rising ? 1.0f : 1.0f + 2.0f * float(u - riseFraction));
    const double period = rising ? crackle_flight_period : crackle_hover_period;
    const std::uint32_t ticks = ticks_in_frame(t - dt, dt, period);
    for (std::uint32_t j = 0; j < ticks; ++j) {
        const double tau = tick_stamp(t, dt, period, j);
        const D3DXVECTOR3 from = path_point(talisman_share(tau, totalTime));
        for (int i = 0; i < 3; ++i)
            crackle_bolt(from, reach, i == 0 ? reach : 0.5f * reach);
    }
}

void CMorvekGourai::strike() const
{
    const double hover = totalTime - riseTime;
    const float z = 3 * size;
    const D3DXVECTOR3 ground(hoverPoint.x, 0.1f, hoverPoint.z);
    auto* shade = hand_over("ball_02", new CBillboard(quad_desc(hoverPoint, 0, 0, 0x64000000), hover, 2));
    strike_glow(shade, 1.2f * z);
    auto* glow = hand_over("ball_05", new CBillboard(quad_desc(hoverPoint, 0, 0, 0xF06464C8), hover, 5));
    strike_glow(glow, z);
    for (CBillboard* overScene : {shade, glow})
        if (overScene)
            overScene->depthTest = false;
    auto* pool = hand_over("ball_05", new CPrimitive(quad_desc(ground, 0, 0, 0xF06464C8), 5, false,
                                                     D3DXVECTOR3(0, 1, 0), 1.2 * hover));
    strike_glow(pool, 2 * z);

    const double delay = 0.9 * hover;
    for (int i = 0; i < 3; ++i) {
        const D3DXVECTOR3 top = hoverPoint + D3DXVECTOR3(0.0f, 0.1f, 0.0f);
        auto* bolt = new ::CLightningVolt(top, (top + ground) * 0.5f, ground, (i == 0 ? 1.2f : 0.6f) * size, 1.0,
                                          0.0f, 0);
        bolt->taperEnds = true;
        bolt->time = delayed_start(delay);
    }
    if (CBillboard* flash = SpawnBillboardEaseSqrt("circle_11", 0.7, ground, 20.8f * size, 0x646464C8, 5))
        flash->age = delayed_start(delay);
    SpawnThunderBall(ground, 9.6f * size, 1.2f, true, 1.1)->time = delayed_start(delay);
    play_sound("ef104");
    play_sound("ef153", 0.1 * delay);
    for (const char* sound : {"ef146b", "ef931", "ef930b"})
        play_sound(sound, delay);
}

CMorvekAttack::CMorvekAttack(const D3DXVECTOR3& start, const D3DXVECTOR3& end, float rotation, double flightTime,
                             float size)
    : CTalisman(talisman_pose::flat, size, rotation, 0xFFFFFFFF, start, flightTime),
      flightTime(flightTime),
      start(start),
      end(end)
{
}

bool CMorvekAttack::Update(double dt)
{
    const D3DXVECTOR3 head = start + (end - start) * float(talisman_share(time, flightTime));
    advance(dt, head, kept_talisman()->current.rotation);
    return time < flightTime;
}

} // namespace efEffect
