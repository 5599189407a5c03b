#pragma once
// The slash impacts of the sword skills: three impact bursts on a slanted line across the struck
// point in the plane facing the camera, and the same with a four-armed smoke swirl, sparks,
// shards and sounds. Laid at once; nothing is kept.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// The largest burst below the point along the slant of the angle, the smallest above it, each
// 0.025 s after the one before; the colours are the bursts' core and flash colours.
void SpawnSlashTriple(const D3DXVECTOR3& position, std::uint32_t colour, float scale, float angle,
                      std::uint32_t secondColour);
// Four smoke arms growing outwards over half a turn from 0.1 s to 0.6 s (turning one way for a
// negative cosine of the angle, the other way otherwise), then the orange slash triple with its
// sparks, shards and sounds.
void SpawnSlashSpiral(const D3DXVECTOR3& position, float scale, float angle);

} // namespace efEffect
