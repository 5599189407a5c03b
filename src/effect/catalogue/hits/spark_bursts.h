#pragma once
// Twenty sparks flying out of a point, fast at first, the first ten twice the size of the rest;
// and the blue burst whose sparks are white bubbles. Laid at once in group 5 with nothing kept.
#include "core/effect_request.h"
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// Orange "ball_02" sparks; the size sets how far they fly, not how big they are (size 0 leaves
// them fading on the point).
void SpawnBall02Burst(const D3DXVECTOR3& position, float size);

// Id 287 at the request's position and scale: a blue impact flash, eight blue streaks, two ring
// flashes and twenty white bubbles, with two sounds.
void SpawnBubbleBurst_287(const SEffectRequest& request);

} // namespace efEffect
