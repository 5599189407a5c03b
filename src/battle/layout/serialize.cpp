#include "battle/layout/rogue_map.h"

#include <cstring>

namespace ROGUE {

namespace serialize_detail {

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(std::uint8_t(value >> shift));
}

void put_rects(std::vector<std::uint8_t>& out, const std::vector<Rect>& rects)
{
    put_u32(out, std::uint32_t(rects.size()));
    for (const Rect& rect : rects)
        for (std::int32_t value : {rect.x, rect.y, rect.width, rect.height})
            put_u32(out, std::uint32_t(value));
}

} // namespace serialize_detail

bool CRogueMap::Serialize(std::vector<std::uint8_t>& out) const
{
    using namespace serialize_detail;
    put_u32(out, 1);
    put_u32(out, std::uint32_t(width));
    put_u32(out, std::uint32_t(height));
    put_u32(out, std::uint32_t(blocks.size()));
    for (const Block& block : blocks) {
        for (std::int32_t value : {block.kind, block.room, block.mark})
            put_u32(out, std::uint32_t(value));
        for (std::int32_t value : block.side)
            put_u32(out, std::uint32_t(value));
        for (const auto& point : block.point)
            for (std::int32_t value : point)
                put_u32(out, std::uint32_t(value));
    }
    put_rects(out, rooms);
    put_u32(out, std::uint32_t(floor_width));
    put_u32(out, std::uint32_t(floor_height));
    put_u32(out, std::uint32_t(cells.size()));
    for (const Cell& cell : cells) {
        // The spare words are not saved.
        Cell saved(cell.block(), cell.kind(), cell.room(), cell.walkable(), cell.flags());
        const std::size_t at = out.size();
        out.resize(at + sizeof saved);
        std::memcpy(out.data() + at, &saved, sizeof saved);
    }
    put_rects(out, cell_rooms);
    return true;
}

} // namespace ROGUE
