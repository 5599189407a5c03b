#include "effect/catalogue/elements/fire_tornado.h"

#include "effect/catalogue/elements/fire_bomb.h"
#include "effect/catalogue/elements/swirl_paths.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/skills/fire_storm.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr int tornado_rings = 5;
constexpr double tornado_ring_gap = 0.1;
constexpr std::uint32_t tornado_ring_inner = 0x50C85032;
constexpr std::uint32_t tornado_ring_outer = 0x78C83232;
constexpr int tornado_arms = 3;
constexpr int tornado_arm_puffs = 20;
constexpr std::uint32_t tornado_smoke = 0x64C85032;
constexpr double tornado_smoke_wait = 0.3;
constexpr double tornado_puff_gap = 0.02;
// The bomb and the storm erupt after the rings and the smoke have begun.
constexpr double tornado_eruption = 0.6;

// Ring i: a flat annulus from 1.5 to 3 scales closing in to nothing over 0.7 s, 0.1 i s late. A
// ring whose mesh cannot be made lives on untextured, unanimated and at once.
void tornado_ring(const D3DXVECTOR3& position, float scale, int i)
{
    const SEffectModelDesc desc{position,           {3 * scale, 0, 3 * scale}, 0, tornado_ring_inner,
                                tornado_ring_outer, {0, 0, 8, 1}};
    auto* ring = new CEffectModel(desc, 5, 0.7);
    if (!ring->model.CreateCylinder(32, 0.5f, 1.0f))
        return;
    load_effect_texture(ring->texture, "effect06");
    ring->model.SetRingColors(ColorToFloat4(tornado_ring_inner), ColorToFloat4(tornado_ring_outer), &EaseLinear);
    ring->scaleTween = {&TweenLerp3, &EaseLinear, D3DXVECTOR3(0, 0, 0), {}};
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.4f, 0.9f};
    ring->time = delayed_start(tornado_ring_gap * i);
}

// Puff j of the arm that starts at the angle: one and a half turns up round the spot.
void tornado_puff(const D3DXVECTOR3& position, float scale, float armAngle, int j)
{
    const float q = (0.3f + 0.15f * effect_unit()) * scale;
    SBillboardDesc desc = quad_desc(position, q, q, tornado_smoke);
    desc.rotation = effect_unit() * effect_turn;
    CBillboard* puff = hand_over("smoke_00", new CBillboard(desc, 0.8, 5));
    if (!puff)
        return;
    puff->positionTween = {&TweenSpiralRise, &EaseLinear, D3DXVECTOR3(armAngle, 0.9f * scale, 5.0f * scale), {}};
    puff->sizeTween = {&TweenLerp2, &EaseSqrt, D3DXVECTOR2(1.5f * q, 1.5f * q), {}};
    puff->alphaTween = {&TweenEnvelope, &EaseLinear, 0.15f, 0.7f};
    puff->age = delayed_start(tornado_smoke_wait + tornado_puff_gap * j);
}

} // namespace

void SpawnFireBombStorm(const D3DXVECTOR3& position)
{
    for (const char* sound : {"ef063", "ef064", "ef704"})
        play_sound(sound);
    new CMolotov(position, 3.5f, 3.5f, 0.5f, 10.0f, 15, 0x786464C8, 0xF03232C8, false, 0.03, 1.5);
    new CFireStorm(position, true, 1.6f);
}

void SpawnFireTornado(const D3DXVECTOR3& position, float scale)
{
    for (int i = 0; i < tornado_rings; ++i)
        tornado_ring(position, scale, i);
    for (int k = 0; k < tornado_arms; ++k)
        for (int j = 0; j < tornado_arm_puffs; ++j)
            tornado_puff(position, scale, float(k) * effect_turn / float(tornado_arms), j);
    play_sound("ef048");
    play_sound("ef075");
    for (const char* sound : {"ef063", "ef064", "ef704"})
        play_sound(sound, tornado_eruption);
    CMolotov* bomb = new CMolotov(position, 0.4375f * scale, 0.4375f * scale, 0.5f, 10.0f, 15, 0xA0C85032,
                                  0xC8F0321F, false, 0.03, 1.5);
    bomb->time = delayed_start(tornado_eruption);
    CFireStorm* storm = new CFireStorm(position, false, 0.2f * scale);
    storm->time = delayed_start(tornado_eruption);
}

} // namespace efEffect
