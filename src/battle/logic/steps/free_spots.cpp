#include "battle/logic/steps/free_spots.h"

#include "battle/logic/steps/placement_callbacks.h"
#include "battle/stratum/floor_holder.h"
#include "battle/stratum/grid_directions.h"
#include "battle/stratum/stratum.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t unit_kind = 1;

bool overlaps(const stratum::cell_box& a, const stratum::cell_box& b)
{
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

bool row_is_inert(const unit::object_t& object)
{
    return object.race && object.race->is_inert();
}

bool passes_inert_units(std::int32_t id)
{
    const info::unitinf_t* row = info::find_unitinf(id);
    return row && row->passes_inert_units();
}

bool free_of_units(const system_t& system, const stratum::cell_box& box, std::int32_t placed_id)
{
    std::optional<bool> passes_inert;
    for (const auto& [serial, object] : system.units) {
        if (!object || !overlaps(object->place(), box))
            continue;
        if (row_is_inert(*object)) {
            if (!passes_inert)
                passes_inert = passes_inert_units(placed_id);
            if (*passes_inert)
                continue;
        }
        return false;
    }
    return true;
}

bool free_of_floor_objects(system_t& system, const stratum::cell_box& box, std::int32_t ignored_id)
{
    const auto blocks = object_blocks_placement(ignored_id);
    for (const lower_map_t::entry_t& entry : system.lowers.entries)
        if (entry.lower && overlaps(entry.lower->place(), box) && blocks(*entry.lower))
            return false;
    for (const auto& [serial, object] : system.units)
        if (object && row_is_inert(*object) && overlaps(object->place(), box))
            return false;
    return true;
}

bool next_to_room_exit(const stratum::floor_view_t& floor, stratum::cell_pos cell, std::int32_t room)
{
    for (const stratum::grid_no exit : stratum::cells_of_room(floor, room)) {
        const stratum::cell_pos at = stratum::from_grid_no(exit);
        if (std::abs(std::int64_t(at.x) - cell.x) + std::abs(std::int64_t(at.y) - cell.y) <= 1)
            return true;
    }
    return false;
}

bool next_to_room(const stratum::floor_view_t& floor, stratum::cell_pos cell)
{
    for (stratum::direction dir = 0; dir < 8; ++dir) {
        const stratum::cell_pos step = stratum::direction_vector(dir);
        const stratum::cell_pos neighbour{std::int32_t(std::uint32_t(cell.x) + std::uint32_t(step.x)),
                                          std::int32_t(std::uint32_t(cell.y) + std::uint32_t(step.y))};
        if (stratum::room_at(floor, neighbour).first >= 0)
            return true;
    }
    return false;
}

bool near_exit(const stratum::floor_view_t& floor, stratum::cell_pos cell)
{
    const std::int32_t room = stratum::room_at(floor, cell).first;
    return room >= 0 ? next_to_room_exit(floor, cell, room) : next_to_room(floor, cell);
}

} // namespace

bool box_is_walkable(const stratum::floor_view_t& floor, const stratum::cell_box& box)
{
    for (std::int64_t y = box.y0; y < box.y1; ++y)
        for (std::int64_t x = box.x0; x < box.x1; ++x) {
            const stratum::grid_no index = stratum::to_grid_no({std::int32_t(x), std::int32_t(y)});
            if (index == stratum::no_cell || !stratum::cell_at(floor, index).walkable())
                return false;
        }
    return true;
}

bool is_free_spot(stratum::cell_pos cell, const placement_request_t& request)
{
    system_t* system = request.system;
    const stratum::stratum_t* floor =
        system && system->stratum_holder ? system->stratum_holder->floor() : nullptr;
    if (!floor)
        return false;
    if (std::int64_t(cell.x) + request.size > INT32_MAX || std::int64_t(cell.y) + request.size > INT32_MAX)
        return false;
    const stratum::floor_view_t view = floor->view();
    const stratum::cell_box box{cell.x, cell.y, cell.x + request.size, cell.y + request.size};
    if (!box_is_walkable(view, box))
        return false;
    if (request.kind == unit_kind && !free_of_units(*system, box, request.id))
        return false;
    if (request.kind >= 3 && request.kind <= 11 && !free_of_floor_objects(*system, box, request.ignored_id))
        return false;
    return !(request.keep_off_exits && near_exit(view, cell));
}

} // namespace orvane::battle::logic
