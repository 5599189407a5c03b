#include "effect/catalogue/hits/upper_hit.h"

#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/hits/thrown_sparks.h"
#include "effect/catalogue/hits/twinkle_bom.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

#include <cmath>
#include <initializer_list>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr int upper_hit_sparks = 24;
constexpr double trail_period = 0.05;
constexpr double trail_twinkle_life = 0.4;
constexpr double spark_ball_period = 0.01;
constexpr double spark_balls_until = 0.25;
constexpr float upper_pi = 3.1415927f;
constexpr float spark_ball_swing = 0.62831855f;

float radians(float degrees)
{
    return degrees * upper_pi / 180.0f;
}

// This frame's trail ticks, each laying its twinkle at the phase it reached (computed from the
// frame's start and the tick counter); false, right after that twinkle, once a phase reaches 1.
template <typename LayTwinkle>
bool run_trail(double t, double dt, std::int32_t& counter, LayTwinkle lay)
{
    for (std::uint32_t tick = ticks_in_frame(t, dt, trail_period); tick > 0; --tick) {
        const double phase = 2.0 * ((t - dt) + trail_period * counter);
        lay(float(phase));
        if (phase >= 1.0)
            return false;
        ++counter;
    }
    return true;
}

// One spark ball of the first quarter second: swung about the base rotation by up to a fifth of
// a half turn either way, shorter the further it swings.
void raise_spark_ball(const D3DXVECTOR3& position, float heightFactor, float scale, std::uint32_t rgb,
                      float baseRotation)
{
    const double lifetime = 0.4 + 0.1 * effect_unit_double();
    const float g = 1.6f * (0.9999999f * effect_unit() + 1.6f);
    const float r = effect_unit();
    const float swing = r * r;
    const float w = effect_unit();
    const std::uint32_t alpha = 160 + effect_word() % 80;
    const float sign = (effect_word() & 1u) != 0 ? -1.0f : 1.0f;
    const float t = effect_unit();
    const float height = (1.0f - 0.4f * swing) * g * heightFactor * scale;
    const float width = (0.018f * w + 0.002f) * height;
    SpawnSparkBall(position, lifetime, height, width, alpha << 24 | rgb, baseRotation + sign * spark_ball_swing * swing,
                   2.7f + 0.5f * t);
}

void raise_spark_balls(double t, double dt, const D3DXVECTOR3& position, float heightFactor, float scale,
                       std::uint32_t rgb, float baseRotation)
{
    if (t - dt < spark_balls_until)
        for (std::uint32_t tick = ticks_in_frame(t, dt, spark_ball_period); tick > 0; --tick)
            raise_spark_ball(position, heightFactor, scale, rgb, baseRotation);
}

void play_sounds(std::initializer_list<const char*> sounds)
{
    for (const char* sound : sounds)
        play_sound(sound);
}

} // namespace

CUpperHitEx::CUpperHitEx(const D3DXVECTOR3& position, float directionValue, float scale, bool rising,
                         std::uint8_t variant)
    : CCatalogueEffect(16),
      position(position),
      directionValue(directionValue),
      scale(scale),
      rising(rising),
      variant(variant)
{
    const float s = scale;
    const bool orange = variant == 1;
    SpawnBillboardEaseQuarterRoot("circle_11", 0.7, position, 3.0f * s, orange ? 0xC8C86432u : 0xC8643296u, 5);
    if (rising)
        SpawnSmokeRing(position + D3DXVECTOR3(0, 0.125f * s, 0), 0xA0F0F0F0u, s);
    const thrown_spark_form_t form{0.5f * s, 0.25f * s, orange ? 0xC86432u : 0x643296u,
                                   s * directionValue * (rising ? 0.7f : 1.0f), rising ? 1.0f : -1.0f};
    for (int i = 0; i < upper_hit_sparks; ++i)
        ThrowSpark(position, form);
    play_sounds({"ef073", "ef060", "ef061", "ef064", "ef933"});
}

bool CUpperHitEx::Update(double dt)
{
    const float s = scale;
    const bool orange = variant == 1;
    const float drift = rising ? 0.55f : 1.5f;
    const float upward = rising ? 1.0f : -1.0f;
    const bool going = run_trail(time, dt, counter, [&](float phase) {
        const float size = 0.75f * s + (0.35f * s - 0.75f * s) * phase;
        new CTwinkleBom(position + D3DXVECTOR3(s * directionValue * drift * phase, upward * 1.5f * s * std::sqrt(phase), 0),
                        orange ? 0x80C84146u : 0x80964B96u, 1.1f * size, trail_twinkle_life, size);
    });
    if (!going)
        return false;
    raise_spark_balls(time, dt, position, 0.35f, s, orange ? 0xC84146u : 0x964B96u,
                      radians(rising ? 20.0f : 140.0f) * directionValue);
    return true;
}

CUpperHitEx2::CUpperHitEx2(const D3DXVECTOR3& position, float scale, std::uint8_t variant)
    : CCatalogueEffect(16),
      position(position),
      scale(scale),
      variant(variant)
{
    const float s = scale;
    const bool blue = variant == 1;
    SpawnBillboardEaseQuarterRoot("circle_11", 0.7, position, 10.0f * s, blue ? 0xC86464C8u : 0xC8C86432u, 5);
    SpawnSmokeRing(position + D3DXVECTOR3(0, s / 3.0f, 0), 0xA0C8C8C8u, 2.0f * s);
    const thrown_spark_form_t form{s, 0.5f * s, blue ? 0x6464C8u : 0xC86432u};
    for (int i = 0; i < upper_hit_sparks; ++i)
        ThrowSpark(position, form);
    play_sounds({"ef073", "ef060", "ef061", "ef803", "ef064", "ef077"});
}

bool CUpperHitEx2::Update(double dt)
{
    const float s = scale;
    const bool blue = variant == 1;
    const bool going = run_trail(time, dt, counter, [&](float phase) {
        const float size = 1.5f * s + (0.7f * s - 1.5f * s) * phase;
        new CTwinkleBom(position + D3DXVECTOR3(0, 3.0f * s * phase, 0), blue ? 0x804641C8u : 0x80C84146u, 1.1f * size,
                        trail_twinkle_life, size);
    });
    if (!going)
        return false;
    raise_spark_balls(time, dt, position, 0.7f, s, blue ? 0x4641C8u : 0xC84146u, 0.0f);
    return true;
}

} // namespace efEffect
