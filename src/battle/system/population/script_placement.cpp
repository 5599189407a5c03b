#include "battle/system/population/script_placement.h"

#include "battle/system/world/battle_process.h"
#include "battle/system/floors/floor_change.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/population/placement.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/lower.h"
#include "data/items/item_selection.h"
#include "data/tables/lookups.h"

namespace orvane::battle {

namespace {

constexpr std::int32_t script_margin = 2;
constexpr std::int32_t trap_radius = 6;
constexpr std::int32_t select_item_radius = 1;
constexpr std::int32_t select_item_direction = 4;

struct placement_t {
    std::int32_t radius = 0;
    bool exclude_player_room = false;
};

// Traps that hold the player keep out of the player's room, and away from the player only on a
// monster floor; other traps keep a margin around the player.
placement_t placement_for(const system_t& system, const info::unitinf_t& row)
{
    if (!row.is_trap())
        return {};
    if (row.sub_kind < 2 || row.sub_kind > 4)
        return {trap_radius, false};
    const bool monster = system.floor_info && floor_type_of(system.floor_info->floor_word) == monster_floor;
    return {monster ? trap_radius : 0, true};
}

} // namespace

stratum::cell_pos script_to_cell(std::int32_t x, std::int32_t y)
{
    const auto shift = [](std::int32_t v) { return v == stratum::unset_coord ? v : v + script_margin; };
    return {shift(x), shift(y)};
}

std::int32_t cell_to_script(std::int32_t coordinate)
{
    return coordinate == stratum::unset_coord ? coordinate : coordinate - script_margin;
}

std::int32_t add_any_unit(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t direction,
                          std::int32_t level, std::int32_t options)
{
    system_t* system = current_system();
    const info::unitinf_t* row = system ? info::find_unitinf(id) : nullptr;
    if (!row)
        return 0;
    stratum::cell_pos position = script_to_cell(x, y);
    const placement_t placement = placement_for(*system, *row);
    for (std::int32_t radius = placement.radius;
         !choose_position(*system, *row, position, direction, radius, placement.exclude_player_room, 0.0); --radius) {
        if (radius <= 0)
            return 0;
    }
    if (row->kind == 0 || row->kind == 2)
        return 0;
    if (row->kind == 1) {
        spawn_request_t request;
        request.position = position;
        request.direction = direction;
        request.level_mode = 1;
        request.level = level;
        request.elite = options & 1;
        request.mutant = options & 2;
        const spawned_unit_t spawned = spawn_units(*system, row, request);
        return spawned.unit ? spawned.unit->unit_id : 0;
    }
    const spawned_object_t spawned = spawn_floor_object(*system, row, position, level, options, nullptr, false);
    return spawned.object ? spawned.object->unit_id : 0;
}

bool add_select_item(std::int32_t x, std::int32_t y)
{
    system_t* system = current_system();
    const data::item_t* slot = system ? data::selected_slot() : nullptr;
    const info::unitinf_t* row = slot ? info::find_unitinf(slot->id) : nullptr;
    if (!row)
        return false;
    stratum::cell_pos position = script_to_cell(x, y);
    std::int32_t direction = select_item_direction;
    if (!choose_position(*system, *row, position, direction, select_item_radius, false, 0.0))
        return false;
    data::item_t copy = *slot;
    if (!copy.row)
        copy.row = row;
    return drop_item(*system, position, drop_by_command, copy, nullptr).item != nullptr;
}

} // namespace orvane::battle
