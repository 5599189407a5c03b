#pragma once
// Blood of a hit: twelve splats from the 4 x 4 "blood_00" sheet (rows of four splat stages)
// thrown off the point in group 2, laid at once with nothing kept.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// Every fourth splat plays the second row of the sheet, the others the last row.
void SpawnBloodSplash(const D3DXVECTOR3& position, float size);
// Rows alternating splat by splat, then one large splat of the first row on the point itself.
void SpawnBloodSpray(const D3DXVECTOR3& position, float size);

} // namespace efEffect
