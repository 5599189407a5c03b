#pragma once
// Where the floor's markings lie: the grid's cell edges, cell outlines and filled squares, and
// the cells of rays, all as world positions above the floor. Items the floor cannot show (an
// unset coordinate, an empty list) are made of NaN vertices, which no screen test passes.
#include "battle/stratum/grid_directions.h"
#include "battle/stratum/room_queries.h"
#include "platform/d3dx/d3dx_math.h"

#include <span>
#include <utility>
#include <vector>

namespace orvane::stratum {

inline constexpr float grid_line_height = 0.2f;
inline constexpr float cell_box_height = 0.175f;

// Two vertices an edge: every edge of a walkable cell from cell (1, 1) on, each edge between
// two walkable cells once; one NaN edge when no inner cell is walkable.
std::vector<D3DXVECTOR3> grid_edges(const floor_view_t& floor);
// The closed square centre ± 2 (five vertices, the first repeated) a cell.
std::vector<D3DXVECTOR3> cell_outline_vertices(std::span<const cell_pos> cells);
// The square centre ± 2 (four corners) a cell.
std::vector<D3DXVECTOR3> cell_square_vertices(std::span<const cell_pos> cells);
// The walkable cells from start + step on in the direction, up to the first that is not.
std::vector<cell_pos> ray_cells(const floor_view_t& floor, cell_pos start, direction dir);
// The starts of the rays in one direction from an area {x0, y0, x1, y1}: a side's cells for
// the four straight directions, the corner cell for a diagonal; none for anything else.
std::vector<cell_pos> ray_starts(const cell_box& area, direction dir);
// The four diagonal rays from an area's corners: north-east, south-east, south-west, north-west.
std::vector<std::pair<cell_pos, direction>> oblique_rays(const cell_box& area);

} // namespace orvane::stratum
