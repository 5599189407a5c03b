#pragma once
// The ball nova, a small eruption on the ground: a warm column of light shoots up from a point
// and narrows away, two flat rings open around its foot and eight sparks are thrown up and fall
// back. Made of particles only, in group 5, nothing kept; and the grids of novas laid with it.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// One nova `width` wide at its foot rising to `height`, its column living `lifetime` seconds;
// every particle starts at `startTime` (negative waits, positive starts aged) with the depth
// test as asked.
void SpawnBallNova(const D3DXVECTOR3& position, float width, float height, double lifetime, double startTime,
                   bool depthTest);

// Novas on the cells of a grid 5 scale-tenths apart around the position, row a along +z and
// column b along +x: a nova in row a starts at -0.02 a - delay, so the rows sweep along +z.
// The diamond takes every cell with |a| + |b| < n (none for n of 0 or less).
void SpawnBallNovaDiamond(const D3DXVECTOR3& position, std::int32_t n, float scale, double delay);
// The nine cells of a 3 x 3 square.
void SpawnBallNovaSquare(const D3DXVECTOR3& position, float scale, double delay);
// A diamond of 13 novas, the red rotate hit and its sounds.
void SpawnNovaStrike(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
