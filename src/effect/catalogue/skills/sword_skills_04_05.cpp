#include "effect/catalogue/skills/sword_skills_04_05.h"

#include "effect/catalogue/elements/smoke_billboard.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/skills/rotate_attack.h"
#include "effect/catalogue/skills/smoke_rise.h"
#include "effect/catalogue/skills/light_pillar.h"
#include "effect/catalogue/skills/pillar_bands.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"
#include "effect/toolkit/effect_shapes.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double skill04_band_period = 0.1;
constexpr double skill04_smoke_period = 0.01;
constexpr std::uint32_t skill04_bands = 6;
constexpr double skill05_ring_spacing = 0.2;

// The orange pillar of light without bolts: the "beam_02" beam a quarter of the scale wide, its
// texture edge 20 / s (scale 1's for a scale of 0), and three glows growing by 1.2, depth-tested.
const light_pillar_t skill04_beam{"beam_02", 0.25f, 20.0f, 0xA0C85032u, 1.2f, 0.0f, 0.0f, nullptr, 1.0, 0.0, true};

} // namespace

CSwordSkill04::CSwordSkill04(const D3DXVECTOR3& position, float scale)
    : CCatalogueEffect(16), position(position), scale(scale)
{
    SpawnLightBeam(position, scale, skill04_beam);
    for (const char* sound : {"ef909", "ef077", "ef933", "ef931", "ef803", "ef063", "ef064", "ef072"})
        play_sound(sound);
}

bool CSwordSkill04::Update(double dt)
{
    for (std::uint32_t tick = ticks_in_frame(time, dt, skill04_band_period); tick > 0; --tick) {
        SpawnPillarBand(position, scale, 0x78C85032u, true);
        if (++bandsMade >= skill04_bands)
            return false;
    }
    for (std::uint32_t tick = ticks_in_frame(time, dt, skill04_smoke_period); tick > 0; --tick)
        LaySmoke();
    return true;
}

void CSwordSkill04::LaySmoke() const
{
    const float u = 0.8f * scale * (0.4f + 0.1f * effect_unit());
    const float phi = effect_unit() * effect_turn;
    const float rho = u / 2.0f + u / 2.0f * effect_unit();
    SpawnSmokeRise(position + D3DXVECTOR3(rho * std::cos(phi), 0.0f, rho * std::sin(phi)), 0x64C83232u, 0.4, u / 3.0f,
                   4.0f * scale, 10.0f);
}

CSwordSkill05::CSwordSkill05(const D3DXVECTOR3& position, float scale)
    : CCatalogueEffect(16), position(position), scale(scale), smokeSize(0.2f * scale)
{
}

bool CSwordSkill05::Update(double dt)
{
    const double period = 0.01 / turns;
    for (std::uint32_t tick = ticks_in_frame(time, dt, period); tick > 0; --tick) {
        const float f = float(double(ticksMade) * period / duration);
        const float r = (0.5f + 0.5f * f) * scale;
        const float alpha = turns * effect_turn * f;
        const D3DXVECTOR3 arm(r * std::sin(alpha), 0.0f, r * std::cos(alpha));
        for (const D3DXVECTOR3& at : {position + arm, position - arm})
            SpawnSmokeBillboard(at, 0xC8C85032u, 0.5, smokeSize, false, 0.0, 5.0f, 5);
        ++ticksMade;
    }
    return time < duration;
}

void SpawnSwordSkill05(const D3DXVECTOR3& position, float scale)
{
    const float s = scale;
    SpawnRingFlashPrimitives(position, 2.0f * s, 0x64C86432u, 4.0f * s, nullptr);
    new CRotateAttack(position, 0xC8C83232u, 0xC8C84132u, 0xC8C83232u, 1.3, s / 3.0f, s);
    new CSwordSkill05(position, s);
    for (int i = 0; i < 6; ++i)
        if (CEffectModel* ring = SpawnCylinderModelEx(position, 4.0f * s, 0x64969632u, 0x64C83232u, 1.0f, 0.5))
            ring->time = delayed_start(skill05_ring_spacing * i);
    for (const char* sound : {"ef060", "ef073", "ef704", "ef810"})
        play_sound(sound);
    play_sound("ef810", 0.3);
    play_sound("ef810", 0.6);
    for (const char* sound : {"ef933", "ef063", "ef064", "ef072"})
        play_sound(sound);
}

} // namespace efEffect
