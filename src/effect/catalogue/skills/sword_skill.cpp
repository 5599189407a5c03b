#include "effect/catalogue/skills/sword_skill.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/lightning/thunder.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/easing.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double sword_band_period = 0.1;
constexpr std::int32_t sword_band_sets = 3;
constexpr double sword_spark_period = 0.02;
constexpr double sword_sparks_from = 0.1;
constexpr double sword_strike_at = 0.1;
constexpr std::uint32_t sword_strike_bit = 1;
constexpr double sword_lifetime = 0.6;
constexpr double sword_piece_lifetime = 0.4;
constexpr std::uint32_t sword_blue = 0x786464C8u;
const D3DXVECTOR3 sword_up(0, 1, 0);

} // namespace

CSwordSkill::CSwordSkill(const D3DXVECTOR3& position, float facing, bool lightning, float size, float height)
    : CCatalogueEffect(16),
      position(position),
      size(size),
      height(height),
      facing(facing),
      lightning(lightning),
      forward(std::sin(facing), 0.0f, std::cos(facing)),
      strokePoint(position + forward * size)
{
    for (const char* sound : {"ef908", "ef933", "ef060"})
        play_sound(sound);
}

bool CSwordSkill::Update(double dt)
{
    if (bandSets < sword_band_sets)
        for (std::uint32_t k = ticks_in_frame(time, dt, sword_band_period); k > 0; --k) {
            LayBandSet();
            if (++bandSets >= sword_band_sets)
                break;
        }
    if (time >= sword_sparks_from)
        for (std::uint32_t k = ticks_in_frame(time, dt, sword_spark_period); k > 0; --k)
            ThrowSpark();
    if (lightning && strike.due(sword_strike_bit, time, sword_strike_at))
        StrikeLightning();
    return time < sword_lifetime;
}

// A band narrowing and rising to the height at mid-life with its texture scrolling sideways, a
// ground quad along the stroke and a ground ring widening over it.
void CSwordSkill::LayBandSet() const
{
    const float reach = size - 2.0f;
    const SEffectModelDesc desc{strokePoint, {1.0f, 0.1f * size, reach}, facing, sword_blue & 0x00FFFFFFu,
                                sword_blue, {0, 0, 3, 1}};
    auto* band = new CEffectModel(desc, 5, sword_piece_lifetime);
    if (band->model.CreateCylinder(12, 1.5f, 1.0f)) {
        load_effect_texture(band->texture, "effect09");
        band->scaleTween = {&TweenLerp3, &EaseSineArch, D3DXVECTOR3(0.1f, height, reach), {}};
        band->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
        band->uvTween = {&TweenOffset4, &EaseLinear, D3DXVECTOR4(0.5f, 0, 0.5f, 0), {}};
        band->cull = false;
    }
    SBillboardDesc quadDesc = quad_desc(strokePoint, 1.5f, 1.5f * reach, sword_blue);
    quadDesc.rotation = facing;
    if (CPrimitive* quad =
            hand_over("ball_02", new CPrimitive(quadDesc, 5, false, sword_up, sword_piece_lifetime)))
        quad->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
    SBillboardDesc ringDesc = quad_desc(strokePoint, 0, reach, sword_blue);
    ringDesc.rotation = facing;
    if (CPrimitive* ring =
            hand_over("circle_11", new CPrimitive(ringDesc, 5, false, sword_up, sword_piece_lifetime))) {
        ring->sizeTween = {&TweenLerp2, &EaseSqrt, D3DXVECTOR2(1.4f, 1.2f * reach), {}};
        ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.8f};
    }
}

// A spark from a point on the stroke's line thrown up and a little further out, stretched along
// its flight.
void CSwordSkill::ThrowSpark() const
{
    const double lifetime = 0.2 + 0.1 * effect_unit_double();
    const float width = (0.02f + 0.04f * effect_unit()) * height / 2.5f;
    const float length = (0.4f + 0.4f * effect_unit()) * height / 2.5f;
    const float reach = 0.7f + 0.2f * effect_unit();
    const float side = 2.0f * effect_unit() - 1.0f;
    const D3DXVECTOR3 from = strokePoint + forward * (reach * size * side);
    const D3DXVECTOR3 to =
        strokePoint + forward * (1.2f * reach * size * side) + D3DXVECTOR3(0, (0.6f + 0.3f * effect_unit()) * height, 0);
    const D3DXVECTOR3 flight = to - from;
    D3DXVECTOR3 axis;
    D3DXVec3Normalize(&axis, &flight);
    CPrimitive* spark =
        hand_over("effect06", new CPrimitive(quad_desc(from, width, length, 0x646464C8u), 5, true, axis, lifetime));
    if (!spark)
        return;
    spark->faceCamera = true;
    spark->positionTween = {&TweenLerp3, &EaseLinear, to, {}};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
}

// Three arcs over the stroke, each higher than the one before.
void CSwordSkill::StrikeLightning() const
{
    const D3DXVECTOR3 from = position + forward * (0.3f * size);
    const D3DXVECTOR3 to = position + forward * (1.7f * size);
    const D3DXVECTOR3 middle = (from + to) * 0.5f;
    for (const float rise : {0.3f, 0.6f, 0.9f}) {
        auto* arc = new ::CLightningVolt(from, middle + D3DXVECTOR3(0, rise * height, 0), to, 0.1f * size, 0.5,
                                         0.4f * size, 0);
        arc->taperEnds = true;
    }
    play_sound("ef153");
    play_sound("ef931");
}

} // namespace efEffect
