#include "effect/catalogue/status/poison_bubbles.h"

#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/sprite_sheets.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr double pool_bubble_life = 1.0;
constexpr double pool_bubble_spacing = 0.02;
constexpr double pool_column_skip = 0.4;

void spawn_pool_bubble(const D3DXVECTOR3& position, std::uint32_t colour, float scale, float f, int i)
{
    const float angle = effect_turn * effect_unit();
    const float radius = 4.0f * std::sqrt(f);
    const float unit = scale / 3.0f;
    const D3DXVECTOR3 start = position + D3DXVECTOR3(radius * std::cos(angle) * unit, 2.5f * effect_unit() * unit,
                                                     radius * std::sin(angle) * unit);
    const float w = (0.15f + 0.1f * effect_unit()) * unit;
    CBBSprite* bubble = hand_over("bubble_00", new CBBSprite(quad_desc(start, w, w, colour), pool_bubble_life, 5));
    if (!bubble)
        return;
    bubble->anim = held_sheet(2, pool_bubble_life);
    bubble->positionTween = {&TweenLerp3, &EaseLinear,
                             start + D3DXVECTOR3(0.0f, (1.5f + effect_unit()) * scale / 6.0f, 0.0f), {}};
    bubble->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    bubble->depthTest = false;
    bubble->age = delayed_start(pool_bubble_spacing * i);
}

// A column of the pool's smoke whose first 0.4 s of emission are skipped.
void spawn_pool_column(const D3DXVECTOR3& position, float lift, float endSize, std::uint32_t colour)
{
    auto* column = new CSmoke(position + D3DXVECTOR3(0.0f, lift, 0.0f), 1.0f, 0.0f, endSize, colour, nullptr, 0.015);
    column->time = pool_column_skip;
}

} // namespace

void SpawnBubbles(const D3DXVECTOR3& position, std::uint32_t colour, float scale, std::int32_t count)
{
    for (std::int32_t i = 0; i < count; ++i)
        spawn_pool_bubble(position, colour, scale, float(i) / float(count), i);
    SpawnSmokePuffColored(position, colour, scale, nullptr, 0.0);
    spawn_pool_column(position, 0.15f * scale, 0.6f * scale, colour);
    spawn_pool_column(position, 0.2f * scale, 0.8f * scale, colour);
    spawn_pool_column(position, 0.25f * scale, scale, colour);
    spawn_pool_column(position, 0.25f * scale, scale, colour);
}

void SpawnPoisonBubbles(const D3DXVECTOR3& position, float scale)
{
    SpawnBubbles(position, 0xA032C832, scale, 60);
    for (const char* sound : {"ef072", "ef807z", "ef098", "ef077b"})
        orvane::effect::play_sound(sound);
}

} // namespace efEffect
