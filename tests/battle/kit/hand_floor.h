#pragma once
// Floors drawn as text for the floor tests: '#' rock, '+' passage, '1'-'9' room cells;
// each room is one block of a one-row block grid whose open sides carry the given exits.
#include "battle/layout/rogue_map.h"

#include <array>
#include <string>
#include <vector>

namespace orvane::test {

struct hand_exit_t {
    int side; // ROGUE::Block::west, north, east or south
    std::int32_t x, y;
};

inline void draw_hand_floor(ROGUE::CRogueMap& map, const std::vector<std::string>& rows,
                            const std::vector<std::vector<hand_exit_t>>& exits)
{
    map.floor_width = std::int32_t(rows.front().size());
    map.floor_height = std::int32_t(rows.size());
    for (const std::string& row : rows)
        for (char c : row) {
            if (c == '#')
                map.cells.emplace_back();
            else if (c == '+')
                map.cells.emplace_back(0, ROGUE::Cell::kind_passage, -1, 1);
            else
                map.cells.emplace_back(c - '1', ROGUE::Cell::kind_room, c - '0', 1);
        }
    map.width = std::int32_t(exits.size());
    map.height = 1;
    for (std::size_t room = 0; room < exits.size(); ++room) {
        ROGUE::Block block;
        block.kind = ROGUE::Block::kind_room;
        block.room = std::int32_t(room) + 1;
        block.side.fill(ROGUE::Block::side_wall);
        for (const hand_exit_t& exit : exits[room]) {
            block.side[exit.side] = ROGUE::Block::side_passage;
            block.point[exit.side] = {exit.x, exit.y};
        }
        map.blocks.push_back(block);
        map.rooms.push_back({std::int32_t(room), 0, 1, 1});
        map.cell_rooms.push_back({});
    }
}

} // namespace orvane::test
