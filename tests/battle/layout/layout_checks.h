#pragma once
// Checks of a generated layout that do not trust the generator's own searches.
#include "battle/layout/rogue_map.h"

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

} // namespace orvane::test
