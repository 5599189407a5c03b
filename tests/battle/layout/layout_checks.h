#pragma once
// Checks of a generated layout that do not trust the generator's own searches.
#include "battle/layout/rogue_map.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <deque>
#include <limits>
#include <vector>

namespace orvane::test {

inline constexpr std::int32_t unreachable = std::numeric_limits<std::int32_t>::max();

// Steps from one block to every block through sides that are not walls (both ways checked
// from the side being left, as the generator walks).
inline std::vector<std::int32_t> block_steps_from(const ROGUE::CRogueMap& map, std::int32_t start)
{
    constexpr int dx[] = {-1, 0, 1, 0}, dy[] = {0, -1, 0, 1};
    std::vector<std::int32_t> steps(map.blocks.size(), unreachable);
    std::deque<std::int32_t> pending{start};
    steps[std::size_t(start)] = 0;
    while (!pending.empty()) {
        const std::int32_t at = pending.front();
        pending.pop_front();
        const std::int32_t x = at % map.width, y = at / map.width;
        for (int s = 0; s < 4; ++s) {
            const std::int32_t nx = x + dx[s], ny = y + dy[s];
            if (nx < 0 || ny < 0 || nx >= map.width || ny >= map.height || !map.blocks[std::size_t(at)].is_open(s))
                continue;
            const std::int32_t next = ny * map.width + nx;
            if (map.blocks[std::size_t(next)].is_solid() || steps[std::size_t(next)] != unreachable)
                continue;
            steps[std::size_t(next)] = steps[std::size_t(at)] + 1;
            pending.push_back(next);
        }
    }
    return steps;
}

// One region, no undecided side, every open block reachable, and no two neighbouring open
// blocks more than max(width, height) steps apart.
inline void expect_connected(ROGUE::CRogueMap& map)
{
    ASSERT_EQ(map.CountRegions(), 1);
    const auto first =
        std::find_if(map.blocks.begin(), map.blocks.end(), [](const ROGUE::Block& b) { return !b.is_solid(); });
    ASSERT_NE(first, map.blocks.end());
    const auto steps = block_steps_from(map, std::int32_t(first - map.blocks.begin()));
    const std::int32_t limit = std::max(map.width, map.height);
    for (std::int32_t i = 0; i < std::int32_t(map.blocks.size()); ++i) {
        const ROGUE::Block& block = map.blocks[std::size_t(i)];
        EXPECT_NE(block.kind, ROGUE::Block::kind_undecided);
        EXPECT_TRUE(std::none_of(block.side.begin(), block.side.end(), [](std::int32_t s) { return s == 0; }));
        if (block.is_solid())
            continue;
        EXPECT_NE(steps[std::size_t(i)], unreachable) << "block " << i;
        const auto from_here = block_steps_from(map, i);
        if (i % map.width + 1 < map.width && !map.blocks[std::size_t(i + 1)].is_solid()) {
            EXPECT_LE(from_here[std::size_t(i + 1)], limit) << "block " << i;
        }
        if (i / map.width + 1 < map.height && !map.blocks[std::size_t(i + map.width)].is_solid()) {
            EXPECT_LE(from_here[std::size_t(i + map.width)], limit) << "block " << i;
        }
    }
}

} // namespace orvane::test
