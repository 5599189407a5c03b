#pragma once
// A floating musical note: one cell of the 4 x 4 "musical01" sheet bobbing up or down and back
// twice while it pulses four times, gone in 0.8 s.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// Cell n counts row by row from the top left (taken as unsigned: 12 to 15 are the fourth row, a
// larger cell gives texture coordinates beyond the sheet).
void SpawnMusicalNote(const D3DXVECTOR3& position, std::uint32_t cell, float size);

} // namespace efEffect
