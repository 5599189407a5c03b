#pragma once
// The crush barrage: a red fire storm and a frost burst at the centre, crush rocks bursting from
// the centre cell and the outer ring of a diamond of ground cells 5 units apart, lightning on its
// middle ring, eight shrinking wind swirls and a volley of sounds. Its span does not scale.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// Id 88; everything but the storm, the frost, the rings and flames of the crushes, the first swirl
// and two sounds waits 0.3 s.
void SpawnCrush_88(const D3DXVECTOR3& position);

} // namespace efEffect
