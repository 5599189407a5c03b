#pragma once
// The corners of a set of cells, both included, in 64 bits: a unit whose box misses them stands
// on none of the cells.
#include "battle/stratum/grid.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

namespace orvane::battle::logic {

struct cell_bounds_t {
    std::int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1; // by default no cell

    static cell_bounds_t single(stratum::cell_pos at) { return {at.x, at.y, at.x, at.y}; }

    bool empty() const { return x1 < x0 || y1 < y0; }
    bool meets(const stratum::cell_box& box) const
    {
        return box.x1 > x0 && x1 >= box.x0 && box.y1 > y0 && y1 >= box.y0;
    }
    // Every corner is a coordinate a cell can have.
    bool fits_int() const
    {
        const auto fits = [](std::int64_t v) {
            return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
        };
        return fits(x0) && fits(y0) && fits(x1) && fits(y1);
    }
};

// Cells in (y, x) order: the rows are read from the ends.
inline cell_bounds_t sorted_cell_bounds(std::span<const stratum::cell_pos> cells)
{
    if (cells.empty())
        return {};
    cell_bounds_t bounds{cells.front().x, cells.front().y, cells.front().x, cells.back().y};
    for (stratum::cell_pos at : cells) {
        bounds.x0 = std::min<std::int64_t>(bounds.x0, at.x);
        bounds.x1 = std::max<std::int64_t>(bounds.x1, at.x);
    }
    return bounds;
}

inline cell_bounds_t cell_bounds(std::span<const stratum::cell_pos> cells)
{
    if (cells.empty())
        return {};
    cell_bounds_t bounds = cell_bounds_t::single(cells.front());
    for (stratum::cell_pos at : cells)
        bounds = {std::min<std::int64_t>(bounds.x0, at.x), std::min<std::int64_t>(bounds.y0, at.y),
                  std::max<std::int64_t>(bounds.x1, at.x), std::max<std::int64_t>(bounds.y1, at.y)};
    return bounds;
}

// Both sets together.
inline cell_bounds_t joined(const cell_bounds_t& a, const cell_bounds_t& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Every offset laid around every cell (without wrapping around the int range).
inline cell_bounds_t laid_around(const cell_bounds_t& cells, const cell_bounds_t& offsets)
{
    if (cells.empty() || offsets.empty())
        return {};
    return {cells.x0 + offsets.x0, cells.y0 + offsets.y0, cells.x1 + offsets.x1, cells.y1 + offsets.y1};
}

} // namespace orvane::battle::logic
