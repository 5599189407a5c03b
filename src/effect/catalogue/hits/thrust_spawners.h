#pragma once
// What the thrust ids lay beside the thrust hit: a spray of white sparks, the ice thrust's shards
// and the spinning columns of light. Laid at once in group 5 with nothing kept.
#include "core/effect_request.h"
#include "effect/catalogue/hits/thrust_hit.h"

namespace efEffect {

// 24 white sparks stretching out of the position in every direction, each up to 0.2 s late.
void SpawnSparkBalls(const D3DXVECTOR3& position, float size);
// The sparks at the request's position and scale, with their two sounds.
void SpawnSparkBurst(const SEffectRequest& request);
// 24 streaks of the colour's red, green and blue (white for the colour 0), each of its own alpha,
// stretching out of the position in every direction, each up to 0.2 s late; silent.
void SpawnSparkBurst(const D3DXVECTOR3& position, std::uint32_t colour, float scale);
// Twelve ice shards flying out in the upright plane, their sounds, the sparks and the cold thrust
// along the facing (at half the scale), which it answers.
CHitThrust2* SpawnHitIceThrust(const SEffectRequest& request);
// Twenty columns 0.05 s apart, standing on a point one scale below the position and turning half
// a circle each (alternately), two glows and a sound.
void SpawnSpiralColumns(const SEffectRequest& request);

} // namespace efEffect
