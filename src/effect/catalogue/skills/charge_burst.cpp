#include "effect/catalogue/skills/charge_burst.h"

#include "effect/catalogue/hits/rotate_hit.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

#include <numbers>

namespace efEffect {
namespace {

constexpr float charge_band_widening = 1.2f;
constexpr float charge_band_turn = 0.3f * std::numbers::pi_v<float>;
const D3DXVECTOR3 charge_floor_up(0, 1, 0);

void delay_particle(CBillboard* particle, double delay)
{
    if (particle)
        particle->age = delayed_start(delay);
}

void charge_wind_ring(const D3DXVECTOR3& feet, float scale, int k)
{
    const std::uint32_t flicker = effect_word() % 50u;
    const double lifetime = 0.35 + 0.15 * effect_unit_double();
    const float endSize = (0.8f + 0.9f * effect_unit()) * scale;
    const float rotation = effect_turn * effect_unit();
    const std::uint32_t colour = (100u + flicker) << 24 | 0xFFFFFFu;
    delay_particle(SpawnWindRing(feet, &charge_floor_up, rotation, colour, 1.0f, endSize, lifetime), 0.025 * k);
}

} // namespace

void SpawnChargeBurst(const D3DXVECTOR3& feet, float height, float scale)
{
    const float s = scale;
    const D3DXVECTOR3 point = feet + D3DXVECTOR3(0.0f, height, 0.0f);
    for (const std::uint32_t colour : {0x78FFFFFFu, 0x78C86432u})
        new CConcentrate(point, 6 * s, 0.2f, colour, 5, 0.15, 0.005);
    for (const double delay : {0.0, 0.08, 0.16})
        delay_particle(SpawnPrimitiveEaseSqrt("circle_11", 0.4, point, 3.75f * s, 0x64C86432, nullptr), delay);
    for (const double delay : {0.0, 0.08})
        delay_particle(SpawnPrimitiveEaseSqrt("circle_04", 0.4, point, 7.5f * s, 0x64FFFFFF, nullptr), delay);
    for (int i = 0; i < 3; ++i)
        if (CEffectModel* ring = SpawnCylinderModelEx(point + D3DXVECTOR3(0.0f, 0.1f, 0.0f), 8 * s / 3, 0x64DC4B4B,
                                                      0x64964B64, 0.3f, 0.5))
            ring->time = delayed_start(0.05 * i);
    SpawnRotateFunnel(feet, 0xC8C83232, s, charge_band_widening, charge_band_turn);
    SpawnRotateFunnel(feet, 0xC8C83232, s, charge_band_widening, -charge_band_turn);
    for (int k = 0; k < 10; ++k)
        charge_wind_ring(feet, s, k);
    for (const char* sound : {"ef044", "ef061", "ef703", "ef908", "ef933"})
        orvane::effect::play_sound(sound);
}

} // namespace efEffect
