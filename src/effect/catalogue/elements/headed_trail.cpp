#include "effect/catalogue/elements/headed_trail.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/easing.h"
#include "effect/toolkit/effect_assets.h"

#include <algorithm>

namespace efEffect {

std::unique_ptr<CEffectBeam> make_headed_trail(const headed_trail_t& trail)
{
    auto beam = std::make_unique<CEffectBeam>(0x96FFFFFFu, trail.fadeAlpha, trail.width, -20.0f, trail.pointLifetime);
    beam->flags |= effect_owner_held;
    load_effect_texture(beam->texture, trail.strip);
    beam->texULeft = trail.uLeft;
    beam->texURight = trail.uRight;
    beam->depthTest = false;
    beam->Unregister();
    for (const char* texture : {"shine_00", "ball_02"}) {
        auto head = std::make_unique<CBillboard>(
            quad_desc(trail.start, trail.headSize, trail.headSize, trail.headColour), trail.headLifetime, 5);
        load_effect_texture(head->texture, texture);
        head->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.8f};
        head->depthTest = false;
        beam->AddChild(head.release());
    }
    return beam;
}

bool headed_trail_finished(const CEffectBeam& trail)
{
    return trail.finished &&
           std::none_of(trail.children.begin(), trail.children.end(), [](const CBillboard* c) { return c; });
}

} // namespace efEffect
