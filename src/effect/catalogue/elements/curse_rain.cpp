#include "effect/catalogue/elements/curse_rain.h"

#include "effect/catalogue/elements/ball_fountain.h"
#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double drop_period = 1.0 / 350.0;
constexpr float disc_radius = 22.0f;
constexpr float fall_distance = 30.0f;
constexpr double fall_time = 0.75;
constexpr std::int32_t splash_group = 2;

void spawn_streak(const D3DXVECTOR3& point, float fallDistance, float size, float angle, double fallTime,
                  double delay)
{
    const float width = (0.04f + 0.02f * effect_unit()) * size;
    const float length = (0.8f + 0.4f * effect_unit()) * size;
    const D3DXVECTOR3 fall(std::cos(angle), std::sin(angle), 0.0f);
    const D3DXVECTOR3 from = point - fall * fallDistance;
    CPrimitive* streak = hand_over(
        "hit2", new CPrimitive(quad_desc(from, width, 0.0f, 0xC8000000), splash_group, true, -fall, fallTime));
    if (!streak)
        return;
    streak->faceCamera = true;
    streak->sizeTween = {&TweenLerp2, &EaseLinear, {width / 3.0f, length}, {}};
    streak->positionTween = {&TweenLerp3, &EaseLinear, point, {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.8f};
    streak->depthTest = false;
    streak->age = delayed_start(delay);
}

void spawn_droplet(const D3DXVECTOR3& point, float size, float dropletSize, double delay)
{
    D3DXVECTOR3 direction;
    RandomDirection(&direction);
    const float speed = (0.12f - 0.096f * effect_unit()) * size;
    const D3DXVECTOR3 velocity = direction * speed;
    const float side = (0.3f + 0.6f * effect_unit()) * dropletSize;
    const auto alpha = std::min<std::uint32_t>(255, std::uint32_t((0.7f + 0.6f * effect_unit()) * 100.0f));
    const double lifetime = 0.4 + 0.2 * effect_unit_double();
    CBillboard* droplet = hand_over(
        "ball_03", new CBillboard(quad_desc(point + velocity, side, side, alpha << 24), lifetime, splash_group));
    const float spread = 1.0f + effect_unit();
    const float lift = 0.8f * size * (1.0f + effect_unit());
    if (!droplet)
        return;
    droplet->positionTween = {&TweenBallistic, &EaseLinear,
                              {velocity.x * spread, velocity.y + lift, velocity.z * spread},
                              {0.0f, -1.6f * size, 0.0f}};
    droplet->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    droplet->age = delayed_start(delay);
}

struct ring_band_t {
    std::uint32_t colour;
    float width, height, topRadius;
};

} // namespace

CCurseRain::CCurseRain(const D3DXVECTOR3& position, float scale)
    : CCatalogueEffect(16), position(position), scale(scale)
{
}

bool CCurseRain::Update(double dt)
{
    const std::uint32_t ticks = ticks_in_frame(time, dt, drop_period);
    for (std::uint32_t k = 0; k < ticks; ++k) {
        const float theta = effect_turn * effect_unit();
        const float rho = disc_radius * std::sqrt(effect_unit());
        const D3DXVECTOR3 point = position + D3DXVECTOR3(std::cos(theta) * rho, 0.0f, std::sin(theta) * rho);
        SpawnCurseDrop(point, fall_distance, 10.0f * scale, 1.4f * float(std::numbers::pi), fall_time, 0.0);
        if (++dropCount >= drops)
            return false;
    }
    return true;
}

CCurseRain* SpawnCurseRain(const D3DXVECTOR3& position, float scale)
{
    auto* rain = new CCurseRain(position, scale);
    play_sound("ef940");
    for (const double at : {0.0, 1.0, 2.0})
        play_sound("ef077", at);
    for (const double at : {0.75, 1.25, 1.75, 2.25, 2.75})
        play_sound("ef807z", at);
    for (int i = 0; i < 40; ++i) {
        play_sound("ef703", 0.75 + 2.0 * effect_unit_double());
        play_sound("ef704", 0.75 + 2.0 * effect_unit_double());
    }
    return rain;
}

void SpawnCurseDrop(const D3DXVECTOR3& point, float fallDistance, float size, float angle, double fallTime,
                    double delay)
{
    spawn_streak(point, fallDistance, size, angle, fallTime, delay);
    const double landed = fallTime + delay;
    for (int i = 0; i < 6; ++i) {
        const float ripple = (0.1f + 0.05f * effect_unit()) * size;
        if (CPrimitive* ring = SpawnWindSwirl(point, 0x32000000, 0.5, ripple, 4.0f * ripple, splash_group))
            ring->age = delayed_start(landed);
    }
    const float dropletSize = (0.02f + 0.01f * effect_unit()) * size;
    for (int i = 0; i < 4; ++i)
        spawn_droplet(point, size, dropletSize, landed);
    const ring_band_t bands[] = {
        {0x32000000, 0.04f, 0.8f, 1.0f},
        {0x32000000, 0.05f, 0.4f, 2.0f},
        {0x06000000, 0.04f, 0.8f, 1.0f},
        {0x06000000, 0.05f, 0.4f, 2.0f},
    };
    for (const ring_band_t& band : bands)
        SpawnRingBand(point, band.colour, band.width * size, band.height * size, band.topRadius, 2, 0.4, landed);
}

} // namespace efEffect
