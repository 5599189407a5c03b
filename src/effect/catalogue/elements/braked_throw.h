#pragma once
// The throw of the fire and glow particles: sideways in a random level direction, braking that
// level speed over the life while a lift raises the particle.
#include "effect/toolkit/tween.h"

namespace efEffect {

struct braked_throw_t {
    // Level speed over the life.
    float vx;
    float vz;
    // The level deceleration as a factor of that speed (negative).
    float brake;
    // The upward acceleration over the squared life.
    float lift;
};

// Draws, in order: the level direction (never the whole turn), the reach up to `reach` half
// sizes, the brake -1.3 to -1.6 and the lift of `liftBase` to `liftBase + liftSpread` half sizes.
braked_throw_t draw_braked_throw(float halfSize, float reach, float liftBase, float liftSpread);

// The position channel over the lifetime: the throw plus a start velocity (a distance over the
// life).
SVector3Tween braked_motion(const braked_throw_t& thrown, const D3DXVECTOR3& startVelocity, double lifetime);

} // namespace efEffect
