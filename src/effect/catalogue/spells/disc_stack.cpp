#include "effect/catalogue/spells/disc_stack.h"

#include "effect/catalogue/pattern/catalogue_curves.h"
#include "effect/catalogue/pattern/particle_recipe.h"

namespace efEffect {
namespace {

constexpr float quarter_turn_half = 0.7853982f;
constexpr float size_factors[] = {1.0f, 0.8f, 1.0f, 1.2f};
// Turns over the disc's life: two per unit.
constexpr float spin_factors[] = {0.0f, 1.0f, -0.8f, 0.6f};
constexpr float two_turns = 12.566371f;

} // namespace

void SpawnDiscStack(const disc_stack_t& stack)
{
    for (int k = 0; k < 4; ++k) {
        const float rotation = float(k) * quarter_turn_half;
        SBillboardDesc desc = quad_desc(stack.centre, 0.0f, 0.0f, stack.colours[k]);
        desc.rotation = rotation;
        CBillboard* disc =
            hand_over(k == 0 ? "circle_02" : "galaxy01", new CBillboard(desc, stack.lifetime, k == 0 ? 2 : 5));
        if (!disc)
            continue;
        const float size = size_factors[k] * stack.radius;
        disc->sizeTween = {&ApplyLerpHold2, &EaseLinear, D3DXVECTOR2(size, size), D3DXVECTOR2(stack.holdFraction, 0.0f)};
        if (spin_factors[k] != 0.0f)
            disc->rotationTween = {&TweenLerp, &EaseLinear, rotation + two_turns * spin_factors[k], 0.0f};
        disc->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, stack.fadeFraction};
        disc->depthTest = stack.depthTest;
        disc->age = stack.age;
    }
}

} // namespace efEffect
