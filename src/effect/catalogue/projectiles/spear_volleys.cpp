#include "effect/catalogue/projectiles/spear_volleys.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/projectiles/fire_spear.h"
#include "effect/catalogue/projectiles/spear_aim.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

#include <array>
#include <cmath>
#include <numbers>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr float volley_pi = std::numbers::pi_v<float>;
// The order the volley's spears are launched in, as twice these seconds.
constexpr std::array<double, 9> volley_delays{0.4, 0.1, 0.3, 0.2, 0.0, 0.35, 0.05, 0.25, 0.15};

// The row vector turned by the y-rotation matrix of the angle.
D3DXVECTOR3 turned_about_vertical(const D3DXVECTOR3& v, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// Even weapons are spears that fire their rings and land with an impact; odd ones plain swords.
void throw_alternating(int i, const D3DXVECTOR3& from, const D3DXVECTOR3& hang, const D3DXVECTOR3& to, float scale,
                       double hangTime, double flightTime)
{
    const bool spear = i % 2 == 0;
    auto* weapon = new CFireSpear(spear ? "spear_n" : "sword_n", from, hang, to, 5.0f, spear ? scale : 0.0f,
                                  spear ? 1 : 0, 0.5, hangTime, flightTime, -1.0);
    weapon->time = delayed_start(0.01 * i);
}

} // namespace

void SpawnFireSpearVolley(const D3DXVECTOR3& thrower, const D3DXVECTOR3& target, float scale)
{
    const D3DXVECTOR3 ahead = level_spear_heading(thrower, target);
    for (int i = 0; i < 9; ++i) {
        const D3DXVECTOR3 side = turned_about_vertical(ahead, float(i) * volley_pi / 8 - volley_pi / 2);
        const D3DXVECTOR3 base = thrower - side * 6.5f;
        const D3DXVECTOR3 hang = base - ahead * 5.0f + D3DXVECTOR3(0.0f, 5.0f * (0.9f + 0.4f * effect_unit()), 0.0f);
        const double delay = 2 * volley_delays[std::size_t(i)];
        auto* spear = new CFireSpear("spear_f", thrower, hang, target, 5.0f, scale, 1, 0.5, 1.5, 0.25, 1.6 - delay);
        spear->time = delayed_start(delay);
    }
    play_sound("ef075");
    play_sound("ef109b");
}

void SpawnSpearRain(const D3DXVECTOR3& caster, float scale)
{
    for (int i = 0; i < 30; ++i) {
        const float angle = effect_turn * effect_unit();
        const float reach = 13.0f * std::sqrt(effect_unit());
        const D3DXVECTOR3 out(std::cos(angle), 0.0f, std::sin(angle));
        const D3DXVECTOR3 from = caster + D3DXVECTOR3(0.0f, 13.0f, 0.0f);
        const D3DXVECTOR3 hang = from + out * (reach + 8.0f);
        const D3DXVECTOR3 to = caster + out * (reach + 1.0f);
        throw_alternating(i, from, hang, to, scale, 1.0, 0.2);
    }
    play_sound("ef075");
    play_sound("ef109b");
    for (const char* sound : {"ef060", "ef061", "ef803"})
        play_sound(sound, 1.5);
}

void SpawnSpearBarrage(const D3DXVECTOR3& thrower, const D3DXVECTOR3& target, float scale)
{
    const D3DXVECTOR3 beyond = (thrower - target) + spear_heading(target, thrower) * 7.0f;
    for (int i = 0; i < 60; ++i) {
        const float angle = effect_turn * effect_unit();
        const float reach = 14.0f * std::sqrt(effect_unit());
        const D3DXVECTOR3 offset(std::cos(angle) * reach, 0.0f, std::sin(angle) * reach);
        const D3DXVECTOR3 raised = target + beyond + offset;
        const D3DXVECTOR3 hang = raised + D3DXVECTOR3(0.0f, 6.5f + 6.5f * effect_unit(), 0.0f);
        throw_alternating(i, thrower, hang, target + offset, scale, 1.25, 0.25);
    }
    play_sound("ef075");
    play_sound("ef109b");
    for (int j = 0; j < 2; ++j)
        for (const char* sound : {"ef060", "ef061", "ef803", "sb022"})
            play_sound(sound, 1.75 + 0.5 * j);
}

} // namespace efEffect
