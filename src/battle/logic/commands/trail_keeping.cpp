#include "battle/logic/commands/trail_keeping.h"

#include "battle/logic/commands/controllers.h"
#include "battle/stratum/grid_directions.h"
#include "battle/stratum/stratum.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"

#include <algorithm>
#include <vector>

namespace orvane::battle::logic {

namespace {

bool in_cell_list(const stratum::floor_view_t& floor, std::int32_t room, stratum::grid_no cell)
{
    const std::span<const stratum::grid_no> cells = stratum::cells_of_room(floor, room);
    return std::binary_search(cells.begin(), cells.end(), cell);
}

// The cell the unit stepped from into a room, when that cell is one of the room's list.
void remember_room_entry(ai_t& ai, const stratum::floor_view_t& floor, stratum::grid_no previous,
                         stratum::grid_no next)
{
    const std::int32_t room = stratum::room_of(floor, next);
    if (room < 0 || previous == -1 || stratum::room_of(floor, previous) == room)
        return;
    if (in_cell_list(floor, room, previous))
        record_trail(ai.exit_memory, previous, exit_memory_length);
}

// The corridor cell onto which the player left a room.
void remember_room_exit(pc_t& pc, const stratum::floor_view_t& floor, stratum::grid_no previous,
                        stratum::grid_no next)
{
    if (next == previous || stratum::room_of(floor, next) >= 0)
        return;
    const std::int32_t room = stratum::room_of(floor, previous);
    if (room >= 0 && in_cell_list(floor, room, next))
        pc.left_room_cell = std::uint32_t(next);
}

std::vector<std::int32_t> sorted(const cell_trail_t& cells)
{
    std::vector<std::int32_t> copy(cells.begin(), cells.end());
    std::sort(copy.begin(), copy.end());
    return copy;
}

} // namespace

void keep_trail(unit::unit_t& unit, stratum::grid_no previous, stratum::grid_no next, const unit::unit_t* ahead)
{
    log_t& controller = unit.controller();
    pc_t* const pc = dynamic_cast<pc_t*>(&controller);
    ai_t* const ai = dynamic_cast<ai_t*>(&controller);
    const std::uint32_t turn = !unit.system ? 0 : pc ? unit.system->pc_turns : unit.system->en_turns;
    if (controller.trail_reset_turn == std::int32_t(turn)) {
        controller.trail_reset_turn = -1;
        controller.trail_reset_at = turn;
        controller.trail.clear();
    } else {
        record_trail(controller.trail, previous, trail_length);
    }
    record_trail(controller.trail, next, trail_length);
    controller.moved = true;

    const stratum::stratum_t* floor = unit.system ? unit.system->stratum_holder->floor() : nullptr;
    if (ai && floor)
        remember_room_entry(*ai, floor->view(), previous, next);
    if (ai && (unit.side_flags & unit::side_companion) && ahead)
        ai->value_a = std::uint32_t(stratum::to_grid_no({ahead->area.x0, ahead->area.y0}));
    if (pc && floor)
        remember_room_exit(*pc, floor->view(), previous, next);
}

void reverse_memory(log_t& controller, stratum::cell_pos position, const stratum::floor_view_t& floor)
{
    const std::vector<std::int32_t> old_trail = sorted(controller.trail);
    controller.trail.clear();
    for (stratum::direction dir = 0; dir < 8; ++dir) {
        const stratum::cell_pos step = stratum::direction_vector(dir);
        const stratum::grid_no neighbour = stratum::to_grid_no({position.x + step.x, position.y + step.y});
        if (!std::binary_search(old_trail.begin(), old_trail.end(), neighbour))
            controller.trail.push_back(neighbour);
    }
    ai_t* const ai = dynamic_cast<ai_t*>(&controller);
    if (!ai)
        return;
    const std::vector<std::int32_t> old_memory = sorted(ai->exit_memory);
    ai->exit_memory.clear();
    for (std::int32_t room = 0; room < std::int32_t(floor.room_boxes.size()); ++room)
        for (const stratum::grid_no cell : stratum::cells_of_room(floor, room))
            if (!std::binary_search(old_memory.begin(), old_memory.end(), cell))
                ai->exit_memory.push_back(cell);
    ai->destination = no_cell_index;
}

} // namespace orvane::battle::logic
