#pragma once
// The piercing skills' thrusts: the second thrust hit with its sounds, late or at once, along a
// heading or a whole direction, with ground circles, spark bursts and, for the lightning thrust,
// the lightning fan before it. Laid at once; nothing kept.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// A red thrust of half the scale that starts `delay` seconds late, and its two sounds as late.
void SpawnHitThrust3_90(const D3DXVECTOR3& position, float scale, double delay, const D3DXVECTOR3& direction);
// The same at once, along the heading (sin a, 0, cos a).
void SpawnHitThrust3_189(const D3DXVECTOR3& position, float scale, float angle);
// Blue circles turned about the direction, white sparks and a blue thrust of half the scale along
// it, with four sounds.
void SpawnHitThrust3_651(const D3DXVECTOR3& position, float scale, const D3DXVECTOR3& direction);
// The same along the heading (sin a, 0, cos a).
void SpawnHitThrust3_191(const D3DXVECTOR3& position, float scale, float angle);
// The lightning fan and its sweep (0.3 of the scale, twice the scale long) along the heading,
// then the blue thrust of 191.
void SpawnHitThrust3_233(const D3DXVECTOR3& position, float scale, float angle);

} // namespace efEffect
