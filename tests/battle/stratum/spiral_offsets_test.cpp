// The spiral of offsets around a centre that placement searches walk.
#include "battle/stratum/spiral_offsets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

using orvane::stratum::cell_pos;
using orvane::stratum::direction_offset;
using orvane::stratum::spiral_cell;
using orvane::stratum::unset_cell_pos;

namespace {

std::int32_t ring_of(cell_pos offset)
{
    return std::max(std::abs(offset.x), std::abs(offset.y));
}

std::vector<cell_pos> offsets(std::int32_t direction, std::int32_t from, std::int32_t to)
{
    std::vector<cell_pos> out;
    for (std::int32_t n = from; n < to; ++n)
        out.push_back(direction_offset(n, direction));
    return out;
}


// The search order written out again from its description, step by step, to check every offset
// number and direction against.
cell_pos described_offset(std::int32_t n, std::int32_t direction)
{
    if (direction > 8 || direction < 0)
        return unset_cell_pos;
    if (n == 0)
        return {0, 0};
    const std::int32_t r = (direction + 4) % 8;
    cell_pos result = unset_cell_pos;
    if (n <= 8) {
        const cell_pos orthogonal_first[] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, -1}};
        const cell_pos diagonal_first[] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}};
        result = r % 2 == 0 ? orthogonal_first[n - 1] : diagonal_first[n - 1];
    } else {
        const auto s = std::int32_t(std::floor(std::sqrt(std::nextafter(double(n), INFINITY))));
        const std::int32_t k = s % 2 == 1 ? s : s - 1;
        std::int32_t m = n - k * k;
        const std::int32_t side = k + 1;
        const std::int32_t h = side / 2;
        if (r % 2 == 0) {
            if (m <= h)
                result = {-m, h};
            else if ((m -= side) <= h)
                result = {-h, -m};
            else if ((m -= side) <= h)
                result = {m, -h};
            else if ((m -= side) <= h)
                result = {h, m};
            else if ((m -= side) <= h)
                result = {-m, h};
        } else {
            if (m <= side)
                result = {-h, h - m};
            else if ((m -= side) <= side)
                result = {m - h, -h};
            else if ((m -= side) <= side)
                result = {h, m - h};
            else if ((m -= side) <= side)
                result = {h - m, h};
        }
        if (result == unset_cell_pos)
            return result;
    }
    for (std::int32_t turn = 0; turn < r / 2; ++turn)
        result = {-result.y, result.x};
    return result;
}

} // namespace

TEST(SpiralOffsets, FirstRingsStartTowardTheDirection)
{
    // North is (0, -1); x grows to the east.
    const std::vector<cell_pos> north_first{{0, -1}, {1, 0}, {-1, 0}, {0, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 1}};
    const std::vector<cell_pos> north_east_first{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    EXPECT_EQ(offsets(0, 1, 9), north_first);
    EXPECT_EQ(offsets(8, 1, 9), north_first) << "direction 8 acts as 0";
    EXPECT_EQ(offsets(1, 1, 9), north_east_first);
    EXPECT_EQ(direction_offset(1, 2), (cell_pos{1, 0}));
    EXPECT_EQ(direction_offset(1, 4), (cell_pos{0, 1}));
    EXPECT_EQ(direction_offset(1, 7), (cell_pos{-1, -1}));
    EXPECT_EQ(direction_offset(0, 5), (cell_pos{0, 0}));
}

TEST(SpiralOffsets, SecondRingWalksAroundFromStraightAhead)
{
    // Worked by hand from the ring rule: north first, then clockwise around the ring.
    const std::vector<cell_pos> ring_two{{0, -2}, {1, -2}, {2, -2}, {2, -1}, {2, 0}, {2, 1}, {2, 2}, {1, 2},
                                         {0, 2},  {-1, 2}, {-2, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-2, -2}, {-1, -2}};
    EXPECT_EQ(offsets(0, 9, 25), ring_two);
    // A diagonal direction starts at the ring's corner ahead.
    EXPECT_EQ(direction_offset(9, 1), (cell_pos{2, -2}));
    EXPECT_EQ(direction_offset(9, 3), (cell_pos{2, 2}));
}

TEST(SpiralOffsets, EveryDirectionCoversRingAfterRingWithoutRepeats)
{
    const std::int32_t ring_starts[] = {0, 1, 9, 25, 49, 81, 121, 169, 225};
    for (std::int32_t direction = 0; direction <= 8; ++direction) {
        std::set<std::pair<std::int32_t, std::int32_t>> seen;
        for (std::int32_t ring = 0; ring + 1 < std::int32_t(std::size(ring_starts)); ++ring) {
            cell_pos previous{};
            for (std::int32_t n = ring_starts[ring]; n < ring_starts[ring + 1]; ++n) {
                const cell_pos offset = direction_offset(n, direction);
                ASSERT_EQ(ring_of(offset), ring) << "n " << n << ", direction " << direction;
                ASSERT_TRUE(seen.insert({offset.x, offset.y}).second) << "n " << n << " repeats";
                // From the second ring on, each cell is next to the one before.
                if (ring >= 2 && n > ring_starts[ring]) {
                    EXPECT_EQ(std::max(std::abs(offset.x - previous.x), std::abs(offset.y - previous.y)), 1)
                        << "n " << n << ", direction " << direction;
                }
                previous = offset;
            }
        }
    }
}

TEST(SpiralOffsets, EveryNumberAndDirectionFollowsTheDescribedOrder)
{
    for (std::int32_t direction = 0; direction <= 9; ++direction)
        for (std::int32_t n = 0; n < 15 * 15; ++n)
            ASSERT_EQ(direction_offset(n, direction), described_offset(n, direction))
                << "n " << n << ", direction " << direction;
}

TEST(SpiralOffsets, BadDirectionsAndNumbersGiveNoCell)
{
    EXPECT_EQ(direction_offset(5, 9), unset_cell_pos);
    EXPECT_EQ(direction_offset(0, 9), unset_cell_pos);
    EXPECT_EQ(direction_offset(3, -1), unset_cell_pos);
    EXPECT_EQ(direction_offset(-1, 0), unset_cell_pos);
    EXPECT_EQ(spiral_cell({10, 10}, 3, 12), unset_cell_pos);
    EXPECT_EQ(spiral_cell({10, 10}, 9, 0), (cell_pos{10, 8}));
}
