#pragma once
// The poison spiral: dark and purple puffs wound in two arms from a radius to the unit in the plane
// facing the camera, leaving a dark and a purple poison marker once it has closed; and the plain
// pair of markers.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// 200 steps from `radius` at angle 0 to the centre at angle `sweep`, laid out over `duration`;
// the markers wait until it has closed. `puffSize` is three times the markers' size.
void SpawnPoisonSpiral(const D3DXVECTOR3& centre, float puffSize, float radius, float sweep, double duration);

// The dark and the red marker together, with their seven sounds.
void SpawnDoublePoison(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
