#pragma once
// Swirls of wind thrown out at a point: each wave a swirl that twists open and doubles, then a
// fainter, larger afterglow and a white haze 0.12 s later; the waves 0.05 s apart. The burst faces
// the screen in the caller's colour, the spiral lies flat on the ground in its own.
#include "effect/toolkit/tween.h"

#include <cstdint>

namespace efEffect {

// Two floats in two stages split at k = B.x x duration: start to A along the ease until k, then
// from A to (B.y, B.y) over the rest of the life. A stage with no length stands at its end.
bool ApplyTwoStage2(D3DXVECTOR2& out, const D3DXVECTOR2& start, double time, double duration, EaseFunction ease,
                    const D3DXVECTOR2& a, const D3DXVECTOR2& b);
// One float from start to A along the ease until k = B x duration, then held at A; no length
// (k of 0 or below) stands at A.
bool ApplyLerpHoldClamp1(float& out, const float& start, double time, double duration, EaseFunction ease,
                         const float& a, const float& b);

// `waves` screen-facing waves of size b; no haze for a haze factor of 0 or below, nothing for
// no wave.
void SpawnWindBurst(const D3DXVECTOR3& position, std::uint32_t colour, float size, std::int32_t waves,
                    float hazeFactor);
// Three flat waves in orange.
void SpawnWindSpiral(const D3DXVECTOR3& position, float size, float hazeFactor);

} // namespace efEffect
