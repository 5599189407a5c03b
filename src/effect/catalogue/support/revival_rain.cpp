#include "effect/catalogue/support/revival_rain.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/support/heal_sparkles.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_colour.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr float revival_pi = 3.1415927f;
// The pillars' textures scroll half their width a second.
constexpr float revival_pillar_scroll = 0.5f;

} // namespace

void spawn_revival_pillars(const revival_pillars_t& pillars)
{
    for (const float scroll : {revival_pillar_scroll, -revival_pillar_scroll}) {
        SBillboardDesc desc(pillars.anchor, pillars.width, 0.0f, 0.0f, pillars.colour, {0.0f, 0.01f, 1.0f, 1.0f});
        // Hanging from the anchor.
        desc.pivot = D3DXVECTOR2(0.0f, 1.0f);
        CPrimitive* pillar =
            hand_over("effect01", new CPrimitive(desc, 5, true, D3DXVECTOR3(0.0f, 1.0f, 0.0f), pillars.lifetime));
        if (!pillar)
            continue;
        pillar->faceCamera = true;
        pillar->depthTest = false;
        pillar->sizeTween = {&TweenLerp2, &EaseQuarterRoot, pillars.endSize, {}};
        pillar->uvTween = {&TweenOffset4, &EaseLinear, D3DXVECTOR4(scroll, 0.0f, scroll, 0.0f), {}};
        if (pillars.turns)
            pillar->colorTween = {&TweenLerp4, &EaseLinear, ColorToFloat4(pillars.endColour), {}};
        pillar->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
    }
}

namespace {

std::uint32_t mixed_cross_colour(const revival_cross_t& cross)
{
    const float t = effect_unit();
    const D3DXVECTOR4& from = *cross.mixFrom;
    const D3DXVECTOR4& to = *cross.mixTo;
    const auto channel = [t](float a, float b) { return rounded_unit_byte(a + (b - a) * t); };
    return (cross.colour & 0xFF000000u) | channel(from.x, to.x) << 16 | channel(from.y, to.y) << 8 |
           channel(from.z, to.z);
}

} // namespace

void spawn_revival_cross(const revival_cross_t& cross)
{
    const double lifetime = 1.2 + 0.6 * effect_unit_double();
    const float size = (0.15f + 0.15f * effect_unit()) * cross.size;
    const float turn = effect_turn * effect_unit();
    const std::uint32_t colour = cross.mixFrom && cross.mixTo ? mixed_cross_colour(cross) : cross.colour;
    const float angle = effect_turn * effect_unit();
    const float radius = cross.outer - cross.span * effect_unit();
    const D3DXVECTOR3 start(cross.centre.x + radius * std::cos(angle),
                            cross.centre.y + (5.0f + effect_unit()) * cross.drop,
                            cross.centre.z + radius * std::sin(angle));
    SBillboardDesc desc = quad_desc(start, size, size, colour);
    desc.rotation = turn;
    CBillboard* particle = hand_over("cross_00", new CBillboard(desc, lifetime, 5));
    if (!particle)
        return;
    const float fall = (5.0f + effect_unit()) * cross.drop;
    particle->positionTween = {&TweenLerp3, &EaseSquare, start - D3DXVECTOR3(0.0f, fall, 0.0f), {}};
    const float reach = 2.0f * revival_pi - revival_pi * effect_unit();
    const float sense = (effect_word() & 1u) != 0 ? -1.0f : 1.0f;
    particle->rotationTween = {&TweenLerp, &EaseLinear, turn + sense * reach, 0.0f};
    blink_heal_sparkle(*particle, float(100u + effect_word() % 100u) / 255.0f);
}

} // namespace efEffect
