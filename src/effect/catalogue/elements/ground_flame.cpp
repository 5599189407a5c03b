#include "effect/catalogue/elements/ground_flame.h"

#include "effect/catalogue/elements/flame.h"
#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/screen_rects.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr double column_lifetime = 0.8;
constexpr double column_period = 0.1;
constexpr std::int32_t column_group = 5;
constexpr std::uint32_t upper_colour = 0xC8C85032;
// The upper variant's columns are this much wider and higher.
constexpr float upper_growth = 1.2f;

} // namespace

CGroundFlame::CGroundFlame(const D3DXVECTOR3& position, float step, float scale, std::uint32_t colour,
                           std::uint32_t count, bool upper, double startTime)
    : CCatalogueEffect(column_group, registration::by_holder, startTime),
      position(position),
      step(step),
      scale(scale),
      colour(colour),
      count(count),
      upper(upper)
{
}

bool CGroundFlame::Update(double dt)
{
    // With no column to make there is nothing to wait for (the last column's end would come
    // before the first).
    if (count == 0)
        return false;
    age_owned_particles(rectangles, dt, updateMask);
    for (std::uint32_t tick = ticks_in_frame(time, dt, column_period); tick > 0 && index < count; --tick)
        make_column();
    // Together with the last column's rectangle.
    return time < double(count - 1) * column_period + column_lifetime;
}

void CGroundFlame::make_column()
{
    const D3DXVECTOR3 p(position.x + 1.5f * scale * step * float(index), position.y + 0.3f, position.z);
    const float m = upper ? upper_growth : 1.0f;
    SBillboardDesc desc = quad_desc(p, scale, 0.0f, 0xFFFFFFFF);
    desc.pivot = {0.0f, 1.0f};
    owned_particle_t rectangle = make_hidden_rectangle(desc, column_lifetime, column_group);
    rectangle->sizeTween = {&TweenLerp2, &EaseRamp25, {m * scale, 1.5f * m * scale}, {}};
    // As old as if it had been made at its own tick.
    rectangle->age = time - double(index) * column_period;
    rectangles.push_back(std::move(rectangle));

    new CFlame(0.4, 0.4, 0.03, p, 1.5f * scale, 3.0f * scale, colour);
    orvane::effect::play_sound("ef064");
    for (int pair = 0; pair < 2; ++pair) {
        const float w = 2.8f * scale * (0.8f + 0.4f * effect_unit());
        SpawnWindSwirl(p, colour, column_lifetime, 0.4f * w, w, column_group);
        SpawnWindSwirl(p, colour, column_lifetime, 0.2f * w, 0.7f * w, column_group);
    }
    if (upper)
        orvane::effect::catalogue().CUpper(p, upper_colour, 1.0f, false, column_group, upper_growth * scale);
    ++index;
    if (index == count && upper)
        orvane::effect::play_sound("ef063");
}

void CGroundFlame::CollectScreenRects(std::vector<effect_screen_rect_t>& rects)
{
    for (const owned_particle_t& rectangle : rectangles)
        append_screen_rect(rects, rectangle.get(), rect_form::unchanged);
}

CGroundFlame* SpawnGroundFlame(const SEffectRequest& request, std::uint32_t colour, bool upper)
{
    const float value = std::trunc(request.param1.f);
    // A value beyond the 32-bit counts (or not a number) makes no column rather than an undefined
    // conversion.
    const bool countable = std::fabs(value) < 4294967296.0f;
    const auto count = countable ? std::uint32_t(std::fabs(value)) : 0u;
    const float step = value < 0.0f ? -request.direction.x : request.direction.x;
    return new CGroundFlame(request.position, step, request.scale, colour, count, upper, request.startTime);
}

} // namespace efEffect
