#include "effect/catalogue/elements/dark_magic.h"

#include "effect/catalogue/elements/black_hole.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/projectiles/flight_path.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_view.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr std::uint32_t dark_violet_ball = 0xB4643296;
constexpr std::uint32_t dark_violet_mote = 0xC8643296;
constexpr std::uint32_t dark_white = 0xF0F0F0F0;
constexpr std::uint32_t dark_flash = 0xA0643296;
constexpr std::uint32_t dark_big_ring = 0xA0F0F0F0;
constexpr std::int32_t dark_mote_count = 60;
// The motes start over this share of the duration.
constexpr double dark_mote_spread = 0.7;
// The balls wait this share of the duration.
constexpr double dark_ball_wait = 0.3;
constexpr double dark_hole_duration = 1.0;
constexpr double dark_hole_stagger = 0.05;
constexpr double dark_big_hole_duration = 2.0;

constexpr std::uint32_t purple_slashes = 0xC8643296;
constexpr std::uint32_t purple_spark_colour = 0xC8643296;

// A quad growing from nothing to `target` along the square root while it fades in and out.
void dark_glowing_ball(const char* texture, const D3DXVECTOR3& centre, std::uint32_t colour, std::int32_t group,
                  float target, double lifetime, double delay)
{
    CBillboard* ball = hand_over(texture, new CBillboard(quad_desc(centre, 0.0f, 0.0f, colour), lifetime, group));
    if (!ball)
        return;
    ball->sizeTween = {&TweenLerp2, &EaseSqrt, D3DXVECTOR2(target, target), {}};
    ball->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.9f};
    ball->depthTest = false;
    ball->age = delayed_start(delay);
}

// The i-th mote: violet on even i, white on odd, drawn in from a shell around the centre.
void dark_mote(const D3DXVECTOR3& centre, float size, double duration, std::int32_t i)
{
    const bool violet = i % 2 == 0;
    const float side = (0.1f - 0.05f * effect_unit()) * size;
    const float reach = size * (0.5f + 0.5f * effect_unit());
    D3DXVECTOR3 direction;
    RandomDirection(&direction);
    CBillboard* particle =
        hand_over(violet ? "ball_05" : "ball_03",
                  new CBillboard(quad_desc(centre + direction * reach, side, side,
                                           violet ? dark_violet_mote : dark_white),
                                 duration, violet ? 5 : 6));
    if (!particle)
        return;
    particle->positionTween = {&TweenLerp3, &EaseLinear, centre, {}};
    particle->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.9f};
    particle->depthTest = false;
    particle->age = delayed_start(double(i) * (dark_mote_spread * duration / dark_mote_count));
}

void dark_flash_ring(const D3DXVECTOR3& centre, float size)
{
    CBillboard* ring = hand_over("circle_11", new CBillboard(quad_desc(centre, 0.0f, 0.0f, dark_flash), 0.7, 5));
    if (!ring)
        return;
    ring->sizeTween = {&TweenLerp2, &EaseQuarterRoot, D3DXVECTOR2(1.5f * size, 1.5f * size), {}};
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    ring->depthTest = false;
}

// The i-th small hole, on the disc of radius `size` across the line of sight (spread evenly by
// the square root).
void dark_small_hole(const D3DXVECTOR3& centre, float size, const D3DXMATRIX& across, std::int32_t i)
{
    const float holeSize = (0.3f + 0.1f * effect_unit()) * size;
    const float radius = size * std::sqrt(effect_unit());
    const float angle = effect_turn * effect_unit();
    const D3DXVECTOR3 level(std::cos(angle), 0.0f, std::sin(angle));
    D3DXVECTOR3 w;
    D3DXVec3TransformNormal(&w, &level, &across);
    new CBlackHole(centre + w * radius, delayed_start(dark_hole_stagger * i), holeSize, dark_hole_duration);
}

