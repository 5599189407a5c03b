#pragma once
// Small recipes at one point: the pink heart pop, the violet impact turned at a random angle and
// the violet rotating hit. Each lays its pieces at once and keeps nothing.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// A pink heart tilted below 0.2 rad either way, swelling to three times its size in 0.4 s, and a
// pink shine flash (also when the heart was refused). No sound.
void SpawnHeartPop(const D3DXVECTOR3& position, float scale);
// The blue impact at half the scale at a random angle, with its hit sound.
void SpawnImpact_431(const D3DXVECTOR3& position, float scale);
// A violet rotating hit of 0.3 s with its two sounds.
void SpawnRotateHit_432(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
