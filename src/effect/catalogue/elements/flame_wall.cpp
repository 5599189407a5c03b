#include "effect/catalogue/elements/flame_wall.h"

#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr float flame_wall_twist = 3.14159265f / 20.0f;

} // namespace

CEffectModel* SpawnFlameWall(const D3DXVECTOR3& base, std::int32_t group, const flame_wall_t& wall)
{
    const float turn = effect_turn * effect_unit();
    const std::uint32_t top = wall.colour & 0x00FFFFFFu;
    const std::uint32_t bottom = top | ScaledAlpha(wall.colour, wall.bottomAlpha) << 24;
    const SEffectModelDesc desc{base, wall.scale, turn, top, bottom, {0, 0, wall.uWraps, 1}};
    auto* model = new CEffectModel(desc, group, wall.lifetime);
    if (!model->model.CreateCylinder(wall.segments, wall.topRadius, 1.0f)) {
        delete model;
        return nullptr;
    }
    load_effect_texture(model->texture, "effect09");
    model->model.SetRingColors(ColorToFloat4(top), ColorToFloat4(bottom), &EaseLinear);
    model->scaleTween = {&TweenLerp3, wall.scaleEase, wall.scaleTarget, {}};
    model->spinTween = {&TweenLerp, &EaseLinear, turn + flame_wall_twist, 0.0f};
    model->alphaTween = {&TweenEnvelope, &EaseSquare, 0.2f, 0.6f};
    model->depthTest = wall.depthTest;
    return model;
}

std::uint32_t ScaledAlpha(std::uint32_t colour, float factor)
{
    const float alpha = std::round(float(colour >> 24) * factor);
    if (!(alpha > 0.0f))
        return 0;
    return alpha >= 255.0f ? 255u : std::uint32_t(alpha);
}

} // namespace efEffect
