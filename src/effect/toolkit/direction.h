#pragma once
// Directions of the effect catalogue, the second coordinate being up.
#include "platform/d3dx/d3dx_math.h"

// (cos a · cos b, sin a, cos a · sin b) for an elevation a and an azimuth b in radians; answers
// the vector it filled.
D3DXVECTOR3* DirectionFromAngles(D3DXVECTOR3* out, float elevation, float azimuth);
// Both angles drawn over a full turn from the effects' generator, so the directions gather
// towards the poles.
D3DXVECTOR3* RandomDirection(D3DXVECTOR3* out);
// The same with both angles drawn below a whole turn (elevation first), so neither reaches 2 pi.
D3DXVECTOR3 RandomDirectionBelowTurn();
