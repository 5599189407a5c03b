#include "effect/catalogue/hits/sword_flash.h"

#include "effect/catalogue/hits/ball_bursts.h"
#include "effect/catalogue/hits/camera_frame.h"
#include "effect/catalogue/hits/flash_bursts.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/toolkit/easing.h"
#include "effect/toolkit/effect_shapes.h"

#include <numbers>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

// Streaks, rings and bursts come this long after the stroke's own delay.
constexpr double flash_lag = 0.1;

struct flash_colours_t {
    std::uint32_t streak, ring, slash, innerRing;
};

// The stroke angle in radians: a negative angle counts once from 360, a negative facing mirrors it.
float stroke_radians(float degrees, float facing)
{
    if (degrees < 0)
        degrees += 360.0f;
    if (facing < 0)
        degrees = 360.0f - degrees;
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

void spawn_streaks(const D3DXVECTOR3& position, float size, float radians, float length, std::uint32_t colour,
                   double delay)
{
    const D3DXVECTOR3 stroke = on_screen(radians) * (1.5f * size);
    for (int i = 0; i < 3; ++i) {
        SBillboardDesc desc(position - stroke * length, 0.06f * size, 0.06f * size * length, radians, colour,
                            {0.75f, 0, 1, 1});
        CBillboard* streak = hand_over("spark_ball", new CBillboard(desc, 0.2, 5));
        if (!streak)
            continue;
        streak->positionTween = {&TweenLerp3, &EaseLinear, position + stroke * length, {}};
        streak->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(0.4f * size, 2.0f * size * length), {}};
        streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
        streak->depthTest = false;
        streak->age = delayed_start(0.05 * i + delay);
    }
}

// The shock rings, hit flashes, slash ring and ground rings, all after the lagged delay.
void spawn_impact(const D3DXVECTOR3& position, float size, bool ground, const flash_colours_t& colours, double lagged)
{
    for (int i = 0; i < 2; ++i)
        if (CEffectModel* ring = SpawnCylinderModel(position, 2.0f * size, colours.innerRing, colours.ring, 1.0f, 0.4))
            ring->time = delayed_start(0.07 * i + lagged);
    for (int j = 0; j < 2; ++j) {
        CBillboard* flash = hand_over("hit1", new CBillboard(quad_desc(position, 0, 0, colours.streak), 0.2, 5));
        if (!flash)
            continue;
        flash->sizeTween = {&TweenLerp2, &EaseSqrt, D3DXVECTOR2(1.4f * size, 1.4f * size), {}};
        flash->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
        flash->depthTest = false;
        flash->age = delayed_start(0.05 * j + lagged);
    }
    SpawnHitRing(position, colours.slash, 0.1f, 0.7f * size, 1.0, lagged);
    if (!ground)
        return;
    using orvane::effect::spawn_late_billboard;
    spawn_late_billboard("circle_11", 0.4, position, 2.8f * size, colours.ring, 5, lagged);
    spawn_late_billboard("circle_11", 0.4, position, 2.8f * size, colours.ring, 5, 0.08 + lagged);
    spawn_late_billboard("circle_04", 0.4, position, 4.0f * size, 0x64FFFFFFu, 5, lagged);
}

// The sword flash's and the slash flash's sounds.
void play_flash_sounds(bool heavy, bool ground, double lagged)
{
    play_sound("ef909");
    play_sound("ef060", lagged);
    play_sound("ef061", lagged);
    if (heavy) {
        play_sound("ef933");
        play_sound("ef063", lagged);
        play_sound("ef064", lagged);
    }
    if (ground) {
        play_sound("ef082");
        play_sound("ef703", lagged);
        play_sound("ef704", lagged);
    }
}

} // namespace

