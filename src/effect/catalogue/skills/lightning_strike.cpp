#include "effect/catalogue/skills/lightning_strike.h"

#include "effect/catalogue/skills/rotate_attack.h"
#include "effect/factory/factory_sounds.h"
#include "effect/lightning/thunder.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr int strike_bolts = 30;
constexpr double strike_spread = 0.8;

// A bolt running 0.2 to 0.35 s from the point to 2 scale out, bent at a third to a quarter of the
// scale off its middle; drawn over the scene.
void throw_bolt(const D3DXVECTOR3& position, float s)
{
    const double run = 0.2 + 0.15 * effect_unit();
    const float jitter = (0.1f + 0.1f * effect_unit()) * s;
    const float width = (0.03f + 0.03f * effect_unit()) * s;
    D3DXVECTOR3 out;
    const D3DXVECTOR3 end = position + *RandomDirection(&out) * (2.0f * s);
    const D3DXVECTOR3 middle = (position + end) * 0.5f;
    RandomDirection(&out);
    const D3DXVECTOR3 knee = middle + out * (s / 3.0f - s / 12.0f * effect_unit());
    CLightningRun* bolt = SpawnLightningRun("thunder_00", position, knee, end, 0.4f, width, jitter, 20, run);
    bolt->depthTest = false;
    bolt->time = -strike_spread * effect_unit_double();
}

} // namespace

void SpawnLightningStrike(const D3DXVECTOR3& position, float scale)
{
    const float s = scale;
    SpawnRingFlashPrimitives(position, 2.0f * s, 0x646464C8u, 4.0f * s, nullptr);
    new CRotateAttack(position, 0xC83232C8u, 0xC83241C8u, 0xC83232C8u, 1.3, s / 3.0f, s);
    SpawnThunderBall(position, 0.9f * s, 0.7f, true, 1.5);
    for (int i = 0; i < strike_bolts; ++i)
        throw_bolt(position, s);
    for (const char* sound : {"ef060", "ef073", "ef704", "ef810"})
        play_sound(sound);
    play_sound("ef810", 0.3);
    play_sound("ef810", 0.6);
    for (const char* sound : {"ef933", "ef153", "ef930b"})
        play_sound(sound);
}

} // namespace efEffect
