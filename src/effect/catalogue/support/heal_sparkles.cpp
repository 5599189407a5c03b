#include "effect/catalogue/support/heal_sparkles.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/support/heal_cross.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

constexpr float heal_pair_rotation = 0.7853982f;

} // namespace

CBillboard* spawn_heal_sparkle(const char* texture, const D3DXVECTOR3& at, double pace, float size,
                               std::uint32_t colour)
{
    const double lifetime = pace * (0.5 + 0.3 * double(effect_unit()));
    const float half = (0.4f + 0.6f * effect_unit()) * size;
    SBillboardDesc desc = quad_desc(at, half, half, colour);
    desc.rotation = effect_turn * effect_unit();
    return hand_over(texture, new CBillboard(desc, lifetime, 5));
}

float heal_blink_alpha(std::int32_t intensity)
{
    const std::uint32_t brightness = effect_word() % 127u + 128u;
    return float(std::int64_t(brightness) * intensity / 255) / 255.0f;
}

void blink_heal_sparkle(CBillboard& sparkle, float alpha)
{
    sparkle.alphaTween = {&TweenLerp, &EaseAbsSin10, alpha, 0.0f};
}

void spawn_heal_cross_pair(const D3DXVECTOR3& centre, float reach, float size, std::uint32_t colour)
{
    for (const float factor : {2.0f, 4.0f}) {
        const double lifetime = 1.0 + 0.5 * double(effect_unit());
        const float elevation = effect_turn * effect_unit();
        const float azimuth = effect_turn * effect_unit();
        D3DXVECTOR3 direction;
        DirectionFromAngles(&direction, elevation, azimuth);
        const float distance = reach * (0.7f + 0.8f * effect_unit());
        const float crossSize = (0.8f + 0.4f * effect_unit()) * factor * size;
        SpawnHealCross(centre + direction * distance, colour, lifetime, crossSize, heal_pair_rotation, 0.0);
    }
}

} // namespace efEffect
