#include "effect/catalogue/elements/glaciation.h"

#include "effect/catalogue/elements/ice_crystal.h"
#include "effect/catalogue/elements/ice_spike.h"
#include "effect/catalogue/pattern/catalogue_curves.h"
#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/screen_rects.h"
#include "effect/catalogue/support/heal_cross.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr std::int32_t glaciation_group = 5;
constexpr double glaciation_wind_tick = 0.1;
constexpr double glaciation_wind_until = 0.6;
constexpr double glaciation_crystal_tick = 0.01;
// The effect outlives its crystals by the time their shards take to fly.
constexpr double glaciation_afterlife = 1.9;
constexpr std::uint32_t glaciation_shatter_bit = 1;
constexpr float glaciation_pi = 3.1415927f;
// Just below 1, so that a drawn angle never reaches a full turn.
constexpr float glaciation_below_one = 0.99999994f;

float glaciation_draw(float lo, float hi)
{
    return orvane::random_range(orvane::effect_random(), lo, hi);
}

// Rings of directions around the vertical, by degrees: elevation, count, first azimuth, step.
struct glaciation_ring_t {
    float elevation;
    int count;
    float first;
    float step;
};

std::array<D3DXVECTOR3, 25> glaciation_directions()
{
    constexpr glaciation_ring_t rings[] = {{67.5f, 3, 0, 120}, {45, 6, 60, 60}, {22.5f, 9, 30, 40}, {0, 6, 20, 60}};
    constexpr float degree = glaciation_pi / 180.0f;
    std::array<D3DXVECTOR3, 25> directions{};
    directions[0] = D3DXVECTOR3(0, 1, 0);
    std::size_t next = 1;
    for (const glaciation_ring_t& ring : rings)
        for (int k = 0; k < ring.count; ++k)
            DirectionFromAngles(&directions[next++], ring.elevation * degree, (ring.first + ring.step * k) * degree);
    return directions;
}

} // namespace

const std::array<D3DXVECTOR3, 25> kHemisphereDirections = glaciation_directions();

CGlaciation::CGlaciation(const D3DXVECTOR3& centre, double duration, double delay, float size)
    : CCatalogueEffect(glaciation_group, registration::self, delayed_start(delay)),
      duration(duration),
      centre(centre),
      size(size)
{
    if (size >= 1.0f) {
        rectangle = make_hidden_rectangle(quad_desc(centre, 100, 100, 0xFFFFFFFFu), duration, glaciation_group);
    } else {
        SBillboardDesc desc = quad_desc(centre, 0, 0, 0xFFFFFFFFu);
        desc.pivot = {0, 1};
        rectangle = make_hidden_rectangle(desc, duration, glaciation_group);
        rectangle->sizeTween = {&TweenLerp2, &EaseSqrtHold15, D3DXVECTOR2(12 * size, 12 * size), {}};
    }
    assets.LoadTextures({"ice_00", "cross_00", "wind_00"});
    play_sound("ef376", delay);
    play_sound("ef051", delay);
}

bool CGlaciation::Update(double dt)
{
    if (!rectangle)
        return false;
    // The rectangle is kept after its lifetime: it is reported only until the duration.
    step_owned_particle(*rectangle, dt, updateMask);

    if (time - dt < glaciation_wind_until) {
        const std::uint32_t gusts = ticks_in_frame(time, dt, glaciation_wind_tick);
        for (std::uint32_t k = 0; k < gusts; ++k)
            blow_wind();
    }
    if (crystalsMade < kHemisphereDirections.size()) {
        const std::uint32_t ticks = ticks_in_frame(time, dt, glaciation_crystal_tick);
        for (std::uint32_t k = 0; k < ticks && crystalsMade < kHemisphereDirections.size(); ++k)
            grow_crystal();
    }
    // The crystals' lives end now, and they shatter by themselves; the sound comes only from a
    // full cluster.
    if (moments.due(glaciation_shatter_bit, time, duration) && crystalsMade == kHemisphereDirections.size()) {
        play_sound("ef095");
        play_sound("ef376");
        play_sound("ef806");
        play_sound("ef803");
    }
    return time < duration + glaciation_afterlife;
}

void CGlaciation::blow_wind() const
{
    const double lifetime = 0.7 + 0.2 * double(effect_unit());
    const float height = 23.8f * size * (0.8f + 0.4f * effect_unit());
    SpawnWindSwirlPair(centre, 0xC8FFFFFF, lifetime, height);
}

void CGlaciation::grow_crystal()
{
    const D3DXVECTOR3& direction = kHemisphereDirections[crystalsMade++];
    const double life = duration - time;
    const float width = 3.0f * size * (0.8f + 0.4f * effect_unit());
    // Twice as tall upright as level.
    const float height = 12.0f * size * (1.0f + std::asin(direction.y) / (glaciation_pi / 2.0f));
    if (SpawnIceCrystal(centre, direction, width, height, life, size)) {
        for (const std::uint32_t colour : {0xA0643296u, 0xA06464C8u}) {
            const float along = height * std::sqrt(glaciation_draw(0, glaciation_below_one));
            SpawnIceGlow(centre + direction * along, 0.8f * width, colour, life);
        }
    }
    const double lifetime = 1.5 + 0.7 * double(effect_unit());
    const float azimuth = effect_turn * glaciation_draw(0, glaciation_below_one);
    const float elevation = effect_turn * glaciation_draw(0, glaciation_below_one);
    D3DXVECTOR3 scatter;
    DirectionFromAngles(&scatter, elevation, azimuth);
    const float reach = std::sqrt(glaciation_draw(0, glaciation_below_one)) * 8.5f * size;
    const float distance = reach * (1.0f + 0.5f * effect_unit());
    const float crossSize = (2.0f + 2.0f * effect_unit()) * size;
    SpawnHealCross(centre + D3DXVECTOR3(0, 8.5f * size, 0) + scatter * distance, 0xFF6464C8, lifetime, crossSize,
                   glaciation_pi / 4.0f, 0.0);
}

void CGlaciation::CollectScreenRects(std::vector<effect_screen_rect_t>& rects)
{
    if (time < duration)
        append_screen_rect(rects, rectangle.get(), rect_form::unchanged);
}

CGlaciation* SpawnGlaciation_146(const SEffectRequest& request)
{
    return new CGlaciation(request.position + D3DXVECTOR3(0, 0, -1), 1.3, 0.0, request.scale);
}

} // namespace efEffect
