#include "battle/system/population/summoning.h"

#include "battle/logic/commands/rules_port.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/population/placement.h"
#include "battle/system/population/population_draws.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"


namespace orvane::battle {

namespace {

constexpr double summon_room_spread = 0.75;
constexpr std::int32_t fallback_direction = 4;
constexpr std::int32_t summon_margin = 6;

// The facing from the found cell toward the position asked for; the start direction when the
// unit stands on that position itself.
std::int32_t facing_toward(stratum::cell_pos from, stratum::cell_pos to, std::int32_t start)
{
    const stratum::grid_point a = stratum::cell_to_point(from);
    const stratum::grid_point b = stratum::cell_to_point(to);
    const stratum::direction facing = stratum::direction_of(stratum::grid_point{b.x - a.x, b.y - a.y});
    return facing == stratum::no_direction ? start : facing;
}

// Around the given position first; else from the cell list (made on first need: the whole floor
// when the search failed, the rooms away from the player when no position was given).
spawned_unit_t place_random_unit(system_t& system, const info::unitinf_t& row, const summon_step_t& step,
                                 std::int32_t search_direction, step_cells_t& cells,
                                 const mutant_decision_t& mutant, spawn_request_t request)
{
    request.level_mode = 1;
    request.level = stratum::unset_coord;
    request.elite = false;
    if (step.position != stratum::unset_cell_pos) {
        const logic::cell_search_t found = logic::rules_port().find_adjacent_cell(
            step.position, search_direction, logic::placement_request(system, row, false), 0, std::nullopt);
        if (found.found) {
            request.position = found.cell;
            request.direction = facing_toward(found.cell, step.position, search_direction);
            request.mutant = mutant(row);
            return spawn_units(system, &row, request);
        }
        if (!cells)
            cells = population_cells(system, 0, false, false);
    } else if (!cells) {
        cells = population_cells(system, summon_margin, true, false);
    }
    stratum::cell_pos position = stratum::unset_cell_pos;
    std::int32_t direction = fallback_direction;
    if (!choose_spot(system, row, position, direction, *cells, step.room_spread_chance))
        return {};
    request.position = position;
    request.direction = direction;
    request.mutant = mutant(row);
    spawned_unit_t spawned = spawn_units(system, &row, request);
    if (spawned.unit)
        take_cell(*cells, position);
    return spawned;
}

} // namespace

spawned_unit_t summon_step(system_t& system, const summon_step_t& step, step_cells_t& cells,
                           std::int32_t& cap_state, bool force, double mutant_rate)
{
    system_t::race_distributer_t& distributer = ensure_race_distributer(system);
    const race_pick_t pick = pick_variant(summon_race_pick(system, cap_state, force, distributer));
    if (!pick.row)
        return {};
    spawn_request_t request;
    request.no_actor = true;
    return place_random_unit(
        system, *pick.row, step, step.direction, cells, [&](const info::unitinf_t&) { return roll_mutant(mutant_rate); },
        request);
}

spawned_unit_t random_enemy_step(system_t& system, const summon_step_t& step, step_cells_t& cells,
                                 const mutant_decision_t& mutant)
{
    const race_pick_t pick = pick_race_unit(system);
    if (!pick.row)
        return {};
    return place_random_unit(system, *pick.row, step, fallback_direction, cells, mutant, spawn_request_t{});
}

std::vector<std::shared_ptr<unit::unit_t>> summon_units(system_t& system, stratum::cell_pos position,
                                                        std::int32_t direction, std::int32_t count, bool force,
                                                        double mutant_rate)
{
    std::vector<std::shared_ptr<unit::unit_t>> units;
    step_cells_t cells;
    std::int32_t cap_state = cap_undecided;
    const summon_step_t step{position, direction, summon_room_spread};
    for (std::int32_t i = 0; i < count; ++i)
        if (spawned_unit_t spawned = summon_step(system, step, cells, cap_state, force, mutant_rate); spawned.unit)
            units.push_back(std::move(spawned.unit));
    return units;
}

race_pick_t pick_race_unit(system_t& system)
{
    return pick_variant(draw_race(ensure_race_distributer(system)));
}

} // namespace orvane::battle
