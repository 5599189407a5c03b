#pragma once
// The paper figure that pops up over a unit: it shoots up, falls back and settles a size above
// the point, standing upright and turned to the camera; 0.7 s later, while it rests, two combo
// marks, a burst of rising balls and two sounds.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// The figure's rise, fed the share of its life: up to 3 at 0.3 (along a square root), back down
// to 1 at 0.6 and resting there.
float EasePopSettle(double x);

void SpawnShikigami(const D3DXVECTOR3& position, float size);

} // namespace efEffect
