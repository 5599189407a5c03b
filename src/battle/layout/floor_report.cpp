#include "battle/layout/floor_report.h"

#include <zlib.h>

#include <cstdio>
#include <sstream>

namespace ROGUE {

std::string floor_report(CRogueMap& map)
{
    std::ostringstream text;
    map.write_floor_map(text);
    text << "cells: " << map.floor_width << " x " << map.floor_height << '\n';
    for (std::int32_t y = 0; y < map.floor_height; ++y) {
        for (std::int32_t x = 0; x < map.floor_width; ++x) {
            const Cell& cell = map.cells[std::size_t(y) * std::size_t(map.floor_width) + std::size_t(x)];
            text << (cell.is_rock() ? '#' : !cell.walkable() ? 'x' : cell.room() >= 1 ? '.' : '+');
        }
        text << '\n';
    }
    std::vector<std::uint8_t> blob;
    map.Serialize(blob);
    char checksum[16];
    std::snprintf(checksum, sizeof checksum, "%08lx", crc32(0L, blob.data(), uInt(blob.size())));
    text << "blob: " << blob.size() << " bytes, crc32 " << checksum << '\n';
    return text.str();
}

} // namespace ROGUE
