#include "effect/catalogue/elements/wind_streaks.h"

#include "effect/catalogue/elements/mirrored_uv.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr std::uint32_t wind_streak_colour = 0x50C86432;
constexpr float wind_streak_pi = 3.1415927f;
constexpr int whirlwind_levels = 60;

} // namespace

bool SpawnWindStreak(const D3DXVECTOR3& centre, float size, float endSize, float orbitRadius, float startAngle,
                     double lifetime, double delay)
{
    const float spin = effect_turn * effect_unit();
    const D3DXVECTOR4 uv = random_mirrored_uv();
    const SBillboardDesc desc(centre, size, size, spin, wind_streak_colour, uv);
    CPrimitive* streak = hand_over("wind_00", new CPrimitive(desc, 5, false, D3DXVECTOR3(0, 1, 0), lifetime));
    if (!streak)
        return false;
    const float life = float(lifetime);
    streak->positionTween = {&TweenOrbit, &EaseLinear, D3DXVECTOR3(startAngle, 0, orbitRadius),
                             D3DXVECTOR3(startAngle + 4.0f * effect_turn * life, 0, orbitRadius)};
    streak->sizeTween = {&TweenLerp2, &EaseSquare, D3DXVECTOR2(endSize, endSize), {}};
    streak->rotationTween = {&TweenLerp, &EaseLinear, spin + effect_turn * life, 0.0f};
    // The envelope keeps the colour's alpha as its start; the quad itself starts with none.
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
    streak->initial.colour = wind_streak_colour & 0x00FFFFFFu;
    streak->current.colour = streak->initial.colour;
    streak->age = delayed_start(delay);
    return true;
}

void SpawnWhirlwind(const D3DXVECTOR3& base, float scale, float height, double delay)
{
    for (int i = 0; i < whirlwind_levels; ++i) {
        const float f = float(i) / float(whirlwind_levels);
        const float size = (1.1f + 0.3f * effect_unit()) * scale * f;
        const float radius = std::sin(wind_streak_pi * f) * scale / 5.0f;
        const float angle = 2.0f * effect_turn * f;
        const double lifetime = 1.2 + 0.3 * double(effect_unit());
        SpawnWindStreak(base + D3DXVECTOR3(0, f * height, 0), size, size, radius, angle, lifetime, delay);
        SpawnWindStreak(base + D3DXVECTOR3(0, (1.0f - f) * height, 0), size, size, radius, angle, lifetime, delay);
    }
    for (const char* sound : {"ef073", "ef810", "ef098"})
        orvane::effect::play_sound(sound, delay);
}

} // namespace efEffect
