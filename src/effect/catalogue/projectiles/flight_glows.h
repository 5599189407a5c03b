#pragma once
// The glows of a flying bolt of light: the ball it carries at its tip (kept by the flying effect,
// never aged) and the glows it sheds there as it flies.
#include "effect/catalogue/pattern/owned_particles.h"

namespace efEffect {

// A "ball_02" glow of 1.5 x scale in group 5, living the flight time, kept out of the batches.
owned_particle_t carried_glow(const D3DXVECTOR3& start, float scale, double flightTime);

// One shrinking "ball_02" glow at the tip and two "cross_00" sparks thrown forward from it,
// falling and flickering out; all without the depth test in group 5. `heading` draws the angle at
// which each spark is thrown sideways.
void spawn_tip_glows(const D3DXVECTOR3& tip, const D3DXVECTOR3& flight, float scale, float (*heading)());

} // namespace efEffect
