#pragma once
// The lightning grid: bolts strike from the sky onto the cells of a square or diamond grid, each
// with a ground flash and a thunder ball.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// The grid's size the ground flash has an alpha for; larger sizes are bounded to it, with a log
// line.
inline constexpr std::int32_t lightning_grid_largest = 6;

// Rows and columns from -(n - 1) to n - 1, `spacing` apart (none for n of 0 or below); a diamond
// keeps the cells within n - 1 steps of the middle and strikes each with three bolts, a square
// with two. Blue keeps the bolts' own texture and blue flashes and balls, else "thunder_04" and
// orange. The ground flash is 5 s² wide, the balls reach 5 k s²; with `centreBallOnly` only the
// middle cell has one. Everything after the delay.
void SpawnLightningGrid(const D3DXVECTOR3& position, std::int32_t n, float scale, bool blue, bool diamond,
                        float ballFactor, float spacing, bool centreBallOnly, double delay);

// The blue grids of ids 51 and 52 (and their sounds), and of 53 and 54.
void SpawnLightningGrid_51(const D3DXVECTOR3& position, std::int32_t n, float scale, bool diamond);
void SpawnLightningGrid_53(const D3DXVECTOR3& position, std::int32_t n, float scale, bool diamond);

} // namespace efEffect
