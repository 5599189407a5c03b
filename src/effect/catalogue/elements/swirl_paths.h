#pragma once
// Two position kinds of the whirling effects, set in a particle's position slot like the toolkit's
// own interpolators.
#include "effect/toolkit/tween.h"

namespace efEffect {

// A level circle about the start position that drifts along x: (angle, travel, radius) eased from
// A to B gives the start + (radius · cos angle + travel, 0, radius · sin angle).
bool TweenTornadoOrbit(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                       const D3DXVECTOR3& a, const D3DXVECTOR3& b);

// A spiral into the start position, two turns while it rises: with c the eased progress and A =
// (start angle, start radius, rise), the radius A.y · (1 - c^(1/4)), the angle A.x + 4π · c² and
// the height A.z · c³. B is not read.
bool TweenVortex(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                 const D3DXVECTOR3& a, const D3DXVECTOR3& b);

// A climb one and a half turns round the start position: with f the eased progress squared and
// A = (start angle, radius, height), the angle A.x + 3π · f and the start + (A.y · sin angle,
// A.z · f, A.y · cos angle). B is not read.
bool TweenSpiralRise(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                     const D3DXVECTOR3& a, const D3DXVECTOR3& b);

} // namespace efEffect
