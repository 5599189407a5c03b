#include "effect/catalogue/elements/ice_needle2.h"

#include "effect/catalogue/elements/ice_spike.h"
#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/toolkit/easing.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

constexpr double needle2_life = 0.5;
constexpr double needle2_interval = 0.05;

float needle2_range(float lo, float hi)
{
    return lo + (hi - lo) * effect_unit();
}

} // namespace

CIceNeedle2::CIceNeedle2(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, std::uint32_t count, float scale)
    : CCatalogueEffect(5), origin(origin), direction(direction), scale(scale), count(count)
{
    assets.LoadTextures({"ice_00", "cross_00", "wind_00"});
}

bool CIceNeedle2::Update(double dt)
{
    for (std::uint32_t k = ticks_in_frame(time, dt, needle2_interval); k > 0 && made < count; --k)
        make_needle(made++);
    if (time >= needle2_life) {
        orvane::effect::play_sound("ef095");
        orvane::effect::play_sound("ef376");
    }
    return time < needle2_life + needle2_interval * (double(count) - 1);
}

void CIceNeedle2::make_needle(std::uint32_t i)
{
    const D3DXVECTOR3 place = origin + direction * (1.5f * scale * float(i)) + D3DXVECTOR3(0, 0.3f, 0);
    const double age = time - needle2_interval * double(i);
    const std::int32_t shatter = ice_shatter_strength(2 * scale);
    for (int spike = 0; spike < 2; ++spike)
        SpawnIceSpike({place, {0, 1, 0}, scale, 3 * scale, age, shatter, needle2_life, &EaseRamp25});

    SpawnIceGlow(place, 1.4f * scale, 0xA0643296, needle2_life);
    SpawnIceGlow(place, 1.4f * scale, 0xA06464C8, needle2_life);
    for (int j = 0; j < 2; ++j) {
        const float r = scale * needle2_range(2.24f, 3.36f);
        SpawnWindSwirlPair(place, 0x64FFFFFF, needle2_life, r);
        orvane::effect::spawn_late_primitive("circle_04", 0.4, place, 1.2f * r, 0x3CFFFFFF, nullptr, 0.08 * j);
    }
    orvane::effect::play_sound("ef051");
}

} // namespace efEffect
