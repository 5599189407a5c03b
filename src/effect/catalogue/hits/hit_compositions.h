#pragma once
// The fixed hits the standard hit ids play: impact bursts with balls and slashes in set colours,
// and the sparks of plain weapon hits. Laid at once with nothing kept.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// Orange burst with its star and eight balls.
void SpawnImpactSmall(const D3DXVECTOR3& position, float size, float rotation);
// The small impact with twelve slashes, all waiting the start time.
void SpawnHitSlashPreset(const D3DXVECTOR3& position, float size, float rotation, double startTime);
// Pink burst stretched to twice its size, six balls and red slashes.
void SpawnImpactWide(const D3DXVECTOR3& position, float size, float rotation);
// Blue burst with its star and four balls.
void SpawnImpactBlueSmall(const D3DXVECTOR3& position, float size, float rotation);
// Blue burst with its star, eight balls and blue slashes.
void SpawnImpactCombo(const D3DXVECTOR3& position, float size, float rotation);
// Rising balls, a circle flash and red slashes.
void SpawnHitSparkA(const D3DXVECTOR3& position, float size);
// A ring of slashes, two shines and red slashes.
void SpawnHitSparkB(const D3DXVECTOR3& position, float size);
// A red ring of slashes and two shines.
void SpawnRedImpact(const D3DXVECTOR3& position, float size);

} // namespace efEffect
