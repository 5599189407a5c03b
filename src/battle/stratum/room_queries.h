#pragma once
// Which room a cell lies in, and a room's box and exits, read from a view of the floor.
#include "battle/stratum/cell.h"
#include "battle/stratum/grid.h"

#include <span>
#include <utility>
#include <vector>

namespace orvane::stratum {

// What the room queries read of a floor: its cells row by row, and per room its box and its
// exits (the cells just outside its edge where passages attach), ascending.
struct floor_view_t {
    std::span<const ROGUE::SCell> cells;
    std::span<const cell_box> room_boxes;
    std::span<const std::vector<grid_no>> room_exits;
};

// The cell at the index, or default_cell outside the floor.
const ROGUE::SCell& cell_at(const floor_view_t& floor, grid_no index);
// {room index or -1, grid_no of the cell or -1}.
std::pair<std::int32_t, grid_no> room_at(const floor_view_t& floor, cell_pos cell);
std::int32_t room_of(const floor_view_t& floor, grid_no index);
// A passage cell: on the floor, no rock and in no room.
bool cell_is_open(const floor_view_t& floor, cell_pos cell);
// All zero for a room the floor does not have.
cell_box room_box(const floor_view_t& floor, std::int32_t room);
// Empty for a room the floor does not have.
std::span<const grid_no> cells_of_room(const floor_view_t& floor, std::int32_t room);

} // namespace orvane::stratum
