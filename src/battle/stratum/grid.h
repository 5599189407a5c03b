#pragma once
// The floor grid: cell indices, cell boxes and grid points over the current floor's size.
// Every function here is pure and allocation-free; outside the floor they answer the unset
// values below instead of failing.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace orvane::stratum {

// The current floor's size, set when a floor is built or restored and read everywhere else.
extern std::uint32_t grid_width;
extern std::uint32_t grid_height;
extern std::uint32_t grid_cell_count;
void set_grid_size(std::uint32_t width, std::uint32_t height);

// x + y * grid_width; -1 for no cell.
using grid_no = std::int32_t;
inline constexpr grid_no no_cell = -1;

// A coordinate or count that is not given.
inline constexpr std::int32_t unset_coord = std::int32_t(0x80000000u);

// x grows to the east, y to the south.
struct cell_pos {
    std::int32_t x;
    std::int32_t y;
    bool operator==(const cell_pos&) const = default;
};
inline constexpr cell_pos unset_cell_pos{unset_coord, unset_coord};

// The cells x0 <= x < x1, y0 <= y < y1.
struct cell_box {
    std::int32_t x0;
    std::int32_t y0;
    std::int32_t x1;
    std::int32_t y1;

    bool operator==(const cell_box&) const = default;
    // Rules treat a box of exactly one cell apart from larger ones.
    bool is_single() const { return std::int64_t(x1) - x0 == 1 && std::int64_t(y1) - y0 == 1; }
    static constexpr cell_box single(cell_pos cell) { return {cell.x, cell.y, cell.x + 1, cell.y + 1}; }
};
// x1 - 1 and y1 - 1 are the unset coordinate too.
inline constexpr cell_box unset_cell_box{unset_coord, unset_coord, unset_coord + 1, unset_coord + 1};

// A point in grid units; NaN is unset.
using grid_point = D3DXVECTOR2;

grid_point cell_to_point(cell_pos cell);
// Halves round to the even neighbour; NaN (and what no int32 holds) gives the unset coordinate.
cell_pos cell_of_point(grid_point point);
grid_no grid_no_of_point(grid_point point);
grid_no to_grid_no(cell_pos cell);
cell_pos from_grid_no(grid_no index);

grid_point cell_center(const cell_box& box);
grid_point boxes_midpoint(const cell_box& a, const cell_box& b);

} // namespace orvane::stratum
