#pragma once
// Random units called onto a floor: each race drawn from the floor's table, placed around a
// given cell or, failing that, over the floor, one cell per unit of a call.
#include "battle/system/population/race_choice.h"
#include "battle/system/population/spawning.h"
#include "battle/stratum/grid.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::battle {

namespace unit {
class unit_t;
}

// The cells a run of steps places on, made on the first step that needs them; a unit placed
// from them takes its cell out.
using step_cells_t = std::optional<std::vector<stratum::grid_no>>;

// What the steps share besides the cell list.
struct summon_step_t {
    stratum::cell_pos position = stratum::unset_cell_pos; // unset: anywhere on the floor
    std::int32_t direction = 4;                            // the first tried around the position
    double room_spread_chance = 0.0;
};

// One summoned unit: the race under the call's cap, placed with no actor of its own.
spawned_unit_t summon_step(system_t& system, const summon_step_t& step, step_cells_t& cells,
                           std::int32_t& cap_state, bool force, double mutant_rate);

// Whether the enemy of the row comes as a mutant; asked once it has a cell.
using mutant_decision_t = std::function<bool(const info::unitinf_t& row)>;

// One enemy of a floor's population: no cap, its actor made, the search around a given
// position starting south.
spawned_unit_t random_enemy_step(system_t& system, const summon_step_t& step, step_cells_t& cells,
                                 const mutant_decision_t& mutant);

// `count` summoning steps sharing one cap decision and one cell list, spread over the rooms
// with a chance of 0.75; the units that came.
std::vector<std::shared_ptr<unit::unit_t>> summon_units(system_t& system, stratum::cell_pos position,
                                                        std::int32_t direction, std::int32_t count, bool force,
                                                        double mutant_rate);

// One weighted draw of the floor's races and the variant coin.
race_pick_t pick_race_unit(system_t& system);

} // namespace orvane::battle
