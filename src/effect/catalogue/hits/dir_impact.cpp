#include "effect/catalogue/hits/dir_impact.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"

#include <cstdint>

namespace efEffect {
namespace {

constexpr std::int32_t dir_impact_group = 5;
constexpr int dir_impact_spikes = 4;
constexpr int dir_impact_cones = 8;
constexpr double dir_impact_spike_period = 0.07;
constexpr double dir_impact_cone_period = 0.04;
constexpr std::uint32_t dir_impact_red = 0xFFFF6446u;
constexpr std::uint32_t dir_impact_blue = 0xFF6464C8u;

std::uint32_t dir_impact_alpha(std::uint32_t colour, std::uint32_t alpha)
{
    return (colour & 0x00FFFFFFu) | (alpha << 24);
}

// The start alphas of the first and the last ring, which the model's fade scales.
void dir_impact_ring_alphas(CEffectModel& model, std::uint32_t top, std::uint32_t bottom)
{
    model.start.topColour = model.topColour = dir_impact_alpha(model.start.topColour, top);
    model.start.bottomColour = model.bottomColour = dir_impact_alpha(model.start.bottomColour, bottom);
}

// A model along the axis, or null (deleted) when its mesh cannot be made.
CEffectModel* dir_impact_model(const SEffectModelDesc& desc, const D3DXVECTOR3& axis, double lifetime,
                               std::uint32_t segments, float topRadius, float bottomRadius, const char* texture)
{
    auto* model = new CEffectModel(desc, dir_impact_group, lifetime);
    if (!model->model.CreateCylinder(segments, topRadius, bottomRadius)) {
        delete model;
        return nullptr;
    }
    load_effect_texture(model->texture, texture);
    model->aimAxis = true;
    model->axis = axis;
    return model;
}

// A red cone whose transparent wide ring trails its point; it moves to `to` while its scale eases
// to `scaleTo`.
CEffectModel* dir_impact_red_cone(const D3DXVECTOR3& at, const D3DXVECTOR3& scale, const D3DXVECTOR3& axis,
                                  double lifetime, float pointRadius, const D3DXVECTOR3& to,
                                  const D3DXVECTOR3& scaleTo)
{
    const SEffectModelDesc desc{at, scale, 0.0f, dir_impact_red, dir_impact_red, {0, 0, 3, 1}};
    CEffectModel* cone = dir_impact_model(desc, axis, lifetime, 32, 1.2f, pointRadius, "effect06");
    if (!cone)
        return nullptr;
    cone->positionTween = {&TweenLerp3, &EaseSqrt, to, {}};
    cone->scaleTween = {&TweenLerp3, &EaseSqrt, scaleTo, {}};
    cone->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    cone->model.SetRingColors(ColorToFloat4(0x00FFE6B4u), ColorToFloat4(0x00C83232u), &EaseLinear);
    dir_impact_ring_alphas(*cone, 0, 150);
    return cone;
}

} // namespace

CDirImpact::CDirImpact(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, float length)
    : CCatalogueEffect(16),
      position(position),
      direction(direction),
      length(length)
{
    const float L = length;
    dir_impact_red_cone(position + direction * (0.5f * L), {0.3f * L, -0.5f * L, 0.3f * L}, direction, 0.56, 0.0f,
                        position + direction * (2.0f * L), {0.0f, -2.0f * L, 0.0f});
    orvane::effect::play_sound("ef073");
    orvane::effect::play_sound("ef044");
}

bool CDirImpact::Update(double dt)
{
    for (std::uint32_t tick = ticks_in_frame(time, dt, dir_impact_spike_period);
         tick > 0 && spikeCount < dir_impact_spikes; --tick) {
        if (!add_spike())
            return false;
        ++spikeCount;
    }
    for (std::uint32_t tick = ticks_in_frame(time, dt, dir_impact_cone_period); tick > 0; --tick) {
        if (!add_marching_cone())
            return false;
        if (++coneCount >= dir_impact_cones)
            return false;
    }
    return true;
}

// A blue spike rising from a fifth of the length with a ring widening round its foot.
bool CDirImpact::add_spike() const
{
    const float h = 0.5f * length;
    const D3DXVECTOR3 foot = position + direction * (0.2f * length);
    const float spin = effect_unit() * effect_turn;
    const SEffectModelDesc desc{foot, {h, 0.0f, h}, spin, dir_impact_blue, dir_impact_blue, {0, 0.01f, 3, 0.8f}};
    CEffectModel* spike = dir_impact_model(desc, direction, 0.4, 16, 1.0f, 1.0f, "effect01");
    if (!spike)
        return false;
    spike->scaleTween = {&TweenLerp3, &EaseSqrt, {0.0f, 6.0f * h, 0.0f}, {}};
    spike->uvTween = {&TweenLerp4, &EaseSqrt, {0, 0, 1, 1}, {}};
    spike->alphaTween = {&TweenEnvelope, &EaseLinear, 0.3f, 0.6f};
    spike->model.SetRingColors(ColorToFloat4(0x006464C8u), ColorToFloat4(0x006464C8u), &EaseLinear);
    dir_impact_ring_alphas(*spike, 30, 60);

    CPrimitive* ring =
        hand_over("circle_11", new CPrimitive(quad_desc(foot, 0.0f, 0.0f, 0x646464C8u), dir_impact_group, true,
                                              direction, 0.4));
    if (ring) {
        ring->sizeTween = {&TweenLerp2, &EaseSqrt, {1.3f * h, 1.3f * h}, {}};
        ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.3f};
        ring->depthTest = true;
    }
    return true;
}

// Cone k starts a quarter length out plus k eighths, 0.4 lengths further along, and settles back
// while it widens; each is a twelfth smaller than the one before.
bool CDirImpact::add_marching_cone() const
{
    const float L = length;
    const float k = float(coneCount);
    const D3DXVECTOR3 base = position + direction * ((k + 2.0f) * 0.125f * L);
    const float o = (12.0f - k) / 12.0f;
    const float v = 0.2f * L * o;
    return dir_impact_red_cone(base + direction * (0.4f * L), {v, -8.0f * o, v}, direction, 0.4, 0.6f, base,
                               {1.2f * L * o, -2.0f * o, 1.2f * L * o}) != nullptr;
}

} // namespace efEffect
