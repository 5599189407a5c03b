#pragma once
// The pieces the heal spirals and the simple heal share: a small turned sparkle, the blinking alpha
// of a cross and a pair of heal crosses scattered around a point.
#include "effect/toolkit/billboard.h"

#include <cstdint>

namespace efEffect {

// A sparkle of group 5 living `pace` times 0.5..0.8 s, of half size 0.4..1.0 times `size`, turned
// at random (drawn in that order). Null when refused.
CBillboard* spawn_heal_sparkle(const char* texture, const D3DXVECTOR3& at, double pace, float size,
                               std::uint32_t colour);

// The alpha a blinking cross rises to: the intensity's share (0..255) of a drawn brightness 128..254.
float heal_blink_alpha(std::int32_t intensity);

// Blinks five times over the particle's life up to that alpha.
void blink_heal_sparkle(CBillboard& sparkle, float alpha);

// Two heal crosses (sizes 2 and 4 times 0.8..1.2 times `size`) around the centre, each in a drawn
// direction at 0.7..1.5 times the reach; each draws its lifetime first, then the direction.
void spawn_heal_cross_pair(const D3DXVECTOR3& centre, float reach, float size, std::uint32_t colour);

} // namespace efEffect
