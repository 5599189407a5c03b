#pragma once
// Grid and world coordinates: a cell is 5 world units wide, the grid's y runs toward world -z
// and the floor's centre is the world origin. NaN stays NaN.
#include "battle/stratum/grid.h"

namespace orvane::stratum {

inline constexpr float world_units_per_cell = 5.0f;

float grid_axis_to_world(float g, std::uint32_t size, bool flip);
// The exact inverse of grid_axis_to_world, not rounded.
float world_axis_to_grid(float w, std::uint32_t size, bool flip);

D3DXVECTOR3 point_to_world(grid_point point);
// The grid point under a world position (its height dropped), not rounded.
grid_point world_to_point(const D3DXVECTOR3& world);
// The height is added to world y unless it is NaN.
D3DXVECTOR3 point_to_world_at(grid_point point, float height);
D3DXVECTOR3 cell_to_world(const cell_box& box);
D3DXVECTOR3 cell_pos_to_world(cell_pos cell);
D3DXVECTOR3 grid_no_to_world(grid_no index);

} // namespace orvane::stratum
