#include "effect/catalogue/skills/rising_blow.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/skills/rotate_blow.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr int rising_streaks = 40;
constexpr int rising_flames = 40;
constexpr double rising_spread = 0.8;
constexpr std::int32_t rising_group = 5;

D3DXVECTOR3 rising_foot(const D3DXVECTOR3& position, float distance, float angle)
{
    return position + D3DXVECTOR3(distance * std::cos(angle), 0.0f, distance * std::sin(angle));
}

// A quad standing up its own rise, turned to the camera about the vertical.
CPrimitive* standing_quad(const D3DXVECTOR3& at, float width, float height, std::uint32_t colour, double lifetime)
{
    auto* quad = new CPrimitive(quad_desc(at, width, height, colour), rising_group, true, D3DXVECTOR3(0, 1, 0), lifetime);
    quad->faceCamera = true;
    return quad;
}

// A thin red streak 0.5 to 1 scale out, rising 6 scale over the scene.
void raise_streak(const D3DXVECTOR3& position, float s)
{
    const float a = effect_turn * effect_unit();
    const float r = s - 0.5f * s * effect_unit();
    const D3DXVECTOR3 from = rising_foot(position, r, a);
    const double delay = rising_spread * effect_unit_double();
    CPrimitive* streak = hand_over("ball_03", standing_quad(from, 0.03f * s, 0.25f * s, 0xC8C83232u, 0.5));
    if (!streak)
        return;
    streak->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(0.03f * s, 0.5f * s), {}};
    streak->positionTween = {&TweenLerp3, &EaseLinear, from + D3DXVECTOR3(0, 6.0f * s, 0), {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.7f};
    streak->depthTest = false;
    streak->age = -delay;
}

// An orange flame 0.7 to 1.4 scale out, rising 3 to 4.5 scale, depth-tested.
void raise_flame(const D3DXVECTOR3& position, float s)
{
    const double life = 0.3 + 0.15 * effect_unit_double();
    const float width = (0.02f + 0.04f * effect_unit()) * 0.5f * s;
    const float height = (0.8f + 0.8f * effect_unit()) * 0.5f * s;
    const float a = effect_turn * effect_unit();
    const float r = 1.4f * s - 0.7f * s * effect_unit();
    const D3DXVECTOR3 from = rising_foot(position, r, a);
    const std::uint32_t alpha = rounded_unit_byte(0.6f + 0.4f * effect_unit());
    const float rise = (3.0f + 1.5f * effect_unit()) * s;
    const double delay = rising_spread * effect_unit_double();
    CPrimitive* flame = hand_over("effect06", standing_quad(from, width, height, alpha << 24 | 0xC85032u, life));
    if (!flame)
        return;
    flame->positionTween = {&TweenLerp3, &EaseLinear, from + D3DXVECTOR3(0, rise, 0), {}};
    flame->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
    flame->depthTest = true;
    flame->age = -delay;
}

} // namespace

void SpawnRisingBlow_188(const D3DXVECTOR3& position, float scale)
{
    const float s = scale;
    SpawnRingFlashPrimitives(position, 3.75f * s, 0x64C86432u, 7.5f * s, nullptr);
    new CRotateBlow(position, false, 0.9, s / 3.0f, s);
    for (int i = 0; i < rising_streaks; ++i)
        raise_streak(position, s);
    for (int i = 0; i < rising_flames; ++i)
        raise_flame(position, s);
    for (const char* sound : {"ef909", "ef933", "ef044", "ef703", "ef061", "ef810"})
        play_sound(sound);
    play_sound("ef810", 0.3);
    for (const char* sound : {"ef931", "ef077"})
        play_sound(sound);
}

} // namespace efEffect
