#pragma once
// The common arrows: three straight shots over the midpoint with their muzzle flashes, and three
// arched shots over the midpoint lifted by a height. Each builds one registered `CArrow`.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

class CArrow;

// Shot levels 1 to 3 with their beam widths and spark sizes; the muzzle's "hit1" flashes, its
// "circle_11" pair (0.08 s apart) and its "circle_04" ring, in world units whatever the size.
CArrow* SpawnArrowShot1(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size, bool blue, double flightTime);
CArrow* SpawnArrowShot2(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size, bool blue, double flightTime);
CArrow* SpawnArrowShot3(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size, bool blue, double flightTime);

// Orange arcs of hit levels 1 to 3 (the third with sparks and rings).
CArrow* SpawnArrowArc1(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float lift, float size,
                       double flightTime);
CArrow* SpawnArrowArc2(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float lift, float size,
                       double flightTime);
CArrow* SpawnArrowArc3(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float lift, float size,
                       double flightTime);

} // namespace efEffect
