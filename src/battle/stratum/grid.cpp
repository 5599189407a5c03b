#include "battle/stratum/grid.h"

#include "foundation/runtime/numeric.h"

#include <cmath>
#include <limits>

namespace orvane::stratum {

std::uint32_t grid_width = 0;
std::uint32_t grid_height = 0;
std::uint32_t grid_cell_count = 0;

void set_grid_size(std::uint32_t width, std::uint32_t height)
{
    grid_width = width;
    grid_height = height;
    grid_cell_count = width * height;
}

namespace grid_detail {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

float coordinate_to_float(std::int32_t c)
{
    return c == unset_coord ? nan : float(c);
}

// What x86's conversion gives for a value no int32 holds: the unset coordinate.
std::int32_t rounded_coordinate(float c)
{
    float r = round_half_even(c);
    if (!(r >= -2147483648.0f && r < 2147483648.0f))
        return unset_coord;
    return std::int32_t(r);
}

float box_axis_center(std::int32_t first, std::int32_t end)
{
    float a = coordinate_to_float(first);
    float b = end == unset_coord + 1 ? nan : float(std::int64_t(end) - 1);
    return a == b ? a : a + (b - a) * 0.5f;
}

} // namespace grid_detail

grid_point cell_to_point(cell_pos cell)
{
    return {grid_detail::coordinate_to_float(cell.x), grid_detail::coordinate_to_float(cell.y)};
}

cell_pos cell_of_point(grid_point point)
{
    return {grid_detail::rounded_coordinate(point.x), grid_detail::rounded_coordinate(point.y)};
}

grid_no grid_no_of_point(grid_point point)
{
    return to_grid_no(cell_of_point(point));
}

grid_no to_grid_no(cell_pos cell)
{
    if (std::uint32_t(cell.x) >= grid_width || std::uint32_t(cell.y) >= grid_height)
        return no_cell;
    return grid_no(std::uint32_t(cell.x) + std::uint32_t(cell.y) * grid_width);
}

cell_pos from_grid_no(grid_no index)
{
    if (std::uint32_t(index) >= grid_cell_count)
        return unset_cell_pos;
    return {std::int32_t(std::uint32_t(index) % grid_width), std::int32_t(std::uint32_t(index) / grid_width)};
}

grid_point cell_center(const cell_box& box)
{
    return {grid_detail::box_axis_center(box.x0, box.x1), grid_detail::box_axis_center(box.y0, box.y1)};
}

grid_point boxes_midpoint(const cell_box& a, const cell_box& b)
{
    grid_point ca = cell_center(a);
    if (a == b)
        return ca;
    grid_point cb = cell_center(b);
    return {(ca.x + cb.x) * 0.5f, (ca.y + cb.y) * 0.5f};
}

} // namespace orvane::stratum
