#include "effect/catalogue/status/poison_spiral.h"

#include "effect/catalogue/elements/smoke_billboard.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/projectiles/flight_path.h"
#include "effect/catalogue/status/bat_poison.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_view.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr int spiral_steps = 200;
constexpr float spiral_puff_spread = 5.0f;
constexpr double spiral_puff_lifetime = 0.6;
constexpr std::uint32_t spiral_dark_puff = 0xC8000000;
constexpr std::uint32_t spiral_purple_puff = 0x78643296;

constexpr std::uint32_t spiral_dark_smoke = 0xA0000000;
constexpr std::uint32_t spiral_dark_bubbles = 0x78000000;
constexpr std::uint32_t spiral_purple_smoke = 0xA0643296;
constexpr std::uint32_t spiral_purple_bubbles = 0x78643296;
constexpr float spiral_marker_height = 0.6f;

// One puff of the spiral: the smoke billboard's puff (shot out sideways within five sizes, pulled
// back past its start and rising), drawn over the scene, started `delay` late.
void spiral_puff(const D3DXVECTOR3& position, std::uint32_t colour, float size, std::int32_t group, double delay)
{
    if (CBillboard* puff =
            SpawnSmokeBillboard(position, colour, spiral_puff_lifetime, size, false, 0.0, spiral_puff_spread, group))
        puff->age = delayed_start(delay);
}

} // namespace

void SpawnPoisonSpiral(const D3DXVECTOR3& centre, float puffSize, float radius, float sweep, double duration)
{
    // The spiral's plane (normal up) laid across the line of sight.
    const D3DXMATRIX turn = up_turned_onto(GetEffectView().forward);
    const float S = puffSize / 3.0f;
    for (int i = 0; i < spiral_steps; ++i) {
        const double step = double(i) / spiral_steps;
        const float f = float(step);
        const D3DXVECTOR3 local(radius * (1.0f - f) * std::sin(sweep * f), 0.0f,
                                radius * (1.0f - f) * std::cos(sweep * f));
        D3DXVECTOR3 q;
        D3DXVec3TransformCoord(&q, &local, &turn);
        const float z = S * effect_range_between(0.8f, 1.2f);
        const double delay = duration * step;
        spiral_puff(centre + q, spiral_dark_puff, z, 2, delay);
        spiral_puff(centre - q, spiral_dark_puff, z, 2, delay);
        spiral_puff(centre + q, spiral_purple_puff, 1.2f * z, 5, delay);
        spiral_puff(centre - q, spiral_purple_puff, 1.2f * z, 5, delay);
    }
    // The markers appear when the spiral has closed.
    (new CBatPoison(centre, S, spiral_marker_height, spiral_dark_smoke, spiral_dark_bubbles, 2))->time = delayed_start(duration);
    (new CBatPoison(centre, S, spiral_marker_height, spiral_purple_smoke, spiral_purple_bubbles, 5))->time = delayed_start(duration);
}

void SpawnDoublePoison(const D3DXVECTOR3& position, float scale)
{
    new CBatPoison(position, scale / 3.0f, spiral_marker_height, spiral_dark_smoke, spiral_dark_bubbles, 2);
    new CBatPoison(position, scale / 3.0f, spiral_marker_height, 0xA0C83232, 0x78C83232, 5);
    for (const char* sound : {"ef807z", "ef063", "ef064", "ef098", "ef103", "sb022", "sb023"})
        orvane::effect::play_sound(sound);
}

} // namespace efEffect
