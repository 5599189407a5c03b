#pragma once
// Skill finishes made of other effects: the red knife flurry (709), the petal blow (586: the red
// rotate blow under eight clouds of sakura petals) and the petal flurry (587: 24 knife strikes
// round the point in four colours, each with its petals). Nothing is kept; the knives, the blow
// and the petal clouds register themselves.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// The general knife flurry: 24 strikes with slashes 0.03 s apart at scale 8 in red.
void SpawnKnifeFlurry_709(const D3DXVECTOR3& position);
// Shock rings and a flash, the red rotate blow and eight petal clouds 0.9 apart upwards, each
// 0.07 s after the one below, with their sounds.
void SpawnPetalBlow(const D3DXVECTOR3& position);
// 24 strikes with slashes 0.03 s apart at scale 8, cycling through four colours, each with a
// cloud of 20 petals over it.
void SpawnKnifeSkill_587(const D3DXVECTOR3& position);

} // namespace efEffect
