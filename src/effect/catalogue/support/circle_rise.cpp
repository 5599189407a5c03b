#include "effect/catalogue/support/circle_rise.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/support/circle_rise_curves.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"

#include <cstdint>
#include <numbers>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr int circle_ring_levels = 3;
constexpr std::int32_t circle_ring_group = 5;
constexpr float circle_no_fade_out = 1.0f;

// A flat ring of the stack at level k (height k s / 4), full size s, fading in over a fifth of its
// life and out from `fadeOut`.
CPrimitive* stacked_ring(const char* texture, const D3DXVECTOR3& position, float scale, int k, std::uint32_t colour,
                         double lifetime, float fadeOut)
{
    const D3DXVECTOR3 at = position + D3DXVECTOR3(0.0f, float(k) * scale / 4.0f, 0.0f);
    CPrimitive* ring = hand_over(texture, new CPrimitive(quad_desc(at, scale, scale, colour), circle_ring_group, false,
                                                         D3DXVECTOR3(0.0f, 1.0f, 0.0f), lifetime));
    if (ring)
        ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, fadeOut};
    return ring;
}

// Both rings of a level sized by one curve towards one size.
void stacked_pair(const D3DXVECTOR3& position, float scale, int k, const std::uint32_t (&colours)[2],
                  EaseFunction sizeCurve, float endSize, float fadeOut)
{
    const char* textures[] = {"circle_17", "circle_11"};
    for (int i = 0; i < 2; ++i)
        if (CPrimitive* ring = stacked_ring(textures[i], position, scale, k, colours[i], 1.4, fadeOut))
            ring->sizeTween = {&TweenLerp2, sizeCurve, D3DXVECTOR2(endSize, endSize), {}};
}

} // namespace

void SpawnCircleRise_388(const D3DXVECTOR3& position, float scale)
{
    constexpr float turn = 2.0f * std::numbers::pi_v<float>;
    for (int k = 0; k < circle_ring_levels; ++k) {
        CPrimitive* ring = stacked_ring("circle_17", position, scale, k, 0xFF643296, 2.0, circle_no_fade_out);
        if (!ring)
            continue;
        // Held 2 s out, then spiralling in to the stack by 1.2 s.
        ring->positionTween = {&TweenSpiralXZ, &EaseHoldThenFall,
                               D3DXVECTOR3(2.0f * scale, turn * float(k) / 3.0f, turn), {}};
        ring->sizeTween = {&TweenLerp2, &EaseLateRise65, D3DXVECTOR2(0.0f, 0.0f), {}};
    }
    play_sound("ef075");
    play_sound("ef075b", 0.15);
    play_sound("ef075b", 0.3);
    play_sound("ef098", 1.3);
    play_sound("ef103", 1.3);
}

void SpawnCircleRise_638(const D3DXVECTOR3& position, float scale)
{
    for (int k = 0; k < circle_ring_levels; ++k)
        stacked_pair(position, scale, k, {0xFFC86432, 0xFFC83232}, &EaseLateRise30, 0.0f, circle_no_fade_out);
    play_sound("ef098");
    play_sound("ef103", 0.42);
}

void SpawnCircleRise_648(const D3DXVECTOR3& position, float scale)
{
    for (int k = 0; k < circle_ring_levels; ++k)
        stacked_pair(position, scale, k, {0xFFC86496, 0xFF50283C}, &EaseDoublePulse, scale / 2.0f, 0.9f);
    play_sound("ef098");
    play_sound("se027", 0.28);
    play_sound("se027", 0.84);
}

} // namespace efEffect
