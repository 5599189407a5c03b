#include "effect/catalogue/skills/wind_bursts.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/billboard_kinds.h"

#include <algorithm>

namespace efEffect {
namespace {

constexpr double wind_wave_gap = 0.05;
constexpr double wind_after_gap = 0.12;
constexpr double wind_lifetime = 0.6;
constexpr std::int32_t wind_group = 5;
constexpr float wind_open_turn = -1.2566371f;
constexpr float wind_twisted_turn = -4.08407f;
constexpr std::uint32_t wind_haze_colour = 0x50FFFFFFu;

struct wind_colours_t {
    std::uint32_t swirl, afterglow, haze;
};

// One piece of a wave: facing the screen, or flat on the ground; always without the depth test.
CBillboard* wind_piece(bool flat, const D3DXVECTOR3& position, float halfSize, float rotation, std::uint32_t colour,
                       double delay)
{
    const SBillboardDesc desc(position, halfSize, halfSize, rotation, colour, {0, 0, 1, 1});
    CBillboard* piece = flat ? hand_over("wind_00", static_cast<CBillboard*>(new CPrimitive(
                                                        desc, wind_group, false, {0, 1, 0}, wind_lifetime)))
                             : hand_over("wind_00", new CBillboard(desc, wind_lifetime, wind_group));
    if (!piece)
        return nullptr;
    piece->depthTest = false;
    piece->age = delayed_start(delay);
    return piece;
}

void spawn_wind_waves(const D3DXVECTOR3& position, const wind_colours_t& colours, float b, std::int32_t waves,
                      float hazeFactor, bool flat)
{
    for (std::int32_t i = 0; i < waves; ++i) {
        const double t = wind_wave_gap * i;
        if (CBillboard* swirl = wind_piece(flat, position, b, wind_open_turn, colours.swirl, t)) {
            swirl->sizeTween = {&ApplyTwoStage2, &EaseLinear, {2 * b, 2 * b}, {0.2f, 2 * b}};
            swirl->rotationTween = {&ApplyLerpHoldClamp1, &EaseLinear, wind_twisted_turn, 0.2f};
            swirl->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
        }
        if (CBillboard* glow = wind_piece(flat, position, 2 * b, wind_twisted_turn, colours.afterglow,
                                          t + wind_after_gap)) {
            glow->sizeTween = {&TweenLerp2, &EaseLinear, {3.2f * b, 3.2f * b}, {}};
            glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.5f};
        }
        if (!(hazeFactor > 0))
            continue;
        if (CBillboard* haze = wind_piece(flat, position, 2 * b, wind_twisted_turn, colours.haze, t + wind_after_gap)) {
            haze->sizeTween = {&TweenLerp2, &EaseSqrt, {2 * b * hazeFactor, 2 * b * hazeFactor}, {}};
            haze->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.5f};
        }
    }
}

} // namespace

bool ApplyTwoStage2(D3DXVECTOR2& out, const D3DXVECTOR2& start, double time, double duration, EaseFunction ease,
                    const D3DXVECTOR2& a, const D3DXVECTOR2& b)
{
    const double k = double(b.x) * duration;
    if (k > 0 && time < k) {
        out = start + (a - start) * ease(time / k);
        return true;
    }
    const D3DXVECTOR2 last(b.y, b.y);
    const float f = duration > k ? ease((time - k) / (duration - k)) : 1.0f;
    out = a + (last - a) * f;
    return true;
}

bool ApplyLerpHoldClamp1(float& out, const float& start, double time, double duration, EaseFunction ease,
                         const float& a, const float& b)
{
    const double k = double(b) * duration;
    out = k > 0 ? start + (a - start) * ease(std::min(time, k) / k) : a;
    return true;
}

void SpawnWindBurst(const D3DXVECTOR3& position, std::uint32_t colour, float size, std::int32_t waves,
                    float hazeFactor)
{
    const auto afterglow_alpha = std::uint32_t(0.4 * double(colour >> 24));
    const wind_colours_t colours{colour, (colour & 0x00FFFFFFu) | afterglow_alpha << 24, wind_haze_colour};
    spawn_wind_waves(position, colours, size, waves, hazeFactor, false);
}

void SpawnWindSpiral(const D3DXVECTOR3& position, float size, float hazeFactor)
{
    spawn_wind_waves(position, {0xC8C85032u, 0x50C85032u, wind_haze_colour}, size, 3, hazeFactor, true);
}

} // namespace efEffect
