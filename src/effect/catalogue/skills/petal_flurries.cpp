#include "effect/catalogue/skills/petal_flurries.h"

#include "effect/catalogue/elements/falling_petals.h"
#include "effect/catalogue/skills/knife_flurries.h"
#include "effect/catalogue/skills/rotate_blow.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/eased_spawns.h"

#include <cstdint>

namespace efEffect {
namespace {

constexpr float petal_flurry_scale = 8.0f;
constexpr int petal_flurry_strikes = 24;
constexpr double petal_flurry_interval = 0.03;
constexpr int petal_blow_clouds = 8;

// The strikes' colours, strike i taking entry i mod 4: the flashes and petals, and the slashes and
// knives.
constexpr std::uint32_t petal_flurry_bright[] = {0xF0C86496u, 0xF0643296u, 0xF0C83232u, 0xF0FFFFFFu};
constexpr std::uint32_t petal_flurry_dim[] = {0x96C86496u, 0x96643296u, 0x96C83232u, 0x96FFFFFFu};

} // namespace

void SpawnKnifeFlurry_709(const D3DXVECTOR3& position)
{
    SpawnKnifeSkill_66(position, petal_flurry_strikes, petal_flurry_scale, true, 0xC8C83232u, petal_flurry_interval);
}

void SpawnPetalBlow(const D3DXVECTOR3& position)
{
    SpawnRingFlashPrimitives(position, 22.5f, 0x64C86496u, 45.0f, nullptr);
    new CRotateBlow(position, false, 0.9, 2.0f, 6.0f);
    for (int i = 0; i < petal_blow_clouds; ++i) {
        const D3DXVECTOR3 centre = position + D3DXVECTOR3(0, 0.9f * float(i), 0);
        SpawnSakuraPetals(centre, 0.3996f, 0xF0C86496u, 14.4f, 40, centre.y - 6.0f, 1.5, 0.07 * i);
    }
    for (const char* sound : {"ef909", "ef933", "ef044", "ef703", "ef061", "ef810"})
        orvane::effect::play_sound(sound);
    orvane::effect::play_sound("ef810", 0.3);
}

void SpawnKnifeSkill_587(const D3DXVECTOR3& position)
{
    for (int i = 0; i < petal_flurry_strikes; ++i) {
        const double t = petal_flurry_interval * i;
        const std::uint32_t bright = petal_flurry_bright[i % 4];
        const D3DXVECTOR3 point =
            SpawnKnifeStrike(position, petal_flurry_scale, bright, petal_flurry_dim[i % 4], true, t);
        SpawnSakuraPetals(point + D3DXVECTOR3(0, 1.6f, 0), 0.4f, bright, 16.0f, 20, point.y - 8.0f, 2.0, t);
    }
}

} // namespace efEffect
