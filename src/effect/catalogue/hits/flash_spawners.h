#pragma once
// Glows, flashes, cross flares and expanding circles of an impact: each call lays its particles
// at once in group 5 and keeps nothing. A start time keeps every particle waiting that long.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// Full at 0.3 of the lifetime along a fourth root, then held: the cross flare's shrink.
float EaseQuickRoot4(double t);

// Two "shine_00" glows and a "ball_03" core in the base colour's red, green and blue, each
// turning to the end colour (alpha included) over the lifetime.
void SpawnShineFlash(const D3DXVECTOR3& position, std::uint32_t baseColour, float size, std::uint32_t endColour,
                     double lifetime, double startTime);
// The common shine of the hits: orange fading to a transparent red in 0.2 s.
void spawn_orange_shine(const D3DXVECTOR3& position, float size, double startTime);
// Two "ball_02" glows and a "hit1" growing to 0.4, 0.9 and 1.2 times the size in 0.2 s.
void SpawnImpactFlash(const D3DXVECTOR3& position, std::uint32_t colour, float size, double startTime);
// Three "cross_01" flares 0.1 s apart shrinking from six times the size, with their sounds.
void SpawnCrossFlash(const D3DXVECTOR3& position, float size);
// Two shine flashes sized by the factor, then `count` pairs of "circle_11" and "circle_30"
// rings, each pair 0.05 s after the one before.
void SpawnCircleFlash(const D3DXVECTOR3& position, std::uint32_t colour, float size, std::int32_t count, float factor,
                      double startTime);
// Two "circle_11" rings, the second 0.05 s late.
void SpawnCircleFlashPair(const D3DXVECTOR3& position, std::uint32_t colour, float size, double startTime);

} // namespace efEffect
