#include "effect/catalogue/elements/explosion_sprites.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/sprite_sheets.h"

namespace efEffect {
namespace {

struct explosion_sheet_t {
    std::int32_t group;
    // The alpha's rise and fall points.
    float rise;
    float fall;
};

constexpr explosion_sheet_t explosion_sheets[] = {{2, 0.2f, 0.7f}, {5, 0.0f, 0.5f}};

} // namespace

void SpawnExplosionSprites(const D3DXVECTOR3& position, bool depthTest, double lifetime, float halfSize,
                           double startAge)
{
    for (const explosion_sheet_t& sheet : explosion_sheets) {
        auto* sprite = hand_over("explo_16", new CBBSprite(quad_desc(position, halfSize, halfSize, 0xA0FFFFFF),
                                                           lifetime, sheet.group));
        if (!sprite)
            continue;
        sprite->anim = held_sheet(4, lifetime, 0, 16);
        sprite->alphaTween = {&TweenEnvelope, &EaseLinear, sheet.rise, sheet.fall};
        sprite->depthTest = depthTest;
        sprite->age = startAge;
    }
}

} // namespace efEffect
