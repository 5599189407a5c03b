#include "effect/catalogue/hits/flare_burst.h"

#include "effect/catalogue/pattern/particle_recipe.h"

namespace efEffect {

CFlareBurst::CFlareBurst(const D3DXVECTOR3& position, double lifetime, double startTime, float facing, float size)
    : CGrowingRectangleEffect(16, registration::by_holder, startTime)
{
    SBillboardDesc desc = quad_desc(position, 1.4f * size, 1.2f * size, 0xFFFFFFFFu);
    desc.pivot = {-0.6f * facing, 0};
    rectangle = make_hidden_rectangle(desc, lifetime, 5);
}

bool CFlareBurst::Update(double dt)
{
    return age_rectangle(dt);
}

} // namespace efEffect
