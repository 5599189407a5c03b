#include "battle/stratum/room_queries.h"

namespace orvane::stratum {

const ROGUE::SCell& cell_at(const floor_view_t& floor, grid_no index)
{
    return std::uint32_t(index) < floor.cells.size() ? floor.cells[std::uint32_t(index)] : default_cell;
}

std::pair<std::int32_t, grid_no> room_at(const floor_view_t& floor, cell_pos cell)
{
    grid_no index = to_grid_no(cell);
    return {room_of(floor, index), index};
}

bool cell_is_open(const floor_view_t& floor, cell_pos cell)
{
    const ROGUE::SCell& record = cell_at(floor, to_grid_no(cell));
    return !record.is_rock() && record.room() <= 0;
}

std::int32_t room_of(const floor_view_t& floor, grid_no index)
{
    return cell_at(floor, index).room_index();
}

cell_box room_box(const floor_view_t& floor, std::int32_t room)
{
    return std::uint32_t(room) < floor.room_boxes.size() ? floor.room_boxes[std::uint32_t(room)] : cell_box{0, 0, 0, 0};
}

std::span<const grid_no> cells_of_room(const floor_view_t& floor, std::int32_t room)
{
    if (std::uint32_t(room) >= floor.room_exits.size())
        return {};
    return floor.room_exits[std::uint32_t(room)];
}

} // namespace orvane::stratum
