#pragma once
// The presets that combine skill hit 10 with ground rings, and the column-and-shock-ring impact
// drawn without it.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// Two widening rings and one upward skill hit of a tenth of the size, all after the delay.
void SpawnSkillHit10_181(const D3DXVECTOR3& position, float size, double delay);
// Six smaller hits on a circle of the size 0.3 s after a central one, with rings and sounds.
void SpawnSkillHit10_224(const D3DXVECTOR3& position, float size);
// A central hit and three pairs of shrinking hits 5, 10 and 15 units to either side, 0.15 s apart.
void SpawnSkillHit10_433(const D3DXVECTOR3& position, float size);
// Two waves of three columns settling into drums over ground discs, two shock rings and smoke.
void SpawnSkillHitColumn_180(const D3DXVECTOR3& position, float size);

} // namespace efEffect
