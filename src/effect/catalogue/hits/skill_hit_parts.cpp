#include "effect/catalogue/hits/skill_hit_parts.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_colour.h"

namespace efEffect {
namespace {

constexpr std::int32_t skill_part_group = 5;

std::uint32_t skill_with_alpha(std::uint32_t rgb, std::int32_t alpha)
{
    return (rgb & 0x00FFFFFFu) | (std::uint32_t(alpha) & 0xFFu) << 24;
}

} // namespace

CEffectModel* make_skill_band(const skill_band_t& band, std::uint32_t segments)
{
    auto* model = new CEffectModel(band.desc, skill_part_group, band.lifetime);
    if (!model->model.CreateCylinder(segments, band.topRadius, band.bottomRadius)) {
        delete model;
        return nullptr;
    }
    load_effect_texture(model->texture, band.texture);
    // The alpha tween scales these start alphas; the mesh gets them at the first update.
    model->start.topColour = skill_with_alpha(model->start.topColour, band.topAlpha);
    model->start.bottomColour = skill_with_alpha(model->start.bottomColour, band.bottomAlpha);
    model->model.SetRingColors(ColorToFloat4(skill_with_alpha(band.topRgb, band.topAlpha)),
                               ColorToFloat4(skill_with_alpha(band.bottomRgb, band.bottomAlpha)), &EaseLinear);
    model->axis = band.axis;
    model->aimAxis = true;
    return model;
}

CEffectModel* make_skill_column(const D3DXVECTOR3& position, const D3DXVECTOR3& scale, float turn, double lifetime,
                                const D3DXVECTOR3& axis)
{
    const skill_band_t band{
        {position, scale, turn, 0x3287CDEB, 0x3287CDEB, {0, 0, 3, 0.8f}}, lifetime, 1.0f, 1.0f, "effect01", 0xC85032,
        0x87CDEB, 50, 100, axis};
    CEffectModel* column = make_skill_band(band);
    if (!column)
        return nullptr;
    column->uvTween = {&TweenLerp4, &EaseSqrt, {0, 0, 1, 1}, {}};
    column->alphaTween = {&TweenEnvelope, &EaseLinear, 0.3f, 0.6f};
    return column;
}

CPrimitive* spawn_skill_disc(const skill_disc_t& disc)
{
    CPrimitive* primitive = hand_over(
        disc.texture, new CPrimitive(SBillboardDesc(disc.position, 0, 0, disc.rotation, disc.colour, {0, 0, 1, 1}),
                                     skill_part_group, true, disc.axis, disc.lifetime));
    if (!primitive)
        return nullptr;
    primitive->sizeTween = {&TweenLerp2, &EaseSqrt, {disc.size, disc.size}, {}};
    primitive->alphaTween = {&TweenEnvelope, &EaseLinear, disc.rise, disc.fallFrom};
    return primitive;
}

} // namespace efEffect
