#pragma once
// The standard weapon hits of the hit band laid at once from a request: the plain hit (ground
// rings, smoke, white spark balls), the same with its sparks swung further, the stone hit, the row
// of smoke rings, the thunder hit and the thunder strike with its chain of twinkles. The request's
// position, scale, facing (first direction float), first and second parameters and start time
// are read as each says.
#include "core/effect_request.h"
#include "effect/catalogue/elements/sweeping_lightning.h"

namespace efEffect {

// Two ground rings, a smoke ring and twelve white spark balls swung by the facing, and two sounds.
void SpawnHitBasic(const SEffectRequest& request);
// The plain hit without its smoke ring, its sparks swung more than four times as far.
void SpawnHitRingSparks(const SEffectRequest& request);
// Twelve stone chips flying up and out, a smoke ring and three sounds.
void SpawnHitStone(const SEffectRequest& request);
// Four smoke rings along the facing sized by the first parameter, two units down, and twelve spark
// balls on an upright disc.
void SpawnHitSmokeRow(const SEffectRequest& request);
// A flash and bolts fanning up beside the blow and three bolts rising the first parameter's height,
// all the second parameter's seconds late, then the plain hit at once.
void SpawnHitThunder(const SEffectRequest& request);
// The smoke row, a flash, two pairs of rings facing the camera, a twinkle every three units of
// the first parameter along the strike, and the registered sweeping lightning, which it answers.
CLightningVolt* SpawnHitThunderVolt(const SEffectRequest& request);

} // namespace efEffect
