#pragma once
// What the two bombs share: the curves of their closing ground rings, the rings themselves (lying
// on the ground, turning a little and changing colour between a fifth and half of their life),
// the flash ring that opens at a fifth of the bomb's time, and the fire motes their fires throw.
#include "effect/toolkit/billboard_kinds.h"

#include <cstdint>

namespace efEffect {

// 0 below 0.2, rising straight to 1 at 0.5, then 1.
float EaseRampFifthToHalf(double x);
// √(x / 0.2) below 0.2 (0 for no progress), then 1: the ring has closed after a fifth of its life.
float EaseSqrtFifthHold(double x);

// An "s_ring0" lying on the ground 0.1 above `at` in group 5, its colour going to `colourTarget`
// (red, green, blue, alpha in 0..1) along `EaseRampFifthToHalf`, turning by 0.07π and fading in
// over its first fifth and out from 0.9; the caller moves or sizes it. Null when refused.
CPrimitive* SpawnBombRing(const D3DXVECTOR3& at, float size, std::uint32_t colour, double lifetime,
                          const D3DXVECTOR4& colourTarget);
// The flash ring at the bomb's centre: 0.7 s, opening to 1.8 times the size while it turns and
// fades from half its life.
void SpawnBombFlashRing(const D3DXVECTOR3& centre, float size, std::uint32_t colour);
// The bursting bomb's "ef063", "ef064", "ef077".
void PlayBombBurstSounds();

// A fire mote: a "ball_02" puff of `colour` thrown sideways by up to five sizes, braking and
// rising while it swells, drawn over the scene in group 5; a negative start elapsed delays it.
// Null when refused.
CBillboard* SpawnBombFireParticle(const D3DXVECTOR3& position, std::uint32_t colour, float size, double lifetime,
                                  double startElapsed);

} // namespace efEffect
