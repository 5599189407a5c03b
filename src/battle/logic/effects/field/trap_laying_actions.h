#pragma once
// Effects that put traps on the floor. The ring trap (kind 59) surrounds the acting enemy with
// traps of the configured kinds, ring by ring out to four cells from its box; the floor-wide ones
// scatter one kind over the rooms (63) or cover a share of the rooms' free cells with kinds the
// skill's parameters list (66).
#include "battle/logic/actions/action.h"
#include "battle/stratum/grid.h"
#include "battle/system/world/run_seeds.h"

#include <cstddef>
#include <vector>

namespace orvane::battle::logic {

// Row: the message (int16 at 0x22), the trap count of rings 1-4 (signed bytes at 0x24-0x27) and
// the chance that a candidate cell of each ring stays (reals at 0x34-0x40). Draws from a copy of
// the acting unit's `random_2`, which keeps its state. Does nothing for a unit that is not
// computer-controlled.
class add_trap_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
};

// The room cells of the current floor, shuffled, that may take a trap: floor cells without a
// floor object, the player's cell aside; and how many floor cells the rooms have in all.
struct room_cells_t {
    std::vector<stratum::grid_no> free;
    std::size_t floor_cells = 0;
};
room_cells_t free_room_cells(system_t& system, battle_generator_t& random);

// Row: the trap's unit id (param), the message (first value), the shares of the room cells that
// get an ignited trap (real at 0x34) and one in its table state (0x38; none on a floor whose row
// has flag bit 0). Only computer-controlled units lay them.
class add_trap_fr_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
};

// The kinds come from the skill's "deliverable" tier of the unit's use count, the share of the
// free room cells from its "area-ratio" (0.25 without one). Never by the player's unit.
class add_trap_ex_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
};

} // namespace orvane::battle::logic
