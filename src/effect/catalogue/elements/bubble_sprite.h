#pragma once
// One bubble that rises from a point, swaying to one side more and more as it climbs.
#include "effect/toolkit/tween.h"

namespace efEffect {

// A rise from S to A along the curve with a sideways sway along B that grows with the progress
// t and makes one and a half swings: S + (A - S) c + (0.2 + 0.8 t) sin(3 pi t) B, c = curve(t).
bool ApplySwayRise3(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                    const D3DXVECTOR3& a, const D3DXVECTOR3& b);

// To the left or the right with equal chance.
void SpawnBubbleSprite(const D3DXVECTOR3& position, float size);

} // namespace efEffect
