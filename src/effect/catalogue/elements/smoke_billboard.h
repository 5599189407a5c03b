#pragma once
// A puff of smoke thrown out level, braking and rising as it swells to 2.4 times its size and
// fades (in over its first 20 %, out from 60 %): the smoke of the fire bursts and of many fire
// pieces of the catalogue. Fire and forget: the particle's batch owns it.
#include "effect/toolkit/billboard.h"

#include <cstdint>

namespace efEffect {

// Its start size is 0.4 to 0.6 of `size`, its rise and throw multiples of it; the level throw
// reaches at most `driftSpeed` sizes a lifetime. A negative start time delays it. Draws its size
// and spin, then (once registered) the throw's angle, speed and brake and the rise; null when the
// particle was refused, and nothing further is drawn then.
CBillboard* SpawnSmokeBillboard(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float size,
                                bool depthTest, double startTime, float driftSpeed, std::int32_t group);
// The same puff in another texture.
CBillboard* SpawnSmokeBillboardTextured(const char* texture, const D3DXVECTOR3& position, std::uint32_t colour,
                                        double lifetime, float size, bool depthTest, double startTime,
                                        float driftSpeed, std::int32_t group);
// The same puff drawn over the scene: the depth test is off whatever is asked.
CBillboard* SpawnSmokeBillboardNoDepth(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float size,
                                       bool depthTest, double startTime, float driftSpeed, std::int32_t group);

// Twenty orange puffs on the point, each 0.8 to 1.2 of the size, drawn over the scene; the start
// time less 0.4 is each puff's (so 0.3 holds them back 0.1 s).
void SpawnSmokeCluster(const D3DXVECTOR3& position, float size, double lifetime, double startTime);

} // namespace efEffect
