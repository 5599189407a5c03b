#include "effect/catalogue/marks/capture.h"

#include "effect/catalogue/marks/magic_square.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr double capture_ring_period = 0.1;
constexpr int capture_burst_pieces = 60;
constexpr double capture_piece_gap = 0.01;
constexpr double capture_piece_lifetime = 0.7;
constexpr std::int32_t capture_group = 5;

std::uint32_t capture_faded(std::uint32_t colour)
{
    const auto alpha = std::uint32_t(0.6 * double(colour >> 24));
    return (colour & 0x00FFFFFFu) | alpha << 24;
}

// A spark falling from high above onto its spot near the position, growing and taking the full
// colour on the way.
void capture_fall_spark(const D3DXVECTOR3& position, std::uint32_t colour, float s, double delay)
{
    const float t = effect_turn * effect_unit();
    const float r = effect_unit() * s;
    const D3DXVECTOR3 spot = position + D3DXVECTOR3(r * std::cos(t), 0.0f, r * std::sin(t));
    const float h = (2.0f + 0.5f * effect_unit()) * 4.0f * s;
    const float w = (0.2f + 0.2f * effect_unit()) * s;
    CBillboard* spark = hand_over("ball_02", new CBillboard(quad_desc(spot + D3DXVECTOR3(0, h, 0), w, 2 * w, capture_faded(colour)),
                                                            capture_piece_lifetime, capture_group));
    if (!spark)
        return;
    spark->positionTween = {&TweenLerp3, &EaseSqrt, spot, {}};
    spark->sizeTween = {&TweenLerp2, &EaseLinear, {3 * w, 6 * w}, {}};
    spark->colorTween = {&TweenLerp4, &EaseLinear, ColorToFloat4(colour), {}};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.9f};
    spark->age = delayed_start(delay);
}

// A thin streak standing along its path from high and far out down onto a ring round the position.
void capture_converge_streak(const D3DXVECTOR3& position, std::uint32_t colour, float s, double delay)
{
    const float w = (0.2f + 0.2f * effect_unit()) * s;
    const float f = (0.9f + 0.1f * effect_unit()) * s;
    const float u = effect_turn * effect_unit();
    const D3DXVECTOR3 end = position + D3DXVECTOR3(f * std::cos(u), 0.0f, f * std::sin(u));
    const float height = 4.0f * (1.8f + 0.9f * effect_unit()) * s;
    const D3DXVECTOR3 start = position + D3DXVECTOR3(2 * f * std::cos(u), height, 2 * f * std::sin(u));
    D3DXVECTOR3 along = start - end;
    D3DXVec3Normalize(&along, &along);
    auto* streak = hand_over("ball_03", new CPrimitive(quad_desc(start, 0.1f * w, 2 * w, capture_faded(colour)), capture_group,
                                                       true, along, capture_piece_lifetime));
    if (!streak)
        return;
    streak->faceCamera = true;
    streak->positionTween = {&TweenLerp3, &EaseSqrt, end, {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
    streak->age = delayed_start(delay);
}

} // namespace

CHokaku::CHokaku(const D3DXVECTOR3& position, std::uint32_t colour, float spin, double endTime, float size)
    : CCatalogueEffect(16), end_time(endTime), position(position), size(size), colour(colour), spin(spin)
{
}

bool CHokaku::Update(double dt)
{
    for (std::uint32_t i = ticks_in_frame(time, dt, capture_ring_period); i > 0; --i)
        LaySpinningSquare(position, size, colour, spin, time);
    return end_time > time;
}

void SpawnCaptureBurst(const D3DXVECTOR3& position, std::uint32_t colour, float scale, double delay)
{
    for (int i = 0; i < capture_burst_pieces; ++i) {
        const double start = delay + capture_piece_gap * i;
        capture_fall_spark(position, colour, scale, start);
        capture_converge_streak(position, colour, scale, start);
    }
}

} // namespace efEffect
