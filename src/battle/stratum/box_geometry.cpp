#include "battle/stratum/box_geometry.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace orvane::stratum {

// Coordinates are widened: unset boxes hold values at the ends of the int32 range.
namespace box_geometry_detail {

using wide = std::int64_t;

struct wide_cell {
    wide x, y;
};

std::int32_t saturated(wide distance)
{
    return std::int32_t(std::min<wide>(distance, std::numeric_limits<std::int32_t>::max()));
}

std::array<wide_cell, 4> corners(const cell_box& box)
{
    const wide right = wide(box.x1) - 1, bottom = wide(box.y1) - 1;
    return {{{box.x0, box.y0}, {right, box.y0}, {box.x0, bottom}, {right, bottom}}};
}

wide point_box(wide_cell cell, const cell_box& box)
{
    wide nearest = std::numeric_limits<wide>::max();
    for (wide_cell corner : corners(box))
        nearest = std::min(nearest, std::abs(cell.x - corner.x) + std::abs(cell.y - corner.y));
    return nearest;
}

} // namespace box_geometry_detail

bool area_overlaps(const cell_box& a, const cell_box& b)
{
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

bool is_adjacent(const cell_box& a, const cell_box& b)
{
    using box_geometry_detail::wide;
    const bool a_single = a.is_single(), b_single = b.is_single();
    if (a_single && b_single)
        return std::abs(wide(a.x0) - b.x0) <= 1 && std::abs(wide(a.y0) - b.y0) <= 1;
    if (a_single || b_single) {
        const cell_box& cell = a_single ? a : b;
        const cell_box& box = a_single ? b : a;
        return wide(box.x0) - 1 <= cell.x0 && cell.x0 < wide(box.x1) + 1 && wide(box.y0) - 1 <= cell.y0
            && cell.y0 < wide(box.y1) + 1;
    }
    return wide(a.x0) - 1 < b.x1 && b.x0 < wide(a.x1) + 1 && wide(a.y0) - 1 < b.y1 && b.y0 < wide(a.y1) + 1;
}

std::int32_t box_distance(const cell_box& a, const cell_box& b)
{
    using namespace box_geometry_detail;
    const bool a_single = a.is_single(), b_single = b.is_single();
    if (a_single && b_single)
        return saturated(std::abs(wide(a.x0) - b.x0) + std::abs(wide(a.y0) - b.y0));
    if (a_single)
        return saturated(point_box({a.x0, a.y0}, b));
    if (b_single)
        return saturated(point_box({b.x0, b.y0}, a));
    wide nearest = std::numeric_limits<wide>::max();
    for (wide_cell corner : corners(a))
        nearest = std::min(nearest, point_box(corner, b));
    return saturated(nearest);
}

std::int32_t point_box_distance(cell_pos cell, const cell_box& box)
{
    return box_geometry_detail::saturated(box_geometry_detail::point_box({cell.x, cell.y}, box));
}

std::int32_t corner_step_distance(const cell_box& a, const cell_box& b)
{
    using namespace box_geometry_detail;
    wide nearest = std::numeric_limits<wide>::max();
    for (wide_cell from : corners(a))
        for (wide_cell to : corners(b))
            nearest = std::min(nearest, std::max(std::abs(from.x - to.x), std::abs(from.y - to.y)));
    return saturated(nearest);
}

std::int32_t grid_distance(grid_no a, grid_no b)
{
    return box_distance(cell_box::single(from_grid_no(a)), cell_box::single(from_grid_no(b)));
}

cell_box box_at(const cell_box& box, cell_pos corner)
{
    return {corner.x, corner.y, corner.x + (box.x1 - box.x0), corner.y + (box.y1 - box.y0)};
}

} // namespace orvane::stratum
