#pragma once
// The eight grid directions, 0..7 clockwise from north, and angles measured from north,
// clockwise on the grid.
#include "battle/stratum/grid.h"

namespace orvane::stratum {

using direction = std::int32_t;
inline constexpr direction no_direction = -1;

// The odd directions 1, 3, 5 and 7.
inline constexpr bool is_diagonal(direction dir)
{
    return dir >= 0 && dir <= 7 && dir % 2 == 1;
}

// The integer step; (0, 0) for anything but 0..7.
inline constexpr cell_pos direction_vector(direction dir)
{
    constexpr cell_pos steps[8]{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    return std::uint32_t(dir) < 8 ? steps[dir] : cell_pos{0, 0};
}
// The step with a diagonal's components scaled to 1/sqrt(2); (0, 0) for anything but 0..7.
D3DXVECTOR2 direction_unit_vector(direction dir);

// atan2(dy, dx) + pi/2; NaN for (0, 0).
float offset_angle(cell_pos offset);
// The same for a grid vector of floats; NaN for (0, 0) and for a NaN component.
float vector_angle(const D3DXVECTOR2& vector);
// The same for a world vector, whose z runs against the grid's y; NaN when x and z are 0.
float world_vector_angle(const D3DXVECTOR3& vector);
// The nearest direction (halves to even); -1 for NaN.
direction direction_of_angle(float angle);
// The direction a grid vector points to; -1 for (0, 0) and for NaN.
direction direction_of(const D3DXVECTOR2& vector);
// The direction of a cell offset (its components as floats); -1 for (0, 0). An offset along a
// row, column or diagonal gives that line's direction exactly.
direction direction_of_offset(cell_pos offset);
// The direction turned by a signed count of eighths; -1 when dir is not 0..7.
direction rotate_direction(direction dir, std::int32_t eighths);

} // namespace orvane::stratum
