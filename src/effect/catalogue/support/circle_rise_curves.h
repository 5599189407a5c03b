#pragma once
// The curves and the spiral path of the stacked circle auras: rings held and then drawn in, shrunk
// late, or pulsing twice.
#include "effect/toolkit/tween.h"

namespace efEffect {

// 1 until 0.2, falling straight to 0 at 0.6, then 0.
float EaseHoldThenFall(double t);
// 0 until 0.65, then rising straight to 1 at the end.
float EaseLateRise65(double t);
// 0 until 0.3, then rising straight to 1 at the end.
float EaseLateRise30(double t);
// 0 until 0.2; a sine arch to 0 again at 0.6; a quarter sine up to 1 at 0.8, then 1.
float EaseDoublePulse(double t);

// Around the start in the horizontal plane at radius A.x times the eased progress c and angle
// A.y + A.z c, measured from +z towards +x. B is not used.
bool TweenSpiralXZ(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                   const D3DXVECTOR3& a, const D3DXVECTOR3& b);

} // namespace efEffect
