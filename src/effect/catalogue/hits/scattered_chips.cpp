#include "effect/catalogue/hits/scattered_chips.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {

void ScatterChip(const char* texture, const D3DXVECTOR3& position, float size, float lift)
{
    const float half = (0.1f * effect_unit() + 0.1f) * size;
    const double lifetime = 0.4 + 0.1 * effect_unit_double();
    const float rotation = effect_unit() * effect_turn;
    CBillboard* chip = hand_over(
        texture, new CBillboard(SBillboardDesc(position, half, half, rotation, 0xC86464C8, {0, 0, 1, 1}), lifetime, 5));
    if (!chip)
        return;
    chip->depthTest = false;
    const float a = effect_unit() * effect_turn;
    const float reach = (0.4f * effect_unit() + 0.8f) * size;
    chip->positionTween = {&TweenLerp3, &EaseSqrt,
                           position + D3DXVECTOR3(std::sin(a), std::cos(a) + lift, 0) * reach, {}};
    chip->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    chip->age = -0.2 * effect_unit_double();
}

} // namespace efEffect
