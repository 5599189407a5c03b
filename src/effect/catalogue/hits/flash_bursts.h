#pragma once
// The secondary bursts of the sword flashes: spark arcs thrown in every direction, a smoke swirl
// growing out in the plane facing the camera, and ice shards flying out in the upright x-y plane.
// All in group 5, drawn over the scene.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// Thirty "thunder_04" runs out to twice the size, each starting within 0.3 s after the delay less
// the lead (never before now).
void SpawnSparkArcs(const D3DXVECTOR3& position, float size, double delay, double lead);
// Four arms of smoke puffs sweeping half a turn out to the radius over 0.5 s after the delay,
// turning the way the stroke at the angle (radians) runs on screen.
void SpawnSlashSwirl(const D3DXVECTOR3& position, std::uint32_t colour, float size, float angle, float radius,
                     double delay);
// Twelve "ice_01" shards, each starting within 0.2 s after the delay.
void SpawnIceShards(const D3DXVECTOR3& position, float size, double delay);

} // namespace efEffect
