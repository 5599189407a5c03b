#include "effect/catalogue/skills/pillar_bands.h"

#include "effect/toolkit/easing.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {

CEffectModel* SpawnPillarBand(const D3DXVECTOR3& position, float size, std::uint32_t colour, bool depthTest)
{
    const float turn = effect_unit() * effect_turn;
    const SEffectModelDesc desc{position, {0.3f * size, 1.2f * size, 0.3f * size}, turn, colour & 0x00FFFFFFu,
                                colour, {0, 0, 2, 1}};
    auto* band = new CEffectModel(desc, 5, 0.4);
    band->depthTest = depthTest;
    if (!band->model.CreateCylinder(12, 1.5f, 1.0f))
        return band;
    load_effect_texture(band->texture, "effect09");
    band->scaleTween = {&TweenLerp3, &EaseLinear, D3DXVECTOR3(size, 0.3f * size, size), {}};
    band->spinTween = {&TweenLerp, &EaseLinear, turn + 3.1415927f / 10.0f, 0.0f};
    band->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
    band->cull = false;
    return band;
}

} // namespace efEffect
