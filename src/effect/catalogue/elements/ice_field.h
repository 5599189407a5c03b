#pragma once
// Two ice spells without an effect of their own: the ice field raises nine crystals in a
// cross-and-diamond pattern round a point, each with its glow, sparkles and a frost cross, and
// shatters them within 0.8 s; the ice tower stacks five fields on top of each other.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// Crystals 24 s high, leaning outwards by `lean` from the middle and turned about the vertical by
// `turn`; wind at their feet when the wind factor is above 0; everything after the delay. Answers
// the longest crystal lifetime (0.8 s), which callers add to their sound delays.
double SpawnIceField(const D3DXVECTOR3& position, float size, float windFactor, float turn, float lean, float spread,
                     double delay);

// Five fields 4 units apart, 0.1 s apart from the bottom up, the bottom one wider and leaning
// further out, with wind at each level; the request's scale is not used by id 50.
void SpawnIceTower(const D3DXVECTOR3& position, float scale, double delay);

} // namespace efEffect
