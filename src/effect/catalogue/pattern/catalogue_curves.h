#pragma once
// The growth curves and channel functions the catalogue's families share beside the engine's own.
#include "effect/toolkit/tween.h"

namespace efEffect {

// √(t / 0.15) up to 15 % of the life, then held at 1: a mark or a crystal shoots up to full size
// early and stays there.
float EaseSqrtHold15(double t);

// Two floats that reach A at the fraction B.x of the lifetime and hold it there: start +
// (A - start) * min(1, ease(time / (B.x * duration))). B.y is not read. A hold fraction or
// lifetime of 0 or below reaches A at once.
bool ApplyLerpHold2(D3DXVECTOR2& out, const D3DXVECTOR2& start, double time, double duration, EaseFunction ease,
                    const D3DXVECTOR2& a, const D3DXVECTOR2& b);
// The same for one float, the hold fraction being B.
bool ApplyLerpHold1(float& out, const float& start, double time, double duration, EaseFunction ease, const float& a,
                    const float& b);

// A quadratic Bézier from the start through the control point A to the end point B, along
// f = ease(time / duration): (1 - f)² start + 2 f (1 - f) A + f² B. A lifetime of 0 or below
// stands at B.
bool ApplyBezier3(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                  const D3DXVECTOR3& a, const D3DXVECTOR3& b);

// A pivot travelling on a circle: the start holds two angles and A two radii, and along
// c = ease(time / duration) the pivot is r (sin θ, -cos θ) with θ from start.x to start.y and r
// from A.x to A.y. B is not read. A lifetime of 0 or below stands at the end.
bool ApplyPivotOrbit2(D3DXVECTOR2& out, const D3DXVECTOR2& start, double time, double duration, EaseFunction ease,
                      const D3DXVECTOR2& a, const D3DXVECTOR2& b);

} // namespace efEffect
