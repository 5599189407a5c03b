#include "effect/catalogue/elements/muzzle_burst.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"

namespace efEffect {
namespace {

constexpr float muzzle_twentieth_turn = 3.1415927f / 20;
constexpr double muzzle_lifetime = 0.3;
constexpr std::int32_t muzzle_group = 5;

} // namespace

void SpawnMuzzleBurst(const muzzle_burst_t& burst)
{
    const float c = burst.width;
    if (CPrimitive* ring = hand_over("circle_02", new CPrimitive(quad_desc(burst.anchor, 0, 0, burst.ringColour),
                                                                 muzzle_group, true, burst.axis, muzzle_lifetime))) {
        ring->sizeTween = {&TweenLerp2, &EaseQuarterRoot, D3DXVECTOR2(1.1f * c, 1.1f * c), {}};
        ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
        ring->faceCamera = burst.ringFacesCamera;
        ring->depthTest = burst.depthTest;
    }

    const float spin = effect_turn * effect_unit();
    // The top ring starts transparent.
    const SEffectModelDesc desc{burst.anchor,
                                {0.7f * c, 4 * c, 0.7f * c},
                                spin,
                                burst.tubeColour & 0x00FFFFFFu,
                                burst.tubeColour,
                                {0, 0, 3, 1}};
    auto* tube = new CEffectModel(desc, muzzle_group, muzzle_lifetime);
    if (!tube->model.CreateCylinder(12, 1.5f, 1.0f)) {
        delete tube;
        return;
    }
    load_effect_texture(tube->texture, "effect09");
    tube->scaleTween = {&TweenLerp3, &EaseLinear, D3DXVECTOR3(c, 0, c), {}};
    tube->spinTween = {&TweenLerp, &EaseLinear, spin + muzzle_twentieth_turn, 0.0f};
    tube->alphaTween = {&TweenEnvelope, &EaseSquare, 0.2f, 0.6f};
    tube->axis = burst.axis;
    tube->aimAxis = true;
    tube->cull = false;
    tube->depthTest = burst.depthTest;
}

} // namespace efEffect
