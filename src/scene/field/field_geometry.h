#pragma once
// Geometric questions about the field: the picking ray through a pixel, a point in a triangle
// of the ground plane, the closest points of two lines and the compass angle of a vector.
#include "platform/d3dx/d3dx_math.h"

namespace orvane::scene {

// The ray through the pixel (x, y) of the rectangle (its width and height only; the back buffer
// without one) in the object space of the device layer's world and view: 1, or 0 with the
// outputs untouched when world x view has no inverse.
int ScreenToRay(float x, float y, const RECT* rectangle, D3DXVECTOR3* origin, D3DXVECTOR3* direction);
// Whether p lies in the triangle a, b, c seen from above (y ignored); the edges count as inside.
bool IsPointInTriangleXZ(const D3DXVECTOR3& p, const D3DXVECTOR3& a, const D3DXVECTOR3& b, const D3DXVECTOR3& c);
// The points p1 + s (p2 - p1) and q1 + t (q2 - q1) nearest each other: 1, or 0 for parallel
// lines (the point of the first line nearest q1, and the point of the second nearest p1).
int ClosestPointsOnLines(D3DXVECTOR3* on_first, D3DXVECTOR3* on_second, float* s, float* t, const D3DXVECTOR3& p1,
                         const D3DXVECTOR3& p2, const D3DXVECTOR3& q1, const D3DXVECTOR3& q2);
// The angle of the vector in the x-z plane, from +x toward +z, in [0, 2 pi).
double YawOfVector(const D3DXVECTOR3& v);

} // namespace orvane::scene
