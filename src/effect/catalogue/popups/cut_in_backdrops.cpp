#include "effect/catalogue/popups/cut_in_backdrops.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_assets.h"

#include <cmath>
#include <memory>

namespace efEffect {
namespace {

constexpr std::int32_t cut_in_plane_group = 5;
// The first three segments of the sweep.
constexpr double cut_in_plane_lifetime = 17.0 / 15.0;
constexpr float cut_in_plane_reach = 0.6f;
constexpr float cut_in_quarter_turn = 1.5707964f;
constexpr float cut_in_backdrop_depth = 5.0f;

struct cut_in_backdrop_row_t {
    std::uint32_t colour;
    D3DXVECTOR4 uv;
    double startAge;
    float fadeInEnd;
    // The texture scrolls along v by this times the age squared.
    float scroll;
};

const cut_in_backdrop_row_t cut_in_backdrop_rows[2] = {
    {0xC8FFFFFF, {0, 0, 2.0f, 1.0f}, 0.0, 0.25f, 1.0f},
    {0x64FFFFFF, {0, 0, 1.5f, 1.0f}, 0.1, 0.5f, 1.5f},
};

void fade_in_and_out(CBillboard& plane, float fadeInEnd)
{
    plane.alphaTween = {TweenEnvelope, EaseLinear, fadeInEnd, 0.75f};
}

} // namespace

float cut_in_backdrop_rotation(const D3DXVECTOR3& exit)
{
    return std::atan2(exit.y, exit.x) + cut_in_quarter_turn;
}

owned_particle_t make_cut_in_backdrop(int which, const D3DXVECTOR2& centre, float diagonal, float rotation)
{
    const cut_in_backdrop_row_t& row = cut_in_backdrop_rows[which];
    const float half = cut_in_plane_reach * diagonal;
    SBillboardDesc desc(D3DXVECTOR3(centre.x, centre.y, cut_in_backdrop_depth), half, half, rotation, row.colour, row.uv);
    auto plane = std::make_unique<C2DPlane>(desc, cut_in_plane_lifetime, cut_in_plane_group);
    plane->age = row.startAge;
    load_effect_texture(plane->texture, "cutin");
    fade_in_and_out(*plane, row.fadeInEnd);
    plane->uvTween = {TweenOffset4, EaseSquare, D3DXVECTOR4(0, row.scroll, 0, row.scroll), {}};
    return plane;
}

void spawn_cut_in_glow(const D3DXVECTOR2& centre, float diagonal, float rotation)
{
    const float half = cut_in_plane_reach * diagonal;
    SBillboardDesc desc(D3DXVECTOR3(centre.x, centre.y, 0.0f), half, half, rotation + cut_in_quarter_turn, 0x80FFFFFF,
                        {0.1f, 0.6f, 0.4f, 1.4f});
    if (C2DPlane* glow = hand_over("effect06", new C2DPlane(desc, cut_in_plane_lifetime, cut_in_plane_group)))
        fade_in_and_out(*glow, 0.25f);
}

} // namespace efEffect
