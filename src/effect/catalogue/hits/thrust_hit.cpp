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
constexpr double thrust_ring_period = 0.045;
constexpr double thrust_spike_period = 0.035;
constexpr std::int32_t thrust_spikes = 4;
constexpr float thrust_eighth_turn = 3.14159265f / 4.0f;

std::uint32_t thrust_tint(bool cold)
{
    return cold ? 0xFF87CDEB : 0xFFFF6446;
}

} // namespace

CHitThrust2::CHitThrust2(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, bool cold, float size)
    : CCatalogueEffect(16),
      position(position),
      direction(direction),
      size(size),
      cold(cold)
{
    assets.LoadTextures({"ball_02", "explo_00", "circle_11", "effect06", "effect09"});
    orvane::effect::play_sound("ef704");
    orvane::effect::play_sound("ef933");
}

bool CHitThrust2::Update(double dt)
{
    if (opening.due(thrust_opening_bit, time, thrust_opening) && !open_cones())
        return false;
    send_rings(dt);
    shoot_spikes(dt);
    return time < thrust_span;
}

bool CHitThrust2::open_cones()
{
    for (int i = 0; i < 2; ++i) {
        const skill_band_t band{{position - direction * 2.25f, {0, 3, 0}, 0, thrust_tint(cold), thrust_tint(cold),
                                 {0, 0.01f, 2, 1}},
                                0.3,
                                0.1f,
                                1.4f,
                                "effect06",
                                0xFFFFFF,
                                cold ? 0x3232C8u : 0xC83232u,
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

// Each ring starts further out and ends narrower the later it is sent: by 0.35 s it starts at
// three sizes along the direction and no longer widens.
void CHitThrust2::send_rings(double dt) const
{
    const std::uint32_t ticks = ticks_in_frame(time, dt, thrust_ring_period);
    const float g = std::min(1.0f, float(time / thrust_span));
    const float reach = 3 * size * g;
    const float width = std::sqrt(1 - g) * 2 * size;
    for (std::uint32_t k = 0; k < ticks; ++k) {
        const float turn = effect_unit() * effect_turn;
        const skill_band_t band{{position + direction * reach, {0, 2, 0}, turn, cold ? 0x006464C8u : 0x00C86432u,
                                 cold ? 0x006464C8u : 0x00C86432u, {0, 0.01f, 6, 1}},
                                0.225,
                                0.4f,
                                1.0f,
                                "effect06",
                                0xFFFFFF,
                                0x1E91FF,
                                150,
                                100,
                                direction};
        CEffectModel* ring = make_skill_band(band, 20);
        if (!ring)
            continue;
        ring->scaleTween = {&TweenLerp3, &EaseSqrt, {width, 2, width}, {}};
        ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.35f, 0.4f};
    }
}

// The count is looked at once a frame: a frame over two periods with three spikes made makes
// both, five in all.
void CHitThrust2::shoot_spikes(double dt)
{
    if (spikeCount >= thrust_spikes)
        return;
    const std::uint32_t ticks = ticks_in_frame(time, dt, thrust_spike_period);
    for (std::uint32_t k = 0; k < ticks; ++k) {
        const float turn = effect_unit() * effect_turn;
        const std::uint32_t rgb = cold ? 0x87CDEBu : 0xC85032u;
        const skill_band_t band{{position, {size, 0, size}, turn, thrust_tint(cold), thrust_tint(cold), {0, 0.01f, 3, 0.8f}},
                                0.2,
                                1.0f,
                                1.0f,
                                "effect01",
                                rgb,
                                rgb,
                                50,
                                100,
                                direction};
        if (CEffectModel* spike = make_skill_band(band)) {
            spike->scaleTween = {&TweenLerp3, &EaseSqrt, {0, 6 * size, 0}, {}};
            spike->uvTween = {&TweenLerp4, &EaseSqrt, {0, 0, 1, 1}, {}};
            spike->alphaTween = {&TweenEnvelope, &EaseLinear, 0.3f, 0.6f};
        }
        spawn_skill_disc({"circle_11", position, 0, cold ? 0x646464C8u : 0x64C89664u, direction, 0.4, 1.3f * size,
                          0.2f, 0.3f});
        ++spikeCount;
    }
}

} // namespace efEffect
