#include "effect/catalogue/hits/blood_burst.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/sprite_sheets.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr int blood_burst_small_splats = 24;
constexpr double blood_burst_life = 0.7;

// A splat of the first sheet row that keeps its size while it fades in and out.
CBBSprite* blood_burst_splat(const char* texture, const D3DXVECTOR3& at, float half)
{
    CBBSprite* splat =
        hand_over(texture, new CBBSprite(quad_desc(at, half, half, 0xFFFFFFFF), blood_burst_life, 2));
    if (!splat)
        return nullptr;
    splat->anim = held_sheet(4, blood_burst_life);
    splat->sizeTween = {&TweenLerp2, &EaseLinear, {2.0f * half, 2.0f * half}, {}};
    splat->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.8f};
    splat->depthTest = false;
    return splat;
}

} // namespace

void SpawnBloodBurst(const D3DXVECTOR3& position, float size)
{
    const float f = size / 3.0f;
    for (int i = 0; i < blood_burst_small_splats; ++i) {
        const float e = effect_unit() * effect_turn;
        const float z = effect_unit() * effect_turn;
        const D3DXVECTOR3 away(std::cos(z) * std::cos(e), std::sin(e), std::sin(z) * std::cos(e));
        const float d = 3.8f * f * std::sqrt(effect_unit());
        const float h = (0.5f + 0.5f * effect_unit()) * f;
        if (CBBSprite* splat = blood_burst_splat("blood_00", position + away * d, h))
            splat->age = delayed_start(0.02 * i + 0.28);
    }
    blood_burst_splat("blood_00", position, 2.8f * f);
    orvane::effect::play_sound("ef098");
    orvane::effect::play_sound("sb022");
    orvane::effect::play_sound("sb023");
}

void SpawnBloodDrop(const D3DXVECTOR3& position, float size)
{
    blood_burst_splat("blood_01", position, 2.8f * size / 3.0f);
    orvane::effect::play_sound("se089");
}

} // namespace efEffect
