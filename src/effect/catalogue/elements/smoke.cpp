#include "effect/catalogue/elements/smoke.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

constexpr double smoke_ring_growth = 0.6;
constexpr std::int32_t smoke_particle_group = 2;
// The white of the plain puffs and columns.
constexpr std::uint32_t white_smoke = 0xA0F0F0F0;

// The byte of a colour channel as a fraction.
float smoke_channel(std::uint32_t colour, int shift)
{
    return float((colour >> shift) & 0xFFu) / 255.0f;
}

std::uint32_t smoke_with_alpha(std::uint32_t colour, std::uint32_t alpha)
{
    return (colour & 0x00FFFFFFu) | (alpha << 24);
}

} // namespace

// What every particle of one frame shares.
struct CSmoke::ring_state_t {
    float radius;
    float outwardSpeed;
    float braking;
    float lift;
};

CSmoke::CSmoke(const D3DXVECTOR3& position, float sizeFactor, float startRadius, float endRadius,
               std::uint32_t colour, const D3DXVECTOR3* offset, double period)
    : CCatalogueEffect(16),
      position(position),
      sizeFactor(sizeFactor),
      period(period),
      startRadius(startRadius),
      endRadius(endRadius),
      colour(colour),
      offset(offset ? *offset : D3DXVECTOR3(0, 0, 0))
{
    assets.LoadTextures({"smoke"});
}

bool CSmoke::Update(double dt)
{
    const std::uint32_t count = ticks_in_frame(time, dt, period);
    if (count != 0) {
        const float h = float(std::min(time, smoke_ring_growth) / smoke_ring_growth);
        const float q = endRadius / 4.0f;
        const ring_state_t ring{startRadius + (endRadius - startRadius) * h,
                                (0.7f * std::sqrt(1.0f - h * h) + 0.3f) * endRadius, q * std::pow(h, 1.5f),
                                q * std::pow(h, 4.0f)};
        for (std::uint32_t i = 0; i < count; ++i)
            emit(ring);
    }
    return time < smoke_ring_growth;
}

void CSmoke::emit(const ring_state_t& ring) const
{
    const float a = effect_unit() * effect_turn;
    const float p = effect_unit();
    const float k = effect_unit();
    const float w = effect_unit();
    const float l = effect_unit();
    const float c = effect_unit();
    const float ca = std::cos(a);
    const float sa = std::sin(a);
    const float S = (0.2f + 0.1f * k) * (0.6f + 0.4f * p) * (1.2f * endRadius + 0.25f * ring.radius) * sizeFactor;
    const std::uint32_t alpha = std::min(255u, std::uint32_t(std::floor(float(colour >> 24) * (0.8f + 0.4f * w))));
    const D3DXVECTOR3 start = position + D3DXVECTOR3(ca * ring.radius, 0, sa * ring.radius);
    CBillboard* smoke = hand_over("smoke", new CBillboard(quad_desc(start, S, S, smoke_with_alpha(colour, alpha)),
                                                          0.7 + 0.2 * double(l), smoke_particle_group));
    if (!smoke)
        return;
    smoke->positionTween = {&TweenBallistic, &EaseLinear,
                            D3DXVECTOR3(ca * ring.outwardSpeed, 0, sa * ring.outwardSpeed) + offset,
                            D3DXVECTOR3(-ca * ring.braking, ring.lift, -sa * ring.braking)};
    smoke->sizeTween = {&TweenLerp2, &EaseLinear, {2 * S, 2 * S}, {}};
    smoke->alphaTween = {&TweenEnvelope, &EaseLinear, 0.15f, 0.7f};
    // Darkens to 50-80 % of the colour.
    const float f = 0.5f + 0.3f * c;
    smoke->colorTween = {&TweenLerp4, &EaseSquare,
                         {smoke_channel(colour, 16) * f, smoke_channel(colour, 8) * f, smoke_channel(colour, 0) * f,
                          smoke_channel(colour, 24)},
                         {}};
}

CSmoke* SpawnSmokeRing(const D3DXVECTOR3& position, std::uint32_t colour, float radius, float sizeFactor)
{
    auto* ring = new CSmoke(position, sizeFactor, 0.0f, radius, colour, nullptr, 0.012);
    ring->time = 0.2;
    return ring;
}

CSmoke* SpawnSmokeCloud(const D3DXVECTOR3& position, std::uint32_t colour, float size, const D3DXVECTOR3* offset,
                        double startTime)
{
    auto* cloud = new CSmoke(position + D3DXVECTOR3(0, 0.25f * size, 0), 1.0f, 0.0f, size, colour, offset, 0.015);
    cloud->time = startTime;
    return cloud;
}

CBillboard* SpawnSmokeParticle(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                               const D3DXVECTOR3* velocity)
{
    const float S = (0.4f + 0.2f * effect_unit()) * size;
    const double lifetime = 0.7 + 0.2 * effect_unit_double();
    CBillboard* smoke =
        hand_over("smoke", new CBillboard(quad_desc(position, S, S, colour), lifetime, smoke_particle_group));
    if (!smoke)
        return nullptr;
    if (velocity)
        smoke->positionTween = {&TweenOffset3, &EaseLinear, *velocity, {}};
    smoke->sizeTween = {&TweenLerp2, &EaseLinear, {2 * S, 2 * S}, {}};
    smoke->alphaTween = {&TweenEnvelope, &EaseLinear, 0.15f, 0.7f};
    return smoke;
}

void SpawnSmokePuffColored(const D3DXVECTOR3& position, std::uint32_t colour, float size, const D3DXVECTOR3* velocity,
                           double startAge)
{
    const D3DXVECTOR3 base = position + D3DXVECTOR3(0, 0.25f * size, 0);
    CBillboard* first = SpawnSmokeParticle(base, colour, size, velocity);
    const float a = effect_unit() * effect_turn;
    const float d = 0.7f - 0.2f * effect_unit();
    const float m = 0.5f + 0.2f * effect_unit();
    CBillboard* second = SpawnSmokeParticle(base + D3DXVECTOR3(std::cos(a) * d * size, 0, std::sin(a) * d * size),
                                            colour, m * size, velocity);
    for (CBillboard* puff : {first, second})
        if (puff)
            puff->age = startAge;
}

void SpawnSmokePuff(const D3DXVECTOR3& position, float size)
{
    SpawnSmokePuffColored(position, white_smoke, size, nullptr, 0.0);
}

CSmoke* SpawnSmokeColumn(const D3DXVECTOR3& position, float size)
{
    return SpawnSmokeCloud(position, white_smoke, size, nullptr, 0.4);
}

} // namespace efEffect
