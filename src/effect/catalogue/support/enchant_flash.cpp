#include "effect/catalogue/support/enchant_flash.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/eased_spawns.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr float enchant_flash_diagonal = 0.7853982f;
constexpr double enchant_ring_delay = 0.05;

struct enchant_flash_part_t {
    const char* texture;
    float startSize;
    float rotation;
    double lifetime;
    D3DXVECTOR2 target;
    float fadeIn;
    // Negative: the part shows that much later.
    double startAge;
};

void enchant_flash_part(const D3DXVECTOR3& position, std::uint32_t colour, const enchant_flash_part_t& part)
{
    SBillboardDesc desc = quad_desc(position, part.startSize, part.startSize, colour);
    desc.rotation = part.rotation;
    CBillboard* particle = hand_over(part.texture, new CBillboard(desc, part.lifetime, 5));
    if (!particle)
        return;
    particle->depthTest = false;
    particle->sizeTween = {&TweenLerp2, &EaseEnchantEnvelope, part.target, {}};
    particle->alphaTween = {&TweenEnvelope, &EaseLinear, part.fadeIn, 0.6f};
    particle->age = part.startAge;
}

std::uint32_t charge_colour(std::int32_t variant)
{
    switch (variant) {
    case 1: return 0x64C85050;
    case 2: return 0x646464C8;
    case 3: return 0x5064FA14;
    case 4: return 0x64969632;
    case 5: return 0x78643296;
    case 6: return 0x64C86432;
    default: return 0xC8FFFFFF;
    }
}

} // namespace

float EaseEnchantEnvelope(double t)
{
    if (t < 0.15)
        return float(std::sqrt(t / 0.15));
    if (t < 0.6)
        return 1.0f;
    return float(1.0 - (t - 0.6) / 0.4);
}

void SpawnEnchantFlash(const D3DXVECTOR3& position, std::uint32_t colour, float scale)
{
    const std::uint32_t rgb = colour & 0x00FFFFFFu;
    const std::uint32_t alpha = colour >> 24;
    const float s = scale;
    enchant_flash_part(position, colour, {"cross_01", 0.0f, enchant_flash_diagonal, 1.0, {1.2f * s, 1.2f * s}, 0.1f, 0.0});
    enchant_flash_part(position, colour, {"shine_00", 0.0f, enchant_flash_diagonal, 1.0, {0.3f * s, s}, 0.1f, 0.0});
    enchant_flash_part(position, colour, {"shine_00", 0.0f, -enchant_flash_diagonal, 1.0, {0.3f * s, s}, 0.1f, 0.0});
    enchant_flash_part(position, rgb | (alpha / 3) << 24, {"circle_01", 0.2f * s, 0.0f, 1.0, {0.3f * s, 0.3f * s}, 0.1f, 0.0});
    enchant_flash_part(position, 0x00FFFFFFu | (alpha / 2) << 24, {"ring00", 0.8f * s, 0.0f, 0.9, {0.9f * s, 0.9f * s}, 0.3f, -enchant_ring_delay});
    play_sound("ef906");
}

void SpawnChargeConcentrate(const D3DXVECTOR3& position, std::int32_t variant)
{
    const std::uint32_t colour = charge_colour(variant);
    for (int i = 0; i < 3; ++i)
        for (const float size : {26.6f, 13.3f})
            if (CBillboard* circle = SpawnBillboardEaseSqrt("circle_04", 0.4, position, size, colour, 5))
                circle->age = -0.06 * i;
    for (const std::uint32_t rays : {0x78FFFFFFu, 0x78FFFFFFu, colour})
        new CConcentrate(position, 63.0f, 0.2f, rays, 5, 0.15, 0.005);
    play_sound("ef906", 0.0, 88);
    play_sound("ef802");
}

} // namespace efEffect
