#pragma once
// The acting unit moves itself several cells straight ahead in its facing, once per skill use:
// the walk (kind 51) passes through the summoned companions in its way, the dash (kind 20) runs
// up to the skill's target area and, for the player, shoves a summoned companion standing where
// it lands back along the way. A pinned unit moves nowhere.
#include "battle/logic/actions/action.h"
#include "battle/stratum/grid.h"

#include <memory>

namespace orvane::battle::logic {

// The first living tracked companion whose box holds the cell, or null.
std::shared_ptr<unit::unit_t> find_tracked_at(system_t& system, stratum::cell_pos cell);
// Whether any tracked companion's box holds the cell, living or not.
bool tracked_at(system_t& system, stratum::cell_pos cell);

// Row: how many cells (param). Leaves the forced-move record in the acting unit's snapshot.
class walk_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
};

// Row: how many cells (param), its own move shown as a dash (first value non-zero). Answers
// whether the skill has targets.
class dash_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;

    // Moves the companion back along the dash from the shared landing cell to the first cell its
    // box may stand on.
    void dash_path(unit::unit_t& companion);

private:
    stratum::cell_pos landing_{};
    stratum::cell_pos step_{};
    std::int32_t cells_ = 0;
};

} // namespace orvane::battle::logic