void purple_spark(const D3DXVECTOR3& p, std::uint32_t colour, float s)
{
    D3DXVECTOR3 u;
    RandomDirection(&u);
    const float d = std::sqrt(effect_unit()) * 0.8f * s;
    const float k = 0.15f + 1.05f * effect_unit();
    CBillboard* spark =
        hand_over("ball_02", new CBillboard(quad_desc(p + u * (0.5f * d), k / 2.0f, k / 2.0f, colour), 0.4, 5));
    // The delay is drawn whether or not the spark was taken.
    const double delay = effect_range_double(0.0, 0.2);
    if (!spark)
        return;
    spark->positionTween = {&TweenLerp3, &EaseLinear, p + u * (0.9f * d), {}};
    spark->sizeTween = {&TweenLerp2, &EaseSqrt, D3DXVECTOR2(k, k), {}};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    spark->depthTest = false;
    spark->age = delayed_start(delay);
}

void purple_delayed(CBillboard* particle, double delay)
{
    if (particle)
        particle->age = delayed_start(delay);
}

} // namespace

CDarkMagic::CDarkMagic(const D3DXVECTOR3& position, bool extraSounds, std::int32_t holeCount, bool big, float size,
                       double duration)
    : CCatalogueEffect(16), duration(duration), position(position), size(size), extraSounds(extraSounds),
      holeCount(holeCount), big(big)
{
    for (int i = 0; i < 4; ++i) {
        if (i % 2 == 0)
            dark_glowing_ball("ball_05", position, dark_violet_ball, 5, 0.4f * size, duration, dark_ball_wait * duration);
        else
            dark_glowing_ball("ball_03", position, dark_white, 6, 0.5f * size, duration, dark_ball_wait * duration);
    }
    for (std::int32_t i = 0; i < dark_mote_count; ++i)
        dark_mote(position, size, duration, i);
    play_sound("ef075", 0.0, 90);
    play_sound("ef109");
    if (big)
        play_sound("ef104");
}

bool CDarkMagic::Update(double)
{
    if (time < duration)
        return true;
    collapse();
    return false;
}

void CDarkMagic::collapse() const
{
    dark_flash_ring(position, size);
    const D3DXMATRIX across = up_turned_onto(GetEffectView().forward);
    for (std::int32_t i = 0; i < holeCount; ++i)
        dark_small_hole(position, size, across, i);
    if (big)
        SpawnBillboardEaseSqrt("circle_04", 0.4, position, 3.0f * size, dark_big_ring, 6);
    new CBlackHole(position, 0.0, size, dark_big_hole_duration);
    for (const char* sound : {"ef098", "ef153", "ef073"})
        play_sound(sound);
    if (extraSounds)
        for (const char* sound : {"ef931", "ef077b"})
            play_sound(sound);
    if (big)
        for (const char* sound : {"ef044", "ef082", "ef147"})
            play_sound(sound);
}

void SpawnPurpleBurst(const D3DXVECTOR3& p, float s)
{
    SpawnHitRing(p, purple_slashes, 0.1f, 0.7f * s, 1.0, 0.1);
    for (int i = 0; i < 6; ++i) {
        purple_delayed(SpawnBillboardEaseSqrt("circle_11", 0.4, p, 1.54f * s, 0x50644BC8, 5), 0.05 * i);
        purple_delayed(SpawnBillboardEaseSqrt("circle_02", 0.4, p, 1.54f * s, 0x80808080, 6), 0.05 * i);
    }
    for (int i = 0; i < 4; ++i)
        purple_delayed(SpawnBillboardEaseSqrt("circle_04", 0.4, p, 1.82f * s, 0x50FFFFFF, 5), 0.08 * i);
    for (int i = 0; i < 3; ++i)
        purple_delayed(SpawnBillboardEaseSqrt("circle_30", 0.3, p, 1.6f * s, 0x64C86496, 5), 0.05 * i);
    SpawnPurpleBurstSparks(p, purple_spark_colour, s);
}

void SpawnPurpleBurstSparks(const D3DXVECTOR3& p, std::uint32_t colour, float s)
{
    for (int i = 0; i < purple_burst_spark_count; ++i)
        purple_spark(p, colour, s);
}

} // namespace efEffect
