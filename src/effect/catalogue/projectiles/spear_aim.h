#pragma once
// Where a thrown weapon heads: the unit direction between two points, or +z when they coincide, so
// that a thrower standing on its target never turns a zero-length direction into numbers that are
// not numbers.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// From one point to the other in full 3D.
D3DXVECTOR3 spear_heading(const D3DXVECTOR3& from, const D3DXVECTOR3& to);
// The same with the vertical left out (also +z for a target straight above or below).
D3DXVECTOR3 level_spear_heading(const D3DXVECTOR3& from, const D3DXVECTOR3& to);

// The hang point of a single throw: 5.75 units behind the thrower and 4.5 to 6.5 above it (one
// draw).
D3DXVECTOR3 spear_hang_point(const D3DXVECTOR3& thrower, const D3DXVECTOR3& target);

} // namespace efEffect
