#pragma once
// The benchmarks' 64 x 64 fixture map: nine rooms of 20 x 20 cells joined by doors, with units
// spread over the rooms (the first letter once, then the other).
#include <cstdint>
#include <string>
#include <vector>

namespace orvane::bench {

inline constexpr std::int32_t rooms_map_side = 64;

inline std::vector<std::string> rooms_map(std::int32_t unit_count, char first, char other)
{
    constexpr std::int32_t side = rooms_map_side;
    constexpr std::int32_t room_step = 21;
    std::vector<std::string> rows(side, std::string(side, '#'));
    for (std::int32_t y = 1; y < side - 1; ++y)
        for (std::int32_t x = 1; x < side - 1; ++x)
            if (x % room_step != 0 && y % room_step != 0)
                rows[std::size_t(y)][std::size_t(x)] = '.';
            else if (x % room_step == room_step / 2 || y % room_step == room_step / 2)
                rows[std::size_t(y)][std::size_t(x)] = '+';
    std::int32_t placed = 0;
    for (std::int32_t i = 0; placed < unit_count; ++i) {
        // Each round of 62 tries shifts the columns by one, so that more units than one round
        // places still find free cells.
        char& cell =
            rows[std::size_t(1 + (i * 7) % (side - 2))][std::size_t(1 + (i * 13 + i / (side - 2)) % (side - 2))];
        if (cell != '.')
            continue;
        cell = placed == 0 ? first : other;
        ++placed;
    }
    return rows;
}

} // namespace orvane::bench
