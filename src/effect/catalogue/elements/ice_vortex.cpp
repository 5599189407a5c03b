#include "effect/catalogue/elements/ice_vortex.h"

#include "effect/catalogue/elements/swirl_paths.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr int ice_vortex_rings = 10;
constexpr double ice_vortex_ring_gap = 0.1;
constexpr std::uint32_t ice_vortex_inner_ring = 0x506464C8u;
constexpr std::uint32_t ice_vortex_outer_ring = 0x783232C8u;
constexpr int ice_vortex_arms = 6;
constexpr int ice_vortex_puffs = 50;
constexpr double ice_vortex_puff_gap = 0.02;
constexpr int ice_vortex_sparkles = 25;
constexpr float ice_vortex_pi = 3.1415927f;
// The smoke's grey and alpha as fractions of a byte (240 and 120).
constexpr float ice_vortex_smoke_grey = 0.941176f;
constexpr float ice_vortex_smoke_alpha = 0.470588f;

// Ring i: a flat ring shrinking from an outer radius of 4 · scale to nothing in 0.7 s after
// waiting 0.1 · i s.
void ice_vortex_ring(const D3DXVECTOR3& position, float scale, int i)
{
    const SEffectModelDesc desc{position,      {4 * scale, 0, 4 * scale}, 0, ice_vortex_inner_ring,
                                ice_vortex_outer_ring, {0, 0, 8, 1}};
    auto* ring = new CEffectModel(desc, 5, 0.7);
    if (!ring->model.CreateCylinder(32, 0.5f, 1.0f)) {
        delete ring;
        return;
    }
    load_effect_texture(ring->texture, "effect06");
    ring->scaleTween = {&TweenLerp3, &EaseLinear, D3DXVECTOR3(0, 0, 0), {}};
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.4f, 0.9f};
    ring->model.SetRingColors(ColorToFloat4(ice_vortex_inner_ring), ColorToFloat4(ice_vortex_outer_ring), &EaseLinear);
    ring->time = -ice_vortex_ring_gap * i;
}

// Puff k of an arm starting at that angle: spirals in from 6 · scale over 0.8 s, rising 5 · scale,
// 0.02 · k s after the arm's first.
void ice_vortex_puff(const D3DXVECTOR3& position, float scale, float armAngle, int k)
{
    const float h = scale * (0.3f + 0.15f * effect_unit());
    SBillboardDesc desc = quad_desc(position, h, h, 0x78F0F0F0u);
    desc.rotation = effect_turn * effect_unit();
    CBillboard* puff = hand_over("smoke", new CBillboard(desc, 0.8, 2));
    if (!puff)
        return;
    puff->positionTween = {&TweenVortex, &EaseLinear, D3DXVECTOR3(armAngle, 6 * scale, 5 * scale), {}};
    puff->sizeTween = {&TweenLerp2, &EaseSqrt, D3DXVECTOR2(1.5f * h, 1.5f * h), {}};
    puff->alphaTween = {&TweenEnvelope, &EaseLinear, 0.15f, 0.7f};
    // The grey darkens by up to 30 % while the alpha stays.
    const float grey = (0.7f + 0.3f * effect_unit()) * ice_vortex_smoke_grey;
    puff->colorTween = {&TweenLerp4, &EaseSquare, D3DXVECTOR4(grey, grey, grey, ice_vortex_smoke_alpha), {}};
    puff->age = -ice_vortex_puff_gap * k;
}

// Sparkle i of 25: the first on the rim at the ground, the later ones nearer the axis and higher,
// one every 0.04 s from 0.4 s on.
void ice_vortex_sparkle(const D3DXVECTOR3& position, float scale, int i)
{
    const float f = float(i) / float(ice_vortex_sparkles);
    const float a = effect_turn * orvane::random_range(orvane::effect_random(), 0.0f, 0.99999994f);
    const float q = 0.9f + 0.2f * effect_unit();
    const float reach = (1.0f - std::pow(f, 0.25f)) * 6 * scale * q;
    const float lift = (0.7f + 0.6f * effect_unit()) * 5 * scale * f;
    const float half = scale * (0.15f + 0.15f * effect_unit());
    SBillboardDesc desc =
        quad_desc(position + D3DXVECTOR3(reach * std::cos(a), lift, reach * std::sin(a)), half, half, 0xFFFFFFFFu);
    desc.rotation = ice_vortex_pi / 4;
    CBillboard* sparkle = hand_over("cross_01", new CBillboard(desc, 0.3, 5));
    if (!sparkle)
        return;
    sparkle->alphaTween = {&TweenEnvelope, &EaseLinear, 0.4f, 0.6f};
    sparkle->depthTest = false;
    sparkle->age = -0.4 - 0.04 * i;
}

} // namespace

void SpawnIceVortex(const D3DXVECTOR3& position, float scale)
{
    for (int i = 0; i < ice_vortex_rings; ++i)
        ice_vortex_ring(position, scale, i);
    for (int j = 0; j < ice_vortex_arms; ++j)
        for (int k = 0; k < ice_vortex_puffs; ++k)
            ice_vortex_puff(position, scale, float(j) * ice_vortex_pi / 3, k);
    for (int i = 0; i < ice_vortex_sparkles; ++i)
        ice_vortex_sparkle(position, scale, i);
    play_sound("ef048");
    play_sound("ef075");
    play_sound("ef098");
    play_sound("ef112");
    play_sound("ef077");
}

} // namespace efEffect