void SpawnSwordFlash(const D3DXVECTOR3& position, bool heavy, float size, float angle, float facing,
                     float streakLength, float burstSize, bool ground, std::int32_t variant, double delay)
{
    const flash_colours_t colours = variant == 3 ? flash_colours_t{0xC832D732u, 0x6432C832u, 0xC864FA14u, 0x506464C8u}
                                                 : flash_colours_t{0xC8A0A032u, 0x64969632u, 0xC8FFD700u, 0x506464C8u};
    if (angle != orvane::effect::no_stroke)
        spawn_streaks(position, size, stroke_radians(angle, facing), streakLength, colours.streak, delay);
    const double lagged = delay + flash_lag;
    spawn_impact(position, size, ground, colours, lagged);
    if (burstSize > 0)
        SpawnSparkArcs(position, size, lagged, flash_lag);
    play_flash_sounds(heavy, ground, lagged);
}

void SpawnSlashFlash(const D3DXVECTOR3& position, bool heavy, float size, float angle, float facing,
                     float streakLength, float swirlRadius, bool ground, bool blue)
{
    const flash_colours_t colours = blue ? flash_colours_t{0xC86464C8u, 0x643250C8u, 0xC83264C8u, 0x506464C8u}
                                         : flash_colours_t{0xC8DC4669u, 0x64C85032u, 0xC8C86432u, 0x50DC4669u};
    const float radians = stroke_radians(angle, facing);
    spawn_streaks(position, size, radians, streakLength, colours.streak, 0.0);
    spawn_impact(position, size, ground, colours, flash_lag);
    if (swirlRadius > 0)
        SpawnSlashSwirl(position, colours.streak, size, radians, swirlRadius, flash_lag);
    play_flash_sounds(heavy, ground, flash_lag);
}

void SpawnIceSlash(const D3DXVECTOR3& position, bool heavy, float size, float angle, float facing,
                   float streakLength, float burstSize, bool ground)
{
    const flash_colours_t colours{0xC85046F0u, 0x643232C8u, 0xC85A5AE6u, 0x506464C8u};
    spawn_streaks(position, size, stroke_radians(angle, facing), streakLength, colours.streak, 0.0);
    spawn_impact(position, size, ground, colours, flash_lag);
    if (burstSize > 0)
        SpawnIceShards(position, size, 0.0);
    play_sound("ef909");
    play_sound("ef376");
    if (heavy) {
        play_sound("ef933");
        play_sound("ef095", flash_lag);
    }
    if (ground) {
        play_sound("ef082");
        play_sound("ef703", flash_lag);
        play_sound("ef806", flash_lag);
    }
}

void SpawnSlashFlash_199(const D3DXVECTOR3& position, float size, float angle, float facing)
{
    SpawnSlashFlash(position, false, size, angle, facing, 1.0f, 0.0f, false, false);
}

void SpawnSlashFlash_200(const D3DXVECTOR3& position, float size, float angle, float facing)
{
    SpawnSlashFlash(position, true, size, angle, facing, 1.4f, 1.5f * size, false, false);
}

void SpawnSlashFlash_201(const D3DXVECTOR3& position, float size, float angle, float facing)
{
    SpawnSlashFlash(position, true, size, angle, facing, 3.0f, 2.0f * size, true, false);
}

void SpawnSwordFlash_716(const D3DXVECTOR3& position, float size)
{
    SpawnSwordFlash(position, true, size, orvane::effect::no_stroke, 0.0f, 3.0f, 2.0f * size, true, 4, 0.0);
    const float m = 0.6f * size;
    for (int i = 0; i < 2; ++i) {
        SpawnBallBurstSized(position, 0xC8C86432u, m);
        SpawnCircleFlash(position, 0xF0C83232u, m, 2, 1.4f, 0.0);
        SpawnHitSlash(position, 0xF0C83232u, 1.2f * m, 12, 1.0f, 0.8, 0.0);
    }
    for (const char* sound : {"sb005", "sb002", "sb006"})
        play_sound(sound);
}

} // namespace efEffect
