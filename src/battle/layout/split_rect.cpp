#include "battle/layout/layout_draws.h"
#include "battle/layout/rogue_map.h"

#include <vector>

namespace ROGUE {

bool CRogueMap::SplitRect(std::int32_t rooms_min, std::int32_t rooms_max, std::int32_t grid_width,
                          std::int32_t grid_height, std::int32_t room_w_min, std::int32_t room_h_min,
                          std::int32_t room_w_max, std::int32_t room_h_max)
{
    // A restart is a repetition with the same arguments, bounded so that no row hangs a floor.
    for (int attempt = 0; attempt < split_rect_attempt_limit; ++attempt) {
        width = grid_width;
        height = grid_height;
        // Room sizes below one block would divide by zero; a grid without blocks holds no room.
        if (room_w_min < 1 || room_h_min < 1 || grid_width <= 0 || grid_height <= 0)
            return false;
        if (std::int64_t(grid_height / room_h_min) * (grid_width / room_w_min) < rooms_min)
            return false;
        blocks.assign(std::size_t(grid_width) * std::size_t(grid_height), Block{});
        rooms.clear();
        place_rooms(rooms_max, room_w_min, room_h_min, room_w_max, room_h_max);
        if (std::int64_t(rooms.size()) < rooms_min)
            continue;
        connect_regions();
        return true;
    }
    return false;
}

void CRogueMap::place_rooms(std::int32_t rooms_max, std::int32_t room_w_min, std::int32_t room_h_min,
                            std::int32_t room_w_max, std::int32_t room_h_max)
{
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            Block& block = block_at(x, y);
            if (block.room != 0)
                continue;
            block.room = -1;
            if (std::int64_t(rooms.size()) >= rooms_max) {
                block.kind = draws::rand() % 2 ? Block::kind_solid : Block::kind_passage;
                continue;
            }
            const std::int32_t r = draws::rand() % 3;
            if (r != 2) {
                block.kind = r == 0 ? Block::kind_solid : Block::kind_passage;
                continue;
            }
            std::int32_t free_w = 1;
            while (x + free_w < width && block_at(x + free_w, y).room == 0)
                ++free_w;
            std::int32_t free_h = 1;
            while (y + free_h < height && block_at(x, y + free_h).room == 0)
                ++free_h;
            if (free_w < room_w_min || free_h < room_h_min) {
                // A room block without a room is a passage junction, so that its sides are
                // decided and its corridors meet at a drawn point like any junction's.
                block.kind = Block::kind_passage;
                continue;
            }
            std::int32_t w = std::min(room_w_max, free_w);
            if (w != room_w_min)
                w = draws::uniform_between(room_w_min, w);
            std::int32_t h = std::min(room_h_max, free_h);
            if (h != room_h_min)
                h = draws::uniform_between(room_h_min, h);
            rooms.push_back({x, y, w, h});
            const auto number = std::int32_t(rooms.size());
            for (std::int32_t by = y; by < y + h; ++by)
                for (std::int32_t bx = x; bx < x + w; ++bx) {
                    block_at(bx, by).kind = Block::kind_room;
                    block_at(bx, by).room = number;
                }
        }
    }
}

void CRogueMap::connect_regions()
{
    while (CountRegions() >= 2) {
        for (Block& block : blocks) {
            if (block.is_solid() && draws::rand() % 2 == 0) {
                block.kind = Block::kind_passage;
                break;
            }
        }
    }
}

std::int32_t CRogueMap::CountRegions()
{
    for (Block& block : blocks)
        block.mark = 0;
    std::int32_t label = 1;
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const Block& block = block_at(x, y);
            if (block.is_solid() || block.mark != 0)
                continue;
            FloodFill(x, y, label);
            for (const Block& other : blocks)
                if (!other.is_solid() && other.mark == 0) {
                    ++label;
                    break;
                }
        }
    }
    return label;
}

// The marks end the same whatever order the fill takes, so a stack replaces the recursion.
void CRogueMap::FloodFill(std::int32_t x, std::int32_t y, std::int32_t label)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> pending{{x, y}};
    while (!pending.empty()) {
        auto [cx, cy] = pending.back();
        pending.pop_back();
        Block& block = block_at(cx, cy);
        if (block.is_solid() || block.mark != 0)
            continue;
        block.mark = label;
        for (int side : {Block::west, Block::east, Block::north, Block::south}) {
            const std::int32_t nx = cx + draws::side_steps[side][0], ny = cy + draws::side_steps[side][1];
            if (inside(nx, ny) && block.is_open(side))
                pending.emplace_back(nx, ny);
        }
    }
}

} // namespace ROGUE
