#pragma once
// Ice crystals that burst out of the ground around a point, and the ones that fall onto it.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// `count` crystals (at most nine) of a fixed pattern around `position`: the tallest in the middle,
// four on the diagonals, four further out on the axes; they shatter between 0.72 and 0.8 s, the
// later ones of the pattern first. A sound flag of 1 or more adds the closing chime.
void SpawnIceCrystalBurst(const D3DXVECTOR3& position, std::int32_t count, float scale, std::int32_t soundFlag);

// Five crystals falling from above: one onto `position`, four alternately left and right of it
// within the scale in depth. Everything around a crystal waits for its landing at half its life.
void SpawnFallingIceCrystals(const D3DXVECTOR3& position, float scale, std::int32_t soundFlag);

} // namespace efEffect
