#include "effect/catalogue/projectiles/thrown_talisman.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/eased_spawns.h"

namespace efEffect {
namespace {

constexpr double thrown_talisman_time = 0.7;
constexpr std::int32_t thrown_talisman_group = 2;
constexpr float thrown_talisman_pi = 3.1415927f;

std::uint32_t thrown_talisman_colour(std::int32_t variant)
{
    constexpr std::uint32_t by_variant[] = {0xFFFA5A32, 0xFF5A5AFF, 0xFF6EDC6E, 0xFFF0F032,
                                            0xFF7832F0, 0xFFFAA032, 0xFF64B4FA};
    return variant >= 1 && variant <= 7 ? by_variant[variant - 1] : 0xFFFFFFFFu;
}

// A "fuda" quad of the talisman without the depth test, waiting `delay` seconds.
CBillboard* thrown_talisman_paper(const D3DXVECTOR3& position, float halfWidth, float halfHeight, float rotation,
                           std::uint32_t colour, double lifetime, double delay)
{
    const SBillboardDesc desc(position, halfWidth, halfHeight, rotation, colour, {0, 0, 1, 1});
    CBillboard* paper = hand_over("fuda", new CBillboard(desc, lifetime, thrown_talisman_group));
    if (!paper)
        return nullptr;
    paper->depthTest = false;
    paper->age = delayed_start(delay);
    return paper;
}

} // namespace

double SpawnTalisman(const D3DXVECTOR3& position, std::int32_t variant, bool sealed, double delay, float scale)
{
    const std::uint32_t colour = thrown_talisman_colour(variant);
    const float s = scale;
    if (CBillboard* thrown = thrown_talisman_paper(position, 1.5f * s, 3 * s, 2.75f * thrown_talisman_pi, colour, thrown_talisman_time, delay)) {
        thrown->sizeTween = {&TweenLerp2, &EaseLinear, {0.5f * s, s}, {}};
        thrown->rotationTween = {&TweenLerp, &EaseLinear, -thrown_talisman_pi / 4, 0.0f};
        thrown->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 1.0f};
    }
    const double landed = thrown_talisman_time + delay;
    if (!sealed) {
        if (CBillboard* dropped = thrown_talisman_paper(position, 0.5f * s, s, -thrown_talisman_pi / 4, colour, 0.8, landed)) {
            dropped->positionTween = {&TweenLerp3, &EaseSquare, position - D3DXVECTOR3(0, 1.5f * s, 0), {}};
            dropped->rotationTween = {&TweenLerp, &EaseLinear, -thrown_talisman_pi / 2, 0.0f};
            dropped->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
        }
        return landed;
    }
    if (CBillboard* held = thrown_talisman_paper(position, 0.5f * s, s, -thrown_talisman_pi / 4, colour, thrown_talisman_time, landed))
        held->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    const std::uint32_t glow_colour = (colour & 0x00FFFFFFu) | 0x80000000u;
    if (CBillboard* glow = thrown_talisman_paper(position, 0.5f * s, s, -thrown_talisman_pi / 4, glow_colour, thrown_talisman_time, landed)) {
        glow->sizeTween = {&TweenLerp2, &EaseSqrt, {0.7f * s, 1.4f * s}, {}};
        glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    }
    for (const double flash_delay : {landed, 0.78 + delay})
        if (CBillboard* flash = SpawnBillboardEaseSqrt("cross_01", 0.4, position, 3 * s, glow_colour, 5))
            flash->age = delayed_start(flash_delay);
    return landed;
}

} // namespace efEffect
