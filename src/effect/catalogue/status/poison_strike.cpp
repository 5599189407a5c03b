#include "effect/catalogue/status/poison_strike.h"

#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/skills/slash_impacts.h"
#include "effect/catalogue/status/bat_poison.h"
#include "effect/factory/factory_sounds.h"

namespace efEffect {

void SpawnPoisonStrike(const D3DXVECTOR3& position, float scale)
{
    const float h = 1.4f * scale;
    const D3DXVECTOR3 strike = position + D3DXVECTOR3(0.0f, h, 0.0f);
    SpawnSlashTriple(strike, 0x8C64FA14, h, 3.9269910f, 0xC864FA14);
    SpawnBallPrimitives(strike, 0x8C32C832, 0.15f, 1.1f * h, 8, 0.6, 0.025);
    SpawnHitShards(strike, 0xF0145014, 1.2f * h, 12, 0.5f, 0.8, 0.025);
    orvane::effect::play_sound("sb020");
    orvane::effect::play_sound("sb023");
    SpawnPoisonCloud(position, scale);
}

} // namespace efEffect
