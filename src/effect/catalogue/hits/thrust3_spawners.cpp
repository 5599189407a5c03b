#include "effect/catalogue/hits/thrust3_spawners.h"

#include "core/effect_request.h"
#include "effect/catalogue/elements/sweeping_lightning.h"
#include "effect/catalogue/hits/thrust_hit.h"
#include "effect/catalogue/hits/thrust_spawners.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"

#include <cmath>

namespace efEffect {
namespace {

D3DXVECTOR3 thrust3_heading(float angle)
{
    return {std::sin(angle), 0, std::cos(angle)};
}

} // namespace

void SpawnHitThrust3_90(const D3DXVECTOR3& position, float scale, double delay, const D3DXVECTOR3& direction)
{
    auto* thrust = new CHitThrust3(position, direction, false, scale / 2);
    thrust->time = delayed_start(delay);
    orvane::effect::play_sound("ef704", delay);
    orvane::effect::play_sound("ef044", delay);
}

void SpawnHitThrust3_189(const D3DXVECTOR3& position, float scale, float angle)
{
    SpawnHitThrust3_90(position, scale, 0, thrust3_heading(angle));
}

void SpawnHitThrust3_651(const D3DXVECTOR3& position, float scale, const D3DXVECTOR3& direction)
{
    orvane::effect::spawn_ground_circles(position, 2 * scale, 0x646464C8, 4 * scale, 0x64FFFFFF, &direction);
    SpawnSparkBurst(position, 0, scale);
    new CHitThrust3(position, direction, true, scale / 2);
    for (const char* sound : {"ef704", "ef933", "ef061", "ef806"})
        orvane::effect::play_sound(sound);
}

void SpawnHitThrust3_191(const D3DXVECTOR3& position, float scale, float angle)
{
    SpawnHitThrust3_651(position, scale, thrust3_heading(angle));
}

void SpawnHitThrust3_233(const D3DXVECTOR3& position, float scale, float angle)
{
    SEffectRequest fan{};
    fan.position = position;
    fan.direction = D3DXVECTOR3(angle, 0, 0);
    fan.scale = 0.3f * scale;
    fan.param1.f = 2 * scale;
    SpawnLightningFan(fan, true);
    SpawnHitThrust3_191(position, scale, angle);
}

} // namespace efEffect
