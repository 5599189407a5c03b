#include "effect/catalogue/elements/ice_orb.h"

#include "effect/catalogue/elements/ice_crystal.h"
#include "effect/catalogue/support/heal_cross.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double ice_orb_lifetime = 1.0;
constexpr double ice_orb_glow_lifetime = 1.3;
// Glows and crosses come a moment after the balls.
constexpr double ice_orb_trimmings_delay = 0.1;
constexpr float ice_orb_cross_turn = 0.7853982f;

void spawn_ice_orb_ball(const D3DXVECTOR3& position, float scale)
{
    const float spin = effect_turn * effect_unit();
    const float width = (0.9f + 0.2f * effect_unit()) * scale;
    const float height = (0.9f + 0.2f * effect_unit()) * scale;
    ice_spike_t ball = GlaciationCrystal(position, D3DXVECTOR3(0, 1, 0), width, height, ice_orb_lifetime,
                                         ice_shatter_strength(2.0f * scale));
    ball.startsFlat = false;
    ball.spin = spin;
    ball.uvWindow = {0, 0, 3, 3};
    ball.segments = 5;
    ball.rings = 5;
    ball.farAlpha = 255;
    ball.uvCreep = false;
    ball.aimAxis = false;
    SpawnIceSpike(ball);
}

} // namespace

void SpawnIceOrb(const D3DXVECTOR3& position, float scale)
{
    for (int pass = 0; pass < 2; ++pass) {
        spawn_ice_orb_ball(position, scale);
        for (const std::uint32_t colour : {0xA0643296u, 0xA03232C8u}) {
            const D3DXVECTOR3 direction = RandomDirectionBelowTurn();
            const float distance = scale * std::sqrt(effect_unit());
            SpawnIceGlow(position + direction * distance, 0.5f * scale, colour, ice_orb_glow_lifetime,
                         ice_orb_trimmings_delay);
        }
        for (int k = 0; k < 2; ++k) {
            const D3DXVECTOR3 direction = RandomDirectionBelowTurn();
            const float distance = 1.5f * scale * std::sqrt(effect_unit());
            SpawnHealCross(position + direction * distance, 0xFF6464C8, ice_orb_glow_lifetime,
                           (0.5f + 0.5f * effect_unit()) * scale, ice_orb_cross_turn, ice_orb_trimmings_delay);
        }
    }
    play_sound("ef051", ice_orb_trimmings_delay);
    play_sound("ef095", ice_orb_lifetime);
}

} // namespace efEffect
