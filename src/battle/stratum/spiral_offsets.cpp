#include "battle/stratum/spiral_offsets.h"

#include <array>
#include <cmath>
#include <limits>

namespace orvane::stratum {

namespace {

// The first ring for a search toward the south (before turning): orthogonal neighbours first
// when the turned direction is orthogonal, diagonal ones first otherwise.
constexpr std::array<cell_pos, 8> orthogonal_first{
    {{0, 1}, {-1, 0}, {1, 0}, {0, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, -1}}};
constexpr std::array<cell_pos, 8> diagonal_first{
    {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

cell_pos quarter_turns(cell_pos offset, std::int32_t turns)
{
    for (std::int32_t i = 0; i < turns; ++i)
        offset = {-offset.y, offset.x};
    return offset;
}

// Walks the sides of the ring of radius h (side = 2h) from its start for the m-th cell.
cell_pos ring_cell_orthogonal(std::int64_t m, std::int64_t side, std::int64_t h)
{
    if (m <= h)
        return {std::int32_t(-m), std::int32_t(h)};
    if ((m -= side) <= h)
        return {std::int32_t(-h), std::int32_t(-m)};
    if ((m -= side) <= h)
        return {std::int32_t(m), std::int32_t(-h)};
    if ((m -= side) <= h)
        return {std::int32_t(h), std::int32_t(m)};
    if ((m -= side) <= h)
        return {std::int32_t(-m), std::int32_t(h)};
    return unset_cell_pos;
}

cell_pos ring_cell_diagonal(std::int64_t m, std::int64_t side, std::int64_t h)
{
    if (m <= side)
        return {std::int32_t(-h), std::int32_t(h - m)};
    if ((m -= side) <= side)
        return {std::int32_t(m - h), std::int32_t(-h)};
    if ((m -= side) <= side)
        return {std::int32_t(h), std::int32_t(m - h)};
    if ((m -= side) <= side)
        return {std::int32_t(h - m), std::int32_t(h)};
    return unset_cell_pos;
}

} // namespace

cell_pos direction_offset(std::int32_t n, std::int32_t direction)
{
    if (std::uint32_t(direction) > 8 || n < 0)
        return unset_cell_pos;
    if (n == 0)
        return {0, 0};
    const std::int32_t turned = (direction + 4) % 8;
    const bool orthogonal = turned % 2 == 0;
    cell_pos offset;
    if (n <= 8) {
        offset = (orthogonal ? orthogonal_first : diagonal_first)[std::size_t(n - 1)];
    } else {
        // The ring's inner square: the largest odd k with k * k <= n.
        const auto s = std::int64_t(std::floor(std::sqrt(std::nextafter(double(n), std::numeric_limits<double>::max()))));
        const std::int64_t k = s % 2 == 1 ? s : s - 1;
        const std::int64_t m = n - k * k;
        const std::int64_t side = k + 1;
        const std::int64_t h = side / 2;
        offset = orthogonal ? ring_cell_orthogonal(m, side, h) : ring_cell_diagonal(m, side, h);
        if (offset == unset_cell_pos)
            return offset;
    }
    return quarter_turns(offset, turned / 2);
}

cell_pos spiral_cell(cell_pos centre, std::int32_t n, std::int32_t direction)
{
    const cell_pos offset = direction_offset(n, direction);
    if (offset == unset_cell_pos)
        return offset;
    return {std::int32_t(std::uint32_t(centre.x) + std::uint32_t(offset.x)),
            std::int32_t(std::uint32_t(centre.y) + std::uint32_t(offset.y))};
}

} // namespace orvane::stratum
