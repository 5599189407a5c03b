#include "effect/catalogue/support/magic_circle.h"

#include "effect/catalogue/pattern/catalogue_curves.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"

#include <cstdint>
#include <numbers>

namespace efEffect {
namespace {

constexpr double circle_lifetime = 2.0;
// The share of the life by which the discs have grown and turned into place.
constexpr float circle_settled = 0.6f;

struct circle_disc_t {
    const char* texture;
    std::uint32_t colour;
    std::int32_t group;
    float spin;
};

constexpr circle_disc_t circle_discs[] = {
    {"magic_01", 0xDCC86432, 5, 1.0f},
    {"magic_01", 0x78000000, 6, 1.0f},
    {"magic_02", 0xDCC83232, 5, -1.0f},
    {"magic_02", 0x78000000, 6, -1.0f},
};

} // namespace

void SpawnMagicCircle(const D3DXVECTOR3& position, float scale)
{
    const float s = scale;
    for (const circle_disc_t& disc : circle_discs) {
        CBillboard* shown =
            hand_over(disc.texture, new CBillboard(quad_desc(position, s, s, disc.colour), circle_lifetime, disc.group));
        if (!shown)
            continue;
        shown->sizeTween = {&ApplyLerpHold2, &EaseSqrt, {2 * s, 2 * s}, {circle_settled, 0.0f}};
        shown->rotationTween = {&ApplyLerpHold1, &EaseEighthRoot, 4 * std::numbers::pi_v<float> * disc.spin,
                                circle_settled};
        shown->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
        shown->depthTest = false;
    }
    if (CBillboard* flash = hand_over("magic_01", new CBillboard(quad_desc(position, 2 * s, 2 * s, 0x50C86432), 0.7, 5))) {
        flash->sizeTween = {&TweenLerp2, &EaseSqrt, {2.6f * s, 2.6f * s}, {}};
        flash->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.5f};
        flash->depthTest = false;
        flash->age = delayed_start(1.2);
    }
    orvane::effect::play_sound("ef096b");
    orvane::effect::play_sound("ef098");
}

} // namespace efEffect
