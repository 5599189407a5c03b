#pragma once
// The planes behind an animated cut-in: two backdrops with a scrolling texture that the cut-in
// keeps and draws itself, and a glow it hands to the batch of group 5. All are turned a quarter
// from the pictures' exit direction and live as long as the pictures move.
#include "effect/catalogue/pattern/owned_particles.h"

namespace efEffect {

// The planes' turn: the exit direction's angle on screen plus a quarter turn.
float cut_in_backdrop_rotation(const D3DXVECTOR3& exit);

// Backdrop 0 or 1 over the viewport centre (pixels), 0.6 diagonals in each half extent.
owned_particle_t make_cut_in_backdrop(int which, const D3DXVECTOR2& centre, float diagonal, float rotation);

void spawn_cut_in_glow(const D3DXVECTOR2& centre, float diagonal, float rotation);

} // namespace efEffect
