#include "effect/catalogue/skills/knife_skill.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"

namespace efEffect {
namespace {

constexpr double knife_flash_period = 0.04;
constexpr std::int32_t knife_flashes = 3;

std::uint32_t with_alpha(std::uint32_t colour, std::uint32_t alpha)
{
    return (alpha << 24) | (colour & 0xFFFFFFu);
}

std::uint32_t alpha_of(std::uint32_t colour)
{
    return colour >> 24;
}

} // namespace

std::uint32_t with_half_alpha(std::uint32_t colour)
{
    return with_alpha(colour, alpha_of(colour) / 2);
}

std::uint32_t with_three_fifths_alpha(std::uint32_t colour)
{
    return with_alpha(colour, 3 * (alpha_of(colour) / 5));
}

std::uint32_t with_four_fifths_alpha(std::uint32_t colour)
{
    return with_alpha(colour, 4 * (alpha_of(colour) / 5));
}

std::uint32_t with_three_quarter_alpha(std::uint32_t colour)
{
    return with_alpha(colour, 3 * alpha_of(colour) / 4);
}

CKnifeSkill::CKnifeSkill(const D3DXVECTOR3& position, std::uint32_t colour, float rotation, float stretch,
                         float width)
    : CCatalogueEffect(16), position(position), width(width), colour(colour), rotation(rotation), stretch(stretch)
{
}

bool CKnifeSkill::Update(double dt)
{
    for (std::uint32_t tick = ticks_in_frame(time, dt, knife_flash_period); tick > 0; --tick) {
        Flash();
        if (++count >= knife_flashes)
            return false;
    }
    return true;
}

void CKnifeSkill::Flash() const
{
    SBillboardDesc desc = quad_desc(position, 0.0f, width / 20.0f * stretch, colour);
    desc.rotation = rotation;
    CBillboard* flash = hand_over("ball_03", new CBillboard(desc, 0.2, 5));
    if (!flash)
        return;
    flash->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(width, 0.0f), {}};
    flash->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    flash->depthTest = false;
}

} // namespace efEffect
