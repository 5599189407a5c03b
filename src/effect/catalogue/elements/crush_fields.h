#pragma once
// Fields of crushing rocks: every cell of a diamond of ground cells 5 units (of the field's unit)
// apart gets a crush sunk into the ground by its own height, the rocks growing lower ring by ring
// from the centre. Nothing is kept.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// Id 410: the centre and its four neighbours, a ball nova under each rock, the rows' novas
// 0.02 s apart along +z; the rocks and novas wait `delay` seconds. Silent.
void SpawnCrush_410(const D3DXVECTOR3& position, float scale, double delay);
// Id 411: thirteen rocks at once, then the rumble's sounds.
void SpawnCrush_411(const D3DXVECTOR3& position, float scale);
// Ids 56 and 380: twenty-five rocks at once on a finer grid, then the quake's sounds.
void SpawnCrush_56(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
