#include "effect/catalogue/elements/growing_rectangle.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/screen_rects.h"

namespace efEffect {
namespace {

// Size: Tween2(root16) to the half size, nearly full in the first frames.
void grow_to(CBillboard& particle, float halfSize)
{
    particle.sizeTween = {&TweenLerp2, &EaseSixteenthRoot, D3DXVECTOR2(halfSize, halfSize), {}};
}

} // namespace

void CGrowingRectangleEffect::CollectScreenRects(std::vector<effect_screen_rect_t>& rects)
{
    append_screen_rect(rects, rectangle.get(), rect_form::unchanged);
}

void CGrowingRectangleEffect::grow_rectangle(const D3DXVECTOR3& position, float halfSize, double lifetime)
{
    rectangle = make_hidden_rectangle(quad_desc(position, 0, 0, 0xFFFFFFFFu), lifetime, 5);
    grow_to(*rectangle, halfSize);
}

bool CGrowingRectangleEffect::age_rectangle(double dt)
{
    return age_owned_particle(rectangle, dt, updateMask);
}

CBillboard* SpawnGrowingRing(const char* texture, const D3DXVECTOR3& position, std::uint32_t colour, float halfSize,
                             double lifetime, std::int32_t group)
{
    CBillboard* ring = hand_over(texture, new CBillboard(quad_desc(position, 0, 0, colour), lifetime, group));
    if (!ring)
        return nullptr;
    grow_to(*ring, halfSize);
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.8f};
    ring->depthTest = false;
    return ring;
}

} // namespace efEffect
