#include "effect/catalogue/hits/rotate_hit.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/easing.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"

namespace efEffect {
namespace {

constexpr double funnel_lifetime = 0.6;
// How far the hit's funnels widen, times its size.
constexpr float rotate_hit_widening = 1.4f;
constexpr float funnel_turn_speed = 0.3f * 3.14159265f;
constexpr double ring_period = 0.025;
const D3DXVECTOR3 upright(0, 1, 0);

std::uint32_t with_alpha(std::uint32_t colour, std::uint32_t alpha)
{
    return (colour & 0x00FFFFFFu) | alpha << 24;
}

} // namespace

CRotateHit::CRotateHit(const D3DXVECTOR3& position, std::uint32_t colour, double duration, float size)
    : CCatalogueEffect(16), position(position), size(size), duration(duration)
{
    SpawnRotateFunnel(position, colour, size, rotate_hit_widening, funnel_turn_speed);
    SpawnRotateFunnel(position, colour, size, rotate_hit_widening, -funnel_turn_speed);
}

bool CRotateHit::Update(double dt)
{
    for (std::uint32_t k = ticks_in_frame(time, dt, ring_period); k > 0; --k)
        SpawnRing();
    return time < duration;
}

void CRotateHit::SpawnRing() const
{
    const std::uint32_t flicker = effect_word() % 50u;
    const double lifetime = 0.35 + 0.15 * effect_unit_double();
    const float endSize = (0.9f * effect_unit() + 0.8f) * size;
    const float rotation = effect_unit() * effect_turn;
    SpawnWindRing(position + upright, &upright, rotation, with_alpha(0xFFFFFF, 100 + flicker), 1.0f, endSize,
                  lifetime);
}

void SpawnRotateFunnel(const D3DXVECTOR3& position, std::uint32_t colour, float size, float widening,
                       float turnSpeed)
{
    const SEffectModelDesc desc{position, {0, 0.15f * size, 0}, 0, colour, colour, {0, 0.01f, 6, 1}};
    auto* funnel = new CEffectModel(desc, 5, funnel_lifetime);
    if (!funnel->model.CreateCylinder(32, 1.2f, 0.65f)) {
        delete funnel;
        return;
    }
    load_effect_texture(funnel->texture, "effect01");
    funnel->scaleTween = {&TweenLerp3, &EaseLinear, D3DXVECTOR3(widening * size, 0.15f * size, widening * size), {}};
    funnel->spinTween = {&TweenOffset, &EaseLinear, turnSpeed, 0.0f};
    funnel->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.35f};
    // The alpha tween scales these.
    funnel->start.topColour = with_alpha(colour, 255);
    funnel->start.bottomColour = with_alpha(colour, 50);
}

CPrimitive* SpawnWindRing(const D3DXVECTOR3& position, const D3DXVECTOR3* axis, float rotation, std::uint32_t colour,
                          float startSize, float endSize, double lifetime)
{
    const SBillboardDesc desc(position, startSize, startSize, rotation, colour, {0, 0, 1, 1});
    CPrimitive* ring = hand_over("wind_00", new CPrimitive(desc, 5, axis != nullptr, axis ? *axis : upright, lifetime));
    if (!ring)
        return nullptr;
    ring->sizeTween = {&TweenLerp2, &EaseSquare, {endSize, endSize}, {}};
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.3f, 0.7f};
    return ring;
}

} // namespace efEffect
