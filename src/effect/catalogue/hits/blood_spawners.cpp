#include "effect/catalogue/hits/blood_spawners.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/sprite_sheets.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

#include <cstdint>

namespace efEffect {
namespace {

constexpr std::int32_t blood_group = 2;
constexpr int blood_splats = 12;
constexpr double blood_life = 0.5;

CBBSprite* blood_splat(SBillboardDesc desc, std::uint32_t firstFrame, float grownHalf)
{
    CBBSprite* splat = hand_over("blood_00", new CBBSprite(desc, blood_life, blood_group));
    if (!splat)
        return nullptr;
    splat->anim = held_sheet(4, blood_life, firstFrame);
    splat->sizeTween = {&TweenLerp2, &EaseLinear, {grownHalf, grownHalf}, {}};
    splat->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.8f};
    splat->depthTest = false;
    return splat;
}

// The twelve thrown splats, each turned at random; `firstFrame` picks each one's row. The anchor
// moving from 0.9 to 1.1 along the quad slides the splat off the point.
template <typename RowOf>
void throw_blood(const D3DXVECTOR3& position, float size, RowOf firstFrame)
{
    for (int i = 0; i < blood_splats; ++i) {
        const float half = (0.3f + 0.3f * effect_unit()) * size;
        SBillboardDesc desc = quad_desc(position, half, half, 0xFFFFFFFF);
        desc.rotation = effect_unit() * effect_turn;
        desc.pivot = {0.0f, 0.9f};
        CBBSprite* splat = blood_splat(desc, firstFrame(i), 2.0f * half);
        if (!splat)
            continue;
        splat->pivotTween = {&TweenLerp2, &EaseLinear, {0.0f, 1.1f}, {}};
        splat->age = delayed_start(0.005 * i);
    }
}

} // namespace

void SpawnBloodSplash(const D3DXVECTOR3& position, float size)
{
    throw_blood(position, size, [](int i) { return i % 4 == 0 ? 4u : 12u; });
}

void SpawnBloodSpray(const D3DXVECTOR3& position, float size)
{
    throw_blood(position, size, [](int i) { return i % 2 == 1 ? 12u : 4u; });
    blood_splat(quad_desc(position, 0.9f * size, 0.9f * size, 0xFFFFFFFF), 0, 1.8f * size);
}

} // namespace efEffect
