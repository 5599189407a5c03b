#include "effect/catalogue/marks/twinkle.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/support/heal_sparkles.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr double cross_period = 0.2;
constexpr std::uint32_t cross_grey = 0x00505050;
constexpr std::int32_t cross_group = 5;

} // namespace

CTwinkle::CTwinkle(const D3DXVECTOR3& position, float size) : CTintedFloorMark(position, size, 0xFFFFFFFF)
{
    assets.LoadTextures({"cross_00"});
}

bool CTwinkle::Update(double dt)
{
    if (!active())
        return true;
    for (std::uint32_t i = ticks_in_frame(time, paused_step(dt, updateMask), cross_period); i > 0; --i)
        spawn_cross();
    return true;
}

void CTwinkle::spawn_cross() const
{
    const double lifetime = 2.2 * (0.5 + 0.3 * double(effect_unit()));
    const float w = (0.3f + 0.3f * effect_unit()) * size;
    const float turn = effect_turn * effect_unit();
    const float b = effect_turn * effect_unit();
    const float r = size * effect_unit();
    const D3DXVECTOR3 start = anchor + D3DXVECTOR3(r * std::cos(b), 0.0f, r * std::sin(b));
    const SBillboardDesc desc(start, w, w, turn, cross_grey, {0, 0, 1, 1});
    CBillboard* cross = hand_over("cross_00", new CBillboard(desc, lifetime, cross_group));
    if (!cross)
        return;
    const float rise = (2.0f + 0.5f * effect_unit()) * size;
    cross->positionTween = {&TweenLerp3, &EaseLinear, start + D3DXVECTOR3(0.0f, rise, 0.0f), {}};
    cross->rotationTween = {&TweenLerp, &EaseLinear, turn + (2.0f * effect_turn * effect_unit() - effect_turn), 0.0f};
    const std::uint32_t brightness = 180 + effect_word() % 75;
    blink_heal_sparkle(*cross, float(brightness * intense_alpha() / 255) / 255.0f);
}

CTwinkle* SpawnTwinkle(const D3DXVECTOR3& position, float size)
{
    return new CTwinkle(position, size);
}

} // namespace efEffect
