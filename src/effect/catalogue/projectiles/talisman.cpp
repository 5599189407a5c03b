#include "effect/catalogue/projectiles/talisman.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/projectiles/flight_draw.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_assets.h"

#include <algorithm>

namespace efEffect {
namespace {

constexpr std::int32_t talisman_layer = 2;
constexpr std::int32_t talisman_group = 2;
constexpr std::int32_t talisman_append = 3;
constexpr float talisman_aspect = 0.33536586f;

owned_particle_t make_talisman(talisman_pose pose, float size, float rotation, std::uint32_t colour,
                               const D3DXVECTOR3& start, double lifetime)
{
    SBillboardDesc desc = quad_desc(start, talisman_aspect * size, size, colour);
    desc.rotation = rotation;
    owned_particle_t talisman;
    if (pose == talisman_pose::flat)
        talisman = std::make_unique<CPrimitive>(desc, talisman_group, false, D3DXVECTOR3(0, 1, 0), lifetime);
    else
        talisman = std::make_unique<CBillboard>(desc, lifetime, talisman_group);
    load_effect_texture(talisman->texture, "fuda");
    talisman->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.95f};
    return talisman;
}

} // namespace

CTalisman::CTalisman(talisman_pose pose, float size, float rotation, std::uint32_t colour, const D3DXVECTOR3& start,
                     double totalTime)
    : CCatalogueEffect(talisman_layer, registration::by_holder),
      talisman(make_talisman(pose, size, rotation, colour, start, totalTime))
{
    Register(talisman_append);
}

void CTalisman::advance(double dt, const D3DXVECTOR3& at, float turn)
{
    step_owned_particle(*talisman, dt, updateMask);
    talisman->current.position = at;
    talisman->current.rotation = turn;
}

bool CTalisman::Draw()
{
    draw_kept_unlit(talisman.get());
    return true;
}

double talisman_share(double t, double whole)
{
    return whole > 0.0 ? std::min(1.0, t / whole) : 1.0;
}

} // namespace efEffect
