#include "effect/catalogue/status/downer.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>
#include <numbers>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double downer_streak_tick = 0.015;
constexpr std::int32_t downer_streak_count = 60;
constexpr double downer_streak_lifetime = 0.8;
constexpr std::int32_t downer_streak_group = 2;
constexpr float downer_height_unit = 3.0f;

constexpr std::int32_t downer_cross_count = 40;
constexpr std::uint32_t downer_cross_colour = 0xB46464C8;
constexpr std::uint32_t downer_crosses_colour = 0xC86464C8;

void spawn_downer(const D3DXVECTOR3& position, std::uint32_t colour, float scale)
{
    new CDowner(position, colour, downer_height_unit, scale + 1.0f);
}

// One cross of the shower: the i-th of the forty, lower and later as i grows.
void spawn_downer_cross(const D3DXVECTOR3& position, float scale, std::int32_t i)
{
    const float f = float(i) / float(downer_cross_count);
    const float angle = effect_turn * effect_unit();
    const float radius = 1.3f * scale * std::sqrt(effect_unit());
    const float spread = 3.2f + 0.8f * effect_unit();
    const float height = (0.8f - 0.7f * f + 0.4f * effect_unit()) * spread * scale;
    const float side = (0.15f + 0.15f * effect_unit()) * scale;
    SBillboardDesc desc = quad_desc(
        position + D3DXVECTOR3(radius * std::cos(angle), height, radius * std::sin(angle)), side, side, downer_cross_colour);
    desc.rotation = std::numbers::pi_v<float> / 4.0f;
    CBillboard* cross = hand_over("cross_01", new CBillboard(desc, 0.3, 5));
    if (!cross)
        return;
    cross->alphaTween = {&TweenEnvelope, &EaseLinear, 0.4f, 0.6f};
    cross->depthTest = false;
    cross->age = delayed_start(0.02 * i);
}

} // namespace

CDowner::CDowner(const D3DXVECTOR3& position, std::uint32_t colour, float heightUnit, float radiusUnit)
    : CAnchoredEffect(16, position), heightUnit(heightUnit), radiusUnit(radiusUnit), colour(colour)
{
    assets.LoadTextures({"ball_02"});
    play_sound("ef064");
    play_sound("ef098");
}

bool CDowner::Update(double dt)
{
    const std::uint32_t ticks = ticks_in_frame(time, dt, downer_streak_tick);
    for (std::uint32_t tick = 0; tick < ticks; ++tick) {
        spawn_streak();
        // A streak the batch refused still counts.
        if (++streaks >= downer_streak_count)
            return false;
    }
    return true;
}

void CDowner::spawn_streak() const
{
    const float G = heightUnit;
    const float F = radiusUnit;
    const float b = (0.4f + 0.4f * effect_unit()) * F;
    const float w = 0.3f + 0.7f * effect_unit();
    const float theta = effect_turn * effect_unit();
    const D3DXVECTOR3 ring(std::cos(theta), 0.0f, std::sin(theta));
    const D3DXVECTOR3 start = anchor + ring * (w * F) + D3DXVECTOR3(0.0f, (3.0f + 0.5f * effect_unit()) * G, 0.0f);
    CPrimitive* streak = hand_over(
        "ball_02", new CPrimitive(quad_desc(start, 0.4f * b, 2.0f * b, colour), downer_streak_group, false,
                                  D3DXVECTOR3(0.0f, 1.0f, 0.0f), downer_streak_lifetime));
    if (!streak)
        return;
    // Through the ground, closing in to three quarters of the radius.
    const D3DXVECTOR3 end =
        anchor + ring * (0.75f * w * F) - D3DXVECTOR3(0.0f, (1.0f + 0.5f * effect_unit()) * G, 0.0f);
    streak->positionTween = {&TweenLerp3, &EaseLinear, end, {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
    // Standing along its path, turned about it to face the camera.
    const D3DXVECTOR3 path = end - start;
    D3DXVec3Normalize(&streak->axis, &path);
    streak->tiltToAxis = true;
    streak->faceCamera = true;
}

void SpawnDownerRed(const D3DXVECTOR3& position, float scale) { spawn_downer(position, 0xC8C83232, scale); }

void SpawnDownerOrange(const D3DXVECTOR3& position, float scale) { spawn_downer(position, 0xC8C86432, scale); }

void SpawnDownerCrosses(const D3DXVECTOR3& position, float scale)
{
    for (std::int32_t i = 0; i < downer_cross_count; ++i)
        spawn_downer_cross(position, scale, i);
    spawn_downer(position, downer_crosses_colour, scale);
}

} // namespace efEffect
