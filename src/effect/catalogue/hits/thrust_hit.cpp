#include "effect/catalogue/hits/thrust_hit.h"

#include "effect/catalogue/hits/skill_hit_parts.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

constexpr double thrust_span = 0.35;
constexpr double thrust_opening = 0.005;
constexpr std::uint32_t thrust_opening_bit = 1;
constexpr double thrust_funnel_period = 0.045;
constexpr double thrust_beam_period = 0.035;
constexpr std::int32_t thrust_beams = 4;
constexpr float thrust_eighth_turn = 3.14159265f / 4.0f;

constexpr thrust_colours_t thrust2_warm{0xFFFF6446, 0xC83232, 0x00C86432, 0x1E91FF, 0xC85032, 0x64C89664};
constexpr thrust_colours_t thrust2_cold{0xFF87CDEB, 0x3232C8, 0x006464C8, 0x1E91FF, 0x87CDEB, 0x646464C8};
constexpr thrust_colours_t thrust3_red{0xFFFF6446, 0xC83232, 0x00C86432, 0xFF6446, 0xC85032, 0x64C89664};
constexpr thrust_colours_t thrust3_blue{0xFF87CDEB, 0x3232C8, 0x006464C8, 0x1E91FF, 0x87CDEB, 0x646464C8};

} // namespace

CThrustHit::CThrustHit(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, float size,
                       const thrust_colours_t& colours, thrust_mesh_failure failure)
    : CCatalogueEffect(16),
      position(position),
      direction(direction),
      size(size),
      colours(colours),
      failure(failure)
{
    assets.LoadTextures({"ball_02", "explo_00", "circle_11", "effect06", "effect09"});
}

bool CThrustHit::Update(double dt)
{
    if (opening.due(thrust_opening_bit, time, thrust_opening) && !open_cones())
        return false;
    if (!send_funnels(dt) || !shoot_beams(dt))
        return false;
    return time < thrust_span;
}

bool CThrustHit::open_cones()
{
    for (int i = 0; i < 2; ++i) {
        const skill_band_t band{{position - direction * 2.25f, {0, 3, 0}, 0, colours.flare, colours.flare,
                                 {0, 0.01f, 2, 1}},
                                0.3,
                                0.1f,
                                1.4f,
                                "effect06",
                                0xFFFFFF,
                                colours.flareBottomRgb,
                                100,
                                100,
                                direction};
        CEffectModel* cone = make_skill_band(band);
        if (!cone)
            return false;
        cone->scaleTween = {&TweenLerp3, &EaseSqrt, {2 * size, 3, 2 * size}, {}};
        const float twist = effect_unit() * thrust_eighth_turn;
        cone->spinTween = {&TweenLerp, &EaseLinear, i == 0 ? twist : -twist, 0.0f};
        cone->alphaTween = {&TweenEnvelope, &EaseLinear, 0.3f, 0.4f};
    }
    return true;
}

// Each funnel starts further out and ends narrower the later it is sent: by 0.35 s it starts at
// three sizes along the direction and no longer widens.
bool CThrustHit::send_funnels(double dt) const
{
    const std::uint32_t ticks = ticks_in_frame(time, dt, thrust_funnel_period);
    const float g = std::min(1.0f, float(time / thrust_span));
    const float reach = 3 * size * g;
    const float width = std::sqrt(1 - g) * 2 * size;
    for (std::uint32_t k = 0; k < ticks; ++k) {
        const float turn = effect_unit() * effect_turn;
        const skill_band_t band{{position + direction * reach, {0, 2, 0}, turn, colours.funnel, colours.funnel,
                                 {0, 0.01f, 6, 1}},
                                0.225,
                                0.4f,
                                1.0f,
                                "effect06",
                                0xFFFFFF,
                                colours.funnelBottomRgb,
                                150,
                                100,
                                direction};
        CEffectModel* funnel = make_skill_band(band, 20);
        if (!funnel) {
            if (failure == thrust_mesh_failure::ends_at_any)
                return false;
            continue;
        }
        funnel->scaleTween = {&TweenLerp3, &EaseSqrt, {width, 2, width}, {}};
        funnel->alphaTween = {&TweenEnvelope, &EaseLinear, 0.35f, 0.4f};
    }
    return true;
}

// The count is looked at once a frame: a frame over two periods with three beams made makes
// both, five in all.
bool CThrustHit::shoot_beams(double dt)
{
    if (beamCount >= thrust_beams)
        return true;
    const std::uint32_t ticks = ticks_in_frame(time, dt, thrust_beam_period);
    for (std::uint32_t k = 0; k < ticks; ++k) {
        const float turn = effect_unit() * effect_turn;
        const skill_band_t band{{position, {size, 0, size}, turn, colours.flare, colours.flare, {0, 0.01f, 3, 0.8f}},
                                0.2,
                                1.0f,
                                1.0f,
                                "effect01",
                                colours.beamRgb,
                                colours.beamRgb,
                                50,
                                100,
                                direction};
        if (CEffectModel* beam = make_skill_band(band)) {
            beam->scaleTween = {&TweenLerp3, &EaseSqrt, {0, 6 * size, 0}, {}};
            beam->uvTween = {&TweenLerp4, &EaseSqrt, {0, 0, 1, 1}, {}};
            beam->alphaTween = {&TweenEnvelope, &EaseLinear, 0.3f, 0.6f};
        } else if (failure == thrust_mesh_failure::ends_at_any) {
            return false;
        }
        spawn_skill_disc({"circle_11", position, 0, colours.circle, direction, 0.4, 1.3f * size, 0.2f, 0.3f});
        ++beamCount;
    }
    return true;
}

CHitThrust2::CHitThrust2(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, bool cold, float size)
    : CThrustHit(position, direction, size, cold ? thrust2_cold : thrust2_warm, thrust_mesh_failure::ends_at_a_cone)
{
    orvane::effect::play_sound("ef704");
    orvane::effect::play_sound("ef933");
}

CHitThrust3::CHitThrust3(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, bool blue, float scale)
    : CThrustHit(position, direction, scale, blue ? thrust3_blue : thrust3_red, thrust_mesh_failure::ends_at_any)
{
}

} // namespace efEffect
