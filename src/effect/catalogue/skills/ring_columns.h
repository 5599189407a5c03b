#pragma once
// Pillars of light: a column of ten flat rings that show up one above the other while they turn,
// with glowing sparks rising through it; one column, or five thin ones round a larger one.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// Ring i at i / 10 of the height, starting 0.06 i s late.
void SpawnPrimitiveRing10(const D3DXVECTOR3& position, const char* texture, float size, float height);
// One spark from a disc of up to 1.2 times the radius scale round the axis, a fifth of the height
// up, stretching upwards as it rises by 0.8 to 1.6 times the height, `delay` seconds late.
void SpawnRisingSpark(const D3DXVECTOR3& position, float radiusScale, float height, float size, double delay);
// Ids 235, 247 and 262: the column of rings with two sparks every 0.05 s for ten steps (234's
// handler lays the same with one).
void SpawnSparkColumn_235(const D3DXVECTOR3& position, float size);
// Ids 236, 263 and 377.
void SpawnRingColumns_236(const D3DXVECTOR3& position, float size);

} // namespace efEffect
